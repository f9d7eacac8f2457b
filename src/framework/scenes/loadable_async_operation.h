#pragma once

#include "engine/core/operation.h"
#include "framework/scenes/loadable.h"

namespace MOX {

/// An operation of the engine as a background load. Without one it is done from the start.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Callback = Handler<std::shared_ptr<Operation>>;

    explicit LoadableAsyncOperation(std::shared_ptr<Operation> wrapped);

    /// Calls at once when it is done already. Throws for an empty callback.
    LoadableAsyncOperation& OnComplete(const Callback& onComplete);
    LoadableAsyncOperation& LoadForNextScene();
    /// Undoes `Dispose`.
    void Reset() { disposed = false; }

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || !operation || operation->isDone; }
    float progress() const override { return operation ? operation->progress : 1; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override;
    void Dispose() override { disposed = true; }

private:
    std::shared_ptr<Operation> operation;
    bool disposed = false;
    std::string hashCode;
};

struct LoadableExtensions {
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<Operation> operation,
                                                              const LoadableAsyncOperation::Callback& callback);
};

} // namespace MOX
