#pragma once

#include <filesystem>

namespace engine {

/// Where this user's progress and settings for `program` belong; it is made if need be. Empty if the system has no
/// such place, or does not let it be made.
std::filesystem::path UserDataFolder(const char* program);

} // namespace engine
