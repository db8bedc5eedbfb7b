// Verdict codes and the verdict each one stands for. Deciding a verdict is kept
// apart from reporting it, so that every way of reporting shows the same one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "checking/bounded_text.h"
#include "checking/result_code.h"

namespace checking {

// Indices of the 16-colour text palette.
namespace palette {
inline constexpr std::uint8_t lightGrey = 7;
inline constexpr std::uint8_t lightGreen = 10;
inline constexpr std::uint8_t lightCyan = 11;
inline constexpr std::uint8_t lightRed = 12;
inline constexpr std::uint8_t yellow = 14;
}  // namespace palette

// The system's own line break in the texts it shows: the one inside the
// usage text and the one that ends a console report.
inline constexpr std::string_view systemLineBreak = "\r\n";
inline constexpr std::size_t noLineBreak = BoundedText::capacity;

// Why a verdict was given: the setter's own, or one the library decided on
// its own. The colour and the texts follow from it, and whatever shows a
// verdict reads it here, never from the wording of a message.
enum class VerdictReason : std::uint8_t {
  setter,             // the setter's code and comment: finishCheck, streamError
  trailingData,       // an accepted output followed by more than blanks
  refusedToken,       // a token other than the one expected, held in `token`
  earlyEnd,           // the end of a file where more was expected
  outOfRange,         // a number read whole, outside the range asked for
  overlongToken,      // a token, word or line longer than its room
  missingOutput,      // no output file at all
  readError,          // a file that is there, but cannot be opened or read
  usageError,         // a command line that does not fit the program
  resultNotWritten,   // the verdict could not be left where it is read
  unverdictedEnd,     // the process ended before a verdict: a return, exit, exception, abort
  invalidCode,        // codes 3 and 4, which name no verdict
  readPastEnd,        // a read on from the end of a stream
  readBeforeStartup,  // a read before startup opened the checked files
  invalidInput,       // a test input refused under validation, at `position`
  setterMistake,      // the library misused: a second startup, a code or a tolerance out of range
};

// A score the setter finished with: none, a fraction of the test's worth in
// [0, 1], or a score of the problem's own scale, which only ICPC carries.
enum class ScoreKind : std::uint8_t { none, fraction, absolute };

struct Score {
  ScoreKind kind = ScoreKind::none;
  double value = 0;

  bool full() const { return kind == ScoreKind::fraction && value == 1; }
};

// A place in a text, both counted from 1; 0 where no place is known.
struct TextPosition {
  std::uint64_t line = 0;
  std::uint64_t column = 0;
};

struct Verdict {
  ResultCode code = verdictCheckFailed;
  VerdictReason reason = VerdictReason::setter;
  BoundedText description;
  BoundedText comment;
  // Where the comment holds the system's own CR LF (the usage text has one),
  // or noLineBreak. Every other CR or LF in a comment came from outside, in a
  // name or a quoted token, and is shown, never obeyed.
  std::size_t lineBreakAt = noLineBreak;
  // The refused token as read (CP866), for VerdictReason::refusedToken.
  BoundedText token;
  // Where the input went wrong, for VerdictReason::invalidInput.
  TextPosition position;
  // The setter's score; a fraction's code is its partial credit (see
  // scoreVerdict).
  Score score;

  bool checkFailed() const { return code == verdictCheckFailed; }
  bool accepted() const { return code == verdictOk; }
  bool partial() const { return code < 0 || code >= verdictPartial; }
  // The palette colour the verdict is shown in.
  std::uint8_t colour() const;
};

// The verdict of a code and the caller's comment. Codes 3 and 4 name no
// verdict, so they are a failure of the check; every code past 5 is partial
// credit. An accepted code is taken as it stands: whether the output really
// ended is decided by finishCheck.
[[nodiscard]] Verdict verdictFor(ResultCode code, TextArgument comment);

// A failure of the check itself, with the message as its comment; a
// protocol's own failure is the setter's, unless it names a reason.
[[nodiscard]] Verdict checkFailure(TextArgument message,
                                   VerdictReason reason = VerdictReason::setter);

// The failure of a check whose verdict could not be left where the judging
// system reads it: a result file, a feedback file, a score on standard
// output. `place` names it as shown, in CP866.
[[nodiscard]] Verdict resultNotWrittenVerdict(std::string_view place);

// An accepted answer followed by more than blanks.
[[nodiscard]] Verdict trailingDataVerdict();

// The verdict of a score already known to be valid. A fraction is partial
// credit numbered round(score × 100), so that a protocol that speaks no score
// still has a code for it; an absolute score is the full partial credit.
[[nodiscard]] Verdict scoreVerdict(Score score, TextArgument comment);

// The verdict itself, or a failure of the check when it carries an absolute
// score, for the protocols that have no place for one.
[[nodiscard]] Verdict withoutAbsoluteScore(const Verdict& verdict);

// A score as the judging systems read it: the shortest decimal that reads
// back to the same double, in the C locale's form ("0.25", "1e-05"); a whole
// fraction is "1.0" or "0.0", as an unscored verdict's score is written.
class ScoreText {
 public:
  explicit ScoreText(double score);
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  // Room for the longest such form, "-2.2250738585072014e-308".
  static constexpr std::size_t capacity = 32;
  std::array<char, capacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace checking
