#pragma once

namespace TarnwickFPSRuntime::UIModules {

/// Makes tips, notifications and the version label known by name.
void RegisterNoticeTypes();

} // namespace TarnwickFPSRuntime::UIModules
