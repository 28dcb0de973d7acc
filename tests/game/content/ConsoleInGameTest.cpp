/*
 * Drives the console by fed key presses while the shipped game runs. SetUp goes from the loading
 * scene to the gameplay scene and lets it settle, and both tests start from there. Tap is their
 * way in: it feeds text and a key, then steps the world twice so that the input is taken up before
 * the next call.
 */
#include "engine/input/InputFeed.h"
#include "engine/objects/Scenes.h"
#include "engine/rendering/Camera.h"
#include "engine/services/StandInAds.h"
#include "game/flow/GameManager.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

/// The shipped game, at its menu.
class ConsoleInGameTest : public WorldTest {
protected:
    ConsoleInGameTest() : WorldTest(Shipped::Everything) {}

    void SetUp() override {
        Service<StandInAds>().outcome = AdOutcome::Watched;
        Scenes::Load("Loading");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Gameplay"; }, 20.0f));
        Run(5.0f);
        std::ignore = TakeError("App open ad is not ready yet.");
    }

    void Tap(Key key, std::string_view typed = "") {
        InputFeed::Type(typed);
        InputFeed::Tap(key);
        Step(2);
    }
};

TEST_F(ConsoleInGameTest, ItsKeysDoNotReachTheGame) {
    Tap(Key::Backquote);
    Tap(Key::Space, " ");
    Tap(Key::Enter);
    Tap(Key::Escape);
    Run(1.0f);
    EXPECT_FALSE(GameManager::GManager()->GameplayStarted);
    // The same key that did nothing while the console was open now starts play, so the earlier
    // result came from the console and not from a dead key.
    Tap(Key::Space);
    Run(1.0f);
    EXPECT_TRUE(GameManager::GManager()->GameplayStarted);

    Tap(Key::Backquote);
    Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1.0f) << "the key that closes the console paused the game";
}

TEST_F(ConsoleInGameTest, SurvivesACubeWithEveryComponent) {
    // The loop walks a copy of the type list, so nothing that happens during a spawn can disturb
    // the iteration.
    for (const TypeInfo* type : std::vector(Types::All())) {
        if (!type->IsA(TypeOf<Component>())) {
            continue;
        }
        ASSERT_TRUE(Camera::Main()) << "gone before " << type->name;
        Tap(Key::Backquote);
        Tap(Key::Enter, "spawn cube name:Trial comp:" + type->qualifiedName);
        Tap(Key::Escape);
        Step(3);
        Destroy(FindObject("Trial", Inactive::Include));
        Step();
    }
    EXPECT_TRUE(TakeError("Trial")) << "without their fields, many of them should complain";
    Restart();
    std::ignore = TakeError("");
}

} // namespace
