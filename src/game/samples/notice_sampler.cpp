/*
 * Builds a scrolling list of buttons that open sample notices, so that each kind of panel and
 * toast can be tried by hand. WhenStarted lays out the rows from the kSamples table, and a press
 * calls the function stored beside the name. The last row is made apart, with a text field, a
 * button and a toggle for toasts.
 */
#include "game/samples/notice_sampler.h"

#include "engine/core/clock.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"

namespace game {

using namespace MOX;

namespace {

constexpr float kRowHeight = 110, kToastSeconds = 2, kProgressSeconds = 3;
constexpr Anchors kListPlace{{0.14f, 0.2f}, {0.86f, 0.8f}};
constexpr int kButtonsInRow = 3;

void Toast(std::string text) { ServiceMessage::Show(std::move(text), kToastSeconds); }

Routine FillUp(Ref<WarningPanel> panel) {
    // The panel is tested again after every frame, since it may be gone by then. Real time is
    // used, and each frame adds its share of 3 seconds: 0.03 seconds adds 0.01.
    for (float done = 0; panel && done < 1; done += Clock::RealDelta() / kProgressSeconds) {
        panel->SetProgress(done);
        co_await NextFrame();
    }
    if (panel) panel->HideMessage();
}

void ShowProgress() {
    const Ref<WarningPanel> panel = WarningPanel::Show("Counting curls", /*layer_above_fade=*/true);
    // The routine runs on the panel itself, not on the sampler.
    panel->StartRoutine(FillUp(panel));
}

void AskQuestion() {
    WarningPanel::Show("Shall we wash it first?", /*layer_above_fade=*/false)
        ->SetTitle("What a mane!")
        ->SetToggle("With bubbles", [](bool on) { Toast(on ? "Bubbles" : "No bubbles"); })
        ->OnAccept([] { Toast("Accepted"); })
        ->OnCancel([] { Toast("Cancelled"); });
}

// The functions are plain pointers, so a lambda here cannot capture anything.
constexpr std::pair<const char*, void (*)()> kSamples[] = {
    {"Update", [] { WarningPanel::ShowUpdateApplication()->OnCancel(nullptr); }},
    {"Later", [] { WarningPanel::ShowWarningTryLater()->OnAccept(nullptr); }},
    {"Wait", [] { WarningPanel::ShowPleaseWait(); }},
    {"Offline", [] { WarningPanel::ShowNoConnection()->OnAccept(nullptr); }},
    {"Progress", &ShowProgress},
    {"Question", &AskQuestion},
};

void AddToastControls(const Ref<UiRect>& row) {
    const Ref<InputField> words = CanvasConstructor::AddInputField(row);
    words->text = "Snip, snip!";
    // Captures the field and not its text, so the toast shows what is typed at the time of the
    // press.
    CanvasConstructor::AddButton(row, "Toast", [words] { Toast(words->text); })->Self()->SetName("Toast");
    CanvasConstructor::AddToggle(row, "At the top", false, [](CanvasConstructor::ChangeToggle&, bool top) {
        ServiceMessage::Show("Here", kToastSeconds)
            ->SetPosition(top ? TextAlignment::UpperCenter : TextAlignment::LowerCenter);
    });
}

} // namespace

void NoticeSampler::WhenStarted() {
    // Six samples in rows of three need 2 rows, plus one for the heading and one for the toasts: 4
    // in all. The division rounds down, so it is exact only for multiples of three.
    constexpr int kRows = std::size(kSamples) / kButtonsInRow + 2;
    const CanvasConstructor root("Notices", CanvasConstructor::CreateSimpleCanvas());
    Ref<UiRect> view, row;
    const Ref<UiRect> list = CanvasConstructor::AddRectView(root.baseTran, kRows * kRowHeight, view);
    view->SetAnchors(kListPlace);
    view->GetComponent<Image>()->color = kWhite;

    CanvasConstructor::AddText("Notices", list, kRowHeight, 0);
    float top = 0;
    for (const auto& [name, show] : kSamples) {
        // Starts a row for the first button and whenever the current one holds three. The heading
        // takes the top 110 units, so rows begin at 110 and 220, and the toast controls at 330.
        if (!row || row->Self()->ChildCount() == kButtonsInRow)
            row = CanvasConstructor::AddHorizontal(list, kRowHeight, top += kRowHeight);
        CanvasConstructor::AddButton(row, name, show)->Self()->SetName(name);
    }
    AddToastControls(CanvasConstructor::AddHorizontal(list, kRowHeight, top + kRowHeight));
}

} // namespace game
