/*
 * Steps tweens by whole frames and compares the transforms they drive with exact values. Tweens
 * are started from code or by a component read from JSON, and both advance with the world's
 * frames. Cancelling, destroying, pausing and a stopped clock each interrupt that path.
 */
#include "engine/animation/tweens/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class TweenTest : public WorldTest {
protected:
    // An eighth of a second is exact in binary, so summed frame times carry no rounding error and
    // values can be compared for equality.
    TweenTest() { frameTime = 0.125f; }

    Ref<SceneObject> object = CreateObject("Thing");
    Transform& transform = object->GetTransform();
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
    // Spring has to remain the last ease, or those after it go unchecked.
    for (int index = 0; index <= static_cast<int>(Ease::Spring); ++index) {
        const auto ease = static_cast<Ease>(index);
        float last = 0.0f;
        for (int step = 0; step <= 1000; ++step) {
            const float share = Eased(ease, static_cast<float>(step) / 1000.0f);
            ASSERT_NEAR(share, std::exchange(last, share), 0.03f) << EnumName(ease) << " at " << step;
        }
        EXPECT_EQ(last, 1.0f);
    }
    EXPECT_GT(Eased(Ease::Spring, 0.35f), 1.05f);
}

TEST_F(TweenTest, ADelayedTweenStartsFromThenAndCompletesOnce) {
    int completions = 0;
    Tweens::MoveLocalY(transform, 6, 0.5f).SetDelay(0.5f).OnComplete([&] {
        ++completions;
        Tweens::Rotate(transform, FromEuler(0, -20, 0), 0.25f);
    });
    Step(2);
    // Moved while the delay still runs, so the tween must read its start now and not at creation.
    // Six frames make 0.75 s, which is halfway through the move: y is halfway from 2 to 6, and x
    // is untouched.
    transform.SetLocalPosition({1, 2, 0});
    Step(4);
    EXPECT_EQ(transform.LocalPosition(), Vec3(1, 4, 0));
    Step(3);
    EXPECT_EQ(transform.LocalPosition(), Vec3(1, 6, 0));
    // The move completes on frame 8 and its handler starts the turn. Frame 9 is half of that
    // turn's 0.25 s, so -10 degrees reads as 350.
    EXPECT_NEAR(transform.EulerAngles().y, 350, 0.1f);
    Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(*object));
}

TEST_F(TweenTest, ALoopGoesOnUntilItsObjectIsCancelledOrDestroyed) {
    const Ref<SceneObject> other = Spawn(R"({ "components": { "Image": {} } })");
    const Ref<Tween> fill = Tweens::Fill(other->GetComponent<Image>(), 0, 4).OnComplete([] { FAIL(); });
    Tweens::Scale(transform, Vec3(5), 0.5f).SetLoop(TweenLoop::PingPong);
    Step(7);
    // After 0.875 s the scale has gone from 1 to 5 and three quarters of the way back.
    EXPECT_EQ(transform.LocalScale(), Vec3(2));
    Tweens::Cancel(*object);
    Step();
    EXPECT_EQ(transform.LocalScale(), Vec3(2));
    EXPECT_EQ(other->GetComponent<Image>()->FillAmount(), 0.75f);
    Destroy(other);
    // Runs past the time at which the fill would have completed, to show that its handler dies
    // with the image's object.
    Run(4);
    EXPECT_FALSE(fill);
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTheGameIsPaused) {
    Time::SetScale(0);
    Tweens::Move(transform, Vec3(1), 0.25f);
    Tweens::Scale(transform, Vec3(3), 0.25f).SetUnscaledTime();
    Step(3);
    EXPECT_EQ(transform.Position(), Vec3(0));
    EXPECT_EQ(transform.LocalScale(), Vec3(3));
}

TEST_F(TweenTest, APlayerPausesResumesAndRestartsFromTheSameValue) {
    const Ref<SceneObject> needle = Spawn(R"({ "rotation": [0, 0, 10], "components": { "TweenPlayer": {
        "property": "Rotation", "to": [0, 0, 240], "relative": true, "ease": "Linear", "loop": "PingPong" } } })");
    const Ref<TweenPlayer> player = needle->GetComponent<TweenPlayer>();
    const auto angle = [&] { return needle->GetTransform().LocalEulerAngles().z; };
    Step(2);
    player->Pause();
    Step(2);
    // Each frame turns the needle by 30 degrees, so two frames lead from 10 to 70 and the paused
    // ones add nothing.
    EXPECT_NEAR(angle(), 70, 0.01f);
    player->Play();
    Step();
    EXPECT_NEAR(angle(), 100, 0.01f);
    needle->SetActive(false);
    needle->SetActive(true);
    Step();
    // Reactivating starts again from the original 10 degrees, not from the 100 reached before.
    EXPECT_NEAR(angle(), 40, 0.01f);
}

TEST_F(TweenTest, APlayerEndsOnExactlyItsEndValue) {
    const Ref<SceneObject> shrinking = Spawn(R"({ "components": { "TweenPlayer": {
        "from": 1.3, "to": 0.1, "duration": 0.25 } } })");
    Step(3);
    // Computing 1.3 + (0.1 - 1.3) in floats may miss 0.1, so the last frame has to land on the end
    // value itself.
    EXPECT_EQ(shrinking->GetTransform().LocalScale(), Vec3(0.1f));
}

} // namespace
