/*
 * Tests menu building blocks: fades, the manager that opens and closes canvases, scene and quit
 * buttons, rotating tips and the notification board. Most of them share a fade template called
 * Curtain, which the base fixture writes, and two derived fixtures load a scene of their own on
 * top. Input is fed as key presses or taps, and frames of 0.02 seconds are stepped by hand,
 * because many checks concern what has happened before a fade ends and what after.
 */
#include "core/input/InputReceiver.h"
#include "engine/frame/Application.h"
#include "engine/input/InputFeed.h"
#include "interface/buttons/QuitButtonHandler.h"
#include "interface/buttons/SceneLoadButton.h"
#include "interface/canvases/CanvasManager.h"
#include "interface/notices/LoadingTips.h"
#include "interface/notices/TextNotification.h"
#include "interface/transitions/TransitionHandlers.h"
#include "support/Touching.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::UIModules::UIElements;
using TarnwickFPSRuntime::CoreModules::InputReceiver;
using TarnwickFPSRuntime::SystemModules::CanvasManager;

namespace {

class MenuTest : public WorldTest {
protected:
    MenuTest() {
        frameTime = 0.02f;
        WriteAsset("Curtain",
                   R"({ "components": { "UiGroup": { "alpha": 0 }, "GroupTransition": { "group": "@." } } })");
    }

    bool IsOn(std::string_view name) const { return Find(name)->IsActiveSelf(); }
    void Hit(Key key) {
        InputFeed::Tap(key);
        Step(2);
    }
};

TEST_F(MenuTest, AFadeRunsInRealTimeAndOnlyTheOneThatEndsCompletes) {
    const auto fade = Spawn(R"({ "$extends": "Curtain", "children": [{ "name": "Glow", "components": {
        "Image": { "material": { "floats": { "_Opacity": 0 } } },
        "UIShaderTransitionHandler": { "property": "_Opacity", "value": 0.5 } } }] })")
                          ->GetComponent<Animation::GroupTransition>();
    std::string heard;
    fade->OnFadeInCallback.Add(fade.Get(), [&] { heard += '.'; });
    fade->OnFadeInCompleteCallback.Add(fade.Get(), [&] { heard += "in"; });
    fade->OnFadeOutCompleteCallback.Add(fade.Get(), [&] { heard += "out"; });
    // With the scale at 0 the fade can advance only if it runs on real time.
    Time::SetScale(0.0f);
    Step();
    fade->FadeOut();
    Step(3);
    // Cuts the fade out short after three frames, so its completion must not be heard.
    fade->FadeIn();
    Step(12);
    // After 12 frames the alpha is full, but the group becomes interactable only with the frame
    // that completes the fade, the thirteenth.
    EXPECT_EQ(fade->GetGroup()->Alpha(), 1.0f);
    EXPECT_FALSE(fade->GetGroup()->IsInteractable());
    Step();
    // Thirteen dots for thirteen frames of fading in, then "in", and no "out".
    EXPECT_EQ(heard, ".............in");
    EXPECT_TRUE(fade->GetGroup()->IsInteractable());
    EXPECT_FLOAT_EQ(Get<Graphic>("Glow")->GetMaterial()->GetFloat("_Opacity"), 0.5f);

    // The follower of the fade is destroyed, and the fades below have to manage without it.
    Destroy(Find("Glow"));
    frameTime = 0.0f;
    // With no time per frame and a duration of zero or less, progress cannot be counted in shares
    // of the duration; the fade must jump to its end within the call.
    for (const float duration : {0.0f, -1.0f}) {
        Step();
        fade->GetGroup()->SetAlpha(1.0f);
        fade->SetDuration(duration);
        fade->FadeOut();
        EXPECT_EQ(fade->GetGroup()->Alpha(), 0.0f);
        Step();
        EXPECT_FALSE(fade->IsFading());
    }
}

class CanvasManagerTest : public MenuTest {
protected:
    // Property 0 is the map (R, held), 1 the bag (Space) and 2 the pause menu (Escape). The bag
    // and the pause canvas have order 1, above the map. The first two lock no input maps, so their
    // keys keep working while they are open.
    CanvasManagerTest() {
        LoadScene(R"([{ "name": "Manager", "components": { "CanvasManager": { "properties": [
                { "canvas": "@Map", "inputPath": "Player/Reload", "lockMapNames": [], "holdInteraction": true },
                { "canvas": "@Bag", "inputPath": "Player/Jump", "lockMapNames": [] },
                { "canvas": "@Pause", "inputPath": "UI/Menu", "crossfade": true } ] } } },
            { "name": "Map", "active": false, "components": { "Canvas": {} } },
            { "name": "Bag", "active": false, "components": { "Canvas": { "order": 1 } } },
            { "name": "Pause", "components": { "Canvas": { "order": 1 } } }])");
        manager = Get<CanvasManager>("Manager");
        // A scale other than 1 shows whether closing a menu restores the earlier value or merely
        // sets 1.
        Time::SetScale(0.5f);
        Step();
    }

    Ref<CanvasManager> manager;
};

