#include <gtest/gtest.h>

#ifdef GRAVELHORN_JEMALLOC
#include <jemalloc/jemalloc.h>
#endif

#include <cstdint>
#include <new>

namespace {

// A large crowd's frame depends on where its objects lie, so the programs take their memory from jemalloc's heap
// and not the C library's.
TEST(HeapTest, NewTakesItsMemoryFromJemalloc) {
#ifdef GRAVELHORN_JEMALLOC
    constexpr std::size_t BlockSize = 1 << 20;
    std::uint64_t before = 0;
    std::uint64_t after = 0;
    std::size_t size = sizeof(before);
    ASSERT_EQ(mallctl("thread.allocated", &before, &size, nullptr, 0), 0);
    void* const block = ::operator new(BlockSize);
    ASSERT_EQ(mallctl("thread.allocated", &after, &size, nullptr, 0), 0);
    ::operator delete(block);
    EXPECT_GE(after - before, BlockSize);
#else
    GTEST_SKIP() << "the sanitizers keep a heap of their own";
#endif
}

} // namespace
