#pragma once

#include <string>

#include "engine/core/routine.h"
#include "framework/core/mox.h"

namespace MOX {

/// A background load that the next switch of scenes waits for. Make it with `std::make_shared`.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// An address, a path or a number, by which it can be taken off the wait list.
    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// The size text of the download notice; empty for no notice.
    virtual std::string GetProgressBytesString() const = 0;
    /// Brings the load to its end. It is asked for anew if it ends while the load is not done.
    virtual Routine GetEnumerator() = 0;
    /// Abandons the load, as far as the wait is concerned.
    virtual void Dispose() = 0;
};

} // namespace MOX
