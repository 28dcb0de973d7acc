/*
 * Shows or hides one canvas, by switching its object or by fading its group, and ties input maps,
 * time scale and cursor to that. Inititalize has to run first, because opening and closing use the
 * fade and the action it finds. Toggle is the way in and lets only real changes through to Open
 * and Close. DisableInteractions undoes the hold on input and time, both for Close and for a
 * manager that drops the property.
 */
#include "interface/canvases/CanvasProperty.h"

#include "core/input/InputReceiver.h"

#include <algorithm>

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

using CoreModules::InputReceiver;

void CanvasProperty::Describe(TypeBuilder<CanvasProperty>& type) {
    type.Field("canvas", &CanvasProperty::canvas)
        .Field("inputPath", &CanvasProperty::inputPath)
        .Field("crossfade", &CanvasProperty::crossfade)
        .Field("disable", &CanvasProperty::disable)
        .Field("holdInteraction", &CanvasProperty::holdInteraction)
        .Field("hardwareCursor", &CanvasProperty::hardwareCursor)
        .Field("freezeTime", &CanvasProperty::freezeTime)
        .Field("freezeScale", &CanvasProperty::freezeScale)
        .Field("lockMapNames", &CanvasProperty::lockMapNames);
}

CanvasProperty::CanvasProperty(Ref<Canvas> canvas, std::string inputPath, bool crossfade, bool disable,
                               bool holdInteraction, bool hardwareCursor, bool freezeTime, float freezeScale,
                               std::vector<std::string> lockMapNames)
    : canvas(canvas),
      inputPath(std::move(inputPath)),
      crossfade(crossfade),
      disable(disable),
      holdInteraction(holdInteraction),
      hardwareCursor(hardwareCursor),
      freezeTime(freezeTime),
      freezeScale(freezeScale),
      lockMapNames(std::move(lockMapNames)) {}

void CanvasProperty::Inititalize() {
    if (crossfade) {
        PrepareFade();
    }
    // With an empty path, an action given through SetInputAction stays in place.
    if (!inputPath.empty()) {
        inputAction = InputReceiver::Asset()->FindAction(inputPath);
    }
    // With a fade, any alpha above 0 counts as open, so a group at 0.4 is closed by the next
    // toggle, not opened.
    isActive = crossfade ? groupTransition->GetGroup()->Alpha() > 0.0f : canvas->GetObject().IsActiveSelf();
}

void CanvasProperty::PrepareFade() {
    SceneObject& object = canvas->GetObject();
    groupTransition = object.GetComponent<GroupTransition>();
    // A fade that is already on the object keeps its group and alpha, and so may start open. Only
    // one added here starts at 0, and thus closed.
    if (!groupTransition) {
        const Ref<UiGroup> group = object.AddComponent<UiGroup>();
        group->SetAlpha(0.0f);
        groupTransition = object.AddComponent<GroupTransition>([&](GroupTransition& fade) { fade.SetGroup(group); });
        if (disable) {
            SwitchOff();
        }
    }
    // The check keeps a repeated Inititalize from adding the callback twice.
    if (disable && !groupTransition->OnFadeOutCompleteCallback.Contains(this, &CanvasProperty::SwitchOff)) {
        groupTransition->OnFadeOutCompleteCallback.Add(this, &CanvasProperty::SwitchOff);
    }
}

void CanvasProperty::Toggle(bool value) {
    // Without this, a second opening would store the frozen scale as the previous one, and closing
    // would leave time frozen.
    if (isActive == value) {
        return;
    }
    if (value) {
        Open();
    } else {
        Close();
    }
    if (hardwareCursor) {
        InputReceiver::HardwareCursor(value);
    }
    isActive = value;
}

void CanvasProperty::Open() {
    // Comes before the fade, because with `disable` the last fade out left the object off. A fade
    // without `disable` never touches the object's active state.
    if (!crossfade || disable) {
        canvas->GetObject().SetActive(true);
    }
    if (crossfade) {
        groupTransition->FadeIn();
    }
    if (holdInteraction && inputAction) {
        inputAction->OnCanceled.Add(this, &CanvasProperty::BreckActiveSelf);
    }
    // From here on, requests by others to enable the locked maps are refused until
    // UnlockInputMaps.
    InputReceiver::EnableMapPredicate.Add(this, &CanvasProperty::InputPredicate);
    std::ranges::for_each(lockMapNames, InputReceiver::DisableMap);
    if (freezeTime) {
        previousTimeScale = Time::Scale();
        Time::SetScale(freezeScale);
    }
}

void CanvasProperty::Close() {
    if (crossfade) {
        // The object stays on while it fades; with `disable`, the completion callback switches it
        // off. Input and time are given back at once, not at the end of the fade.
        groupTransition->FadeOut();
    } else {
        SwitchOff();
    }
    DisableInteractions();
}

void CanvasProperty::DisableInteractions() {
    if (inputAction) {
        // Done without asking holdInteraction, which a setter may have changed since the opening.
        inputAction->OnCanceled.Remove(this, &CanvasProperty::BreckActiveSelf);
    }
    UnlockInputMaps();
    // Taking the value out makes a second call leave time alone. It is also empty for a canvas
    // that was already showing at initialisation, as that one never froze time.
    if (const std::optional<float> scale = std::exchange(previousTimeScale, std::nullopt)) {
        Time::SetScale(*scale);
    }
}

void CanvasProperty::UnlockInputMaps() {
    // First, or the predicate would refuse these very maps.
    InputReceiver::EnableMapPredicate.Remove(this, &CanvasProperty::InputPredicate);
    std::ranges::for_each(lockMapNames, InputReceiver::EnableMap);
}

bool CanvasProperty::InputPredicate(const std::string& name) const {
    // With only "Player" locked, "Player" gives false and any other name gives true.
    return std::ranges::find(lockMapNames, name) == lockMapNames.end();
}

void CanvasProperty::BreckActiveSelf(const InputContext& context) {
    if (context.phase == InputPhase::Canceled) {
        Toggle(false);
    }
}

} // namespace TarnwickFPSRuntime::SystemModules
