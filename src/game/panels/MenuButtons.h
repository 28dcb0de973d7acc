#pragma once

#include "engine/Engine.h"

namespace engine {
class Text;
}

namespace Gravelhorn::Scripts {

// What the panels' buttons call. Each component sits on its button.

class PlayButton final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayButton>& type);

    /// Hides the main menu. It does not start the play.
    void PlayButtonClicked();
};

class HomeButton final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HomeButton>& type);

    /// Goes back to the main menu, and loads the saved level.
    void HomeButtonPressed();
};

/// A button that its click may lock against a second press. It is unlocked when its panel goes.
class RearmingButton : public engine::Component {
protected:
    void OnDisable() override;
};

class Next final : public RearmingButton {
public:
    static void Describe(engine::TypeBuilder<Next>& type);

    void NextLevelButtonPressed();

private:
    void OnEnable() override;

    engine::Ref<engine::Text> CashText; ///< Optional; shows what the plain claim pays.
};

class Restart final : public RearmingButton {
public:
    static void Describe(engine::TypeBuilder<Restart>& type);

    /// After a win: replays that level, and takes it off the count of levels played.
    void RestartGame();
    /// After a loss.
    void RetryGame();
    /// In mid-level.
    void RestartScene();
};

/// Lets one call by name stand for a list of them.
class TriggerButton final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TriggerButton>& type);

    void Action() { eventToInvoke.Invoke(); }

private:
    engine::BoundEvent<> eventToInvoke;
};

} // namespace Gravelhorn::Scripts
