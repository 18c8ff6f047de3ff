/*
 * Describes a small component to the type registry and then uses it through that description
 * alone: fields are set and read, a method is invoked and a delegate is stored. Values are checked
 * against the described types, and wrong ones throw. List values and delegates refer to the
 * component itself, so the tests also destroy it to see that neither reaches into a dead object.
 */
#include "engine/reflect/describe.h"

#include "support/engine_test.h"

namespace tarn {
namespace {

using namespace testing;

struct Dock final : Component {
    void Ring() { ++rings; }
    // The assignment's value is the result, so 4 reads as true and 0 as false.
    bool Find(std::string_view name, int& berth) const { return (berth = name == "Ada" ? 4 : 0); }

    int rings = 0;
    std::uint8_t level = 0;
    std::vector<int> berths;
    Action onTide;
};

class DescribeTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so dock is spawned before its type is
    // described.
    DescribeTest() {
        Types()
            .Describe<Dock, Component>("Dock")
            .Field("level", &Dock::level)
            .Field("berths", &Dock::berths)
            .Field("onTide", &Dock::onTide, kBound)
            .Method("Find", &Dock::Find);
    }

    const FieldInfo& Field(std::string_view name) { return *Types().Get("Dock").FindField(name); }

    Dock& dock = Spawn<Dock>();
};

TEST_F(DescribeTest, ValuesAreCheckedAndReferenceParametersWrittenBack) {
    // The field is a std::uint8_t, which ends at 255.
    EXPECT_THROW(Field("level").Set(&dock, 256), Error);
    EXPECT_THAT([&] { Field("level").Set(&dock, "high"); },
                ThrowsMessage<Error>("expected int, found string"));
    EXPECT_THROW(Field("level").Get(&dock.Owner()), Error);

    Value arguments[] = {"Ada", {}};
    EXPECT_EQ(Types().Get("Dock").FindMethod("Find", 2)->Invoke(&dock, arguments), Value(true));
    // The empty second argument stands for the int reference and comes back holding what Find
    // wrote.
    EXPECT_EQ(arguments[1], Value(4));
}

TEST_F(DescribeTest, AListFieldIsLiveUntilItsOwnerIsDestroyed) {
    const auto list = Field("berths").Get(&dock).GetShared<ListValue>();
    list->Insert(0, 5);
    EXPECT_THAT(dock.berths, ElementsAre(5));
    EXPECT_THROW(list->Get(1), Error);

    DestroyAtOnce(dock);
    Step();
    EXPECT_THROW(list->Count(), Error);
}

TEST_F(DescribeTest, DelegatesCompareByFunctionAndTargetAndOutliveTheirTargetSafely) {
    const Action ring(&dock, &Dock::Ring);
    Field("onTide").Set(&dock, ToValue(ring));
    EXPECT_EQ(dock.onTide, Action(&dock, &Dock::Ring));
    EXPECT_NE(dock.onTide, Action(&Spawn<Dock>(), &Dock::Ring));

    ring();
    DestroyAtOnce(dock);
    ring();
    // The second call found its target destroyed and did nothing.
    EXPECT_EQ(dock.rings, 1);
}

}  // namespace
}  // namespace tarn
