/*
 * Makes textures from SVG text, PNG bytes or pixels set from code, with the bottom row first. The
 * factories read just the size from the file, and for an SVG its settings, and keep the file
 * itself; ReadPixels decodes it anew at each call. The factories and SetPixels go through Resize,
 * which checks the size, drops the old content and raises the revision, so new content has to be
 * stored after it. Unusable input throws std::invalid_argument at loading, while a failure to
 * decode surfaces later, inside ReadPixels, and ends in a magenta picture.
 */
#include "engine/rendering/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

// Within this limit a picture has at most 8192 * 8192 = 67108864 pixels, so every pixel index fits
// the int that BleedColors counts with.
constexpr int LargestSide = 8192;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the surface and frees it when the result goes out of scope. Null, SDL's sign of
// failure, becomes a std::runtime_error, the type that ReadPixels catches.
Surface Own(SDL_Surface* surface) {
    if (surface == nullptr) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, &SDL_FreeSurface};
}

/// Surfaces hold the top row first.
Color32* RowFromBottom(const SDL_Surface& surface, int row) {
    // Pitch is the length of a row in bytes and can include padding, so rows are found by it and
    // not by the width. With h = 4, row 0 starts at 3 * pitch, the last row in memory.
    const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
    return reinterpret_cast<Color32*>(static_cast<std::byte*>(surface.pixels) + offset);
}

/// Spreads the colour of visible pixels into the invisible ones, nearest first.
void BleedColors(std::vector<Color32>& pixels, int width) {
    const int count = static_cast<int>(pixels.size());
    std::vector<bool> colored(pixels.size());
    std::vector<int> queue;
    for (int i = 0; i < count; ++i) {
        if (pixels[i].a > 0) {
            colored[i] = true;
            queue.push_back(i);
        }
    }
    // A breadth-first search from all visible pixels at once. The queue grows while it is read, so
    // an index walks it: push_back would invalidate iterators. Marking a pixel as it is queued
    // keeps it from being queued twice. If no pixel is visible, the queue is empty and the picture
    // stays as it is.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int from = queue[next];
        const int x = from % width;
        // Columns need their own test, because the next index wraps into another row: with width
        // 3, pixel 2 ends row 0 and pixel 3 starts row 1. Rows past either edge give an index
        // below 0 or from count on, which the range check drops.
        for (const int to : {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
            if (to >= 0 && to < count && !colored[to]) {
                colored[to] = true;
                pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
                queue.push_back(to);
            }
        }
    }
}

std::vector<Color32> Decode(std::string_view file, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SDL_Surface* loaded =
        file.starts_with(PngSignature) ? IMG_LoadPNG_RW(stream) : IMG_LoadSizedSVG_RW(stream, width, height);
    // The loaders leave the stream open. Closing it before the result is checked keeps a failed
    // load from leaking it.
    SDL_RWclose(stream);
    // The inner Own lives until the conversion is done, then frees the loaded surface. RGBA32
    // names the order of bytes in memory, so rows can be copied straight into Color32.
    const Surface surface = Own(SDL_ConvertSurfaceFormat(Own(loaded).get(), SDL_PIXELFORMAT_RGBA32, 0));

    // The rasteriser's rounding can make a picture one pixel larger or smaller than was asked for.
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
    // Counting from the bottom puts a surplus or missing row at the top: a surface 65 high loses
    // its top row when 64 was asked for, and one 63 high leaves the top row transparent, for
    // BleedColors to colour.
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        std::copy_n(RowFromBottom(*surface, y), std::min(width, surface->w), &pixels[std::size_t(y) * width]);
    }
    BleedColors(pixels, width);
    return pixels;
}

/// The value of an attribute in the text of one tag; empty if it has none.
std::string_view AttributeOf(std::string_view tag, std::string_view name) {
    // Goes on searching after a match inside a longer name: "width" in "stroke-width" follows a
    // hyphen, not a space. The character before a match is read, so the tag must not begin with
    // the name itself.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (SDL_isspace(tag[at - 1]) != 0 && (rest.starts_with("=\"") || rest.starts_with("='"))) {
            // The value ends at the same kind of quote that opened it, so the other kind may stand
            // inside. Without a closing quote it runs to the end of the tag.
            return rest.substr(2, rest.find(rest[1], 2) - 2);
        }
    }
    return {};
}

/// The numbers of a list such as "0 0 64, 32" or "64px"; none if it holds anything else.
std::vector<float> NumbersIn(std::string_view text) {
    constexpr std::string_view Filler = " ,px";
    std::vector<float> numbers;
    for (std::size_t at = text.find_first_not_of(Filler); at != std::string_view::npos;) {
        // The number is parsed straight into the new element. In "100%" the 100 is read, but the
        // next round starts at the percent sign and fails, so the whole list is given up.
        const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) {
            return {};
        }
        at = text.find_first_not_of(Filler, end - text.data());
    }
    return numbers;
}

Vec2 SvgSize(std::string_view root) {
    const std::vector<float> width = NumbersIn(AttributeOf(root, "width"));
    const std::vector<float> height = NumbersIn(AttributeOf(root, "height"));
    // Both must be plain pixel numbers; one alone, or a percentage, leaves the size to the
    // viewBox, where "0 0 64 32" gives 64 by 32.
    if (width.size() == 1 && height.size() == 1) {
        return {width[0], height[0]};
    }
    const std::vector<float> viewBox = NumbersIn(AttributeOf(root, "viewBox"));
    if (viewBox.size() != 4) {
        throw std::invalid_argument("The <svg> tag needs a width and a height in pixels, or a viewBox.");
    }
    return {viewBox[2], viewBox[3]};
}

