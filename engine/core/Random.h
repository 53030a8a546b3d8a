#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The engine's one seeded random generator: the same numbers from the same seed with every
/// standard library. std::mt19937's output is fixed by the standard, its distributions are
/// not, so the conversion to a range is done here. Anything that must repeat (a replay, a
/// synthesised clip) draws from one of these, never from std::rand or a std distribution.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}

    /// The next 32 raw bits.
    uint32_t NextBits() { return static_cast<uint32_t>(engine_()); }
    /// Uniform in [-1, 1], both ends included.
    double NextSigned() { return NextBits() / 4294967295.0 * 2.0 - 1.0; }

private:
    std::mt19937 engine_;
};

}  // namespace engine
