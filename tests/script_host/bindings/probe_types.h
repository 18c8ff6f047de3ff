#pragma once

#include "engine/base/event.h"
#include "engine/reflect/value_objects.h"
#include "support/engine_test.h"

namespace tarn {

enum class Flag { White, Red = 5 };

struct Cargo {
    std::string name;
    int tons = 0;
};

class IFloating {
public:
    virtual ~IFloating() = default;
    virtual int Draught() const = 0;
};

// One member of each kind that can be bound.
class Probe : public Object, public IFloating {
public:
    int Draught() const override { return 3; }

    int number = 0;
    std::int64_t wide = 0;
    double exact = 0;
    std::string text;
    Flag flag = Flag::White;
    Quaternion rotation;
    Color color;
    StringTable table;
    Value any;
    Cargo cargo;
    std::shared_ptr<Probe> next;
    std::vector<int> numbers;
    std::vector<Value> things;
    std::map<std::string, Flag> flags;
    std::shared_ptr<ListValue> kept;
    std::shared_ptr<MapValue> keptMap;
    Delegate<Flag(int, std::string)> callback;
    Event<Flag, Vector2> moved;

    static inline int alive = 0;
    Probe() { ++alive; }
    ~Probe() override { --alive; }
};

// Runs scripts against proxies generated on the spot, which take in the types above and some awkward ones.
class BindingTest : public EngineTest {
protected:
    BindingTest();
};

}  // namespace tarn
