#pragma once
// The generator behind the disguise of stored fields.
//
// The bytes in the data files depend on every value it draws, so it is the
// game's own, written out here: the same seed gives the same values on every
// machine and with every compiler.  (A <random> distribution would not: its
// output is left to each library.)

#include <cstdint>

namespace records {

class Generator {
public:
    // Starts the sequence afresh.  What follows depends only on the seed's
    // bit pattern, so any float, 0 and -0 included, reseeds deterministically.
    void reseed(float seed);

    // The next value v of the sequence, 0 <= v < 1: a 24-bit fraction, so
    // exact as a float.
    float next();

private:
    std::uint64_t state_ = 0;
};

// The key of a drawn value: the whole number nearest to 255 v (halves to
// even), 0..255.
int keyOf(float v);

}  // namespace records
