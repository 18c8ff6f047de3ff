#pragma once

#include <memory>
#include <string>

#include "engine/base/operation.h"

namespace tarn {

// One step of a review flow. The error text of a failed one is the name of the service's error code.
class ReviewStep final : public Operation {
public:
    using Operation::Finish;

    std::string reviewInfo;  // what a request yields and a launch needs
};

// The store's in-app review service. Main thread only.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::shared_ptr<ReviewStep> Request() = 0;
    virtual std::shared_ptr<ReviewStep> Launch(const std::string& reviewInfo) = 0;
};

// The provided one, else the desktop's stand-in.
ReviewService& Reviews();

}  // namespace tarn
