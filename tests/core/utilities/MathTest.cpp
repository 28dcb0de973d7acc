/*
 * Pins down the numeric edge cases of the math helpers: whole turns, ties in rounding, zero
 * divisors, empty inputs and ranges that leave no choice. The random helpers use the world fixture
 * and are checked by properties over many draws.
 */
#include "core/utilities/Math.h"

#include "core/utilities/GaussianDistribution.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

TEST(Math, ClampAngleTakesWholeTurnsOffAnyAngle) {
    // Turns come off only while the angle lies beyond 360 either way, so 360 stays and 720 becomes
    // 360, not 0. For 1e10 the remainder is 280. Infinity has no remainder and goes to the nearer
    // limit.
    const std::pair<float, float> cases[] = {{-725, -5}, {360, 360},      {720, 360},      {-720, -360},
                                             {365, 5},   {1e10f, 280.0f}, {Infinity, 400}, {-Infinity, -400}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_EQ(Math::ClampAngle(angle, -400, 400), expected) << angle;
    }
    EXPECT_EQ(Math::ClampAngle(360, 0, 90), 90);
    // At most one turn is added or removed per component, so 900 becomes 540 and is not brought
    // into the half-turn range.
    EXPECT_EQ(Math::NormalizeAngle({190, -190, 900}), Vec3(-170, 170, 540));
}

TEST(Math, ClampRotationLimitsThePitch) {
    const Quat clamped = Math::ClampRotation(FromEuler(80, 0, 0), -30, 30);
    // The result is scaled so that w is 1 and is not of unit length, so it must be normalized
    // before angles are read from it.
    EXPECT_EQ(clamped.w, 1.0f);
    EXPECT_NEAR(ToEuler(Normalized(clamped)).x, 30, 1e-3f);
    // With w at 0 that scaling is impossible, so the rotation comes back unchanged.
    const Quat halfTurn(0, 0, 1, 0);
    EXPECT_TRUE(Math::ClampRotation(halfTurn, -30, 30) == halfTurn);
}

TEST(Math, RoundsHalvesToEvenAndSurvivesZeroDivisors) {
    // 12.5 goes to 12, 37.5 to 38 and -14.5 to -14, each to the even neighbour.
    EXPECT_EQ(Math::GetPersent(1, 8), 12);
    EXPECT_EQ(Math::GetPersent(3, 8), 38);
    EXPECT_EQ(Math::GetPersent(-29, 200), -14);
    EXPECT_THROW(Math::GetPersent(1, 0), std::domain_error);
    EXPECT_THROW(Math::GetPersent(1 << 30, 1), std::overflow_error);
    EXPECT_EQ(Math::GetPersent(1.0f, 4.0f), 25);
    EXPECT_EQ(Math::GetPersent(1.0f, 0.0f), 0);

    // The value is rounded to a multiple of one part: 0.25 * 2 is 0.5, which rounds to 0, and 0.3
    // * 4 is 1.2, which gives 1 / 4. Zero parts return the value as it is.
    EXPECT_EQ(Math::AllocatePart(0.25f, 2), 0);
    EXPECT_EQ(Math::AllocatePart(0.75f, 2), 1);
    EXPECT_EQ(Math::AllocatePart(0.3f, 4), 0.25f);
    EXPECT_EQ(Math::AllocatePart(0.3f, 0), 0.3f);

    EXPECT_FALSE(Math::IsDivisble(3, 0));
    // Taking this remainder directly would overflow int, so the pair needs care of its own.
    EXPECT_TRUE(Math::IsDivisble(std::numeric_limits<int>::min(), -1));
    // Passing one end leads to the other, however far past it the value is; a modulo would give 3
    // here.
    EXPECT_EQ(Math::Loop(9, 0, 5), 0);
    EXPECT_EQ(Math::Loop(-1, 0, 5), 5);
}

TEST(Math, FindsCentresAndTheFirstNearestPoint) {
    const std::vector<Vec3> points{{6, 3, 0}, {1, 0, 0}, {-1, 0, 0}};
    // Two points are equally near the origin, and the earlier one wins.
    EXPECT_EQ(Math::GetNearestVector({}, points), Vec3(1, 0, 0));
    EXPECT_EQ(Math::CenterOfVectors(points), Vec3(2, 1, 0));
    EXPECT_EQ(Math::HorizontalCenterOfVectors(points), Vec3(2, 0, 0));
    EXPECT_EQ(Math::CenterOfVectors(Math::Points()), Vec3());
    EXPECT_FALSE(Math::GetNearestTransform({}, {}));
}

using RandomMathTest = WorldTest;

TEST_F(RandomMathTest, RandomValueAvoidsTheGivenOneWhereItCan) {
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive for integers, so avoiding 1 leaves 0 and 2.
        EXPECT_THAT(Math::RandomValue(1, 0, 3), testing::AnyOf(0, 2));
        EXPECT_GE(std::abs(Math::RandomValue(2.0f, 0.0f, 5.0f, 1.5f) - 2.0f), 1.5f);
    }
    EXPECT_EQ(Math::RandomValue(3, 3, 4), 3);
    EXPECT_EQ(Math::RandomValue(3, 3, 1), 3);
    // No value in the range is 9 away from 2, so the farther end, 5, is returned.
    EXPECT_EQ(Math::RandomValue(2.0f, 0.0f, 5.0f, 9.0f), 5);
    for (const float noTolerance : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(Math::RandomValue(2.0f, 0.0f, 5.0f, noTolerance), 2) << noTolerance;
    }
}

TEST_F(RandomMathTest, GaussianSamplesHaveTheAskedShapeAndStayInBounds) {
    constexpr int count = 20000;
    GaussianDistribution gaussian;
    float sum = 0;
    float squares = 0;
    for (int i = 0; i < count; ++i) {
        const float offset = gaussian.Next(5, 2) - 5;
        sum += offset;
        squares += offset * offset;
        ASSERT_LT(std::abs(gaussian.Next(0, 1, -0.1f, 0.1f)), 0.1f) << "a narrow range is drawn, not clamped";
    }
    // The mean of 20000 draws with deviation 2 itself varies by about 2 / 141 = 0.014, so 0.05
    // leaves ample room for chance.
    EXPECT_NEAR(sum / count, 0, 0.05f);
    EXPECT_NEAR(std::sqrt(squares / count), 2, 0.05f);
    EXPECT_EQ(gaussian.Next(0, 1, 0, 0), 0);
    EXPECT_EQ(gaussian.Next(0, 1, 3, 2), 3);
    // Values this far out are practically never drawn, so the search has to give up and return the
    // lower bound.
    EXPECT_EQ(gaussian.Next(0, 1, 50, 60), 50);
}

} // namespace
