#pragma once

#include "engine/input/InputAction.h"
#include "engine/ui/Canvas.h"
#include "interface/transitions/Transitions.h"

namespace TarnwickFPSRuntime::SystemModules {

/// One menu of a `CanvasManager`: what opens it, and what it does to time, cursor and input while it is open.
class CanvasProperty final : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<CanvasProperty>& type);

    explicit CanvasProperty(engine::Ref<engine::Canvas> canvas = nullptr, std::string inputPath = "<map>/<action>",
                            bool crossfade = false, bool disable = true, bool holdInteraction = false,
                            bool hardwareCursor = true, bool freezeTime = true, float freezeScale = 0.0f,
                            std::vector<std::string> lockMapNames = {"Player"});

    /// Finds the action and, with `crossfade`, finds or adds the fade. A canvas that is showing counts as open.
    void Inititalize();
    void Toggle() { Toggle(!isActive); }
    /// Opens or closes it, unless it is so already.
    void Toggle(bool value);
    bool IsActive() const { return isActive; }
    int GetOrder() const { return canvas->Order(); }

    /// Gives back what opening took: the input maps and, if it froze time, the time scale.
    void DisableInteractions();
    void UnlockInputMaps();
    /// Whether the map of that name may be enabled while this is open.
    bool InputPredicate(const std::string& name) const;
    /// Closes it on the release of its action.
    void BreckActiveSelf(const engine::InputContext& context);

    engine::Ref<engine::Canvas> GetCanvas() const { return canvas; }
    void SetCanvas(engine::Ref<engine::Canvas> value) { canvas = value; }
    const std::string& GetInputPath() const { return inputPath; }
    void SetInputPath(std::string value) { inputPath = std::move(value); }
    engine::Ref<engine::InputAction> GetInputAction() const { return inputAction; }
    void SetInputAction(engine::Ref<engine::InputAction> value) { inputAction = value; }
    bool Crossfade() const { return crossfade; }
    void Crossfade(bool value) { crossfade = value; }
    bool HoldInteraction() const { return holdInteraction; }
    void HoldInteraction(bool value) { holdInteraction = value; }
    bool HardwareCursor() const { return hardwareCursor; }
    void HardwareCursor(bool value) { hardwareCursor = value; }
    bool FreezeTime() const { return freezeTime; }
    void FreezeTime(bool value) { freezeTime = value; }
    float GetFreezeScale() const { return freezeScale; }
    void SetFreezeScale(float value) { freezeScale = value; }

private:
    using GroupTransition = UIModules::UIElements::Animation::GroupTransition;

    void PrepareFade();
    void Open();
    void Close();
    void SwitchOff() { canvas->GetObject().SetActive(false); }

    engine::Ref<engine::Canvas> canvas;
    std::string inputPath; ///< "Map/Action". If it names none, no press opens the canvas.
    bool crossfade;        ///< Fades the canvas in and out, in place of switching its object.
    bool disable;          ///< With `crossfade`, the object is also off while faded out.
    bool holdInteraction;  ///< It is open only while the action is held.
    bool hardwareCursor;   ///< Opening frees the cursor, and closing locks it.
    bool freezeTime;
    float freezeScale;                     ///< The time scale while open.
    std::vector<std::string> lockMapNames; ///< Input maps that are kept off while open.

    bool isActive = false;
    std::optional<float> previousTimeScale; ///< Held only while this has time frozen.
    engine::Ref<engine::InputAction> inputAction;
    engine::Ref<GroupTransition> groupTransition;
};

} // namespace TarnwickFPSRuntime::SystemModules
