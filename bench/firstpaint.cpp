// Preloaded into a program started by tools/bench-startup.py: writes the monotonic time at
// which the program first puts a window's drawing on the X screen (the first flush of its
// backing store), then lets every call through. Adds nothing to the program measured.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {
struct Cookie {
    unsigned int sequence;
};

void stamp() {
    static bool done = false;
    if (done)
        return;
    done = true;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::fprintf(stderr, "first-put %ld.%09ld\n", long(t.tv_sec), long(t.tv_nsec));
}

// The X libraries come with Qt's platform plugin, loaded privately: look in them by name.
template <typename F> F real(const char *library, const char *name) {
    return reinterpret_cast<F>(dlsym(dlopen(library, RTLD_LAZY | RTLD_NOLOAD), name));
}
} // namespace

extern "C" {
Cookie xcb_shm_put_image(void *c, uint32_t d, uint32_t gc, uint16_t tw, uint16_t th, uint16_t sx, uint16_t sy,
                         uint16_t sw, uint16_t sh, int16_t dx, int16_t dy, uint8_t depth, uint8_t format,
                         uint8_t sendEvent, uint32_t seg, uint32_t offset) {
    using F = Cookie (*)(void *, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                         uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static const F next = real<F>("libxcb-shm.so.0", "xcb_shm_put_image");
    const Cookie r = next(c, d, gc, tw, th, sx, sy, sw, sh, dx, dy, depth, format, sendEvent, seg, offset);
    stamp();
    return r;
}

Cookie xcb_put_image(void *c, uint8_t format, uint32_t d, uint32_t gc, uint16_t w, uint16_t h, int16_t x,
                     int16_t y, uint8_t pad, uint8_t depth, uint32_t length, const uint8_t *data) {
    using F = Cookie (*)(void *, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t,
                         uint8_t, uint32_t, const uint8_t *);
    static const F next = real<F>("libxcb.so.1", "xcb_put_image");
    const Cookie r = next(c, format, d, gc, w, h, x, y, pad, depth, length, data);
    stamp();
    return r;
}

Cookie xcb_copy_area(void *c, uint32_t source, uint32_t target, uint32_t gc, int16_t sx, int16_t sy,
                     int16_t dx, int16_t dy, uint16_t w, uint16_t h) {
    using F = Cookie (*)(void *, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t, int16_t, uint16_t,
                         uint16_t);
    static const F next = real<F>("libxcb.so.1", "xcb_copy_area");
    const Cookie r = next(c, source, target, gc, sx, sy, dx, dy, w, h);
    stamp();
    return r;
}
}
