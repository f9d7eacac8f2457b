#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {

class Fields;

/// Base of all that the engine owns: scene objects, components and assets. It lives until it is destroyed.
class Object : public Tracked {
public:
    virtual const std::string& Name() const = 0;

    /// Lists the fields and the bindable methods, once, for loading, copying and dumping.
    virtual void Describe(Fields& /*fields*/) {}

protected:
    /// Ends the life; the memory is freed at the end of the frame, when no call can be running on it.
    void Bury();

private:
    friend void DestroyImmediate(const Ref<Object>& object);
    /// Takes leave of whatever knows this object, and buries it. May be entered again while it runs.
    virtual void Dismantle() = 0;
};

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// Destroys at the end of the frame in which `delay` seconds of game time are over. An empty handle is ignored.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyImmediate(const Ref<Object>& object);

/// For the frame loop: carries out the destructions that are due, and frees the dead and the ended routines.
void FinishDestructions();

} // namespace engine
