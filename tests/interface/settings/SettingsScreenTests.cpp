/*
 * Works the game's settings screen and the full one by simulated clicks and typing, and checks
 * that the choices reach the display, the quality levels, the effects, the sound and the camera.
 * The screen tests load a scene, open the screen, make choices and save them with its button;
 * after a restart they load the scene again without opening the screen. Other tests spawn single
 * processors or receivers on a setting of their own, to look at bad values and at lists that
 * change.
 */
#include "characters/cameras/FirstPersonCamera.h"
#include "engine/audio/Sound.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/PostProcessing.h"
#include "engine/rendering/Quality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "interface/settings/store/SettingsSystem.h"
#include "support/Touching.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::SystemModules::Settings;
using TarnwickFPSRuntime::SystemModules::CameraSystems::FirstPersonCamera;
using testing::HasSubstr;

namespace {

class SettingsScreens : public WorldTest {
protected:
    SettingsScreens() : WorldTest(Shipped::Everything) {}

    void LoadGameScreen() {
        LoadScene(R"([{"name": "Eye", "components": {"Camera": {}, "PostProcessLayer": {}}},
                      {"components": {"Canvas": {}}, "children": [{"$extends": "UI/Settings/GameSettings"}]}])");
        Step();
    }
    void LoadFullScreen() {
        // The receivers are children of the player, whose camera is read afterwards to see what
        // arrived.
        LoadScene(R"([{"$extends": "Characters/Player", "children": [{"$extends": "UI/Settings/Receivers"}]},
                      {"$extends": "UI/Settings/FullSettings"}])");
        Step();
    }
    void Open(std::string_view screen) {
        Find(screen)->SetActive(true);
        Run(0.4f);
    }
    void Click(std::string_view path) {
        InputFeed::Click(TouchPointOf(Find(path)));
        Step(2);
    }
    void Choose(const std::string& row, const std::string& option) {
        Click(row + "/Box");
        // The option is looked up in the list that the first click opens, so it must be the name
        // of a row there.
        Click("Rows/" + option);
    }
    void Type(const std::string& row, std::string_view text) {
        Click(row + "/Box");
        // A single Backspace has to clear the field, which relies on the click leaving the whole
        // text selected. Passing "" therefore empties the field, and Enter ends the edit.
        InputFeed::Tap(Key::Backspace);
        Step();
        InputFeed::Type(text);
        Step();
        InputFeed::Tap(Key::Enter);
        Step(2);
    }
    /// A processor of the Video section with a dropdown or a text field, and the guid "g".
    Ref<SceneObject> SpawnProcessor(std::string_view type, std::string_view fields = R"("dropdown": "@.")") {
        // The widgets all sit on one object, so the fields of a case can point back at it with
        // "@.", whichever widget its type wants.
        const auto object = Spawn(fmt::format(
            R"({{"components": {{"Dropdown": {{}}, "Text": {{}}, "TextField": {{"label": "@."}},
                "Slider": {{}}, "Canvas": {{}}, "{}": {{"section": "Video", "guid": "g", {}}}}}}})",
            type, fields));
        Step();
        return object;
    }
};

