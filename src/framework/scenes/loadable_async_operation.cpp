/*
 * Wraps an engine operation so that the next switch of scenes can wait for it, checking once a
 * frame until it is done or disposed.
 */
#include "framework/scenes/loadable_async_operation.h"

#include "framework/scenes/scene_loader_base.h"

namespace MOX {

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<Operation> wrapped)
    : operation(std::move(wrapped)), hashCode(operation ? std::to_string(operation->serial) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(const Callback& onComplete) {
    if (!onComplete) throw std::invalid_argument("onComplete cannot be null");
    // The weak pointer in the lambda keeps the operation from owning itself through its own
    // completed list.
    if (isDone())
        onComplete(operation);
    else
        operation->completed += [onComplete, finished = std::weak_ptr(operation)] { onComplete(finished.lock()); };
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    // shared_from_this throws unless a shared_ptr already owns this object.
    SceneManagement::SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

Routine LoadableAsyncOperation::GetEnumerator() {
    while (!isDone()) co_await NextFrame();
}

std::shared_ptr<LoadableAsyncOperation>
LoadableExtensions::OnComplete(std::shared_ptr<Operation> operation, const LoadableAsyncOperation::Callback& callback) {
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(callback);
    return loadable;
}

} // namespace MOX
