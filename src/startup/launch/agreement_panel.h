#pragma once

#include "engine/base/delegate.h"

namespace tarn {

bool IsAgreementAccepted();
// Shows the user agreement on the notice layer. Accepting is remembered and calls back; declining quits.
void ShowAgreement(Action onAccepted);

}  // namespace tarn