TEST_F(SettingsScreens, TheGamesChoicesAreSavedAndInForceAfterARestartWithoutOpeningTheScreen) {
    LoadGameScreen();
    EXPECT_EQ(Get<PostProcessLayer>("Eye")->antialiasing, Antialiasing::Fxaa);
    Open("Settings Dialog");
    Choose("Shadows", "Low");
    Choose("Anti-aliasing", "Disabled");
    Click("Frame rate/30");
    Click("Volume/Slider");
    // Choices wait for Done: Low was picked above, yet the shadows are still Soft.
    EXPECT_EQ(Quality::Current().shadows, ShadowEdges::Soft);
    Click("Done");
    EXPECT_FALSE(CanTouch(Find("Done")));

    // Runs once after saving and once after the restart, when the choices can come from the saved
    // files alone. Size and mode are included to show that this screen leaves them as they were.
    const auto expectChoices = [&] {
        EXPECT_EQ(Quality::Current().shadows, ShadowEdges::Hard);
        EXPECT_EQ(Get<PostProcessLayer>("Eye")->antialiasing, Antialiasing::None);
        EXPECT_EQ(Screen::TargetFrameRate(), 30);
        EXPECT_NEAR(Sound::ListenerVolume(), 0.5f, 0.02f);
        EXPECT_EQ(Screen::Pixels(), Screen::DefaultSize);
        EXPECT_EQ(Screen::Mode(), ScreenMode::Windowed);
    };
    expectChoices();
    EXPECT_THAT(ReadWholeFile(DataFolder() / "Config/video.txt"),
                HasSubstr(R"({"$content":"Low","$type":"System.String"})"));
    Restart();
    LoadGameScreen();
    expectChoices();
}

TEST_F(SettingsScreens, TheFullScreenReachesTheDisplayTheEffectsTheMixerAndTheCamera) {
    LoadFullScreen();
    EXPECT_EQ(Get<FirstPersonCamera>("Player")->GetSensitivity(), Vec2(175.0f));
    Open("Settings Screen");
    Choose("Display mode", "Fullscreen");
    Choose("Resolution", "1600x900");
    Choose("Vertical sync", "Disabled");
    Choose("Textures", "Low");
    Choose("Anisotropy", "Medium");
    Choose("Occlusion", "On");
    Type("Effects", "10");
    // 500 is past the limit, so the camera gets 110.
    Type("Field of view", "500");
    Type("Look speed Y", "200");
    Type("Zoom speed X", "50");
    // Smoothing reaches the camera turned round: 30 typed here gives 100 - 30 = 70.
    Type("Smoothing Y", "30");
    Click("Invert Y/Toggle");
    Click("Apply");

    const auto expectChoices = [&] {
        EXPECT_EQ(Screen::Mode(), ScreenMode::FullScreenWindow);
        EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1600, 900, 60}));
        EXPECT_EQ(Quality::Current().verticalSync, 0);
        EXPECT_EQ(Quality::Current().textureLimit, 3);
        EXPECT_EQ(Quality::Current().anisotropyLevel, 7);
        EXPECT_GT(PostEffects::InForce().occlusion, 0.0f);
        EXPECT_EQ(PostEffects::InForce().motionBlur, 0.0f);
        EXPECT_NEAR(*Assets::Load<SoundMixer>("Sounds/Mixer")->GetParameter("EffectsVolume"), -30.0f, 0.01f);
        const Ref<FirstPersonCamera> camera = Get<FirstPersonCamera>("Player");
        EXPECT_EQ(camera->GetCamera()->fieldOfView, 110.0f);
        EXPECT_EQ(camera->GetDefaultFOVSettings().GetValue(), 110.0f);
        // Nothing was typed for X, so it keeps 175 while Y takes 200. In the zoom pair below it is
        // Y that stays, at 100.
        EXPECT_EQ(camera->GetSensitivity(), Vec2(175.0f, 200.0f));
        EXPECT_EQ(camera->GetZoomSensitivity(), Vec2(50.0f, 100.0f));
        EXPECT_THAT(camera->GetRotationSmooth(), IsNear(Vec2(20.0f, 70.0f), 0.01f));
        EXPECT_TRUE(camera->IsVerticalRotationInverted());
        EXPECT_FALSE(camera->IsHorizontalRotationInverted());
    };
    expectChoices();
    Restart();
    LoadFullScreen();
    expectChoices();
}

