#include "framework/core/key_listener.h"

#include "engine/core/lasting.h"
#include "framework/scenes/scene_loader_base.h"

namespace MOX {
namespace {

struct State {
    SafeEvent<Handler<Key>> on_key_pressed;
    std::vector<Key> keys_to_check{Key::Escape};
};

State& Watch() { return Lasting<State>(); }

} // namespace

EventAccessor<Key> KeyListener::OnKeyPressed() { return {&Subscribe, &Unsubscribe}; }

void KeyListener::AddKey(Key key, const Handler<Key>& on_pressed) {
    std::vector<Key>& keys = Watch().keys_to_check;
    if (keys.empty() && Watch().on_key_pressed) SetPolling(true);
    if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    if (on_pressed) Subscribe(on_pressed);
}

void KeyListener::RemoveKey(Key key) {
    std::erase(Watch().keys_to_check, key);
    if (Watch().keys_to_check.empty()) SetPolling(false);
}

void KeyListener::WhenCreated() {
    AgentObject::WhenCreated();
    if (!Watch().on_key_pressed) SetEnabled(false);
}

void KeyListener::Update() {
    if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
    // Gathered first: a handler may change what is watched.
    std::vector<Key> pressed;
    for (const Key key : Watch().keys_to_check)
        if (Input::WentDown(key)) pressed.push_back(key);
    for (const Key key : pressed) Watch().on_key_pressed.Invoke(key);
}

void KeyListener::Subscribe(const Handler<Key>& handler) {
    CheckAgent();
    Watch().on_key_pressed += handler;
    SetPolling(true);
}

void KeyListener::Unsubscribe(const Handler<Key>& handler) {
    if (!(Watch().on_key_pressed -= handler)) SetPolling(false);
}

void KeyListener::SetPolling(bool polling) {
    if (agent) agent->SetEnabled(polling);
}

} // namespace MOX
