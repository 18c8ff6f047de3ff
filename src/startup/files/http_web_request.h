#pragma once

#include <string>

#include "engine/base/delegate.h"

namespace tarn::IHttpWebRequest {

// Fetches the address `plat` as text. Exactly one of the callbacks is called, in a later frame: the first
// with the error's text, for a failed transfer or an HTTP error status.
void Request_GetText(const std::string& plat, ActionOf<std::string> action_error,
                     ActionOf<std::string> action_success);

}  // namespace tarn::IHttpWebRequest
