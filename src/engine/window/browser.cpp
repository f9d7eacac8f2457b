/*
 * Opens an address through SDL, and logs SDL's error as a warning if that fails.
 */
#include "engine/window/browser.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"

namespace engine {

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("{} could not be opened: {}", url, SDL_GetError()));
}

} // namespace engine
