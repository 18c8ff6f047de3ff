/*
 * Runs the player as a separate process on a small game and judges it by exit status and output.
 * The fixture writes the game into a temporary folder, Command puts a case's options behind the
 * paths to it, and Process starts the result and waits for its end.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "support/process.h"

namespace tarn {
namespace {

using namespace testing;

// A game of a few one-object scenes.
class PlayerTest : public Test {
protected:
    PlayerTest() {
        Files::Save(folder / "game/game.json",
                    R"({"identifier": "a.b", "productName": "P", "version": "1", "firstScene": "Empty"})");
        AddScene("Empty", "");
        AddScene("Broken", R"("NoSuchComponent": {})");
        AddScene("Throwing", R"("UIRoot": {})");  // which lacks its panels
    }

    // `components` is pasted between the braces of a JSON object, so it is given as bare members.
    // The error expected for Broken names the object, A.
    void AddScene(const std::string& name, const std::string& components) {
        Files::Save(folder / ("game/Resources/Scenes/" + name + ".scene.json"),
                    R"({"objects": [{"name": "A", "components": {)" + components + "}}]}");
    }

    std::vector<std::string> Command(std::string_view options) {
        std::vector<std::string> command = {ProgramPath("tarn"), "--game",    folder / "game", "--data",
                                            folder / "data",     "--headless"};
        for (const std::string& word : Split(options, " ")) command.push_back(word);
        return command;
    }

    TempFolder folder;
};

TEST_F(PlayerTest, TheExitStatusSaysHowTheRunWent) {
    // Status 0 is a run that ended well, 1 a scene that failed, 2 an option whose value is
    // refused. The first case plays 3600 s at 5 frames a second, which makes 18,000 frames.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"--quit-after 3600 --fixed-fps 5", 0, ""},
        {"--list-scenes", 0, "Broken\nEmpty\nThrowing\n"},
        {"--scene Absent", 1, "Scenes/Absent"},
        {"--scene Broken", 1, "Broken.scene.json: A"},
        {"--scene Throwing --quit-after 0", 1, "[exception]"},
        {"--platform toaster", 2, "toaster"},
        {"--resolution 1280", 2, "--resolution"},
    };
    for (const auto& [options, status, text] : cases) {
        Process player(Command(options));
        EXPECT_EQ(player.Wait(), status) << options;
        EXPECT_THAT(player.Output(), HasSubstr(text));
    }
}

TEST_F(PlayerTest, ASignalQuitsInOrder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The exception shows that it runs, and the status that it lived to report it.
        Process player(Command("--scene Throwing"));
        ASSERT_TRUE(player.WaitForOutput("[exception]"));
        // No --quit-after is given, so it is the signal that ends the run.
        player.Signal(signal);
        EXPECT_EQ(player.Wait(), 1);
    }
}

}  // namespace
}  // namespace tarn
