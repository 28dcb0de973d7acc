#pragma once

namespace Gravelhorn::Scripts {

void RegisterPropTypes();

} // namespace Gravelhorn::Scripts
