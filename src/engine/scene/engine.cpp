#include "engine/scene/engine.h"

#include "engine/base/application.h"
#include "engine/base/busy_mark.h"
#include "engine/base/frame_loop.h"
#include "engine/base/save_queue.h"
#include "engine/base/services.h"
#include "engine/base/task_scheduler.h"
#include "engine/base/time.h"
#include "engine/base/worker_pool.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/component_calls.h"
#include "engine/scene/world.h"

namespace tarn {

Engine::Engine() {
    // Made first, so that they end last and other threads find them made.
    App();
    Screen();
    Time::Now();
    Types();
    Service<WorkerPool>();
    Service<TaskScheduler>();
    Service<ComponentCalls>();
    GetWorld();
}

Engine::~Engine() {
    const MainThread::Busy busy("ending the run: its objects, workers and services");
    GetWorld().Clear();
    Service<TaskScheduler>().StopAll();
    // What was asked to be saved, at the quit too, is written before the pool goes.
    if (SaveQueue* saves = FindService<SaveQueue>()) saves->Finish();
    Service<WorkerPool>().Join();
    EndServices();
}

void Engine::Step(double seconds) {
    Service<FrameLoop>().Step(seconds);
}

}  // namespace tarn
