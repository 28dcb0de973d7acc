#pragma once

#include "engine/Engine.h"
#include "engine/rendering/Color32.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextureFilter { Smooth, Nearest };
inline EnumNames NamesOf(TextureFilter) {
    return "Smooth Nearest";
}

/// What lies beyond a texture's edge.
enum class TextureWrap { Clamp, Repeat };
inline EnumNames NamesOf(TextureWrap) {
    return "Clamp Repeat";
}

/// A picture: an SVG or PNG file, or pixels set from code. A file is decoded only when its pixels are asked for, so
/// a run that draws nothing pays nothing.
///
/// An SVG file gives its settings on its root: `<svg width="96" height="96" data-border="24" data-wrap="Repeat">`.
/// Data can give any picture others: `{ "image": "UI/Panel", "border": [8, 8, 8, 24], "filter": "Nearest" }`.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);
    void OnAfterDeserialize();

    /// Reads no more than the size and the settings. Throws if the bytes are no such picture.
    static std::unique_ptr<Texture> FromSvg(std::string_view text);
    static std::unique_ptr<Texture> FromPng(std::string_view bytes);
    /// One pixel of that colour.
    static std::unique_ptr<Texture> FromColor(const Color& color);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// `Width() * Height()` pixels, the bottom row first: uv (0, 0) is the bottom left corner. Alpha is not multiplied
    /// in; a file's invisible pixels take the colour of the nearest visible ones, so filtering leaves no dark fringe.
    /// Decodes the file at every call: keep the result. Empty for a texture whose pixels are not in main memory.
    std::vector<Color32> ReadPixels() const;
    /// In the order of `ReadPixels`. Throws `std::invalid_argument` if their number does not fit the size.
    void SetPixels(int newWidth, int newHeight, std::vector<Color32> newPixels);
    /// Throws if the file cannot be written. `file` is a path of the file system, not of an asset.
    void SavePng(const std::string& file) const;

    TextureFilter Filter() const { return filter.value_or(TextureFilter::Smooth); }
    TextureWrap Wrap() const { return wrap.value_or(TextureWrap::Clamp); }
    void SetWrap(TextureWrap value);
    /// The margins that keep their size when the picture is sliced in nine: (left, bottom, right, top), in pixels.
    Vec4 Border() const { return border.value_or(Vec4()); }

    /// Grows with every change of pixels, size or wrap, so that a copy on the graphics card can tell that it is stale.
    std::uint32_t Revision() const { return revision; }

protected:
    /// For a texture that is drawn into: gives it a size and no pixels.
    void Resize(int newWidth, int newHeight);

private:
    Ref<Texture> image; ///< Lends its picture, and each setting that is not given here.
    std::optional<TextureFilter> filter;
    std::optional<TextureWrap> wrap;
    std::optional<Vec4> border;

    int width = 0;
    int height = 0;
    std::string encoded; ///< The file, if the picture comes from one.
    std::vector<Color32> pixels;
    std::uint32_t revision = 1;
};

} // namespace engine