TEST_F(CanvasManagerTest, OrderDecidesWhichMenuOpensAndClosingGivesEverythingBack) {
    InputFeed::Press(Key::R);
    Step();
    EXPECT_TRUE(IsOn("Map"));
    InputFeed::Release(Key::R);
    Step();
    EXPECT_FALSE(IsOn("Map"));

    Hit(Key::Space);
    // The bag is open with a higher order, so the map's key must do nothing.
    InputFeed::Press(Key::R);
    Step();
    EXPECT_TRUE(IsOn("Bag") && !IsOn("Map") && !IsOn("Pause"));

    // The pause menu has the same order as the bag and so may replace it.
    Hit(Key::Escape);
    EXPECT_TRUE(IsOn("Pause") && !IsOn("Bag"));
    EXPECT_EQ(Time::Scale(), 0.0f);
    // While the menu holds its lock, enabling the map from elsewhere must not bring the jump
    // action back; closing the menu does.
    InputReceiver::EnableMap("Player");
    EXPECT_FALSE(InputReceiver::JumpAction()->IsEnabled());

    Hit(Key::Escape);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(InputReceiver::JumpAction()->IsEnabled());
    // Time and input come back at once, whereas the crossfade keeps the canvas up a little longer.
    EXPECT_TRUE(IsOn("Pause"));
    Run(0.4f);
    EXPECT_FALSE(IsOn("Pause"));
}

TEST_F(CanvasManagerTest, RemovingNeitherFreezesTimeNorDeafensAPropertyOfTheSameAction) {
    // Added as property 3 with the same action as the pause menu. Removing property 2 moves it
    // down to that index and must not switch off the action they share.
    manager->AddProperty(std::make_shared<CanvasManager::CanvasProperty>(Get<Canvas>("Map"), "UI/Menu"));
    manager->RemoveProperty(2);
    EXPECT_EQ(Time::Scale(), 0.5f);
    Hit(Key::Escape);
    EXPECT_TRUE(IsOn("Map"));

    const auto open = manager->GetProperty(2);
    // Removing a property that is open closes it, so none is active and time keeps its 0.5.
    manager->RemoveProperty(open);
    EXPECT_FALSE(manager->GetActiveProperty());
    EXPECT_EQ(Time::Scale(), 0.5f);
    // From here on the manager owes nothing: neither a call on the removed property nor its own
    // destruction may write an old scale over the 2.
    Time::SetScale(2.0f);
    open->DisableInteractions();
    Destroy(manager);
    Step();
    EXPECT_EQ(Time::Scale(), 2.0f);
}

class SceneButtonTest : public MenuTest {
protected:
    SceneButtonTest() {
        // Scene names are compared with case: "Lobby" matches and keeps its object on, "lobby"
        // does not.
        WriteAsset("Scenes/Lobby", R"({ "objects": [
            { "name": "Here", "components": { "ElementToggle": { "vaildScenes": ["Lobby"] } } },
            { "name": "Elsewhere", "components": { "ElementToggle": { "vaildScenes": ["lobby"] } } }] })");
        // One object carries both the scene button and the quit handler, and both use the same
        // curtain.
        LoadScene(R"([{ "$extends": "Curtain" }, { "name": "Menu", "components": { "Canvas": {} }, "children": [
            { "name": "Go", "components": { "Image": {}, "QuitButtonHandler": { "transition": "@Curtain" },
                "SceneLoadButton": { "targetScene": "Lobby", "fadeTransition": "@Curtain" } } },
            { "name": "Percent", "components": { "TextLoadingProgress": { "loader": "@Go" } } }] }])");
        button = Get<SceneLoadButton>("Go");
        Step();
    }

    Ref<SceneLoadButton> button;
};

TEST_F(SceneButtonTest, ItShowsProgressAndWaitsForTheFadeOnlyWhileThatIsActive) {
    // The long fade keeps the finished load waiting for the whole test, until the curtain is
    // switched off.
    button->GetFadeTransition()->SetDuration(60.0f);
    button->SetLoadingScene("Lobby");
    button->SetTargetScene("Arena");
    Tap(Find("Go"));
    Step(27);
    EXPECT_EQ(Get<Text>("Percent")->GetText(), "50");
    Run(2.0f);
    // The button belongs to the old scene, so its being alive means that the switch has not
    // happened.
    EXPECT_TRUE(button);
    Find("Curtain")->SetActive(false);
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    // The loading scene is the one entered; the real target is left in a static value, which
    // outlives the scene change.
    EXPECT_EQ(*SceneLoadButton::TargetScene, "Arena");
    EXPECT_TRUE(IsOn("Here") && !IsOn("Elsewhere"));
}

