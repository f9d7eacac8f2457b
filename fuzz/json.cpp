// The JSON reader under every outside file (settings, remote values, text tables, store answers), without the files
// around it. What it reads, written and read again, must be the same.
#include "engine/storage/json.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Data read;
    try {
        read = engine::ParseJson(fuzz::Bytes(data, size));
    } catch (const engine::DataError&) {
        return 0;
    }
    const std::string written = engine::WriteJson(read);
    if (!(engine::ParseJson(written) == read) || engine::WriteJson(engine::ParseJson(written)) != written)
        __builtin_trap();
    return 0;
}
