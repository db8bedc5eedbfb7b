#include "checking/check_files.h"
#include "checking/claimed_channels.h"
#include "checking/command_line.h"
#include "checking/kind.h"
#include "checking/named_parameters.h"
#include "checking/protocol.h"
#include "checking/stream_blame.h"
#include "checking/validator.h"
#include "checking/verdict_cause.h"
#include "checking/written_file.h"

namespace checking {
namespace detail::validator_start {

constexpr std::string_view subtaskName = "subtask";

std::string_view subtask;

}  // namespace detail::validator_start

StrictStream validator::input;

void validator::start(int argc, char** argv) {
  kind::beginProgram(argc, argv);
  detail::judgeInvalidInputAs(invalid);
  // Which parameters follow the validator's own is its protocol's layout.
  acceptFlags();
  // The protocol places the test's input where a checker's input would be,
  // "" for standard input, and a subtask its command line names where the
  // answer would be.
  const CheckedFiles files = protocol::readCommandLine();
  requireNamedParameters();
  detail::nameCheckedFiles({.input = files.input});
  if (files.input[0] == '\0') {
    input.openStandardInput(roleValidatedInput);
  } else {
    input.open(files.input, roleValidatedInput);
  }
  detail::validator_start::subtask =
      files.answer[0] != '\0'
          ? std::string_view(files.answer)
          : namedParameter(detail::validator_start::subtaskName).value_or(std::string_view());
  // As a checker's start-up does: never one of the checked files.
  if (files.verdictFile[0] != '\0') emptyStaleFile(files.verdictFile);
  detail::claimStandardChannels(detail::guardedCheckedFiles());
}

std::string_view validator::subtask() { return detail::validator_start::subtask; }

void validator::finishValid() {
  readFileEnd(input);
  finishWithVerdict(verdictFor(valid, ""));
}

void validator::finishInvalid(TextArgument message) {
  detail::refuseValidatedInput(message.view(), input.itemStart());
}

}  // namespace checking
