/*
 * Pins down the conventions and edge cases of the math functions: rotations, scalars, curves and
 * random numbers. Results that go through rounding are compared with a tolerance, while defined
 * edge results are compared exactly.
 */
#include "support/WorldTest.h"

using namespace engine;

namespace {

TEST(RotationTest, FollowsTheLeftHandedConventions) {
    EXPECT_THAT(FromEuler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(FromEuler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down, 1e-5f));
    // Fixes the order of the turns as z, x, y: Right goes to Up, then to Forward, then back to
    // Right. Another order can end elsewhere.
    EXPECT_THAT(FromEuler(90, 90, 90) * Axis::Right, IsNear(Axis::Right, 1e-5f));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.0f, 1e-4f);
    // Angles come back from 0 to 360, so -30 becomes 330 and -45 becomes 315.
    EXPECT_THAT(ToEuler(FromEuler(-30, -45, 10)), IsNear(Vec3(330, 315, 10), 1e-3f));
    EXPECT_THAT(ToEuler(FromEuler(0, 123, 0)), IsNear(Vec3(0, 123, 0), 1e-3f));
    // Looking straight up or down, yaw and roll turn about the same axis and many triples mean one
    // rotation. The rotations are compared, not the angles.
    for (const float pitch : {90.0f, -90.0f}) {
        const Quat upright = FromEuler(pitch, 20, 50);
        EXPECT_LT(Angle(FromEuler(ToEuler(upright)), upright), 0.01f);
    }
}

TEST(RotationTest, DegenerateInputStillGivesAnAnswer) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(Angle(Vec3(), Axis::Up), 0.0f);
    EXPECT_EQ(ProjectOnPlane(Axis::Up, Vec3()), Axis::Up);
    EXPECT_EQ(LookRotation(Vec3()), Quat());
    // Up and Down leave no sideways direction to derive from the usual up axis, and opposite
    // vectors have no single axis to turn about.
    for (const Vec3& forward : {Axis::Up, Axis::Down, Axis::Back, Normalized(Vec3(1, 2, -3))}) {
        EXPECT_THAT(LookRotation(forward) * Axis::Forward, IsNear(forward, 1e-5f));
        EXPECT_THAT(FromToRotation(forward, -forward) * forward, IsNear(-forward, 1e-5f));
    }
    EXPECT_THAT(Slerp(Vec3(), Axis::Up, 0.5f), IsNear(Vec3(0, 0.5f, 0), 1e-5f));
    // The length is blended apart from the direction: halfway between 1 and 3 is 2.
    EXPECT_NEAR(Length(Slerp(Axis::Up, Axis::Down * 3.0f, 0.5f)), 2.0f, 1e-5f);
}

TEST(ScalarTest, EdgesAreDefined) {
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Clamp(0, 5, 3), 5);
    EXPECT_EQ(InverseLerp(2, 2, 3), 0.0f);
    // Adding 360 to so small a number rounds to 360 itself, which lies outside the range, so the
    // result has to be 0.
    EXPECT_EQ(Repeat(-1e-9f, 360.0f), 0.0f);
    EXPECT_EQ(DeltaAngle(350, 10), 20.0f);
}

TEST(CurveTest, ClampsLoopsAndHonoursWeights) {
    EXPECT_EQ(Curve().Evaluate(1.0f), 0.0f);
    EXPECT_NEAR(Curve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_EQ(Curve::Linear(0, 0, 2, 4).Evaluate(9.0f), 4.0f);
    EXPECT_NEAR(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), SmoothStep(0, 1, 0.25f), 1e-5f);
    // The keys span 2, so -3 wraps round to 1, where the peak is.
    EXPECT_NEAR(Curve({{0, 0}, {1, 1}, {2, 0}}, Curve::Wrap::Loop).Evaluate(-3.0f), 1.0f, 1e-5f);
    EXPECT_LT(Curve({{0, 0, 0, 0, 0.9f, 0.9f}, {1, 1}}).Evaluate(0.5f), 0.3f);
}

TEST(RandomTest, RepeatsWithItsSeedAndKeepsToItsRanges) {
    RandomGenerator first(5);
    RandomGenerator second(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is left out, so -1 to 2 yields -1, 0 and 1. An empty range gives its
        // lower bound.
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        drawn.insert(value);
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(first.Range(3, 3), 3);
}

} // namespace
