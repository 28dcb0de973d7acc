#pragma once

#include "core/scenes/SceneLoading.h"
#include "interface/hud/Readers.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Shows the progress of a loader or a `SceneLoadButton` on a widget.
template <class Reader>
class LoadingProgressReader : public Reader {
public:
    static void Describe(engine::TypeBuilder<LoadingProgressReader>& type) {
        type.template Base<Reader>().Field("loader", &LoadingProgressReader::loader);
    }

protected:
    float Progress() const { return loader->GetLoadingProgress(); }

private:
    engine::Ref<CoreModules::SceneManagement::ILoadingProgress> loader;
};

/// As the fill amount of an image.
class CircleLoadingProgress final : public LoadingProgressReader<HUD::ImageReader> {
    void OnUpdate() override { imageComponent->SetFillAmount(Progress()); }
};

/// As the value of a slider.
class SliderLoadingProgress final : public LoadingProgressReader<HUD::SliderReader> {
    void OnUpdate() override { sliderComponent->SetValue(Progress()); }
};

/// As a number from 0 to 100.
class TextLoadingProgress final : public LoadingProgressReader<HUD::TextReader> {
public:
    static void Describe(engine::TypeBuilder<TextLoadingProgress>& type);

private:
    void OnUpdate() override;

    /// A letter and an optional count of digits: F or N fixed, E exponential, P times 100 with "%"; else general.
    std::string format = "F0";
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
