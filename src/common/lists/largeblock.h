#pragma once

#include <cstddef>
#include <new>

// The few large buffers of a list (its text, its rows, the keys of its sort: megabytes for
// 100,000 lines) are blocks of their own, taken from the system in huge pages where it
// offers them, and handed back to it the moment they are freed. A list that closes so
// leaves nothing of them in the heap, and the next list, which is given fresh memory, takes
// one page fault for every 2 MiB of it instead of one for every 4 KiB: on some machines
// those faults cost more than reading the archive. A block is whole huge pages, so one of
// a few hundred KiB may hold up to 2 MiB while its list is open. Smaller buffers come from
// the heap.
namespace LargeBlock {

// From this size on a buffer is a block of its own, made of whole huge pages.
inline constexpr std::size_t kThreshold = std::size_t(1) << 18;

// Whether large buffers are blocks of their own here: on Linux.
#if defined(__linux__)
inline constexpr bool kOwnBlocks = true;
#else
inline constexpr bool kOwnBlocks = false;
#endif

// Whether AddressSanitizer watches this build. A block is then the same as in any other
// build, and the slack between the bytes asked for and the end of its huge pages is marked
// off-limits to the sanitizer, so that an overrun into it is reported as one into the heap
// would be.
#if defined(__SANITIZE_ADDRESS__)
#define CASALVO_LARGEBLOCK_WATCHED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASALVO_LARGEBLOCK_WATCHED 1
#endif
#endif

// Nothing when the system has no memory to give.
void *allocate(std::size_t bytes);
// `bytes` as given to allocate() (or to resize()) for this block.
void release(void *block, std::size_t bytes);
// A block of `bytes` that begins with the first `keep` bytes of `block` (of `old` bytes),
// which is then released; a large block that shrinks stays where it is. Nothing, and
// `block` untouched, when the system has no memory to give.
void *resize(void *block, std::size_t old, std::size_t bytes, std::size_t keep);

// For the standard containers that hold a list's rows and keys.
template <typename T> struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U> explicit Allocator(const Allocator<U> &) {}
    T *allocate(std::size_t n) {
        if (void *block = LargeBlock::allocate(n * sizeof(T)))
            return static_cast<T *>(block);
        throw std::bad_alloc();
    }
    void deallocate(T *block, std::size_t n) { LargeBlock::release(block, n * sizeof(T)); }
    friend bool operator==(const Allocator &, const Allocator &) { return true; }
};

} // namespace LargeBlock
