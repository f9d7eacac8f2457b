// The settings file as the game finds it at start, damaged or not, and a save after it.
#include <cstdio>

#include "engine/core/files.h"
#include "engine/storage/settings_store.h"
#include "support.h"

using engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::Scratch() + "/settings.json";
    for (const char* ending : {"", ".backup", ".damaged"}) std::remove((file + ending).c_str());
    engine::WriteFile(file, fuzz::Bytes(data, size));

    SettingsStore::Open(file);
    for (const auto& entry : SettingsStore::All().Entries()) {
        SettingsStore::GetInt(entry.key);
        SettingsStore::GetFloat(entry.key);
        SettingsStore::GetText(entry.key);
    }
    SettingsStore::SetInt("coins", 1);
    SettingsStore::Save();
    // What was saved must read back as it was.
    const engine::Data saved = SettingsStore::All();
    SettingsStore::Open(file);
    if (!(SettingsStore::All() == saved)) __builtin_trap();
    return 0;
}
