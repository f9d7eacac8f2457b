#pragma once

namespace engine {

/// The one `T` of the process, made on first need and never torn down, so that neither the order of
/// static construction nor that of destruction matters. Give each facility's state a type of its own.
template <class T>
T& Lasting() {
    static T* const instance = new T();
    return *instance;
}

} // namespace engine