TEST_F(SettingsScreens, TheRefreshRateSurvivesTheRebuildingOfItsList) {
    Screen::SetResolution({1280, 720, 60});
    const Ref<Dropdown> rates = SpawnProcessor("DisplayRefreshRateSettingsProcessor")->GetComponent<Dropdown>();
    rates->SetIndex(rates->IndexOf("120"));
    // The first save applies the rate, and saving also rebuilds the list. The second save stores
    // whatever is selected by then, so 120 would be lost if the rebuilding dropped the selection.
    SettingsSystem::Save("Video");
    SettingsSystem::Save("Video");
    EXPECT_EQ(Screen::CurrentResolution().refreshRate, 120);

    Screen::SetResolution({1600, 900, 60});
    // Saving another section is enough to have the list rebuilt. At 1600x900 just 60 is on offer,
    // so the earlier 120 gives way to it.
    SettingsSystem::Save("Audio");
    EXPECT_EQ(rates->Options(), std::vector<std::string>{"60"});
    EXPECT_EQ(rates->SelectedText(), "60");
}

TEST_F(SettingsScreens, ADropdownWithNothingSelectedKeepsItsSetting) {
    // With the list capped at 1600x900, the stored 1920x1080 has no entry to select. Saving must
    // then leave the setting alone rather than write an empty choice.
    const Ref<Dropdown> sizes =
        SpawnProcessor("ResolutionSettingsProcessor", R"("dropdown": "@.", "maxResolution": [1600, 900])")
            ->GetComponent<Dropdown>();
    EXPECT_THAT(sizes->Options(), testing::ElementsAre("1280x720", "1600x900"));
    EXPECT_EQ(sizes->Index(), -1);

    SettingsSystem::Save("Video");
    EXPECT_EQ(SettingsSystem::TryGetValue("Video", "g"), SettingValue("1920x1080"));
}

TEST_F(SettingsScreens, StoredJunkIsLoggedAndChangesNothing) {
    // The junk fails in different ways: text that is no size or number, a size that parses but has
    // no area, NaN, a negative scale, and an int given to a slider.
    const std::tuple<const char*, const char*, SettingValue> cases[] = {
        {"ResolutionSettingsProcessor", R"("dropdown": "@.")", "0x0"},
        {"ResolutionSettingsProcessor", R"("dropdown": "@.")", "abc"},
        {"DisplayRefreshRateSettingsProcessor", R"("dropdown": "@.")", "abc"},
        {"FrameRateSettingsProcessor", R"("inputField": "@.")", "abc"},
        {"GlobalVolumeSettingsProcessor", R"("slider": "@.")", NAN},
        {"SliderSettingsProcessor", R"("slider": "@.")", 1},
        {"CanvasScaleSettingsReceiver", R"("canvasScaler": "@.")", NAN},
        {"CanvasScaleSettingsReceiver", R"("canvasScaler": "@.")", -1.0f},
    };
    for (const auto& [type, fields, junk] : cases) {
        SCOPED_TRACE(type);
        // The value has to be stored first, because the processor reads it and reports it as it
        // starts.
        SettingsSystem::AddValue("Video", "g", junk);
        const Ref<SceneObject> object = SpawnProcessor(type, fields);
        // The processors of the cases before stay, on the same setting: the error must name this one.
        EXPECT_TRUE(TakeError(fmt::format("{} ({})", object->Path(), type)));
        EXPECT_EQ(Screen::Pixels(), Screen::DefaultSize);
        EXPECT_EQ(Screen::TargetFrameRate(), 60);
        EXPECT_EQ(Sound::ListenerVolume(), 1.0f);
        EXPECT_EQ(object->GetComponent<Canvas>()->ReferenceSize(), Vec2(1080, 1920));
    }
}

