#include "engine/host/review_service.h"

#include "engine/base/worker_pool.h"
#include "engine/host/stand_in.h"

namespace tarn {
namespace {

// A desktop has no store to show a review card, so both steps succeed a frame later and leave a log line.
class DesktopReviews final : public ReviewService {
public:
    std::shared_ptr<ReviewStep> Request() override { return SucceedSoon("desktop"); }

    std::shared_ptr<ReviewStep> Launch(const std::string& reviewInfo) override {
        Log::Info("A store would now ask the player for a review");
        return SucceedSoon(reviewInfo);
    }

private:
    static std::shared_ptr<ReviewStep> SucceedSoon(std::string reviewInfo) {
        auto step = std::make_shared<ReviewStep>();
        step->reviewInfo = std::move(reviewInfo);
        Service<WorkerPool>().PostToMainThread([step] { step->Finish(); });
        return step;
    }
};

}  // namespace

ReviewService& Reviews() {
    return ProvidedOr<ReviewService, DesktopReviews>();
}

}  // namespace tarn
