#pragma once

#include <functional>

#include "app/serve/http_message.h"
#include "app/serve/peer.h"

// The sample's game server. It answers every frame with one whose id is one higher: a hello, whose body is
// the captain's name, with a greeting, and any other with the same body.
namespace tarn::GameSide {

inline constexpr int kHello = 1001;

// Until the client leaves.
void ServeStream(Peer& peer, const std::function<void(const std::string&)>& print);
// A post of frames.
HttpReply AnswerFrames(const HttpRequest& request);
// A post of a form: the greeting for its field "name".
HttpReply AnswerForm(const HttpRequest& request);

}  // namespace tarn::GameSide
