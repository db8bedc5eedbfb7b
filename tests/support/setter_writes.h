// What a setter's own debugging text looks like to the channel tests: with
// the environment variable SETTER_WRITES set, a line through each of
// std::cout, printf, std::cerr and stderr, so that a test sees where each
// went. Quoted by the setter programs' one source, so that their one-file
// forms paste it in.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace testing_support {

// Flushed at once: a program of the library ends by _exit, which leaves
// buffers unwritten.
inline void writeEverywhere(const char* when) {
  if (std::getenv("SETTER_WRITES") == nullptr) return;
  std::cout << "cout " << when << std::endl;
  std::printf("printf %s\n", when);
  std::fflush(stdout);
  std::cerr << "cerr " << when << '\n';
  std::fprintf(stderr, "stderr %s\n", when);
}

}  // namespace testing_support
