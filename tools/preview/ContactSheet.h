#pragma once

#include "engine/rendering/Graphics.h"

#include <vector>

namespace preview {

/// Lays pictures of one size out in rows, from the top left. With 0 `columns`, the sheet comes out about 3:2.
engine::Screenshot MakeContactSheet(const std::vector<engine::Screenshot>& pictures, int columns);

} // namespace preview
