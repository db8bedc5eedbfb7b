#include <array>
#include <charconv>
#include <cstdint>

#include "checking/finish_check.h"
#include "checking/kind.h"
#include "checking/protocol.h"
#include "checking/tally.h"

namespace checking {
namespace detail::tally {

constexpr std::size_t listBufferSize = 4096;
std::array<std::uint8_t, listBufferSize> listBuffer{};

}  // namespace detail::tally

CheckStream tally::listStream{detail::tally::listBuffer};

void tally::start(int argc, char** argv) {
  kind::beginProgram(argc, argv);
  // The protocol places the list file where a checker's input would be.
  const CheckedFiles files = protocol::readCommandLine();
  listStream.open(files.input, roleAnswer);
  const std::array<const char*, 1> programFiles{files.input};
  kind::claimStandardChannels(programFiles);
}

void tally::finishCounted(std::int64_t count) {
  // An int64_t's longest decimal form, with its sign.
  std::array<char, 20> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), count);
  finishCheck(counted, std::string_view(digits.data(), written.ptr - digits.data()));
}

}  // namespace checking
