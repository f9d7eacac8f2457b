#pragma once

#include "engine/input/input.h"
#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace MOX {

/// Reports presses of the watched keys, the back key among them from the start. Silent while scenes are switching.
class KeyListener : public AgentObject<KeyListener> {
public:
    /// Every handler hears every watched key.
    static EventAccessor<Key> OnKeyPressed();
    static void AddKey(Key key, const Handler<Key>& on_pressed = {});
    static void RemoveKey(Key key);

    void WhenCreated() override;
    void Update() override;

private:
    static void Subscribe(const Handler<Key>& handler);
    static void Unsubscribe(const Handler<Key>& handler);
    static void SetPolling(bool polling);
};

} // namespace MOX
