/*
 * Draws ordinary numbers from one shared generator and secure bytes from OpenSSL; hex ids are
 * built from the latter.
 */
#include "engine/data/Random.h"

#include <openssl/rand.h>

#include "engine/data/Crypto.h"

namespace eng {

std::mt19937_64& rng() {
  // Built and seeded on the first call, then shared by later ones.
  static std::mt19937_64 gen = [] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    return std::mt19937_64(seq);
  }();
  return gen;
}

int64_t randomInt(int64_t lo, int64_t hi) {
  // The distribution requires lo <= hi, so reversed bounds are swapped.
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int64_t>(lo, hi)(rng());
}

std::string secureRandomBytes(size_t n) {
  std::string out(n, '\0');
  if (n && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1) return {};
  return out;
}

std::string randomHexId(size_t nBytes) { return toHex(secureRandomBytes(nBytes)); }

}  // namespace eng
