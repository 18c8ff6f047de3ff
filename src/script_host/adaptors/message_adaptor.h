#pragma once

#include <array>

#include "script_host/adaptors/coded_streams.h"
#include "script_host/adaptors/my_adaptor.h"

namespace tarn {

class MessageWrapper final : public MyAdaptor, public IMessage {
public:
    using MyAdaptor::MyAdaptor;

    void MergeFrom(Protobuf::CodedInputStream& input) override { Invoke(0, std::array{Value(&input)}); }
    void WriteTo(Protobuf::CodedOutputStream& output) override { Invoke(1, std::array{Value(&output)}); }
    int CalculateSize() override { return InvokeForInt(2); }

private:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override {
        return {{"MergeFrom", 1}, {"WriteTo", 1}, {"CalculateSize", 0}};
    }
};

class Adapt_IMessage final : public AdaptorOf<IMessage, MessageWrapper> {
public:
    using Adaptor = MessageWrapper;
};

}  // namespace tarn
