#pragma once

#include "characters/interaction/InteractiveObject.h"
#include "interface/hud/Readers.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Fills its image while an interactive object's input is held, and drains it at the same pace after the release. A
/// press during the drain carries on from what is left. An action without a hold time fills nothing.
class LongPressImageFill final : public ImageReader {
public:
    static void Describe(engine::TypeBuilder<LongPressImageFill>& type);

    void OnLootHoldAction(const engine::InputContext& context);
    /// Empties it at once, and forgets the hold.
    void ClearFillForce();

    engine::Ref<SystemModules::InteractiveObject> GetInteractiveObject() const { return interactiveObject; }
    /// Heard from the next enable on.
    void SetInteractiveObject(engine::Ref<SystemModules::InteractiveObject> value) { interactiveObject = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine FillImage(float duration);
    engine::Routine ClearFill(float duration);

    engine::Ref<SystemModules::InteractiveObject> interactiveObject;

    engine::Ref<SystemModules::InteractiveObject> heard;
    engine::Ref<engine::InputAction> action;
    CoreModules::CoroutineObject<float> fillImageCoroutine{this};
    float elapsedTime = 0.0f; ///< The seconds that the last fill got to.
    float storedTime = 0.0f;  ///< The seconds that the next fill starts from.
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
