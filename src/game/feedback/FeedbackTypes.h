#pragma once

namespace Gravelhorn::Scripts {

void RegisterFeedbackTypes();

} // namespace Gravelhorn::Scripts
