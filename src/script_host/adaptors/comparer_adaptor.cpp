#include "script_host/adaptors/comparer_adaptor.h"

#include <list>

#include "engine/reflect/value_objects.h"

namespace tarn {

int ComparerWrapper::Compare(const Value& x, const Value& y) {
    const Value arguments[] = {x, y};
    return InvokeForInt(0, arguments);
}

void SortList(ListValue& list, IComparer& comparer) {
    // A linked list's merge sort stays in bounds whatever the comparer answers; std::sort does not.
    std::list<Value> elements;
    for (int i = 0, count = list.Count(); i < count; ++i) elements.push_back(list.Get(i));
    elements.sort([&](const Value& a, const Value& b) { return comparer.Compare(a, b) < 0; });
    int index = 0;
    for (const Value& element : elements) list.Set(index++, element);
}

}  // namespace tarn
