#include "support.h"

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace fuzz {

const std::string& Scratch() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        // A reader that writes a file beside itself writes it here.
        if (chdir(pattern.c_str()) != 0) throw std::runtime_error("cannot enter the scratch folder");
        return pattern;
    }();
    return folder;
}

} // namespace fuzz
