#include "startup/download/download_component.h"

#include "app/serve/local_server.h"
#include "startup/files/http_web_request.h"
#include "support/engine_test.h"

namespace tarn::DownLoad {
namespace {

using testing::ElementsAre;

class DownloadAgentThreads : public EngineTest {
protected:
    DownloadAgentThreads() { server.Answer("/one", "1"); }

    DownLoadComponent& Pool(int count) {
        constexpr auto kPool = R"({{"name": "Download", "components": {{
            "DownLoad.DownLoadComponent": {{"_downLoadHelperCount": {}}}}}}})";
        return Build(fmt::format(kPool, count)).Require<DownLoadComponent>();
    }

    ActionOf<Value> Keep() {
        return [this](Value body) { heard.emplace_back(AsText(Required(body.GetIf<Bytes>(), "body"))); };
    }

    void Settle(DownLoadComponent& pool) {
        const auto agents = pool.GetComponentsBelow<DownAgentHelper>();
        ASSERT_TRUE(StepUntil(
            [&] { return std::ranges::all_of(agents, [](auto agent) { return agent->IsFree(); }); }));
    }

    LocalServer server;
    std::vector<std::string> heard;
};

TEST_F(DownloadAgentThreads, ARequestFromACallbackNeedsASecondAgent) {
    for (const int count : {2, 1}) {
        auto& pool = Pool(count);
        EXPECT_EQ(pool.GetFreeHelper()->Path(), "Download/agent-0");
        pool.RequestUrl(server.Url("/one"), [&](Value) { pool.RequestUrl(server.Url("/one"), Keep()); });
        Settle(pool);
        EXPECT_THAT(heard, ElementsAre("1"));
        EXPECT_EQ(log.Has(" 没有可用的下载器 "), count == 1);
    }
}

TEST_F(DownloadAgentThreads, AnAgentIsFreedAfterAFailureAThrowAndAnErrorPage) {
    auto& pool = Pool(1);
    const std::string refused = LocalServer().Url();
    pool.RequestUrl(refused, Keep(), [&](std::string) { heard.push_back("failed"); });
    Settle(pool);
    EXPECT_TRUE(log.Has(" 下载失败: "));

    pool.RequestUrl(server.Url("/one"), [](Value) { throw Error("Bad requester"); });
    Settle(pool);
    EXPECT_EQ(log.Take(LogType::Exception).size(), 1u);

    pool.RequestUrl(server.Url("/missing"), Keep());
    Settle(pool);
    EXPECT_THAT(heard, ElementsAre("failed", "404 Not Found\n"));
}

TEST_F(DownloadAgentThreads, ATextRequestCallsExactlyOneOfItsCallbacks) {
    server.Answer("/empty", "");
    for (const char* path : {"/one", "/empty", "/missing"}) {
        const size_t before = heard.size();
        IHttpWebRequest::Request_GetText(
            server.Url(path), [&](std::string error) { heard.push_back("error " + error); },
            [&](std::string text) { heard.push_back("text " + text); });
        ASSERT_TRUE(StepUntil([&] { return heard.size() > before; }));
    }
    EXPECT_THAT(heard, ElementsAre("text 1", "text ", "error HTTP 404 Not Found"));
}

}  // namespace
}  // namespace tarn::DownLoad
