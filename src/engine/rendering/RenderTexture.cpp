/*
 * Keeps the stored `size` in step with the texture's real one, so a loaded side of 0 becomes 1.
 */
#include "engine/rendering/RenderTexture.h"

namespace engine {

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>().Field("size", &RenderTexture::size);
}

void RenderTexture::SetSize(int newWidth, int newHeight) {
    constexpr int LongestSide = 4096;
    Resize(Clamp(newWidth, 1, LongestSide), Clamp(newHeight, 1, LongestSide));
    size = Size();
}

} // namespace engine
