#pragma once

#include "engine/base/task.h"
#include "script_host/interpreter/cross_binding_adaptor.h"

namespace tarn {

// The script knows it as IEnumerator: what a method with `yield return` gives.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;

    virtual bool MoveNext() = 0;
    virtual Value Current() = 0;
    virtual void Dispose() = 0;
};

class EnumeratorWrapper final : public ScriptWrapper, public IEnumerator {
public:
    explicit EnumeratorWrapper(std::shared_ptr<ScriptObject> instance) : instance_(std::move(instance)) {}

    const std::shared_ptr<ScriptObject>& ILInstance() const override { return instance_; }
    bool MoveNext() override;
    Value Current() override;
    void Dispose() override;

private:
    std::shared_ptr<ScriptObject> instance_;
};

class TaskAdaptor final : public AdaptorOf<IEnumerator, EnumeratorWrapper> {};

// Runs an iterator as a task. It yields what to wait for: a Wait, an operation, another iterator, or anything
// else for one frame. It is disposed when it ends; a task that is stopped is simply dropped.
Task RunIterator(std::shared_ptr<IEnumerator> iterator);

}  // namespace tarn
