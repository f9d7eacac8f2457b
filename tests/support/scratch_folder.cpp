/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with all its
 * contents.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "hair-salon-test-XXXXXX") {
    // The final name is written over the X's in the path itself.
    if (!mkdtemp(path.data())) throw std::runtime_error("no scratch folder");
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path); }
