// Writes the alarm chime as a WAV file: two soft bell notes, a fifth apart, each dying
// away. The build encodes it to Avviso.mp3 next to the program.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void put16(std::vector<unsigned char> &out, std::uint16_t v) {
    out.push_back(v & 0xff);
    out.push_back(v >> 8);
}

void put32(std::vector<unsigned char> &out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xff);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkchime OUT.wav\n");
        return 2;
    }
    constexpr int kRate = 44100;
    constexpr double kPi = 3.14159265358979323846;
    struct Note {
        double start, frequency;
    };
    const Note notes[] = {{0.0, 880.0}, {0.35, 1318.5}};
    const int total = int(kRate * 1.6);
    std::vector<double> mix(total, 0.0);
    for (const Note &n : notes) {
        const int first = int(n.start * kRate);
        for (int i = first; i < total; ++i) {
            const double t = double(i - first) / kRate;
            const double envelope = std::exp(-3.5 * t) * std::fmin(1.0, t * 200.0);
            // A bell: the note and a quieter octave above it.
            mix[i] += envelope * (0.6 * std::sin(2 * kPi * n.frequency * t) +
                                  0.2 * std::sin(2 * kPi * 2 * n.frequency * t));
        }
    }
    std::vector<unsigned char> out;
    const std::uint32_t dataBytes = std::uint32_t(total) * 2;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (double s : mix) {
        const double clipped = std::fmax(-1.0, std::fmin(1.0, s * 0.7));
        put16(out, std::uint16_t(std::int16_t(std::lround(clipped * 32767))));
    }
    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file)
        return 1;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return (std::fclose(file) == 0 && ok) ? 0 : 1;
}
