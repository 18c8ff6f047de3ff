#include "platform/sdk/sdk_callback.h"

#include "core/log/logger.h"
#include "core/registry/game_main.h"
#include "engine/base/services.h"
#include "engine/base/strings.h"
#include "engine/base/worker_pool.h"
#include "engine/scene/scene_object.h"
#include "script_host/script_main.h"

namespace tarn::SDK {
namespace {

// The scene and the interpreter belong to the main thread. Once the run has ended nothing is called.
void OnMainThread(std::function<void()> work) {
    WorkerPool* pool = FindService<WorkerPool>();
    if (!pool) return;
    pool->IsMainThread() ? work() : pool->PostToMainThread(std::move(work));
}

void Forward(const std::string& key, const std::string& data) {
    Logger::Log(LogColor::red, " callback : Key:" + key + " value:" + data + " ");
    if (IsBlank(key)) return;
    if (ScriptEvent* script = SDKCallback::ScriptEvent()) return script->SdkCallback(key, data);
    Log::Warning("The SDK's reply {} is dropped, because the framework has not started", key);
}

void SplitAndForward(const std::string& text) {
    const size_t separator = text.find('~');
    if (separator == text.npos) return Logger::Log(LogColor::red, "SDKCallMessage invalid params : " + text);
    Forward(text.substr(0, separator), text.substr(separator + 1));
}

}  // namespace

SDKCallback& SDKCallback::Instance() {
    if (_instance) return *_instance;
    Ref<SceneObject> object = SceneObject::Find(CALLBACK_NAME);
    if (!object) {
        object = SceneObject::Create(std::string(CALLBACK_NAME));
        object->KeepAcrossLoads();
    }
    _instance = object->GetOrAddComponent<SDKCallback>();
    return *_instance;
}

ScriptEvent* SDKCallback::ScriptEvent() {
    const ScriptMain* script = FindTFWComponent<ScriptMain>();
    return script ? &script->GetEvent() : nullptr;
}

void SDKCallback::Deliver(const std::string& text) {
    OnMainThread([text] { Instance().SDKCallMessage(text); });
}

void SDKCallback::SDKCallMessage(const std::string& text) {
    OnMainThread([text] { SplitAndForward(text); });
}

void SDKCallback::CallbackFunc(const std::string& key, const std::string& data) {
    OnMainThread([key, data] { Forward(key, data); });
}

}  // namespace tarn::SDK