TEST_F(SettingsScreens, AValueOfTheWrongTypeSpoilsNoSave) {
    const auto spawnReceiver = [this](std::string_view guid) {
        return Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}, "CanvasScaleSettingsReceiver": {{
            "section": "General", "guid": "{}", "canvasScaler": "@.", "referenceResolution": [100, 200]}}}}}})",
                                 guid))
            ->GetComponent<Canvas>();
    };
    SettingsSystem::AddValue("General", "wrong", 1);
    SettingsSystem::AddValue("General", "right", 0.65f);
    const Ref<Canvas> untouched = spawnReceiver("wrong");
    const Ref<Canvas> scaled = spawnReceiver("right");
    Step();
    EXPECT_TRUE(TakeError("not a System.Single, in the General settings under wrong"));

    SettingsSystem::AddValue("General", "right", 1.65f);
    // The Audio file shows that SaveAll carried on after the error in General. That error comes
    // once at the start and again on saving, and its canvas keeps 1080 by 1920, while 1.65 doubles
    // the 100 by 200 reference of the other.
    SettingsSystem::AddValue("Audio", "later", true);
    EXPECT_NO_THROW(SettingsSystem::SaveAll());
    EXPECT_TRUE(TakeError("not a System.Single, in the General settings under wrong"));
    EXPECT_EQ(scaled->ReferenceSize(), Vec2(200, 400));
    EXPECT_EQ(untouched->ReferenceSize(), Vec2(1080, 1920));
    EXPECT_TRUE(exists(DataFolder() / "Config/audio.txt"));
}

TEST_F(SettingsScreens, AnEmptiedFrameRateKeepsTheLastGoodOneAndAnEmptiedVolumeIsSilence) {
    LoadFullScreen();
    Open("Settings Screen");
    Type("Frame rate", "45");
    Click("Apply");
    // 0 is refused and the field goes back to 45. An emptied volume is accepted as silence
    // instead, which the mixer gets as -80.
    Type("Frame rate", "0");
    Type("Effects", "");
    Click("Apply");

    EXPECT_EQ(Screen::TargetFrameRate(), 45);
    EXPECT_EQ(Get<TextField>("Frame rate/Box")->GetText(), "45");
    EXPECT_EQ(Assets::Load<SoundMixer>("Sounds/Mixer")->GetParameter("EffectsVolume"), -80.0f);
}

TEST_F(SettingsScreens, NumberFieldsCorrectWhatIsTyped) {
    constexpr const char* Percent = R"("SliderField": {"slider": "@.", "editNormalized": true, "asPercent": true})";
    constexpr const char* Plain = R"("SliderField": {"slider": "@."})";
    constexpr const char* Number = R"("InputNumberValidator": {})";
    constexpr const char* Rate = R"("InputFrameRateValidator": {})";
    // The slider runs from 10 to 20 and stands at 12. As a percentage that is (12 - 10) / 10 = 20,
    // so "-", which is no number, falls back to 20.00, while empty text counts as 0. Without
    // percent, 3 is raised to 10.00 and "." falls back to 12.00. The frame rate stops at 60, even
    // for a number too long for 64 bits, and 075 and -5 leave the field empty.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {Percent, "50", "50.00"},   {Percent, "150", "100.00"},
        {Percent, "", "0.00"},      {Percent, "-", "20.00"},
        {Plain, "10.125", "10.12"}, {Plain, "3", "10.00"},
        {Plain, ".", "12.00"},      {Number, "5", "1"},
        {Number, "0.5", "0.5"},     {Number, "", "0"},
        {Number, "-", "0"},         {Rate, "120", "60"},
        {Rate, "45", "45"},         {Rate, "075", ""},
        {Rate, "-5", ""},           {Rate, "99999999999999999999", "60"},
    };
    for (const auto& [helper, typed, corrected] : cases) {
        const Ref<TextField> field =
            Spawn(fmt::format(R"({{"components": {{"Slider": {{"minValue": 10, "maxValue": 20, "value": 12}}, {}}}}})",
                              helper))
                ->GetComponent<TextField>();
        // No key press ends the edit here, so the event that triggers the correction is raised by
        // hand. A fresh object per case puts the slider back at 12.
        field->SetText(typed);
        field->OnEndEdit.Raise(typed);
        EXPECT_EQ(field->GetText(), corrected) << helper << " given " << typed;
    }
}

} // namespace
