/*
 * Reads and writes copied text through SDL, or through a string of the process's own when SDL has
 * no video driver or the driver is "offscreen".
 */
#include "engine/gui/clipboard.h"

#include <memory>

#include <SDL.h>

#include "engine/core/lasting.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct OwnClipboard {
    std::string text;
};

bool HasSystemClipboard() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

void Clipboard::SetText(const std::string& text) {
    if (!HasSystemClipboard())
        Lasting<OwnClipboard>().text = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(fmt::format("Nothing was copied: {}", SDL_GetError()));
}

std::string Clipboard::Text() {
    if (!HasSystemClipboard()) return Lasting<OwnClipboard>().text;
    // SDL hands over a buffer that the caller has to free; the pointer frees it after the returned
    // string has been built from it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

} // namespace engine
