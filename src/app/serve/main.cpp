// tarn-serve: the content, check, bridge and game servers on one loopback port.
#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/serve/local_server.h"
#include "app/serve/translation_side.h"
#include "engine/base/files.h"

namespace {

void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    tarn::ServerOptions options{.print = PrintLine};
    tarn::Fault slow{.times = -1};
    std::string root, certificateFile, translationFile;

    CLI::App command("Stands in for the content, check, bridge and game servers, on loopback only.");
    command.add_option("root", root, "The content folder")->check(CLI::ExistingDirectory);
    command.add_option("--port", options.port, "The port; a free one by default")
        ->check(CLI::Range(0, 65535));
    command.add_flag("--ipv6", options.ipv6, "Listen on ::1");
    command.add_option("--known-version", options.knownVersions, "A version that exists; all by default");
    command.add_option("--certificate", certificateFile, "Write the certificate here, for SSL_CERT_FILE");
    command.add_option("--rate", slow.bytesPerSecond, "Send bodies at this many bytes a second");
    command
        .add_option("--translation", translationFile,
                    "Answer translations for the account in this settings file")
        ->check(CLI::ExistingFile);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return command.exit(failure) == 0 ? 0 : 2;
    }
    options.contentRoot = root;

    // Blocked before any thread starts, so that only sigwait hears them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        tarn::LocalServer server(options);
        server.AddFault(slow);
        if (!translationFile.empty()) {
            server.Handle("/api/v3/translate",
                          tarn::TranslationSide::FromSettings(tarn::Files::ReadText(translationFile)));
        }
        if (!certificateFile.empty()) tarn::Files::Save(certificateFile, server.Certificate());
        PrintLine("Listening on " + server.Url());
        int signal = 0;
        sigwait(&stop, &signal);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tarn-serve: {}\n", failure.what());
        return 1;
    }
}
