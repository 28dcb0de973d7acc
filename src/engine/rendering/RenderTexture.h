#pragma once

#include "engine/rendering/Texture.h"

namespace engine {

/// A picture that a camera draws into, for a material or an image to show: the view through a scope.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);
    void OnAfterDeserialize() { SetSize(static_cast<int>(size.x), static_cast<int>(size.y)); }

    RenderTexture() { OnAfterDeserialize(); }

    /// Each side is kept within 1..4096.
    void SetSize(int newWidth, int newHeight);

private:
    Vec2 size{256.0f};
};

} // namespace engine
