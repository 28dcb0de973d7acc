#pragma once

#include <cstddef>

namespace engine::BlockPool {

// Recycled memory for routines, on the main thread only. Under the address sanitizer nothing is recycled, so that it
// can still see a use after free.

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size);

} // namespace engine::BlockPool
