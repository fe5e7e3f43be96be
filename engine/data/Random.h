#pragma once
// Random values. `rng()` is the one generator of the run, seeded once from the
// operating system; secure values (nonces, ids, keys) come from OpenSSL.
#include <cstdint>
#include <random>
#include <string>

namespace eng {

// The run's generator for ordinary draws (shuffles, picks). Event thread only.
std::mt19937_64& rng();
// A whole number in [lo, hi] from rng().
int64_t randomInt(int64_t lo, int64_t hi);

// `n` bytes from the operating system's secure source; empty when it fails.
std::string secureRandomBytes(size_t n);
// 2*n lower-case hexadecimal characters from secure bytes (unique ids, nonces).
std::string randomHexId(size_t nBytes = 16);

}  // namespace eng
