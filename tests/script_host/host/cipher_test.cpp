#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/assets/builtin_resources.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "script_host/cipher/development_loader.h"
#include "script_host/cipher/primitives.h"
#include "script_host/cipher/shipped_files.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/test_script.h"

namespace tarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0", kIv = "9876543210123456";
const Bytes kPlain = ToBytes("Forty-one bytes, so not a whole block ...");

class CipherTest : public EngineTest {
protected:
    static void UseKeyMaterial(std::string_view size) {
        BuiltinResources::Add(
            "VideoConfig.txt",
            fmt::format(R"([{{}}, {{}}, {{}}, {{}}, {{"md5": "{}", "size": {}}}])", kKey, size));
    }

    Bytes OpenSsl(std::vector<std::string> options, ByteView input) {
        Files::Save(folder / "in", input);
        options.insert(options.begin(), {"openssl", "enc", "-in", folder / "in", "-out", folder / "out"});
        Process openssl(options);
        EXPECT_EQ(openssl.Wait(), 0) << openssl.Output();
        return Files::ReadBytes(folder / "out");
    }
};

TEST_F(CipherTest, AesAgreesWithOpenSslBothWays) {
    const auto run = [&](const char* direction, ByteView input) {
        return OpenSsl({direction, "-aes-256-cbc", "-K", ToHex(AsBytes(kKey)), "-iv", ToHex(AsBytes(kIv))},
                       input);
    };
    UseKeyMaterial(kIv);
    EXPECT_EQ(MyTool::Decrypt(run("-e", kPlain)), kPlain);

    EXPECT_THAT([] { MyTool::Encrypt(kPlain); }, ThrowsMessage<Error>(HasSubstr("not set")));
    Service<MyDLL::Tool::Settings>() = {kKey, kIv};
    EXPECT_EQ(run("-d", MyTool::Encrypt(kPlain)), kPlain);
}

TEST_F(CipherTest, DesAgreesWithOpenSslBothWaysAndNeedsOnlyEightDigits) {
    const auto run = [&](const char* direction, ByteView input) {
        return OpenSsl({direction, "-des-ecb", "-provider", "legacy", "-provider", "default", "-K",
                        ToHex(AsBytes(kKey.substr(0, 8)))},
                       input);
    };
    Bytes masked = kPlain;
    for (size_t i = 0; i < masked.size(); ++i) masked[i] ^= kKey[i % 32];

    UseKeyMaterial(kIv.substr(1));
    Bytes bytes = run("-e", masked);
    MyTool::ToDecrypt(bytes);
    EXPECT_EQ(bytes, kPlain);
    MyDLL::Decrypt::DESEncrypt(bytes, kKey, kIv);
    EXPECT_EQ(run("-d", bytes), masked);
    EXPECT_THAT([] { MyTool::Decrypt(Bytes(16)); }, ThrowsMessage<Error>(HasSubstr("not 15")));
}

TEST_F(CipherTest, BadKeyMaterialAndDamagedDataGiveNothing) {
    std::string key, iv;
    EXPECT_THAT([&] { MyTool::GetKeyIv(key, iv); }, ThrowsMessage<Error>(HasSubstr("VideoConfig")));
    for (const char* text : {"[{}, {}, {}, {}]", "{}", "["})
        EXPECT_THROW(MyTool::ParseKeyIv(text, key, iv), Error);

    Bytes bytes = kPlain;
    EXPECT_THROW(MyDLL::Tool::Decrypt_AES(bytes, kKey, kIv), Error);
    EXPECT_THROW(MyDLL::Decrypt::DESDecrypt(bytes, kKey, kIv), Error);
    EXPECT_THROW(MyDLL::Decrypt::DESEncrypt(bytes, "short", kIv), Error);
    EXPECT_THROW(MyDLL::Decrypt::Encrypt(bytes, ""), Error);
    EXPECT_EQ(bytes, kPlain);
}

// Sends the bytes to each of the first `connections` who connect.
std::jthread Serve(Bytes bytes, int connections, int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    const timeval patience{.tv_sec = 30};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(bind(listener, any, size) | listen(listener, 1) | getsockname(listener, any, &size), 0);
    port = ntohs(address.sin_port);
    return std::jthread([=] {
        for (int i = 0; i < connections; ++i) {
            const int peer = accept(listener, nullptr, nullptr);
            send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            close(peer);
        }
        close(listener);
    });
}

TEST_F(CipherTest, TheDevelopmentLoaderRunsOnlyACheckedCipherAssembly) {
    Bytes cipher = CompileScript(R"(namespace MyDLL { public class Decrypt_client {
        public static void Encrypt(byte[] data) { for (int i = 0; i < data.Length; i++) data[i] ^= 90; } } })")
                       .assembly;
    Bytes main =
        CompileScript("namespace Dev { class Sums { public static int Add(int a, int b) => a + b; } }")
            .assembly;
    MyDLL::Decrypt::Encrypt(main, "Z");
    BuiltinResources::Add("Main.bytes", AsText(main));
    EXPECT_THAT(&MyTool::LoadDLL, ThrowsMessage<Error>(HasSubstr("not set")));

    auto& host = Service<MyTool::DevelopmentHost>();
    const std::jthread server = Serve(cipher, 2, host.port);
    host.host = "127.0.0.1";
    host.digest = Sha256(AsBytes("something else"));
    EXPECT_THAT([] { MyTool::LoadDllScript("Main"); }, ThrowsMessage<Error>(HasSubstr("integrity")));

    cipher.resize(host.kBufferSize);
    host.digest = Sha256(cipher);
    MyTool::LoadDllScript("Main");
    const Value arguments[] = {2, 3};
    EXPECT_EQ(MyTool::GetDllMethod("Dev", "Sums", "Add", arguments, true), Value(5));
    EXPECT_TRUE(MyTool::GetDllMethod("Dev", "Sums", "Add", arguments, false).IsNone());
}

}  // namespace
}  // namespace tarn
