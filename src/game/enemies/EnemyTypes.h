#pragma once

namespace Gravelhorn::Scripts {

void RegisterEnemyTypes();

} // namespace Gravelhorn::Scripts
