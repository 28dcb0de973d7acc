#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// The main menu, whose upgrades unlock with the player's progress.
class MainPanel final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MainPanel>& type);

    void UnlockObjects() { ShowUnlockables(true); }

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllCalls(); }
    void ShowUnlockables(bool shown);

    int minLevelToUnlock = 2;
    std::vector<engine::Ref<engine::SceneObject>> objectsToUnlock;
};

/// The level-complete panel: plain during the first levels, then with the needle and its multiplied claim.
class LevelCompletePanels final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LevelCompletePanels>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::SceneObject> oldPanel; ///< The plain form.
    engine::Ref<engine::SceneObject> newPanel;
    engine::Ref<engine::SceneObject> Arrow; ///< The needle; its `TweenPlayer` swings it.
    engine::Ref<engine::SceneObject> noThanks;
};

/// Sits on the needle, and turns its angle into the claim's multiplier: 2 at either end of the swing, 5 from 90 to 130
/// degrees. On a boundary, or beyond 190 degrees, the last value stays.
class Multiplier final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Multiplier>& type);

private:
    void OnUpdate() override;

    engine::Ref<engine::Text> CashText; ///< Shows what the claim would pay.
    float x = 0.0f;                     ///< The needle's angle, 0 to 360 degrees.
};

/// The revive panel's five-second countdown, in real time. At its end only a retry is left.
class ReviveTimer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ReviveTimer>& type);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void ShowTimeLeft();

    engine::Ref<engine::Image> Heart; ///< Its fill is the time left.
    engine::Ref<engine::SceneObject> ReviveBtn;
    engine::Ref<engine::SceneObject> NoThanksBtn;
    engine::Ref<engine::SceneObject> RetryBtn;

    float currentLerpTime = 0.0f;
};

/// An overlay that covers the end of a lost level for a moment. It sets its animator's "AnimationId" to 1 for `In` and
/// 2 for `Out`.
class InGameLoading final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<InGameLoading>& type);

    void In() { Play(1); }
    void Out() { Play(2); }
    void DisableMe() { Show(false); }

private:
    void OnEnable() override;
    void Play(int id);
    void Show(bool shown);

    static constexpr std::string_view AnimationId = "AnimationId";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image; ///< If unset, the first on this object or below it.

    int _currentId = 0;
};

} // namespace Gravelhorn::Scripts
