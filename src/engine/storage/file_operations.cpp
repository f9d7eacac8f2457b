/*
 * Wraps the file system's calls, and replaces a file by writing a draft beside it and renaming
 * that over the old one.
 */
#include "engine/storage/file_operations.h"

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code WaitForDisk(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The error is read before `close`, which may change `errno`. When `open` fails, its own error
    // is kept.
    const int error = file >= 0 && fsync(file) == 0 ? 0 : errno;
    if (file >= 0) close(file);
    return {error, std::generic_category()};
}

} // namespace

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

void MakeFolder(const std::string& path) { fs::create_directories(path); }

void RemoveFile(const std::string& path) { fs::remove(path); }

void MoveFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) return;
    // A rename cannot cross disks. Only then is the file copied, and the original goes once the
    // copy has succeeded.
    if (error != std::errc::cross_device_link) throw fs::filesystem_error("cannot move", from, to, error);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::remove(from);
}

void ReplaceFile(const std::string& path, std::string_view bytes, Outlast outlast) {
    const std::string draft = path + ".new";
    WriteFile(draft, bytes);
    // If the rename reached the disk before the bytes did, a power cut could leave a broken file
    // under the path.
    if (outlast == Outlast::PowerCut)
        if (const std::error_code error = WaitForDisk(draft)) throw std::system_error(error, draft);
    fs::rename(draft, path);
    // The new name is part of the folder. Not every file system lets a folder be waited for, so this may fail.
    if (outlast == Outlast::PowerCut) WaitForDisk(fs::absolute(path).parent_path());
}

} // namespace engine
