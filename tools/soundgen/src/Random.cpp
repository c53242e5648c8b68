/*
 * Produces a repeatable number sequence from a single 64-bit state, with the other draws all built
 * on nextBits.
 */
#include "Random.h"

namespace soundgen {

Random::Random(std::uint64_t seed) : state_(seed) {}

std::uint64_t Random::nextBits() {
  // splitmix64: good spread even from small consecutive seeds.
  state_ += 0x9e3779b97f4a7c15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

double Random::uniform() {
  // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and 1.0 is not
  // reached.
  return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

float Random::bipolar() {
  return static_cast<float>(uniform() * 2.0 - 1.0);
}

double Random::range(double low, double high) {
  return low + (high - low) * uniform();
}

}  // namespace soundgen
