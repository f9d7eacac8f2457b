/*
 * Collects processor, system and memory figures from the C++ library, POSIX calls and
 * /proc/cpuinfo; the graphics memory is not read and keeps its 0.
 */
#include "device/system_info.h"

#include <cstdlib>
#include <fstream>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace device {
namespace {

constexpr long kMegabyte = 1024 * 1024;

// The first "cpu MHz" line counts, so "cpu MHz : 2400.5" gives 2400. A file that cannot be opened
// yields no lines and so 0.
int ReadFrequency() {
    std::ifstream cpus("/proc/cpuinfo");
    for (std::string line; std::getline(cpus, line);)
        if (line.starts_with("cpu MHz")) {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) return int(std::strtod(line.c_str() + colon + 1, nullptr));
        }
    return 0;
}

std::string ReadSystem() {
    utsname names{};
    if (uname(&names) != 0) return "unknown";
    return std::string(names.sysname) + " " + names.release;
}

} // namespace

SystemInfo SystemInfo::Read() {
    // sysconf gives -1 on failure, hence the test below. As an example, 4194304 pages of 4096
    // bytes make 16384 MB.
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    return {.processorCount = int(std::thread::hardware_concurrency()),
            .processorFrequency = ReadFrequency(),
            .operatingSystem = ReadSystem(),
            .systemMemorySize = pages > 0 && pageSize > 0 ? int((long long)pages * pageSize / kMegabyte) : 0};
}

} // namespace device
