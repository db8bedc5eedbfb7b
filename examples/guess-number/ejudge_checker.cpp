// The checker ejudge runs after an interactor on the checking library exited
// 0: such an interactor leaves its output file holding the one line "ok"
// only when it accepted (docs/library.md, "An interactor"), so anything else
// there is no acceptance of the library's and fails the check.
#include <checking/checking.h>

namespace {

constexpr std::string_view acceptedLine = "ok";
constexpr auto notAcceptedMessage =
    checking::cp866("Интерактор не оставил отметку о принятии в выходном файле");

}  // namespace

int main(int argc, char** argv) {
  checking::startup(argc, argv);
  const checking::BoundedText line = checking::readToken(checking::outputStream);
  checking::require(line.view() == acceptedLine, notAcceptedMessage);
  checking::finishCheck(checking::verdictOk);
}
