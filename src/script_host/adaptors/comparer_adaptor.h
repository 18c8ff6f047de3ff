#pragma once

#include "script_host/adaptors/my_adaptor.h"

namespace tarn {

class ListValue;

// The script knows it as IComparer<object>.
class IComparer {
public:
    virtual ~IComparer() = default;
    // Negative when x comes first, positive when y does.
    virtual int Compare(const Value& x, const Value& y) = 0;
};

class ComparerWrapper final : public MyAdaptor, public IComparer {
public:
    using MyAdaptor::MyAdaptor;
    int Compare(const Value& x, const Value& y) override;

private:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override { return {{"Compare", 2}}; }
};

class Adaptor_IComparer final : public AdaptorOf<IComparer, ComparerWrapper> {
public:
    using Adaptor = ComparerWrapper;
};

// Stable. A comparer that contradicts itself gives some order; one that throws leaves the list as it was.
void SortList(ListValue& list, IComparer& comparer);

}  // namespace tarn
