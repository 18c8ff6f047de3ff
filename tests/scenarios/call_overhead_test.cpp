/*
 * Plays the CallOverhead scene and requires exit status 0 and a logged script line number that
 * does not start with zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/sample_play.h"

namespace tarn {
namespace {

TEST(CallOverheadScene, RunsItsOwnAssemblyWithSymbols) {
    const PlayResult played = PlayScene("CallOverhead", "until 120 updates in 60 frames");
    EXPECT_EQ(played.status, 0) << played.log;
    EXPECT_THAT(played.log, testing::ContainsRegex("script loaded at line [1-9]"));
}

}  // namespace
}  // namespace tarn
