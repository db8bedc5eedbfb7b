// The generator's writing speed: `random_integers <count>` writes count
// integers of integer(1, 1000000000), one a line, as a generator of the
// library does (bench/run holds it against random_integers.c).
#include <checking/checking.h>
#include <checking/generator.h>

#include <cstdint>
#include <cstdlib>

int main(int argc, char** argv) {
  checking::generator::startup(argc, argv);
  checking::generator::Random& rng = checking::generator::rng;
  checking::TestWriter& test = checking::generator::test;
  const std::int64_t count = std::strtoll(checking::parameter(1), nullptr, 10);
  for (std::int64_t i = 0; i < count; ++i) {
    test.writeInt(rng.integer(1, 1000000000));
    test.writeLineEnd();
  }
  checking::generator::finish();
}
