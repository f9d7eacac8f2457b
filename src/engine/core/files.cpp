#include "engine/core/files.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const std::string& path) { throw std::system_error(errno, std::generic_category(), path); }

File Open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file) Fail(path);
    return file;
}

} // namespace

std::string ReadFile(const std::string& path) {
    const File file = Open(path, "rb");
    std::string bytes;
    // Room for all of a plain file at once; one that has no size, such as a pipe, grows as it is read.
    std::error_code noSize;
    if (const auto size = std::filesystem::file_size(path, noSize); !noSize) bytes.reserve(size);
    std::array<char, 1 << 16> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) Fail(path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const File file = Open(path, "wb");
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    if (!written || std::fflush(file.get()) != 0) Fail(path);
}

} // namespace engine
