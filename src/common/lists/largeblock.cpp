#include "common/lists/largeblock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(CASALVO_LARGEBLOCK_WATCHED)
#include <sanitizer/asan_interface.h>
#endif

namespace LargeBlock {

namespace {

constexpr std::size_t kHugePage = std::size_t(1) << 21;

std::size_t huge(std::size_t bytes) {
    return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}

bool isLarge(std::size_t bytes) {
    return kOwnBlocks && bytes >= kThreshold;
}

// What the sanitizer lets the program touch of a block: its first `bytes`, not the rest of
// its huge pages. Pages are unwatched before they are unmapped, so that no mark outlives
// them on memory mapped there later. Nothing outside the sanitizer build.
#if defined(CASALVO_LARGEBLOCK_WATCHED)
void unwatch(void *at, std::size_t bytes) {
    ASAN_UNPOISON_MEMORY_REGION(at, bytes);
}
void watch(void *block, std::size_t bytes) {
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    ASAN_POISON_MEMORY_REGION(static_cast<char *>(block) + bytes, huge(bytes) - bytes);
}
#else
void unwatch(void *, std::size_t) {}
void watch(void *, std::size_t) {}
#endif

} // namespace

void *allocate(std::size_t bytes) {
    if (!isLarge(bytes))
        return std::malloc(std::max<std::size_t>(bytes, 1));
#if defined(__linux__)
    // Mapped a huge page longer than needed, then cut at huge-page boundaries on both sides,
    // so that every huge page of the block can be one.
    const std::size_t length = huge(bytes);
    void *mapped =
        mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (at + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    if (start > at)
        munmap(mapped, start - at);
    if (const std::size_t after = kHugePage - (start - at); after > 0)
        munmap(reinterpret_cast<void *>(start + length), after);
    // Only advice: where the system has no huge pages, the block is made of small ones.
    madvise(reinterpret_cast<void *>(start), length, MADV_HUGEPAGE);
    watch(reinterpret_cast<void *>(start), bytes);
    return reinterpret_cast<void *>(start);
#else
    return nullptr;
#endif
}

void release(void *block, std::size_t bytes) {
    if (!block)
        return;
    if (!isLarge(bytes)) {
        std::free(block);
        return;
    }
#if defined(__linux__)
    unwatch(block, huge(bytes));
    munmap(block, huge(bytes));
#endif
}

void *resize(void *block, std::size_t old, std::size_t bytes, std::size_t keep) {
    keep = std::min({keep, old, bytes});
    if (!block)
        return allocate(bytes);
#if defined(__linux__)
    if (isLarge(old) && isLarge(bytes) && huge(bytes) <= huge(old)) {
        if (huge(bytes) < huge(old)) {
            unwatch(static_cast<char *>(block) + huge(bytes), huge(old) - huge(bytes));
            munmap(static_cast<char *>(block) + huge(bytes), huge(old) - huge(bytes));
        }
        watch(block, bytes);
        return block;
    }
#endif
    if (!isLarge(old) && !isLarge(bytes))
        return std::realloc(block, std::max<std::size_t>(bytes, 1));
    void *moved = allocate(bytes);
    if (!moved)
        return nullptr;
    if (keep > 0)
        std::memcpy(moved, block, keep);
    release(block, old);
    return moved;
}

} // namespace LargeBlock
