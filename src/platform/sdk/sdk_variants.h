#pragma once

#include "platform/sdk/sdk_interface.h"

namespace tarn {
class Activity;
}

// One SDK per kind of build.
namespace tarn::SDK {

// A variant with no SDK behind it: it ignores every call and answers empty text.
class SDKInterfaceSilent : public SDKInterface {
public:
    void SDKCall(const std::string&, const std::string&) override {}
    std::optional<std::string> SDKCallWithRet(const std::string&, const std::string&) override { return ""; }
};

// Any platform while the SDK switch is off.
class SDKInterfaceDefault final : public SDKInterfaceSilent {
public:
    void SDKCall(const std::string& key, const std::string& data) override;
    std::string Version() override;
};

class SDKInterfaceHarmony final : public SDKInterfaceSilent {
public:
    std::string Version() override;
};

class SDKInterfaceIOS final : public SDKInterfaceSilent {
public:
    std::string Version() override;
};

class SDKInterfaceWeb final : public SDKInterfaceSilent {
public:
    std::string Version() override;
    void Login() {}
};

// Hands every key to the activity.
class SDKInterfaceAndroid final : public SDKInterface {
public:
    SDKInterfaceAndroid();

    void SDKCall(const std::string& key, const std::string& data) override;
    std::optional<std::string> SDKCallWithRet(const std::string& key, const std::string& data) override;
    std::string Version() override;

private:
    Activity& jo;
};

// Answers by itself, and only while the SDK switch is on.
class SDKInterfaceSteam final : public SDKInterface {
public:
    enum class PostInfoType { GetUserInfo, InitTxn };

    void SDKCall(const std::string& key, const std::string& data) override;
    std::optional<std::string> SDKCallWithRet(const std::string& key, const std::string& data) override;
    std::string Version() override;

    static inline std::string key;  // that build's secret: a setting with no built-in value
    std::string currency;
};

// Speaks to the Universal Windows Platform host through InterOp.
class SDKInterfaceUWP final : public SDKInterface {
public:
    SDKInterfaceUWP();

    void SDKCall(const std::string& key, const std::string& data) override;
    std::optional<std::string> SDKCallWithRet(const std::string& key, const std::string& data) override;
    std::string Version() override;
    std::string GetAPPVersion() override;
};

}  // namespace tarn::SDK
