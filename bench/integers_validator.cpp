// A validator of a file of integers, one per line, each in [-10^18, 10^18]:
// bench/run times the validator kind's exact reading against the lenient
// reading of a checker (integers_checker.cpp) over the same file.
#include <checking/checking.h>
#include <checking/validator.h>

#include <cstdint>

namespace bench {

constexpr std::int64_t bound = 1'000'000'000'000'000'000;

}  // namespace bench

int main(int argc, char** argv) {
  checking::validator::start(argc, argv);
  checking::StrictStream& input = checking::validator::input;
  while (!input.atEnd()) {
    static_cast<void>(checking::readInt64(input, -bench::bound, bench::bound));
    checking::readLineEnd(input);
  }
  checking::validator::finishValid();
}
