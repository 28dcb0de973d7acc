#pragma once

#include "engine/Engine.h"
#include "engine/input/InputFeed.h"

namespace engine {
class Button;
class Image;
class InputButton;
class Texture;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Moves the object of the grenade button, which has a `Button` and an `Image`, out of play and back.
namespace GrenadeButton {

/// Off the screen, empty and not interactable.
void Park(engine::SceneObject& button);
/// In its place, full and usable. `showImage` also enables its image.
void BringBack(engine::SceneObject& button, bool showImage);

} // namespace GrenadeButton

/// Sits on the grenade button: keeps its stock, throws, and runs the cooldown. Out of stock, the button offers one more
/// grenade for an advertisement.
class GrenadeTimer final : public engine::Component {
public:
    static constexpr int FullStock = 2;

    static void Describe(engine::TypeBuilder<GrenadeTimer>& type);

    /// The first one enabled, for as long as it lives.
    static engine::Ref<GrenadeTimer> Instance() { return *instance; }

    /// The button's click.
    void GrenadePressed();
    /// Throws a grenade and starts the cooldown, whatever the stock.
    void GrenadeFunctionality();
    void Restock();

    void EnableRaycast();
    void DisableRaycast();
    void EnableInteraction();
    void DisableInteraction();
    /// Parks the button and disables it.
    void DisableGrenadeBtn();

    int GrenadeCount = FullStock; ///< Every press lowers it, also below 0.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ShowStock();

    static inline engine::RunLong<engine::Ref<GrenadeTimer>> instance;

    float timeAfterEnable = 0.0f;               ///< The cooldown, in seconds.
    std::string control = "<OnScreen>/button1"; ///< The input control that makes the player throw.
    engine::Ref<engine::Texture> NormalGrenadeSprite;
    engine::Ref<engine::Texture> AdGrenadeSprite;
    engine::Ref<engine::SceneObject> InteractableImg; ///< Shown at every press; usually a `FadeBomb`.

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::InputButton> _oScreenButton; ///< Optional.
    engine::VirtualButton throwInput;
    float _lastTimeClicked = 0.0f;
    bool _isPressed = false; ///< A cooldown is running.
};

/// The grenade tutorial's panel. It stops time while it is shown, and hands the grenade button over afterwards.
class Grenade final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Grenade>& type);

    /// The panel's click: closes it, and starts the play unless it has started.
    void GrenadePressed();
    void DisableTutorial() { tutorial->SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::SceneObject> GrenadeBtn;
    engine::Ref<engine::SceneObject> tutorial; ///< This component's object, or one above it.
};

/// Empties its object's image over four seconds, then hides the object, full again for the next time.
class FadeBomb final : public engine::Component {
    void OnEnable() override;
};

} // namespace Gravelhorn::Scripts
