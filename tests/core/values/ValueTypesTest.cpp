/*
 * Checks that animator names and ranged numbers keep their rules however they are filled: read
 * from a bare string, read from an object, copied or set. Parse is the shared way in, reading JSON
 * text over a default value.
 */
#include "core/values/AnimatorParameter.h"
#include "core/values/AnimatorState.h"
#include "core/values/RangedFloat.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

template <class T>
T Parse(std::string_view text, T value = {}) {
    Reader reader;
    ReadValue(value, Data::Parse(text, "value"), reader);
    return value;
}

TEST(AnimatorValues, HashTheirNameHoweverTheyAreLoadedOrCopied) {
    EXPECT_EQ(Parse<AnimatorParameter>(R"("Speed")").GetNameHash(), HashName("Speed"));
    EXPECT_EQ(Parse<AnimatorParameter>(R"({ "name": "Speed" })").GetNameHash(), HashName("Speed"));

    const auto bare = Parse<AnimatorState>(R"("Fire")");
    EXPECT_EQ(bare.GetNameHash(), HashName("Fire"));
    EXPECT_EQ(bare.GetFixedTime(), 0.1f);

    auto full = Parse<AnimatorState>(R"({ "name": "Fire", "layer": 2, "fixedTime": 0.5 })");
    AnimatorState copy;
    Copier copier;
    CopyValue(copy, full, copier);
    EXPECT_EQ(copy.GetLayer(), 2);
    // Equality goes by name: the copy carries layer 2 from the longer form and still equals the
    // bare state. The hash codes must then agree as well.
    EXPECT_TRUE(copy == bare && copy.Equals("Fire") && copy != AnimatorState::none);
    EXPECT_EQ(copy.GetHashCode(), bare.GetHashCode());
}

TEST(RangedFloat, BoundsEachEndByItsOwnLimitOnly) {
    RangedFloat range(2, 5);
    range.SetMin(0);
    range.SetMax(9.5f);
    // 0 is raised to the lower limit 1, and 9.5 is cut to the upper limit 6.
    EXPECT_EQ(range.ToString(), "Min: 1, Max: 6, Min Limit: 1, Max Limit: 6");
    range.SetMin(7);
    // The minimum may pass the maximum, 7 against 6, and the comparison ignores the differing
    // limits.
    EXPECT_EQ(range, RangedFloat(7, 6, 0, 0));
}

} // namespace
