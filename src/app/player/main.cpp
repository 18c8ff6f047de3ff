/*
 * Plays the game, or exits with the status that parsing gave.
 */
#include "app/player/player.h"

int main(int argc, char** argv) {
    const auto parsed = tarn::ParseOptions(argc, argv);
    const auto* options = std::get_if<tarn::Options>(&parsed);
    return options ? tarn::Play(*options) : std::get<int>(parsed);
}