TEST_F(SceneButtonTest, AFailedOrInterruptedLoadLeavesItUsable) {
    button->SetTargetScene("Nowhere");
    button->Press();
    // A scene that does not exist is reported, and the button must then accept another press.
    EXPECT_TRUE(TakeError("Nowhere"));

    button->SetTargetScene("Lobby");
    button->Press();
    Step(5);
    // Switching the button off in the middle of a load has to abandon it: the old scene stays and
    // the progress returns to 0.
    Find("Go")->SetActive(false);
    Run(2.0f);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetLoadingProgress(), 0.0f);

    Find("Go")->SetActive(true);
    button->Press();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Lobby"; }, 1.5f));
}

TEST_F(SceneButtonTest, QuittingWaitsForTheFade) {
    Get<QuitButtonHandler>("Go")->QuitGame();
    Step(5);
    // Five frames are 0.1 seconds, too early for the fade to have ended; 0.3 seconds later it has.
    EXPECT_FALSE(Application::IsQuitRequested());
    Run(0.3f);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(MenuTest, TipsGoOnInTurnAlsoWithABufferLargerThanTheirNumber) {
    const auto tips = Spawn(R"({ "components": { "Text": {}, "LoadingTips": { "text": "@.", "bufferSize": 9 } } })")
                          ->GetComponent<LoadingTips>();
    const auto watch = [&] {
        std::string shown;
        // Text left over from an earlier round must not be counted as a tip.
        tips->GetTextComponent()->SetText("");
        tips->ShowTips();
        EXPECT_TRUE(RunUntil([&] {
            const std::string& text = tips->GetTextComponent()->GetText();
            // Notes a text only when it differs from the last one noted, so a tip shown over many
            // frames counts once. The tips are single letters, which lets six characters stand for
            // six changes.
            shown += shown.ends_with(text) ? "" : text;
            return shown.size() == 6;
        }));
        return shown;
    };
    using Tip = LoadingTips::Tip;
    tips->SetTips({Tip("a", 0.1f), Tip("b", 0.1f), Tip("c", 0.1f), Tip("b", 0.1f)});
    const std::string random = watch();
    // Four tips, two of them alike, show as three letters in some order, and the next three repeat
    // that order.
    EXPECT_THAT(random.substr(0, 3), testing::UnorderedElementsAre('a', 'b', 'c'));
    EXPECT_EQ(random.substr(0, 3), random.substr(3));
    tips->SetFetchType(LoadingTips::FetchType::Sequental);
    // In sequence both b's keep their place: a, b, c, b, then a, b again.
    EXPECT_EQ(watch(), "abcbab");
}

TEST_F(MenuTest, TheBoardReusesItsOldestEntryOnTopAndEntriesExpire) {
    using namespace NotificationSystem;
    // The template is shifted and tilted on purpose: an entry must take neither over, but must
    // keep its size of 200 by 40.
    WriteAsset("Entry", R"({ "$extends": "Curtain", "position": [30, 20, 0], "rotation": [0, 0, 45],
        "components": { "UiRect": { "size": [200, 40] }, "Text": {}, "TextNotification": { "label": "@.", "lifeTime": 1 } } })");
    const auto board = Spawn(R"({ "position": [100, 50, 0], "components": { "UiRect": {}, "TextNotifier": {},
        "NotificationBoard": { "container": "@.", "template": "Entry", "capacity": 2 } } })");
    // The lines come 0.4 seconds apart and live for 1 second, so "one" is still showing when
    // "three" arrives. With room for two, its entry has to be reused.
    for (const char* line : {"one", "two", "three"}) {
        board->GetComponent<TextNotifier>()->Post(line);
        Run(0.4f);
    }
    const auto shown = board->GetComponentsInChildren<Text>();
    ASSERT_EQ(shown.size(), 2u);
    // The reused entry moves to the front, so the newest line comes first.
    EXPECT_EQ(shown[0]->GetText() + shown[1]->GetText(), "threetwo");
    EXPECT_EQ(shown[0]->GetRect().Size(), Vec2(200, 40));
    for (const auto& entry : *board->GetComponent<NotificationBoard>()) {
        EXPECT_THAT(entry->GetTransform().Position(), IsNear(Vec3(0), 0.01f));
        EXPECT_THAT(entry->GetTransform().Forward(), IsNear(Axis::Forward, 0.01f));
        EXPECT_THAT(entry->GetTransform().Up(), IsNear(Axis::Up, 0.01f));
    }
    Run(1.0f);
    EXPECT_FALSE(board->GetComponentInChildren<Text>());
    // A negative capacity counts as no room: Show gives back nothing instead of failing.
    EXPECT_FALSE(Spawn(R"({ "components": { "NotificationBoard": { "capacity": -1 } } })")
                     ->GetComponent<NotificationBoard>()
                     ->Show());
}

} // namespace
