#if !defined(_WIN32)

#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/linux/descriptors.h"
#include "text/terminal_text.h"

namespace checking::detail::platform {
namespace linux_console {

using detail::text::terminalBytesPerChar;
using detail::text::TerminalCharset;
using detail::text::terminalCharsetOf;

constexpr char bell = '\a';

struct Destination {
  int descriptor = linux_io::standardError;
  bool terminal = false;
  bool colour = false;
  TerminalCharset charset = TerminalCharset::utf8;
};

bool variableIsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool termIsDumb() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::string_view(term) == "dumb";
}

// The judge's screen is the controlling terminal; without one the report goes
// to standard error, never to standard output, which a judge may capture as
// part of the contestant's run. A /dev/tty that is no terminal (a file or
// /dev/null in its place, as some containers have) counts as none.
int openScreen() {
  const int tty = linux_io::retryingInterrupted(
      [] { return ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC); });
  if (tty < 0) return linux_io::standardError;
  if (::isatty(tty) == 1) return tty;
  // Opened for writing but not written to: closing it can lose nothing.
  ::close(tty);
  return linux_io::standardError;
}

Destination openDestination() {
  Destination destination;
  destination.descriptor = openScreen();
  destination.terminal = ::isatty(destination.descriptor) == 1;
  destination.colour = destination.terminal && !variableIsSet("NO_COLOR") && !termIsDumb();
  destination.charset =
      terminalCharsetOf(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
  return destination;
}

// Opened on the first report only, so that a check that writes a result file
// never touches the terminal.
const Destination& destination() {
  static const Destination opened = openDestination();
  return opened;
}

// A report goes out in one write (two around the tone of a failure), so
// that nothing can come between its parts: room for the colours, the
// description and the comment line at their bounds.
constexpr std::size_t reportCapacity = 2 * consoleTextCapacity * terminalBytesPerChar + 64;
std::array<char, reportCapacity> pending;
std::size_t pendingSize = 0;

// Nothing is left to tell a console that cannot be written to.
void sendPending() {
  static_cast<void>(linux_io::writeAll(destination().descriptor,
                                       std::string_view(pending.data(), pendingSize),
                                       linux_io::WhenFull::wait));
  pendingSize = 0;
}

void writeToConsole(std::string_view bytes) {
  if (bytes.size() > pending.size() - pendingSize) sendPending();
  if (bytes.size() > pending.size()) {
    static_cast<void>(
        linux_io::writeAll(destination().descriptor, bytes, linux_io::WhenFull::wait));
    return;
  }
  std::copy(bytes.begin(), bytes.end(), pending.begin() + pendingSize);
  pendingSize += bytes.size();
}

// ANSI colour numbers of the palette's first eight entries; entries 8..15 are
// their bright forms.
constexpr std::array<char, 8> ansiColourOfPalette = {'0', '4', '2', '6', '1', '5', '3', '7'};
constexpr std::uint8_t brightPaletteStart = 8;

// Light grey, the colour the console's own text has: the terminal's own
// default foreground, so that the report leaves the judge's shell in the
// colour it had. Nothing here sets bold, so there is none to undo.
constexpr std::uint8_t consoleTextColour = 7;
constexpr std::string_view defaultForeground = "\x1b[39m";

}  // namespace linux_console

void setConsoleColour(std::uint8_t paletteIndex) {
  if (!linux_console::destination().colour) return;
  if (paletteIndex == linux_console::consoleTextColour) {
    linux_console::writeToConsole(linux_console::defaultForeground);
    return;
  }
  const bool bright = paletteIndex >= linux_console::brightPaletteStart;
  const char sequence[] = {
      '\x1b', '[', bright ? '9' : '3',
      linux_console::ansiColourOfPalette[paletteIndex % linux_console::brightPaletteStart], 'm'};
  linux_console::writeToConsole(std::string_view(sequence, sizeof sequence));
}

void writeConsole(std::string_view cp866Text) {
  std::array<char, consoleTextCapacity * text::terminalBytesPerChar> rendered;
  cp866Text = cp866Text.substr(0, consoleTextCapacity);
  linux_console::writeToConsole(std::string_view(
      rendered.data(),
      text::renderForTerminal(cp866Text, linux_console::destination().charset, rendered.data())));
}

void writeConsoleLineEnd(std::string_view lineEnd) { linux_console::writeToConsole(lineEnd); }

// Colour 7 is the terminal's own default foreground: with it selected, the
// terminal already shows the colours it showed before.
void endConsoleReport() { linux_console::sendPending(); }

void soundTone(unsigned /*frequencyHz*/, unsigned milliseconds) {
  // A terminal's bell is the tone it can sound; its pitch is the terminal's.
  // What came before it is on the screen when it sounds.
  if (!linux_console::destination().terminal) return;
  linux_console::writeToConsole(std::string_view(&linux_console::bell, 1));
  linux_console::sendPending();
  timespec pause{static_cast<time_t>(milliseconds / 1000),
                 static_cast<long>(milliseconds % 1000) * 1000000L};
  while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

}  // namespace checking::detail::platform

#endif  // !defined(_WIN32)
