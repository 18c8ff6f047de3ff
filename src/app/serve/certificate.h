#pragma once

#include <string>

namespace tarn {

struct Identity {
    std::string certificatePem, keyPem;
};

// A new key, and a certificate for 127.0.0.1 and ::1 signed with it.
Identity MakeLoopbackIdentity();

}  // namespace tarn
