// The one rule by which every platform layer tells whether a file being
// written may be a checked file: a checked file is never risked on a guess.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/files.h"

namespace {

using checking::detail::platform::FileIdentity;
using Kind = checking::detail::platform::FileIdentity::Kind;

constexpr FileIdentity written{Kind::known, 7, 1234};

struct IdentityCase {
  const char* what;
  FileIdentity guarded;
  bool maybeSame;
};

void PrintTo(const IdentityCase& c, std::ostream* out) { *out << c.what; }

class GuardedIdentity : public testing::TestWithParam<IdentityCase> {};

TEST_P(GuardedIdentity, MayBeTheWrittenFile) {
  EXPECT_EQ(checking::detail::platform::maybeSameFile(GetParam().guarded, written),
            GetParam().maybeSame)
      << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GuardedIdentity,
    testing::Values(IdentityCase{"the same file", {Kind::known, 7, 1234}, true},
                    IdentityCase{"another file on the volume", {Kind::known, 7, 1235}, false},
                    IdentityCase{"its number on another volume", {Kind::known, 8, 1234}, false},
                    IdentityCase{"its number, no volume", {Kind::indexOnly, 0, 1234}, true},
                    IdentityCase{"another number, no volume", {Kind::indexOnly, 0, 1235}, false},
                    IdentityCase{
                        "a file the system would not identify", {Kind::unknown, 0, 0}, true},
                    IdentityCase{"nothing a name leads to", {Kind::none, 7, 1234}, false}));

}  // namespace
