#pragma once

#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Acts on the text field of its own object whenever the player has finished typing there.
class NumberField : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NumberField>& type);

protected:
    void OnCreate() override { inputField = GetComponent<engine::TextField>(); }
    virtual void OnInputFieldChanged(const std::string& text) = 0;

    engine::Ref<engine::TextField> inputField;

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Shows a slider's value as a number, and lets the player type one. An empty field is the minimum.
class SliderField final : public NumberField {
public:
    static void Describe(engine::TypeBuilder<SliderField>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnInputFieldChanged(const std::string& text) override;
    void Format();
    float Rounded(float value) const;
    /// What the field shows for a normalized value of 1.
    float NormalizedScale() const { return asPercent ? 100.0f : 1.0f; }

    engine::Ref<engine::Slider> slider;
    int decimalPoint = 2;        ///< Decimals shown. Above 0, the slider is rounded to them too.
    bool editNormalized = false; ///< Works in 0..1 in place of the slider's range.
    bool asPercent = false;      ///< With `editNormalized`, in 0..100.

    float lastSliderValue = 0.0f; ///< So a slider that starts at 0 leaves the field's own text.
};

/// Keeps a typed number within a range. Anything that is no number becomes the minimum.
class InputNumberValidator final : public NumberField {
public:
    static void Describe(engine::TypeBuilder<InputNumberValidator>& type);

private:
    void OnInputFieldChanged(const std::string& text) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    int decimalPoint = 0; ///< Decimals of a corrected number.
};

/// Caps a typed frame rate, and clears a text that is not all digits or that begins with 0.
class InputFrameRateValidator final : public NumberField {
public:
    static void Describe(engine::TypeBuilder<InputFrameRateValidator>& type);

private:
    void OnInputFieldChanged(const std::string& text) override;

    int maxFrameRate = 60;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
