/*
 * Holds the settings in memory as one map, and keeps them in a JSON file with a backup beside it.
 * Getting and setting touch only the memory; `Save` writes when the values differ from those last
 * saved. `Open` has to come first, as it names the file and loads the values, from the backup if
 * the file itself cannot be used.
 */
#include "engine/storage/settings_store.h"

#include <cmath>
#include <cstdio>
#include <system_error>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/lasting.h"
#include "engine/core/log.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

struct Store {
    std::string file;
    Data values = Data::Map();
    /// What the file holds.
    Data saved = Data::Map();
    bool lastSaveFailed = false;

    std::string Backup() const { return file + ".backup"; }
};

Store& TheStore() { return Lasting<Store>(); }

// Anything thrown as a `std::runtime_error` counts as no settings, and so does valid JSON whose
// outermost value is not an object, such as [1].
std::optional<Data> ReadIfSound(const std::string& file) {
    try {
        Data values = ParseJson(ReadFile(file));
        return values.IsMap() ? std::optional(std::move(values)) : std::nullopt;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void SetAside(const std::string& file) {
    const std::string aside = file + ".damaged";
    // With no file there, as on a first start, the rename fails and nothing is logged.
    if (std::rename(file.c_str(), aside.c_str()) == 0) Log::Warning("The settings were damaged; they are now " + aside);
}

/// True if it was written. Of failures in a row only the first is told.
bool Write(const std::string& file, Outlast outlast) {
    Store& store = TheStore();
    try {
        ReplaceFile(file, WriteJson(store.values) + '\n', outlast);
        store.lastSaveFailed = false;
    } catch (const std::system_error& error) {
        if (!std::exchange(store.lastSaveFailed, true))
            Log::Warning(fmt::format("The settings could not be saved: {}", error.what()));
    }
    return !store.lastSaveFailed;
}

// The pointer leads into the store, so it holds only until the values change. The kind must match:
// a text "5" is not taken for a number.
const std::string* Spelling(std::string_view key, Data::Kind kind) {
    const Data* value = TheStore().values.Find(key);
    return value && value->GetKind() == kind ? &value->AsText() : nullptr;
}

template <class Number>
Number GetNumber(std::string_view key, Number fallback) {
    const std::string* spelling = Spelling(key, Data::Kind::Number);
    return spelling ? ParseNumber<Number>(*spelling).value_or(fallback) : fallback;
}

} // namespace

void SettingsStore::Open(std::string file) {
    Store& store = TheStore() = {std::move(file)};
    const std::optional<Data> values = ReadIfSound(store.file), backup = ReadIfSound(store.Backup());
    if (values) {
        store.values = store.saved = *values;
        // A missing backup differs too, so it is made here.
        if (backup != values) Write(store.Backup(), Outlast::Crash);
    } else {
        SetAside(store.file);
        store.values = backup.value_or(Data::Map());
        // `saved` is still an empty map, so a backup with settings in it is written to the file,
        // while an empty map writes nothing.
        Save();
    }
}

int SettingsStore::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }

float SettingsStore::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) {
    const std::string* text = Spelling(key, Data::Kind::Text);
    return text ? *text : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view key, int value) { TheStore().values.Set(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
    // JSON has no spelling for infinity or not-a-number, so such a value is dropped and the old
    // one stays.
    if (std::isfinite(value)) TheStore().values.Set(key, value);
}

void SettingsStore::SetText(std::string_view key, std::string_view value) { TheStore().values.Set(key, value); }

bool SettingsStore::Has(std::string_view key) { return TheStore().values.Find(key) != nullptr; }

void SettingsStore::Remove(std::string_view key) { TheStore().values.Remove(key); }

void SettingsStore::RemoveAll() { TheStore().values = Data::Map(); }

const Data& SettingsStore::All() { return TheStore().values; }

bool SettingsStore::Save() {
    Store& store = TheStore();
    if (store.values == store.saved) return true;
    // After a failure `saved` stays as it was, so the next call tries again.
    if (store.file.empty() || !Write(store.file, Outlast::PowerCut)) return false;
    store.saved = store.values;
    // The backup comes last, so it still holds the earlier settings while the file is being
    // replaced. A failure here does not count, since `Open` renews a backup that differs.
    Write(store.Backup(), Outlast::Crash);
    return true;
}

} // namespace engine
