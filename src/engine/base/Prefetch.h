#pragma once

#include <cstddef>

namespace engine {

/// How many items ahead a loop over objects scattered in memory asks for them: far enough for them to arrive in time,
/// near enough for them to stay until they are used.
inline constexpr std::size_t PrefetchDistance = 4;

/// Asks the processor to bring the memory at `address` into its cache without waiting for it. Any address is harmless.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

} // namespace engine
