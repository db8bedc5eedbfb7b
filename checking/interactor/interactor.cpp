#include "checking/interactor.h"

#include <array>
#include <cstdio>

#include "checking/check_files.h"
#include "checking/interactor/exchange.h"
#include "checking/kind.h"
#include "checking/phrase.h"
#include "checking/protocol.h"
#include "checking/stream_blame.h"
#include "checking/written_file.h"
#include "platform/partners.h"
#include "platform/standard_streams.h"

namespace checking {
namespace detail::interactor {

constexpr auto repliesName = phrase("ответы участника", "the contestant's replies");
constexpr auto queriesName = phrase("запросы к участнику", "the queries to the contestant");

ContestantChannels placed;
bool exchangeEnded = false;

// std::cout's buffer: the contestant writer's own, so that the setter's
// std::cout and the library's writes never overtake each other.
class WriterBuffer final : public std::streambuf {
 protected:
  int_type overflow(int_type byte) override {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) {
      const char shown = traits_type::to_char_type(byte);
      checking::interactor::contestantWriter.writeText(std::string_view(&shown, 1));
    }
    return traits_type::not_eof(byte);
  }
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    checking::interactor::contestantWriter.writeText(
        std::string_view(bytes, static_cast<std::size_t>(count)));
    return count;
  }
  int sync() override {
    static_cast<void>(checking::interactor::contestantWriter.flush());
    return 0;
  }
};

WriterBuffer coutBuffer;

// A channel to the contestant that cannot be had is the judge's fault.
platform::FileHandle channelFile(const platform::OpenedFile& opened, std::string_view name) {
  if (opened.failure != platform::OpenFailure::none) failOpen(name);
  return opened.file;
}

// CMS's order: the FIFO toward the contestant first, which waits until the
// contestant opens it for reading, then the one from it.
void openChannels(checking::interactor::ContestantReading reading) {
  const platform::FileHandle toContestant =
      placed.toContestant[0] == '\0'
          ? platform::standardOutputPartner()
          : channelFile(platform::openPartnerForWriting(placed.toContestant), queriesName);
  checking::interactor::contestantWriter.attach(toContestant, queriesName);
  checking::interactor::contestantWriter.flushesFirst(stdout);
  const platform::FileHandle fromContestant = channelFile(
      placed.fromContestant[0] == '\0' ? platform::openStandardInput()
                                       : platform::openForReading(placed.fromContestant),
      repliesName);
  if (reading == checking::interactor::ContestantReading::strict) {
    checking::interactor::strictContestantStream.attach(fromContestant, repliesName, roleOutput);
  } else {
    checking::interactor::contestantStream.attach(fromContestant, repliesName, roleOutput);
  }
  checking::interactor::contestantStream.flushesFirst(checking::interactor::contestantWriter);
  checking::interactor::strictContestantStream.flushesFirst(checking::interactor::contestantWriter);
  std::cout.rdbuf(&coutBuffer);
}

}  // namespace detail::interactor

PartnerStream interactor::contestantStream;
StrictStream interactor::strictContestantStream;
PartnerWriter interactor::contestantWriter;

void detail::interactor::placeContestantChannels(const ContestantChannels& channels) {
  placed = channels;
}

void detail::interactor::endExchange() {
  if (exchangeEnded) return;
  exchangeEnded = true;
  // A contestant that has gone is no failure here: the verdict stands.
  static_cast<void>(checking::interactor::contestantWriter.flush());
}

void interactor::startup(int argc, char** argv, ContestantReading reading) {
  kind::beginProgram(argc, argv);
  const CheckedFiles files = protocol::readCommandLine();
  // The output a protocol names (ejudge's output file) is the interactor's
  // to write, not a checked file.
  detail::nameCheckedFiles({.input = files.input, .answer = files.answer});
  if (detail::interactor::placed.inputOnStandardInput) {
    inputStream.openStandardInput(roleInput);
  } else {
    inputStream.open(files.input, roleInput);
  }
  answerStream.open(files.answer, roleAnswer);
  if (files.verdictFile[0] != '\0') emptyStaleFile(files.verdictFile);
  detail::interactor::openChannels(reading);
  const std::array<const char*, 5> programFiles{files.input, files.answer, files.output,
                                                detail::interactor::placed.fromContestant,
                                                detail::interactor::placed.toContestant};
  kind::claimStandardChannels(programFiles);
}

}  // namespace checking
