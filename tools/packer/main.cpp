/*
 * Packs one folder into another from the command line; exits with 0 for no faults, 1 for faults, 2
 * for wrong usage.
 */
#include <cstdio>

#include "app/registration.h"
#include "packer/pack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: pack CONTENT_FOLDER OUT_FOLDER\n", stderr);
        return 2;
    }
    app::RegisterTypes();
    const std::vector<std::string> faults = packer::PackContent(argv[1], argv[2]);
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
