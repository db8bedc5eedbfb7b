// The table of first outputs held by a program built from the generator's
// random numbers and writer alone, for a build the unit tests cannot reach:
// another standard library (libc++), a GNU mode with contraction of
// floating point (-std=gnu++20 -ffp-contract=fast), another processor.
// Prints each row that differs and exits 1 if any does.
#include <cstdio>
#include <cstdlib>

#include "checking/finish_check.h"
#include "checking/phrase.h"
#include "random_table.h"

// What the library's start-up would give these parts: English texts, and a
// failed requirement that ends the program.
bool checking::detail::englishTexts() { return true; }

void checking::require(bool condition, TextArgument text) {
  if (condition) return;
  std::fprintf(stderr, "requirement failed: %.*s\n", static_cast<int>(text.view().size()),
               text.view().data());
  std::exit(EXIT_FAILURE);
}

int main() {
  int differing = 0;
  for (const generator_table::Row& row : generator_table::rows) {
    const std::string drawn = generator_table::drawRow(row);
    if (drawn == row.expected) continue;
    ++differing;
    std::printf("row %d of %zu arguments: drawn \"%s\", the table's \"%.*s\"\n",
                static_cast<int>(&row - generator_table::rows.data()), row.argumentCount,
                drawn.c_str(), static_cast<int>(row.expected.size()), row.expected.data());
  }
  std::printf("%d of %zu rows differ\n", differing, generator_table::rows.size());
  return differing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
