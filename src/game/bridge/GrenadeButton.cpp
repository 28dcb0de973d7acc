/*
 * Runs the grenade button through stock, throw, cooldown and tutorial. A press either throws
 * through a virtual input control or offers an advertisement, then lowers the stock and picks the
 * matching picture. A throw blocks the button until the frame update finds the cooldown over. The
 * tutorial panel parks the same button while time stands still, and on closing asks the
 * `GameManager` to give it back. `Park` and `BringBack` are a pair: what one changes, the other
 * must restore.
 */
#include "game/bridge/GrenadeButton.h"

#include "engine/animation/tweens/Tween.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputButton.h"
#include "game/advertisements/AdmobManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

const Vec2 ParkedPosition{700.0f, 0.0f};
const Vec2 PlayPosition{-70.0f, 0.0f};
constexpr float FadeTime = 4.0f;

} // namespace

void GrenadeButton::Park(SceneObject& button) {
    button.GetComponent<Button>()->SetInteractable(false);
    button.GetComponent<Image>()->SetFillAmount(0.0f);
    button.GetComponent<UiRect>()->SetAnchoredPosition(ParkedPosition);
}

void GrenadeButton::BringBack(SceneObject& button, bool showImage) {
    button.GetComponent<Button>()->SetInteractable(true);
    // `Park` leaves the component enabled, but `DisableGrenadeBtn` switches it off, so both states
    // are restored here.
    button.GetComponent<Button>()->SetEnabled(true);
    button.GetComponent<Image>()->SetFillAmount(1.0f);
    button.GetComponent<UiRect>()->SetAnchoredPosition(PlayPosition);
    // The tutorial panel disables the image as well as parking the button; other callers can leave
    // the image as it is.
    if (showImage) {
        button.GetComponent<Image>()->SetEnabled(true);
    }
}

void GrenadeTimer::Describe(TypeBuilder<GrenadeTimer>& type) {
    type.Field("timeAfterEnable", &GrenadeTimer::timeAfterEnable)
        .Field("control", &GrenadeTimer::control)
        .Field("NormalGrenadeSprite", &GrenadeTimer::NormalGrenadeSprite)
        .Field("AdGrenadeSprite", &GrenadeTimer::AdGrenadeSprite)
        .Field("InteractableImg", &GrenadeTimer::InteractableImg)
        .Field("GrenadeCount", &GrenadeTimer::GrenadeCount);
    type.Method("GrenadePressed", &GrenadeTimer::GrenadePressed)
        .Method("GrenadeFunctionality", &GrenadeTimer::GrenadeFunctionality)
        .Method("EnableRaycast", &GrenadeTimer::EnableRaycast)
        .Method("DisableRaycast", &GrenadeTimer::DisableRaycast)
        .Method("EnableInteraction", &GrenadeTimer::EnableInteraction)
        .Method("DisableInteraction", &GrenadeTimer::DisableInteraction)
        .Method("DisableGrenadeBtn", &GrenadeTimer::DisableGrenadeBtn);
}

void GrenadeTimer::OnCreate() {
    _image = GetComponent<Image>();
    _button = GetComponent<Button>();
    _oScreenButton = GetComponent<InputButton>();
    // It would throw at every touch, stock or no stock.
    if (_oScreenButton) {
        _oScreenButton->SetEnabled(false);
    }
}

void GrenadeTimer::OnEnable() {
    if (!Instance()) {
        instance = this;
    }
}

void GrenadeTimer::OnUpdate() {
    // With a cooldown of 4 seconds and a throw at 10, the button comes back on the first frame
    // after 14. The flag keeps this from enabling the button again on later frames.
    if (_isPressed && Time::Now() - _lastTimeClicked > timeAfterEnable) {
        EnableRaycast();
        EnableInteraction();
        _isPressed = false;
    }
}

void GrenadeTimer::GrenadePressed() {
    Utilities::Show(InteractableImg, true);
    // The stock is tested before it is lowered. From 2, the first two presses throw and leave 1
    // and 0; the third offers the advertisement and leaves -1.
    if (GrenadeCount > 0) {
        GrenadeFunctionality();
    } else {
        AdmobManager::OfferReward(AdmobManager::RewardType::Grenade);
    }
    --GrenadeCount;
    ShowStock();
}

void GrenadeTimer::GrenadeFunctionality() {
    throwInput.Press(control, DebugName());
    // Pressed and released within one call, so that the control is not held down until the next
    // throw.
    throwInput.Release();

    _lastTimeClicked = Time::Now();
    _isPressed = true;
    // Blocks both the image's touches and the button's interaction; `OnUpdate` lifts the two
    // together.
    DisableRaycast();
    DisableInteraction();
}

void GrenadeTimer::Restock() {
    // Sets the stock instead of adding to it, so presses counted below 0 are not owed.
    GrenadeCount = FullStock;
    ShowStock();
}

void GrenadeTimer::ShowStock() {
    // The advertisement picture appears as soon as the last grenade is thrown, one press before
    // the offer.
    _image->SetPicture(GrenadeCount > 0 ? NormalGrenadeSprite : AdGrenadeSprite);
}

void GrenadeTimer::EnableRaycast() {
    _image->SetTakesTouches(true);
}

void GrenadeTimer::DisableRaycast() {
    _image->SetTakesTouches(false);
}

void GrenadeTimer::EnableInteraction() {
    _button->SetInteractable(true);
}

void GrenadeTimer::DisableInteraction() {
    _button->SetInteractable(false);
}

void GrenadeTimer::DisableGrenadeBtn() {
    GrenadeButton::Park(GetObject());
    // A cooldown still running would make the parked button interactable again, so the component
    // itself is disabled too.
    _button->SetEnabled(false);
}

void Grenade::Describe(TypeBuilder<Grenade>& type) {
    type.Field("GrenadeBtn", &Grenade::GrenadeBtn)
        .Field("tutorial", &Grenade::tutorial)
        .Method("GrenadePressed", &Grenade::GrenadePressed)
        .Method("DisableTutorial", &Grenade::DisableTutorial);
}

void Grenade::OnEnable() {
    Time::SetScale(0.0f);
    GrenadeBtn->SetActive(true);
    GrenadeButton::Park(*GrenadeBtn);
    GrenadeBtn->GetComponent<Image>()->SetEnabled(false);
}

void Grenade::OnDisable() {
    // The panel can also be disabled when no game is running, and then there is nobody to hand the
    // button to.
    if (const Ref<GameManager> game = GameManager::IfRunning()) {
        game->GrenadeReset();
        game->EnableGrenade();
    }
}

void Grenade::GrenadePressed() {
    // Time starts again here and not in `OnDisable`, so the panel has to be closed through this
    // method.
    Time::SetScale(1.0f);
    DisableTutorial();
    if (!GameManager::GManager()->GameplayStarted) {
        GameManager::Hub().GameplayStarted();
    }
}

void FadeBomb::OnEnable() {
    // A run goes on while the button is hidden, as the cooldown does, so one may be left over.
    Tweens::Cancel(GetObject());
    const Ref<Image> image = GetComponent<Image>();
    // The callback keeps its own reference to the image, because it runs long after this method
    // has returned.
    Tweens::Fill(image, 0.0f, FadeTime).OnComplete([image] {
        image->SetFillAmount(1.0f);
        image->GetObject().SetActive(false);
    });
}

} // namespace Gravelhorn::Scripts