std::optional<Vec4> SvgBorder(std::string_view root) {
    const std::string_view text = AttributeOf(root, "data-border");
    if (text.empty()) {
        return std::nullopt;
    }
    const std::vector<float> sides = NumbersIn(text);
    if (sides.size() != 1 && sides.size() != 4) {
        throw std::invalid_argument("data-border is one number, or four: left, bottom, right, top.");
    }
    return sides.size() == 1 ? Vec4(sides[0]) : Vec4(sides[0], sides[1], sides[2], sides[3]);
}

template <NamedEnum T>
std::optional<T> SvgSetting(std::string_view root, std::string_view name) {
    const std::string_view text = AttributeOf(root, name);
    // A misspelt value is reported at loading instead of quietly turning into the default.
    if (!text.empty() && !ParseEnum<T>(text)) {
        throw std::invalid_argument(fmt::format("'{}' is no value for {}.", text, name));
    }
    return ParseEnum<T>(text);
}

int BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) {
        // The cast keeps a byte from 0x80 up from being sign-extended over the bits already
        // gathered. The bytes 0, 0, 1, 0 give 256. A value too large for int comes out negative,
        // which Resize refuses.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return static_cast<int>(value);
}

} // namespace

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("image", &Texture::image)
        .Field("filter", &Texture::filter)
        .Field("wrap", &Texture::wrap)
        .Field("border", &Texture::border);
}

// Takes a copy of the other texture's content, so later changes to that one do not arrive here.
// Settings given in the data win; the rest are filled from its getters, so that afterwards all
// three hold a value.
void Texture::OnAfterDeserialize() {
    if (!image) {
        return;
    }
    width = image->width;
    height = image->height;
    encoded = image->encoded;
    pixels = image->pixels;
    filter = filter.value_or(image->Filter());
    wrap = wrap.value_or(image->Wrap());
    border = border.value_or(image->Border());
}

std::unique_ptr<Texture> Texture::FromSvg(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) {
        throw std::invalid_argument("There is no <svg> tag.");
    }
    const std::string_view root = text.substr(start, text.find('>', start) - start);
    const Vec2 size = SvgSize(root);

    auto texture = std::make_unique<Texture>();
    // Rounds up so that a fraction of a pixel is not cut off: 63.2 becomes 64. Resize clears the
    // stored file, so the text is assigned after it.
    texture->Resize(CeilToInt(size.x), CeilToInt(size.y));
    texture->encoded = text;
    texture->filter = SvgSetting<TextureFilter>(root, "data-filter");
    texture->wrap = SvgSetting<TextureWrap>(root, "data-wrap");
    texture->border = SvgBorder(root);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPng(std::string_view bytes) {
    constexpr std::size_t WidthOffset = 16;
    constexpr std::size_t HeightOffset = 20;
    // The last byte read is the fourth of the height, so 24 bytes must be there. Decode later
    // tells PNG from SVG by the same signature.
    if (!bytes.starts_with(PngSignature) || bytes.size() < HeightOffset + 4) {
        throw std::invalid_argument("This is no PNG file.");
    }
    auto texture = std::make_unique<Texture>();
    texture->Resize(BigEndianAt(bytes, WidthOffset), BigEndianAt(bytes, HeightOffset));
    texture->encoded = bytes;
    return texture;
}

std::unique_ptr<Texture> Texture::FromColor(const Color& color) {
    auto texture = std::make_unique<Texture>();
    texture->SetPixels(1, 1, {Color32::From(color)});
    return texture;
}

std::vector<Color32> Texture::ReadPixels() const {
    try {
        return encoded.empty() ? pixels : Decode(encoded, width, height);
    } catch (const std::runtime_error& error) {
        // This is called in the middle of drawing, where a loud colour serves better than a lost frame.
        Log::Error("The picture {} cannot be decoded: {}", DebugName(), error.what());
        // The substitute has the full number of pixels, so callers can rely on the size even after
        // a failure.
        return std::vector(static_cast<std::size_t>(width) * height, Color32::From(Color::Magenta));
    }
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<Color32> newPixels) {
    // Checked before Resize, so that a refused call leaves the old picture intact.
    if (newPixels.size() != static_cast<std::size_t>(newWidth) * newHeight) {
        throw std::invalid_argument(fmt::format("{} pixels do not fill {}x{}.", newPixels.size(), newWidth, newHeight));
    }
    Resize(newWidth, newHeight);
    pixels = std::move(newPixels);
}

void Texture::SavePng(const std::string& file) const {
    const std::vector<Color32> rows = ReadPixels();
    if (rows.empty()) {
        throw std::logic_error(fmt::format("{} has no pixels to save.", DebugName()));
    }
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        // Turns the rows over again, since the surface wants the top one first.
        std::copy_n(&rows[std::size_t(y) * width], width, RowFromBottom(*surface, y));
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file, SDL_GetError()));
    }
}

void Texture::SetWrap(TextureWrap value) {
    wrap = value;
    ++revision;
}

void Texture::Resize(int newWidth, int newHeight) {
    // Throws before anything is changed. Afterwards the texture has a size but neither file nor
    // pixels, and ReadPixels returns an empty vector until the caller stores one of them.
    if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > LargestSide) {
        throw std::invalid_argument(
            fmt::format("A texture's sides are 1 to {} pixels, not {}x{}.", LargestSide, newWidth, newHeight));
    }
    width = newWidth;
    height = newHeight;
    encoded.clear();
    pixels.clear();
    ++revision;
}

} // namespace engine
