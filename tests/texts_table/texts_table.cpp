// README's table of the library's texts held to the library's sources:
//
//   texts_table <README.md> <source>...
//
// Every phrase("Русский", "English") of the sources must be a row of the
// table whose two texts are those, and every library row of the table (one
// whose English cell is a code span) a phrase; a source that shows a message
// as a bare cp866("...") literal, which has no English, fails too. A cell's
// placeholders (<name>, <n>) and the blanks around a text are not compared,
// since a phrase that a name or a number follows ends where they begin.
// Prints each difference and exits 1 when there is one.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Texts = std::pair<std::string, std::string>;  // Russian, English

constexpr std::string_view tableHeading = "## Verdict words and messages in English";
constexpr std::string_view blanks = " \t\r\n";

std::string fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << path << ": cannot be read\n";
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool identifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// C++ source read past its comments and literals, for the calls it makes.
class SourceScanner {
 public:
  explicit SourceScanner(std::string text) : text_(std::move(text)) {}

  bool atEnd() const { return at_ >= text_.size(); }
  std::size_t line() const {
    return 1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + at_, '\n'));
  }

  // The next identifier outside comments and literals, "" at the end.
  std::string nextIdentifier() {
    while (!atEnd()) {
      if (startsWith("//")) {
        skipPast("\n");
      } else if (startsWith("/*")) {
        skipPast("*/");
      } else if (text_[at_] == '"') {
        static_cast<void>(literal());
      } else if (text_[at_] == '\'' && (at_ == 0 || !identifierChar(text_[at_ - 1]))) {
        ++at_;
        skipPast("'");
      } else if (identifierChar(text_[at_])) {
        const std::size_t start = at_;
        while (!atEnd() && identifierChar(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
      } else {
        ++at_;
      }
    }
    return "";
  }

  // Takes `c` after blanks, if it is there.
  bool take(char c) {
    skipBlanks();
    if (atEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Adjacent string literals after blanks, joined, unescaped; none when no
  // literal follows.
  std::optional<std::string> literals() {
    skipBlanks();
    if (atEnd() || text_[at_] != '"') return std::nullopt;
    std::string joined;
    do {
      joined += literal();
      skipBlanks();
    } while (!atEnd() && text_[at_] == '"');
    return joined;
  }

 private:
  bool startsWith(std::string_view prefix) const {
    return std::string_view(text_).substr(at_).starts_with(prefix);
  }
  void skipPast(std::string_view end) {
    const std::size_t found = text_.find(end, at_);
    at_ = found == std::string::npos ? text_.size() : found + end.size();
  }
  void skipBlanks() {
    while (!atEnd() && blanks.find(text_[at_]) != std::string_view::npos) ++at_;
  }
  // The literal at the cursor, its quote and backslash escapes undone.
  std::string literal() {
    std::string value;
    ++at_;
    while (!atEnd() && text_[at_] != '"') {
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      value += text_[at_++];
    }
    ++at_;
    return value;
  }

  std::string text_;
  std::size_t at_ = 0;
};

// The phrases of one source into `phrases`; its bare cp866 literals reported.
bool readSource(const std::string& path, std::set<Texts>& phrases) {
  SourceScanner scanner(fileText(path));
  bool clean = true;
  for (std::string name = scanner.nextIdentifier(); !name.empty();
       name = scanner.nextIdentifier()) {
    if (name != "phrase" && name != "cp866") continue;
    if (!scanner.take('(')) continue;
    const std::optional<std::string> russian = scanner.literals();
    if (!russian) continue;
    if (name == "cp866") {
      std::cout << path << ":" << scanner.line() << ": cp866(\"" << *russian
                << "\") has no English: write it as phrase(\"...\", \"...\")\n";
      clean = false;
      continue;
    }
    std::optional<std::string> english;
    if (scanner.take(',')) english = scanner.literals();
    if (!english || !scanner.take(')')) {
      std::cout << path << ":" << scanner.line() << ": a phrase not of two literals\n";
      clean = false;
      continue;
    }
    phrases.insert({trimmed(*russian), trimmed(*english)});
  }
  return clean;
}

// The text of a cell that is one code span, its placeholders dropped; none
// for any other cell.
std::optional<std::string> codeSpan(std::string_view cell) {
  const std::string text = trimmed(cell);
  if (text.size() < 2 || text.front() != '`' || text.back() != '`') return std::nullopt;
  const std::string_view inside = std::string_view(text).substr(1, text.size() - 2);
  if (inside.find('`') != std::string_view::npos) return std::nullopt;
  std::string kept;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const std::size_t close = inside.find('>', i);
    bool placeholder = inside[i] == '<' && close != std::string_view::npos && close > i + 1;
    for (std::size_t j = i + 1; placeholder && j < close; ++j) {
      placeholder = (inside[j] >= 'a' && inside[j] <= 'z') || inside[j] == '_';
    }
    if (placeholder) {
      i = close;
    } else {
      kept += inside[i];
    }
  }
  return trimmed(kept);
}

std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> found;
  std::stringstream parts(row.substr(1));
  for (std::string cell; std::getline(parts, cell, '|');) found.push_back(cell);
  return found;
}

// The library rows of README's table, the Russian cell of each being one or
// more code spans separated by commas.
std::set<Texts> tableRows(const std::string& path) {
  std::stringstream readme(fileText(path));
  std::set<Texts> rows;
  bool inSection = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("## ")) inSection = line == tableHeading;
    if (!inSection || !line.starts_with("|")) continue;
    const std::vector<std::string> row = cells(line);
    if (row.size() < 2) continue;
    const std::optional<std::string> russian = codeSpan(row[0]);
    const std::optional<std::string> english = codeSpan(row[1]);
    if (russian && english) rows.insert({*russian, *english});
  }
  if (rows.empty()) std::cout << path << ": no table of texts under \"" << tableHeading << "\"\n";
  return rows;
}

bool reportMissing(const std::set<Texts>& from, const std::set<Texts>& in, std::string_view what) {
  bool none = true;
  for (const Texts& texts : from) {
    if (in.contains(texts)) continue;
    std::cout << what << ": `" << texts.first << "` | `" << texts.second << "`\n";
    none = false;
  }
  return none;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: texts_table <README.md> <source>...\n";
    return 2;
  }
  std::set<Texts> phrases;
  bool clean = true;
  for (int i = 2; i < argc; ++i) clean = readSource(argv[i], phrases) && clean;
  const std::set<Texts> rows = tableRows(argv[1]);
  clean =
      reportMissing(phrases, rows, "a phrase of the library without its row in README") && clean;
  clean = reportMissing(rows, phrases, "a row of README that is no phrase of the library") && clean;
  return clean && !rows.empty() ? 0 : 1;
}
