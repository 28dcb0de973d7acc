/*
 * Composes the version label when the component is created and then leaves it alone, so later
 * changes to prefix or suffix do not reach the text.
 */
#pragma once

#include "engine/frame/Application.h"
#include "engine/ui/Text.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Writes the program's version into a text, once.
class ProjectVersionReceiver final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ProjectVersionReceiver>& type) {
        using Self = ProjectVersionReceiver;
        type.Field("text", &Self::text).Field("prefix", &Self::prefix).Field("suffix", &Self::suffix);
    }

private:
    // With prefix "v", version 1.2 and suffix " beta" the text reads "v1.2 beta".
    void OnCreate() override { text->SetText(prefix + std::string(engine::Application::Version()) + suffix); }

    engine::Ref<engine::Text> text;
    std::string prefix;
    std::string suffix;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
