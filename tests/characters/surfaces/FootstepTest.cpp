/*
 * Listens to which footstep clips are chosen on different ground and under the three ways of
 * timing steps. The fixture writes the surfaces and clips, and Equip adds the sound system to a
 * player and notes the name of each clip it reports. Tests then walk, jump or fire animation
 * events and compare the list of names. A separate test works on the clip storage alone.
 */
#include "characters/controllers/PlayerTest.h"
#include "characters/surfaces/FootstepSoundSystem.h"
#include "characters/surfaces/SurfaceAssets.h"
#include "engine/animation/clips/AnimationEvent.h"
#include "engine/audio/SoundSource.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules;
using testing::ElementsAre;

namespace {

class FootstepTest : public PlayerTest {
protected:
    FootstepTest() {
        for (const auto& [path, text] : SurfaceAssets) {
            WriteAsset(path, text);
        }
        for (const char* name : {"A", "B", "C", "Crunch", "Jump", "Land"}) {
            WriteAsset(name, R"({ "$type": "SoundClip", "layers": { "tap": {} } })");
            // The loaded clip is the key, so a clip reported later can be turned back into its
            // name. A clip not loaded here would make the lookup throw.
            names[Assets::Load<SoundClip>(name)] = name;
        }
        WriteAsset("Steps", R"({ "$type": "FootstepSoundMapping", "mapping": {
            "Stone": { "stepClips": ["A", "B", "C"], "jumpClips": ["Jump"], "landClips": ["Land"] },
            "Sand": { "stepClips": ["Crunch"] } } })");
        floor->GetComponent<Collider>()->SetMaterial(Assets::Load<PhysicMaterial>("Stone"));
        Spawn(R"({ "$extends": "Field" })");
    }

    // Sequential fetching makes the order predictable: the first step plays B, then C, then A,
    // because the position advances before it is read.
    void Equip(std::string_view fields) {
        SpawnPlayer("", fmt::format(R"("SoundSource": {{}}, "FootstepSoundSystem": {{ "mapping": "Steps", "range": 0.5,
            "cullingLayer": ["Default", "Ground"], "fetchType": "Sequential", {} }})",
                                    fields));
        player->GetComponent<FootstepSoundSystem>()->OnPlayClipCallback.Add(
            player.Get(), [this](Ref<SoundClip> clip) { heard.push_back(names.at(clip)); });
    }

    std::map<Ref<SoundClip>, std::string> names;
    std::vector<std::string> heard;
};

TEST_P(FootstepTest, StepsKeepThePaceOfTheFirstIntervalThatFits) {
    // All three ranges fit, but a rate of 0 is passed over and 0.5 comes before 0.1. Steps at
    // about 0, 0.5, 1 and 1.5 seconds make four within 1.9. Standing still is silent although the
    // ranges start at 0.
    Equip(R"("processingType": "Interval", "intervals": [
        { "rate": 0, "velocity": [0, 1000] }, { "rate": 0.5, "velocity": [0, 1000] }, { "rate": 0.1, "velocity": [0, 1000] }])");
    Run(1.0f);
    EXPECT_THAT(heard, ElementsAre());

    InputFeed::Press(Key::W);
    Run(1.9f);
    EXPECT_THAT(heard, ElementsAre("B", "C", "A", "B"));

    player->GetComponent<FootstepSoundSystem>()->SetEnabled(false);
    Run(1.0f);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_P(FootstepTest, OutsideEveryIntervalOnlyTheFirstStepSounds) {
    Equip(R"("processingType": "Interval", "intervals": [{ "rate": 0.2, "velocity": [500, 1000] }])");
    InputFeed::Press(Key::W);
    Run(1.0f);
    EXPECT_THAT(heard, ElementsAre("B"));
}

TEST_P(FootstepTest, JumpingAndLandingSoundEvenWhileDisabledButNotOnceDestroyed) {
    Equip(R"("processingType": "AnimationEvent")");
    const auto footsteps = player->GetComponent<FootstepSoundSystem>();
    footsteps->SetEnabled(false);
    InputFeed::Tap(Key::Space);
    Run(3.0f);
    EXPECT_THAT(heard, ElementsAre("Jump", "Land"));

    Destroy(footsteps);
    Step();
    InputFeed::Tap(Key::Space);
    Run(0.05f);
    // The source is asked directly, since the callback belonged to the destroyed component and
    // would stay silent either way.
    EXPECT_FALSE(player->GetComponent<SoundSource>()->IsPlaying());
}

TEST_P(FootstepTest, AnimatedStepsNeedTheStrongerClipAndFollowTheTerrain) {
    Equip(R"("processingType": "AnimationEvent")");
    const auto stepAt = [&](Vec3 place, float weight) {
        player->GetTransform().SetPosition(place);
        ClipEvent(0.0f, Data::Parse(R"("PlayFootstepSound")", "Walk")).Fire(player->GetObject(), weight);
    };
    // A weight of 0.5 is not enough and 0.51 is. The third place is 2 m up, beyond the range of
    // 0.5. The fourth is grass, which has no clips and must not borrow the collider's stone, and
    // the last is sand.
    stepAt({0, 0, 0}, 0.5f);
    stepAt({0, 0, 0}, 0.51f);
    stepAt({0, 2, 0}, 1.0f);
    stepAt({105, 1, 115}, 1.0f);
    stepAt({115, 1, 105}, 1.0f);
    EXPECT_THAT(heard, ElementsAre("B", "Crunch"));
}

TEST_P(FootstepTest, AFootSoundsInEveryFrameInWhichItIsDown) {
    // The player's own origin serves as the foot on the ground. Three sounds in three frames mean
    // that contact is not remembered, and that the hinge adds none.
    Equip(R"("processingType": "Procedural", "leftFoot": "@.", "rightFoot": "@Hinge")");
    Step(3);
    EXPECT_EQ(heard.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(, FootstepTest, BothBodies());

using FootstepStorageTest = WorldTest;

TEST_F(FootstepStorageTest, RandomClipsNeverRepeatAndAShorterListIsSafe) {
    SoundClip a;
    SoundClip b;
    // With two clips, never repeating means strict alternation, starting with the second.
    FootstepSoundStorage storage({a, b}, {}, {});
    for (const SoundClip* expected : {&b, &a, &b, &a, &b}) {
        EXPECT_EQ(storage.GetRandomStepClip(), expected);
    }

    // The last clip played stood at the second place, which the new list lacks. A single clip has
    // to repeat, and an empty list yields null.
    storage.SetStepClips({a});
    EXPECT_EQ(storage.GetRandomStepClip(), &a);
    EXPECT_FALSE(storage.GetNextJumpClip());
}

} // namespace
