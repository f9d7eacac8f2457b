#include "visits.h"

#include <fmt/core.h>
#include <malloc.h>

#include "app/game.h"
#include "engine/assets/resources.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "game/common/vocabulary.h"
#include "play.h"

namespace bench {

using namespace engine;

namespace {

constexpr int kVisits = 50;
constexpr int kReported[] = {5, 10, 20, 30, 40, kVisits};
constexpr double kMegabyte = 1024.0 * 1024;

/// Menu, waiting room, tools' looks, salon, fitting room and home; each piece ends where a scene has come.
constexpr std::string_view kVisit[] = {
    "until MainMenu\nwait 0.5\ntap Play\nuntil ChooseAClient\nwait 0.5\ntap 798 290\nuntil InSalonInstrumentSkins",
    "tap CapeSlot\nwait 1\ntap RightPanel/Cell0\nwait 1.2\ntap Next\nuntil InSalon",
    "wait 1.1\ndrag HangingCape to 640 500\nwait 1.1\ntap Next\nuntil DesignerScene",
    "wait 0.5\ntap Home\nuntil MainMenu",
};

/// What the game's own blocks take of the heap, and what it holds in large blocks of their own.
double HeapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// The pieces play without pictures; each scene is drawn once, so that what it shows is held as it would be.
void DrawOnce() {
    Runtime::Step(1.0 / 60, &Window::Draw);
    Window::Finish();
}

/// A template, once loaded, stays for the life of the game; the salon loads its client's hairstyles. The client
/// changes from visit to visit, so each is met once first, and what the visits hold is then the same each time.
void MeetEveryClient() {
    for (int personage = 0; personage < game::kPersonageCount; ++personage) {
        const std::string name(EnumName(game::Personage(personage)));
        Resources::Load<SceneObject>("Clients/" + name);
        Resources::LoadAll<SceneObject>("Hairs/" + name);
    }
}

} // namespace

void MeasureVisits() {
    app::StartGame();
    DrawOnce();
    const double heapBefore = HeapInUseMegabytes();
    MeetEveryClient();
    fmt::print("visits.clients_heap_mb={:.2f}\n", HeapInUseMegabytes() - heapBefore);
    double firstRss = 0, firstHeap = 0;
    for (int visit = 1; visit <= kVisits; ++visit) {
        for (const std::string_view piece : kVisit) {
            Play(piece);
            DrawOnce();
        }
        if (std::ranges::find(kReported, visit) == std::end(kReported)) continue;
        const double rss = ResidentMegabytes(), heap = HeapInUseMegabytes();
        if (visit == kReported[0]) std::tie(firstRss, firstHeap) = std::tuple(rss, heap);
        fmt::print("visits.rss_{}_mb={:.1f}\nvisits.heap_{}_mb={:.2f}\n", visit, rss, visit, heap);
    }
    fmt::print("visits.rss_growth_mb={:.1f}\n", ResidentMegabytes() - firstRss);
    fmt::print("visits.heap_growth_mb={:.2f}\n", HeapInUseMegabytes() - firstHeap);
}

} // namespace bench
