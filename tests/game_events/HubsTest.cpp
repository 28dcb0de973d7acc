/*
 * Exercises the static event hubs and the published game state without the game itself. Handlers
 * are added under a listener owned by the fixture, queries or raisers are called, and the answers,
 * the log and the order between them are compared. Restart stands for a new run and is expected to
 * bring the statics back to their initial values.
 */
#include "engine/objects/Scenes.h"
#include "game_events/GameState.h"
#include "game_events/GameplayEvents.h"
#include "game_events/PlayerBridge.h"
#include "game_events/PlayerEvents.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Gravelhorn::Scripts;

namespace {

// Has an event that scene data can bind, so that a test can reach the hub's raisers the way an
// interface control does.
struct HubButton final : Component {
    static void Describe(TypeBuilder<HubButton>& type) { type.Field("onClick", &HubButton::onClick); }
    BoundEvent<> onClick;
};

// Answers differently from the unpublished defaults in all four queries, so that each check tells
// the two apart.
struct FirstLevelState final : Object, IGameState {
    int GetLevelId() const override { return 1; }
    bool IsSteeringAllowed() const override { return false; }
    std::optional<float> GetJoystickAxis() const override { return 0.5f; }
    bool HasPlayStarted() const override { return true; }
};

class HubsTest : public WorldTest {
protected:
    Object listener;
};

TEST_F(HubsTest, QueriesGiveTheLastAnswerOrNothing) {
    EXPECT_FALSE(PlayerEvents::IsDead());
    EXPECT_FALSE(PlayerEvents::GetPlayerInitialPosition());
    EXPECT_FALSE(PlayerEvents::GetDestinationPosition());

    PlayerEvents::OnIsDead.Add(&listener, [] { return true; });
    PlayerEvents::OnGetDestinationPosition.Add(&listener, [] { return std::optional(Vec3(1, 2, 3)); });
    EXPECT_TRUE(PlayerEvents::IsDead());
    EXPECT_EQ(PlayerEvents::GetDestinationPosition(), Vec3(1, 2, 3));

    // A second handler is added beside the first, and the later answer wins, even when it is false
    // or an empty optional.
    PlayerEvents::OnIsDead.Add(&listener, [] { return false; });
    PlayerEvents::OnGetDestinationPosition.Add(&listener, [] { return std::optional<Vec3>(); });
    EXPECT_FALSE(PlayerEvents::IsDead());
    EXPECT_FALSE(PlayerEvents::GetDestinationPosition());
}

TEST_F(HubsTest, StaticsOutliveScenesButNotTheRun) {
    std::string loaded;
    PlayerBridge::OnLoadItem.Add(&listener, [&](const std::string& key) { loaded += key; });
    // Both flags are set to the opposite of their initial values, so that the reset after the
    // restart can be seen.
    PlayerBridge::CanAutoMove = true;
    PlayerBridge::FreezeCameraRot = false;
    WriteAsset("Scenes/Empty", R"({ "objects": [] })");
    Scenes::Load("Empty");
    PlayerBridge::LoadItem("pistol");

    Restart();
    // The restart has dropped the subscription, so "rifle" reaches nobody and `loaded` keeps just
    // "pistol".
    PlayerBridge::LoadItem("rifle");
    EXPECT_EQ(loaded, "pistol");
    EXPECT_FALSE(*PlayerBridge::CanAutoMove);
    EXPECT_TRUE(*PlayerBridge::FreezeCameraRot);
}

TEST_F(HubsTest, AControlReachesTheRaisersAndTwoOfThemLog) {
    RegisterTypes<HubButton>();
    LoadScene(R"([{ "name": "Hub", "components": { "GameplayEvents": {}, "HubButton": { "onClick": [
        { "call": "@Hub->GameplayCompleted", "with": false }, "@Hub->UpdateStorageCoinsText"] } } }])");
    std::vector<int> linesSeen;
    const Ref<GameplayEvents> hub = Get<GameplayEvents>("Hub");
    // The handlers record how often the line has been logged at the moment they run: 1 means it is
    // written before the event is raised, 0 means after.
    hub->OnGameplayComplete.Add(&listener, [&] { linesSeen.push_back(LogCount("Here: False")); });
    hub->OnUpdateStorageCoinsText.Add(&listener, [&] { linesSeen.push_back(LogCount("---UpdateStorageCoinsText")); });

    Get<HubButton>("Hub")->onClick.Invoke();
    EXPECT_THAT(linesSeen, testing::ElementsAre(1, 0));
    EXPECT_EQ(LogCount("---UpdateStorageCoinsText"), 1);
}

TEST_F(HubsTest, TheFrameworkIsUnrestrictedOnceThePublishedStateIsGone) {
    {
        // The state is published and then simply destroyed at the end of this block; the hub has
        // to notice by itself and return to its defaults.
        FirstLevelState state;
        GameState::Publish(&state);
        EXPECT_EQ(GameState::CurrentLevel(), 1);
        EXPECT_FALSE(GameState::CanMoveX());
        EXPECT_EQ(GameState::JoystickAxis(), 0.5f);
        EXPECT_TRUE(GameState::GameplayStarted());
    }
    EXPECT_EQ(GameState::CurrentLevel(), GameState::NoLevel);
    EXPECT_TRUE(GameState::CanMoveX());
    EXPECT_FALSE(GameState::JoystickAxis());
    EXPECT_FALSE(GameState::GameplayStarted());
}

} // namespace
