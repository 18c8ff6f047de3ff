#pragma once

#include <cstdlib>

#include "app/serve/local_server.h"
#include "engine/base/files.h"
#include "support/temp_folder.h"

namespace tarn {

// For as long as it lives, this process and those that it starts trust the server's certificate.
class TrustedServer {
public:
    explicit TrustedServer(const LocalServer& server) {
        Files::Save(folder_ / "certificate.pem", server.Certificate());
        setenv("SSL_CERT_FILE", (folder_ / "certificate.pem").c_str(), true);
    }
    ~TrustedServer() { unsetenv("SSL_CERT_FILE"); }

private:
    TempFolder folder_;
};

}  // namespace tarn
