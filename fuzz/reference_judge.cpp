#include "fuzz/reference_judge.h"

#include <array>

#include "checking/cp866.h"

namespace reference {
namespace {

using checking::cp866;

constexpr std::size_t textLimit = 255;
constexpr char endOfText = '\x1a';
constexpr int tableRows = 500;

bool isBlank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string text(std::string_view cp866Text) { return std::string(cp866Text); }

// A verdict met while judging, carried out of the reading at once.
struct Ended {
  Verdict verdict;
};

[[noreturn]] void end(int code, const std::string& comment) {
  throw Ended{{code, false, comment.substr(0, textLimit)}};
}

// One file of the check: its tokens, read one after another; the role
// decides who is blamed for a problem in it.
class TokenFile {
 public:
  TokenFile(std::string_view name, const std::optional<std::string>& content, bool contestants)
      : name_(name), tokens_(tokens(content.value_or(""))), contestants_(contestants) {}

  std::int16_t readInt16() {
    if (next_ == tokens_.size())
      fail(text(cp866("Неожиданный конец файла, ожидалось целое число")));
    const std::string& token = tokens_[next_++];
    if (const std::optional<std::string> problem = problemOf(token, Reading::int16)) fail(*problem);
    return static_cast<std::int16_t>(*integer(token));
  }
  bool atEnd() const { return next_ == tokens_.size(); }
  [[noreturn]] void fail(const std::string& message) const {
    if (contestants_) end(2, message);
    end(5, blamingFile(message, name_));
  }

 private:
  std::string_view name_;
  std::vector<std::string> tokens_;
  bool contestants_;
  std::size_t next_ = 0;
};

struct Crater {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t r = 0;
};

// The first crater lies in the other one, with 0.001 to spare: with d the
// distance of the centres, d + r[first] <= r[other] + 0.001, which is
// 1000 d <= 1000 (r[other] - r[first]) + 1 = D, so D >= 0 and 10^6 d^2 <= D^2.
bool contains(const Crater& other, const Crater& first) {
  const std::int64_t dx = other.x - first.x;
  const std::int64_t dy = other.y - first.y;
  const std::int64_t reach = 1000 * (other.r - first.r) + 1;
  return reach >= 0 && 1000000 * (dx * dx + dy * dy) <= reach * reach;
}

const Crater& listed(const std::array<Crater, tableRows + 1>& table, std::int16_t number) {
  if (number < 1 || number > tableRows) {
    end(1, text(cp866("Неверный номер кратера ")) + std::to_string(number));
  }
  return table[static_cast<std::size_t>(number)];
}

Verdict judgeOpened(TokenFile& input, TokenFile& output, TokenFile& answer) {
  std::array<Crater, tableRows + 1> table{};
  const int count = input.readInt16();
  for (int row = 1; row <= count; ++row) {
    const std::int16_t x = input.readInt16();
    if (row > tableRows) input.fail(text(cp866("Во входном файле больше 500 кратеров")));
    const std::int16_t y = input.readInt16();
    const std::int16_t r = input.readInt16();
    table[static_cast<std::size_t>(row)] = {x, y, r};
  }
  const int jury = answer.readInt16();
  const int contestant = output.readInt16();
  if (jury != contestant) end(1, text(cp866("Неверное число кратеров")));
  const std::int16_t first = output.readInt16();
  for (int k = 2; k <= contestant; ++k) {
    const std::int16_t number = output.readInt16();
    const Crater& reference = listed(table, first);
    if (!contains(listed(table, number), reference)) {
      end(1, text(cp866("Кратеры не вложенные!")));
    }
  }
  if (!output.atEnd()) return {2, true, text(cp866("Лишняя информация в выходном файле"))};
  return {0, false, ""};
}

}  // namespace

std::vector<std::string> tokens(std::string_view content) {
  content = content.substr(0, content.find(endOfText));
  std::vector<std::string> found;
  std::string token;
  for (const char c : content) {
    if (!isBlank(c)) {
      token += c;
    } else if (!token.empty()) {
      found.push_back(token);
      token.clear();
    }
  }
  if (!token.empty()) found.push_back(token);
  return found;
}

std::optional<std::int32_t> integer(std::string_view token) {
  bool negative = false;
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
  const bool hex = i < token.size() && token[i] == '$';
  if (hex) ++i;
  if (i == token.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < token.size(); ++i) {
    const int digit =
        hex ? hexDigit(token[i]) : (token[i] >= '0' && token[i] <= '9' ? token[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + digit;
    if (value > (hex ? std::int64_t{0xFFFFFFFF} : std::int64_t{2147483648})) return std::nullopt;
  }
  if (hex) {
    const auto pattern = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
  }
  if (negative) value = -value;
  if (value > 2147483647) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string quoted(std::string_view token) {
  std::string marked;
  for (const char c : token) marked += c == '\0' ? std::string("\\0") : std::string(1, c);
  return marked;
}

std::optional<std::string> problemOf(const std::string& token, Reading reading) {
  if (token.size() > textLimit) return text(cp866("Слишком длинная строка во входном файле"));
  if (reading == Reading::token) return std::nullopt;
  const std::optional<std::int32_t> value = integer(token);
  if (!value) {
    const std::string message = text(cp866("Вместо")) + " \"" + quoted(token) + "\" " +
                                text(cp866("ожидалось целое число"));
    return message.substr(0, textLimit);
  }
  if (reading == Reading::int16 && (*value < -32768 || *value > 32767)) {
    return text(cp866("Слишком большое число (ожидалось Integer)"));
  }
  return std::nullopt;
}

std::string blamingFile(const std::string& message, std::string_view name) {
  return (message + " (" + std::string(name) + ")").substr(0, textLimit);
}

std::string readerEnding(bool contestants, const std::string& message, std::string_view name) {
  const std::string comment = contestants ? message : blamingFile(message, name);
  const std::string head = contestants ? "<12>" + text(cp866("PE Неверный формат вывода"))
                                       : "<12>" + text(cp866("ОШИБКА")) + "<tone>";
  return head + "<7>" + (" " + comment + " \r\n").substr(0, textLimit);
}

Verdict judge(const Files& files) {
  if (!files.output) return {2, false, text(cp866("Отсутствует файл out.txt"))};
  TokenFile input("in.txt", files.input, false);
  TokenFile output("out.txt", files.output, true);
  TokenFile answer("ans.txt", files.answer, false);
  try {
    return judgeOpened(input, output, answer);
  } catch (const Ended& ended) {
    return ended.verdict;
  }
}

}  // namespace reference
