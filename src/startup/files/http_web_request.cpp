/*
 * Fetches a text over HTTP in a task and hands the outcome to one of two callbacks. The task runs
 * on the launch component when there is one, otherwise on the scheduler service.
 */
#include "startup/files/http_web_request.h"

#include "engine/base/services.h"
#include "engine/base/task_scheduler.h"
#include "engine/web/web_request.h"
#include "startup/launch/launch.h"

namespace tarn::IHttpWebRequest {
namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the first co_await.
Task GetText(std::string url, ActionOf<std::string> onError, ActionOf<std::string> onSuccess) {
    const auto request = WebRequest::Get(url)->Send();
    co_await request;
    if (request->Succeeded()) {
        onSuccess(request->Text());
    } else {
        onError(request->ErrorText());
    }
}

}  // namespace

void Request_GetText(const std::string& plat, ActionOf<std::string> action_error,
                     ActionOf<std::string> action_success) {
    Task task = GetText(plat, std::move(action_error), std::move(action_success));
    // A tool scene has no launch component to own the task.
    if (const auto launch = Launch::Instance()) {
        launch->StartTask(std::move(task));
    } else {
        Service<TaskScheduler>().Start(std::move(task));
    }
}

}  // namespace tarn::IHttpWebRequest
