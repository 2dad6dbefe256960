#include "records/generator.h"

#include <bit>
#include <cmath>

namespace records {

namespace {

// The game's own constants: odd 64-bit numbers with well spread bits.
constexpr std::uint64_t kSeedSalt = 0x10e9898f44cab511ULL;
constexpr std::uint64_t kStep = 0xa268e60d6df5a775ULL;
constexpr std::uint64_t kMulA = 0xc11ef572d243c59fULL;
constexpr std::uint64_t kMulB = 0xd8fbe6f132c1d9c1ULL;

// Spreads every input bit over the whole word (xor-shift, multiply).
constexpr std::uint64_t mix(std::uint64_t x)
{
    x ^= x >> 29;
    x *= kMulA;
    x ^= x >> 32;
    x *= kMulB;
    x ^= x >> 27;
    return x;
}

}  // namespace

void Generator::reseed(float seed)
{
    state_ = mix(std::uint64_t(std::bit_cast<std::uint32_t>(seed)) ^ kSeedSalt);
}

float Generator::next()
{
    state_ += kStep;   // a Weyl sequence: never repeats within 2^64 draws
    return float(mix(state_) >> 40) * 0x1p-24f;
}

int keyOf(float v)
{
    return int(std::nearbyint(255.0 * double(v)));
}

}  // namespace records
