// One overrun into the slack of a large block, past the bytes asked for but inside its huge
// pages, where nothing but the sanitizer can see it: run in the sanitizer build, each case
// must be reported by it (the test passes on its report, not on the exit code).
//
//   largeblock_overrun CASE
#include "common/lists/largeblock.h"
#include "common/lists/listlines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t kAsked = 300000; // a block of its own, in one huge page

// A write the compiler cannot leave out.
void touch(char *at) {
    volatile char *to = at;
    *to = 'x';
}

char *block(std::size_t bytes) {
    auto *p = static_cast<char *>(LargeBlock::allocate(bytes));
    if (!p) {
        std::fputs("no memory for the block\n", stderr);
        std::exit(2);
    }
    std::memset(p, 'a', bytes);
    return p;
}

} // namespace

int main(int argc, char **argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "fresh") {
        // The byte right after those asked for.
        touch(block(kAsked) + kAsked);
    } else if (what == "far") {
        // The last byte of the block's huge page.
        touch(block(kAsked) + (std::size_t(1) << 21) - 1);
    } else if (what == "grown") {
        // Grown where it is: the new end is watched, not the old one.
        char *p = block(kAsked);
        p = static_cast<char *>(LargeBlock::resize(p, kAsked, 2 * kAsked, kAsked));
        touch(p + 2 * kAsked - 1);
        touch(p + 2 * kAsked);
    } else if (what == "shrunk") {
        // Shrunk where it is: bytes that were the block's are slack now.
        char *p = block(4 * kAsked);
        p = static_cast<char *>(LargeBlock::resize(p, 4 * kAsked, kAsked, kAsked));
        touch(p + kAsked - 1);
        touch(p + 2 * kAsked);
    } else if (what == "line") {
        // A line written past the room a list made for its scan.
        ListLines lines;
        lines.reserve(10000, 60);
        char *to = lines.beginLine(60);
        touch(to + 10000 * 60 - 1);
        touch(to + 10000 * 60);
    } else {
        std::fprintf(stderr, "unknown case: %s\n", argc > 1 ? argv[1] : "(none)");
        return 2;
    }
    std::puts("the overrun went unnoticed");
    return 0;
}
