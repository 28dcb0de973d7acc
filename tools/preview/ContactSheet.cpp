/*
 * Copies equally sized pictures into one sheet, filling rows of cells from the top left, with a
 * gap between neighbours. The list must not be empty, since the first picture sets the size of the
 * cells.
 */
#include "preview/ContactSheet.h"

#include <algorithm>

using namespace engine;

namespace preview {

Screenshot MakeContactSheet(const std::vector<Screenshot>& pictures, int columns) {
    constexpr int Gap = 2;
    const PixelSize cell = pictures.front().size;
    const int count = static_cast<int>(pictures.size());
    if (columns <= 0) {
        // Twelve square pictures give the root of 18, about 4.2, so 5 columns.
        columns = CeilToInt(std::sqrt(1.5f * static_cast<float>(count * cell.height) / static_cast<float>(cell.width)));
    }
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;

    Screenshot sheet{{columns * (cell.width + Gap) - Gap, rows * (cell.height + Gap) - Gap}, {}};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.size.width) * sheet.size.height, Color32{});
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * (cell.width + Gap);
        // Pixel rows count from the bottom, so the first row of cells gets the highest offset.
        const int bottom = (rows - 1 - i / columns) * (cell.height + Gap);
        for (int y = 0; y < cell.height; ++y) {
            std::copy_n(pictures[i].pixels.begin() + std::ptrdiff_t{y} * cell.width, cell.width,
                        sheet.pixels.begin() + std::ptrdiff_t{bottom + y} * sheet.size.width + left);
        }
    }
    return sheet;
}

} // namespace preview
