#pragma once

#include "engine/Engine.h"

// Changes to how single renderers look. The material assets that they share stay as they are.

namespace engine {
class LineRenderer;
class Renderer;
class Texture;
class Tween;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Gives renderers another texture, for their colour and their emission, from its first frame on.
class ChangeBasemap final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChangeBasemap>& type);

    void ChangeTexture();
    /// Gives each renderer a material of its own to change.
    void InIt();
    /// Takes the renderers on its object and below it.
    void AssignRenderer();

private:
    void OnStart() override { ChangeTexture(); }

    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Texture> texture;
};

/// Starts renderers at a vivid saturation, and drains it on request.
class ColorChange final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ColorChange>& type);

    void ChangeToDark();

private:
    void OnStart() override { Apply(lightVal); }

    void Apply(float value);

    float timeSpan = 0.1f; ///< Real seconds.
    float lightVal = 1.2f;
    float darkVal = 0.0f;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::string propertyName = "_Saturation";

    float _currentVal = 0.0f;
    engine::Ref<engine::Tween> drain;
};

/// Scrolls the texture of the line on its object.
class TextureOffset final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextureOffset>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    int textureIndex = 0; ///< Which of the line's materials. It has only one, so anything but 0 is an error.
    bool isX = false;     ///< Wins over `isY`.
    bool isY = false;
    float speed = 10.0f; ///< Repeats of the texture per second.

    engine::Ref<engine::LineRenderer> _renderer;
    engine::Vec2 offset;
};

} // namespace Gravelhorn::Scripts
