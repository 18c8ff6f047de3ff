#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace tarn {

// Work that ends in a later frame: a load, a request, a job. It is owned by a shared pointer, which a task
// can `co_await`. Main thread only.
class Operation : public Object {
public:
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    // Empty unless it has failed.
    const std::string& ErrorText() const { return error_; }
    // From 0 to 1.
    virtual float Progress() const { return done_ ? 1 : 0; }

    // Calls back once when it ends; at once when it has ended already.
    void WhenDone(Action callback);

protected:
    // Ends the operation, as a failure when `error` is not empty. Later calls do nothing.
    void Finish(std::string error = {});

private:
    Event<> finished_;
    std::string error_;
    bool done_ = false;
};

}  // namespace tarn
