#include "app/serve/local_server.h"
#include "engine/host/review_service.h"
#include "engine/render/pixel_texture.h"
#include "engine/render/sprite.h"
#include "platform/bridge/bridge_info.h"
#include "platform/sdk/sdk_variants.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/launch/game_root.h"
#include "startup/my_tool/graphics.h"
#include "startup/my_tool/posts.h"
#include "support/engine_test.h"
#include "support/framework.h"

namespace tarn::MyTool {
namespace {

using testing::ElementsAre;

class RequestsTest : public EngineTest {
protected:
    RequestsTest() {
        UseSample();
        Build(R"({"name": "GameRoot", "template": "Prefab/GameRoot"})").Require<GameRoot>().configInfo =
            config;
    }

    [[nodiscard]] bool AwaitRequests(size_t count) {
        return StepUntil([&] { return server.Requests().size() >= count; });
    }

    LocalServer server;
    std::shared_ptr<ConfigInfo> config = std::make_shared<ConfigInfo>();
};

TEST_F(RequestsTest, ActionPointsNeedTheSdkSwitchAndTheBridgeRow) {
    config->isSDK = true;
    SendActionPointOption(SDK::OptionType::StartGame);

    const auto row = Spawn<ResHotUpdate>().bridgeInfo = std::make_shared<SDK::BridgeInfo>();
    row->ServerUrl = server.Url("/bridge/account.do");
    row->Plat = "harbour";
    config->isSDK = false;
    SendActionPointOption(SDK::OptionType::LogoEnd);

    config->isSDK = true;
    WXTool::Prefs_Set_String("DeviceInfo", "Phone & Co");
    SendActionPointOption(SDK::OptionType::CheckVersion_End, "True");
    ASSERT_TRUE(AwaitRequests(1));

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/bridge/actionPointOption.do");
    EXPECT_EQ(DecodeForm(server.Requests()[0].body),
              (FormFields{{"platName", "harbour"},
                          {"optionType", "4"},
                          {"param", "【设备】=Phone & Co\n【其他】=空\n【系统语言】=en-US\n【额外】=True"}}));
}

TEST_F(RequestsTest, BothKindsOfPostCanBeLabelledAsJson) {
    SendHttpPost(server.Url("/form"), {{"a", "1"}}, true);
    UploadToServer(server.Url("/raw"), "{\"海\":1}");
    ASSERT_TRUE(AwaitRequests(2));
    EXPECT_EQ(server.Requests("/form").at(0).body, "a=1");
    EXPECT_EQ(server.Requests("/raw").at(0).body, "{\"海\":1}");
    for (const HttpRequest& request : server.Requests())
        EXPECT_EQ(request.Header("Content-Type"), "application/json");
}

TEST_F(RequestsTest, OnlyASuccessfulAnswerConsumesAPurchase) {
    struct Recorder : SDK::SDKInterfaceSilent {
        void SDKCall(const std::string& key, const std::string& data) override {
            calls.push_back(key + " " + data);
        }
        std::string Version() override { return {}; }
        std::vector<std::string> calls;
    };
    const auto sdk = std::make_shared<Recorder>();
    SDK::SDKInterface::Install(sdk);

    const std::pair<const char*, int> refusals[] = {
        {R"({"message": "fail", "purchaseToken": "a"})", 200},
        {R"({"message": "success", "purchaseToken": "b"})", 500},
        {R"({"message": "success"})", 200},
        {"[1]", 200},
        {"<html>", 200},
    };
    for (size_t i = 0; i < std::size(refusals); ++i) {
        const std::string path = "/refusal" + std::to_string(i);
        server.Answer(path, refusals[i].first, refusals[i].second);
        ConsumeOwnedPurchase(server.Url(path), {});
    }
    ASSERT_TRUE(AwaitRequests(std::size(refusals)));

    server.Answer("/paid", R"({"message": "success", "purchaseToken": "t-1"})");
    ConsumeOwnedPurchase(server.Url("/paid"), ToBytes("receipt"));
    ASSERT_TRUE(StepUntil([&] { return !sdk->calls.empty(); }));
    EXPECT_THAT(sdk->calls, ElementsAre("SDK_PAY_CONSUME t-1"));
    EXPECT_EQ(server.Requests("/paid").at(0).body, "receipt");
}

TEST_F(RequestsTest, APictureIsFetchedPastCaches) {
    server.Answer("/flag.png", std::string(AsText(PixelTexture(5, 4).EncodePng())));
    std::shared_ptr<Sprite> flag;
    DownLoad_Sprite(server.Url("/flag.png"), {1, 1}, [&](std::shared_ptr<Sprite> sprite) { flag = sprite; });
    ASSERT_TRUE(StepUntil([&] { return flag != nullptr; }));
    EXPECT_EQ(flag->Size(), Vector2(5, 4));
    EXPECT_THAT(PercentDecode(server.Requests().at(0).query), testing::MatchesRegex(".+/.+/20.. .+ [AP]M"));
}

TEST_F(RequestsTest, AReviewFlowLogsTheStepThatFails) {
    struct Store : ReviewService {
        std::shared_ptr<ReviewStep> Request() override { return Ended(requestError); }
        std::shared_ptr<ReviewStep> Launch(const std::string& info) override {
            return Ended("Refused " + info);
        }
        static std::shared_ptr<ReviewStep> Ended(std::string error) {
            auto step = std::make_shared<ReviewStep>();
            step->reviewInfo = "ticket";
            step->Finish(std::move(error));
            return step;
        }
        std::string requestError;
    };
    StartRegistry();
    OpenReview();
    Step(4);
    EXPECT_TRUE(log.Has("ask the player for a review"));
    EXPECT_FALSE(log.Has("requestFlowOperation"));

    const auto store = std::make_shared<Store>();
    Provide<ReviewService>(store);
    OpenReview();
    store->requestError = "NoStore";
    OpenReview();
    Step(2);
    EXPECT_TRUE(log.Has("requestFlowOperation Error:Refused ticket"));
    EXPECT_TRUE(log.Has("requestFlowOperation Error:NoStore"));
}

}  // namespace
}  // namespace tarn::MyTool
