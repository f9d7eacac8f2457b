// The remote values as the vendor's service and the engine's remote settings read them from the data folder.
#include "device/remote_values_stand_in.h"
#include "engine/core/files.h"
#include "engine/storage/folders.h"
#include "support.h"

using namespace device;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static's initializer runs once per process, so the first input sets the folders and later
    // inputs overwrite the files there.
    static const bool ready = [] {
        engine::Folders::Use({fuzz::Scratch(), fuzz::Scratch(), fuzz::Scratch()});
        return true;
    }();
    (void)ready;
    const std::string folder = engine::Folders::Current().data + "/";
    // Both readers get the same bytes, each under its own file name, before either of them reads.
    engine::WriteFile(folder + std::string(RemoteConfigSdk::kFile), fuzz::Bytes(data, size));
    engine::WriteFile(folder + std::string(RemoteSettings::kFile), fuzz::Bytes(data, size));

    RemoteConfigSdk config;
    config.FetchAndActivateAsync(nullptr);
    config.Join();
    config.ActivateAsync(nullptr);
    config.Join();
    // Each key is asked for as three types, whatever the input holds under it, so that the
    // conversions meet values that do not match.
    for (const char* key : {"a", "version", "enabled"}) {
        config.GetString(key);
        config.GetBool(key);
        config.GetLong(key);
    }
    RemoteSettings::Refresh();
    RemoteSettings::GetInt("a", 0);
    return 0;
}
