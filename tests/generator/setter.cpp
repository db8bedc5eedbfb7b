// A setter's generator of the tests' own, linked once per protocol, its
// first argument the way it writes or ends: each through the test writer and
// std::cout interleaved, printf after a flush, std::cerr and stderr as a
// setter's debugging, the expected output, or a way out without finish().
#include <checking/checking.h>
#include <checking/generator.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
  checking::generator::startup(argc, argv);
  checking::TestWriter& test = checking::generator::test;
  const std::string_view way = checking::parameter(1);
  std::cerr << "cerr debugging\n";
  std::fprintf(stderr, "stderr debugging\n");
  if (way == "return") return 0;
  if (way == "require") checking::require(false, "the setter's requirement");
  if (way == "empty-range") static_cast<void>(checking::generator::rng.integer(2, 1));
  if (way == "many") {
    const std::int64_t count = std::strtoll(checking::parameter(2), nullptr, 10);
    for (std::int64_t i = 0; i < count; ++i) test.writeInt(checking::generator::rng.integer(1, 9));
    test.writeLineEnd();
  }
  if (way == "mixed") {
    test.writeInt(1);
    std::cout << " two";
    test.writeInt(3);
    std::cout << std::endl;
    test.writeReal(0.125, 2);
    test.writeLineEnd();
    test.flush();
    std::printf("printf\n");
  }
  if (way == "expected") {
    test.writeToken("input");
    test.writeLineEnd();
    checking::generator::expected.writeToken("expected");
    checking::generator::expected.writeLineEnd();
  }
  checking::generator::finish();
}
