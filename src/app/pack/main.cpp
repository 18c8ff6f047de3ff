#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/pack/pack.h"

int main(int argc, char** argv) {
    tarn::PackOptions options;
    CLI::App command(
        "Packs a game into the application (OUT/app) and the content server's root (OUT/content).");
    command.add_option("SOURCE", options.source, "The folder with app/, packages/ and config/")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("OUT", options.out, "Where to write; an earlier pack there is replaced")->required();
    command.add_option("--server", options.server, "The address of the servers, in place of pack.json's");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? 0 : 2;
    }

    try {
        tarn::Pack(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarn-pack: {}\n", error.what());
        return 1;
    }
}
