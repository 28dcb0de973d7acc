/*
 * Runs the loading screen from a target scene name to the switch, and through a failed load. The
 * name is handed over in the shared PendingScene::TargetScene and must be set before the loader
 * starts.
 */
#include "core/scenes/TargetSceneLoader.h"

#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace SceneManagement;

namespace {

class OneSecondFade final : public Component, public IFade {
    void FadeIn() override {}
    void FadeOut() override {}
    // Waits in real seconds, since the test sets the time scale to 0 and scaled time would never
    // pass.
    Routine WaitForFadeIn() override { co_yield WaitRealSeconds{1.0f}; }
};

using TargetSceneLoaderTest = WorldTest;

TEST_F(TargetSceneLoaderTest, FillsTheBarInRealTimeThenFadesThenSwitches) {
    RegisterTypes<OneSecondFade>();
    WriteAsset("Scenes/Next", R"({ "objects": [] })");
    PendingScene::TargetScene = "Next";
    Time::SetScale(0.0f);
    const auto loader =
        Spawn(R"({ "components": { "OneSecondFade": {}, "TargetSceneLoader": { "transition": "@." } } })")
            ->GetComponent<TargetSceneLoader>();
    Run(2.0f);
    // Half the bar after 2 seconds means about 4 for all of it. At 4.8 seconds it is full but the
    // one-second fade still runs, and by 5.3 the new scene is active. The name has been used up,
    // and the old scene's loader is gone.
    EXPECT_NEAR(loader->GetLoadingProgress(), 0.5f, 0.02f);
    Run(2.8f);
    EXPECT_EQ(loader->GetLoadingProgress(), 1.0f);
    EXPECT_FALSE(Scenes::IsLoaded("Next"));
    Run(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    EXPECT_EQ(*PendingScene::TargetScene, "");
    EXPECT_FALSE(loader);
}

TEST_F(TargetSceneLoaderTest, GivesUpOnASceneThatIsNotThere) {
    for (const char* name : {"", "Nowhere"}) {
        PendingScene::TargetScene = name;
        const auto loader = CreateObject("Loader")->AddComponent<TargetSceneLoader>();
        Run(5.0f);
        // An empty name and an unknown one end alike: an error is logged and the bar never moves.
        EXPECT_TRUE(TakeError(fmt::format("There is no scene '{}'", name)));
        EXPECT_EQ(loader->GetLoadingProgress(), 0.0f);
    }
}

} // namespace
