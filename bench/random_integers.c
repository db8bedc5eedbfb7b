// The reference of bench/run's generator row: the same integers as
// random_integers.cpp, from the same algorithm (checking-random-1: FNV-1a 64
// of the arguments, SplitMix64, xoshiro256**, Lemire's method in 32 bits),
// written with printf as a plain C generator writes them.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static uint64_t state[4];

static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

static uint64_t next(void) {
  const uint64_t result = rotl(state[1] * 5, 7) * 9;
  const uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = rotl(state[3], 45);
  return result;
}

static uint64_t splitmix(uint64_t* x) {
  uint64_t z = (*x += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

static uint64_t fnv(uint64_t hash, unsigned char byte) { return (hash ^ byte) * 0x100000001b3u; }

// Uniform in [low, high], high - low below 2^32 - 1.
static int32_t between(int32_t low, int32_t high) {
  const uint32_t count = (uint32_t)high - (uint32_t)low + 1;
  uint64_t product = (next() >> 32) * count;
  if ((uint32_t)product < count) {
    const uint32_t threshold = -count % count;
    while ((uint32_t)product < threshold) product = (next() >> 32) * count;
  }
  return (int32_t)((uint32_t)low + (uint32_t)(product >> 32));
}

int main(int argc, char** argv) {
  uint64_t seed = 0xcbf29ce484222325u;
  for (int i = 1; i < argc; ++i) {
    const uint64_t length = strlen(argv[i]);
    for (int b = 0; b < 8; ++b) seed = fnv(seed, (unsigned char)(length >> (8 * b)));
    for (const char* c = argv[i]; *c != '\0'; ++c) seed = fnv(seed, (unsigned char)*c);
  }
  for (int i = 0; i < 4; ++i) state[i] = splitmix(&seed);
  const long long count = argc > 1 ? strtoll(argv[1], NULL, 10) : 0;
  for (long long i = 0; i < count; ++i) printf("%d\n", between(1, 1000000000));
  return 0;
}
