/*
 * Serves blocks from free lists by size class, linking freed blocks through their own first bytes,
 * so `Free` needs the very size that was given to `Allocate`.
 */
#include "engine/routines/BlockPool.h"

#include <array>
#include <new>
#include <utility>

namespace engine::BlockPool {
namespace {

constexpr bool Recycles = !__has_feature(address_sanitizer);
constexpr std::size_t Granularity = 64;

struct FreeBlock {
    FreeBlock* next;
};

constinit std::array<FreeBlock*, 32> freeLists{};

// Rounds up: 64 bytes are class 1 and 65 are class 2. With 32 lists, 1984 bytes is the largest
// size recycled.
std::size_t ClassOf(std::size_t size) {
    return (size + Granularity - 1) / Granularity;
}

bool IsRecycled(std::size_t size) {
    return Recycles && ClassOf(size) < freeLists.size();
}

} // namespace

void* Allocate(std::size_t size) {
    if (!IsRecycled(size)) {
        return ::operator new(size);
    }
    FreeBlock*& first = freeLists[ClassOf(size)];
    return first != nullptr ? std::exchange(first, first->next) : ::operator new(ClassOf(size) * Granularity);
}

void Free(void* block, std::size_t size) {
    if (!IsRecycled(size)) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& first = freeLists[ClassOf(size)];
    first = ::new (block) FreeBlock{first};
}

} // namespace engine::BlockPool
