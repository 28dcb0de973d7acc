#pragma once

#include "characters/interaction/InteractiveObject.h"
#include "engine/ui/UiRect.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

/// Shows the prompt that goes with an interactive object's message code, while the player looks at the object.
class InteractiveObjectUISwitcher final : public engine::Component {
public:
    /// The prompt of one code.
    class StateElements {
    public:
        using Elements = std::vector<engine::Ref<engine::UiRect>>;

        static void Describe(engine::TypeBuilder<StateElements>& type);

        void EnableElements() const { SetActive(true); }
        void DisableElements() const { SetActive(false); }

        int GetMessageCode() const { return messageCode; }
        void SetMessageCode(int value) { messageCode = value; }
        const Elements& GetElements() const { return elements; }
        void SetElements(Elements value) { elements = std::move(value); }

    private:
        void SetActive(bool value) const;

        int messageCode = 0;
        Elements elements;
    };

    static void Describe(engine::TypeBuilder<InteractiveObjectUISwitcher>& type);

    /// Hides the other codes' elements, then shows those of the last state with this code.
    void UpdateUIElements(engine::Ref<engine::Transform> other, int messageCode);
    void DisableUIElements();

    engine::Ref<SystemModules::InteractiveObject> GetInteractiveObject() const { return interactiveObject; }
    /// Heard from the next enable on.
    void SetInteractiveObject(engine::Ref<SystemModules::InteractiveObject> value) { interactiveObject = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<SystemModules::InteractiveObject> interactiveObject;
    std::vector<StateElements> states;

    engine::Ref<SystemModules::InteractiveObject> heard;
    std::optional<int> lastMessageCode;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
