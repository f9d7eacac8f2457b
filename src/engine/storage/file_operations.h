#pragma once

#include <string>
#include <string_view>

// All but `FileExists` throw `std::system_error`, naming the path.

namespace engine {

bool FileExists(const std::string& path);
/// With the folders on the way. One that is there already is fine.
void MakeFolder(const std::string& path);
/// One that is not there is fine.
void RemoveFile(const std::string& path);
/// Also to another disk. The folder must exist; a file of that name is replaced.
void MoveFile(const std::string& from, const std::string& to);

/// What a replaced file is sure to outlast. Waiting for the disk takes milliseconds.
enum class Outlast { Crash, PowerCut };

/// Like `WriteFile`, but at every moment the path holds the old bytes or the new ones, whole.
void ReplaceFile(const std::string& path, std::string_view bytes, Outlast outlast = Outlast::Crash);

} // namespace engine
