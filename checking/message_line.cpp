#include "checking/message_line.h"

#include "text/terminal_text.h"

namespace checking {
namespace detail::message_line {

constexpr char blank = ' ';

}  // namespace detail::message_line

MessageLine::MessageLine(const Verdict& verdict) {
  appendShown(verdict.description.view());
  std::string_view comment = verdict.comment.view();
  if (comment.empty()) return;
  bytes_[size_++] = detail::message_line::blank;
  if (verdict.lineBreakAt < comment.size()) {
    appendShown(comment.substr(0, verdict.lineBreakAt));
    bytes_[size_++] = detail::message_line::blank;
    comment.remove_prefix(std::min(comment.size(), verdict.lineBreakAt + systemLineBreak.size()));
  }
  appendShown(comment);
}

MessageLine::MessageLine(const BoundedText& text) { appendShown(text.view()); }

void MessageLine::appendShown(std::string_view cp866Text) {
  size_ += detail::text::renderForTerminal(cp866Text, detail::text::TerminalCharset::utf8,
                                           bytes_.data() + size_);
}

}  // namespace checking
