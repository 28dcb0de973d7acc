#pragma once

#include "interface/hud/Readers.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::Animation {

/// Colours a text by the number that it shows. Any other text keeps its colour.
class BlendColor final : public HUD::TextReader {
public:
    static void Describe(engine::TypeBuilder<BlendColor>& type);

private:
    void OnUpdate() override;

    float minNumber = 0.0f;
    engine::Color minNumberColor = engine::Color::Red;
    float maxNumber = 1.0f;
    engine::Color maxNumberColor = engine::Color::White;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::Animation
