#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

#include <fmt/format.h>

namespace TarnwickFPSRuntime::UIModules::UIElements::HUD {

// Bases of the components that poll something each frame and show it on a widget of their own object. A reader whose
// source is missing throws.

class TextReader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextReader>& type) { type.Requires<engine::Text>(); }

    engine::Ref<engine::Text> GetTextComponent() const { return textComponent; }

protected:
    /// The significant digits that a float can be trusted with.
    static constexpr int GeneralDigits = 7;

    void OnCreate() final { textComponent = GetComponent<engine::Text>(); }

    /// Formats without allocating.
    template <class... Args>
    void Print(fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer buffer;
        fmt::format_to(std::back_inserter(buffer), format, std::forward<Args>(args)...);
        textComponent->SetText({buffer.data(), buffer.size()});
    }

    engine::Ref<engine::Text> textComponent;
};

class ImageReader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ImageReader>& type) { type.Requires<engine::Image>(); }

    engine::Ref<engine::Image> GetImageComponent() const { return imageComponent; }

protected:
    void OnCreate() final { imageComponent = GetComponent<engine::Image>(); }

    engine::Ref<engine::Image> imageComponent;
};

class SliderReader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SliderReader>& type) { type.Requires<engine::Slider>(); }

    engine::Ref<engine::Slider> GetSliderComponent() const { return sliderComponent; }

protected:
    void OnCreate() override { sliderComponent = GetComponent<engine::Slider>(); }

    engine::Ref<engine::Slider> sliderComponent;
};

/// Shows how full something is, on a slider whose range it sets to 0..1.
class GaugeReader : public SliderReader {
protected:
    void OnCreate() final {
        SliderReader::OnCreate();
        sliderComponent->SetRange(0.0f, 1.0f);
    }

    /// Empty for a maximum of 0.
    template <class Number>
    void ShowShare(Number amount, Number maximum) {
        sliderComponent->SetValue(engine::InverseLerp(0.0f, static_cast<float>(maximum), static_cast<float>(amount)));
    }
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::HUD
