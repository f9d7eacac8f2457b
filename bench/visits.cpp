#include "visits.h"

#include <fmt/core.h>

#include "app/game.h"
#include "engine/runtime/runtime.h"
#include "engine/window/window.h"
#include "play.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kVisits = 50;
constexpr int kReported[] = {5, kVisits};

/// Menu, waiting room, tools' looks, salon, fitting room and home; each piece ends where a scene has come.
constexpr std::string_view kVisit[] = {
    "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\nwait 0.5\ntap 798 290\nuntil InSalonInstrumentSkins",
    "tap CapeSlot\nwait 1\ntap RightPanel/Cell0\nwait 1.2\ntap Next\nuntil InSalon",
    "wait 1.1\ndrag HangingCape to 640 500\nwait 1.1\ntap Next\nuntil DesignerScene",
    "wait 0.5\ntap Home\nuntil MainMenu",
};

/// The pieces play without pictures; each scene is drawn once, so that what it shows is held as it would be.
void DrawOnce() {
    Runtime::Step(1.0 / 60, &Window::Draw);
    Window::Finish();
}

} // namespace

void MeasureVisits() {
    app::StartGame();
    DrawOnce();
    for (int visit = 1; visit <= kVisits; ++visit) {
        for (const std::string_view piece : kVisit) {
            Play(piece);
            DrawOnce();
        }
        if (std::ranges::find(kReported, visit) != std::end(kReported))
            fmt::print("visits.rss_{}_mb={:.1f}\n", visit, ResidentMegabytes());
    }
}

} // namespace bench
