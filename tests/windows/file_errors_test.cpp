#include "platform/windows/file_errors.h"

#include <gtest/gtest.h>

#include "checking/detail/win32.h"

namespace {

using checking::detail::platform::OpenFailure;
using checking::detail::platform::windows_files::openFailureOf;
using checking::detail::platform::windows_files::readMetEnd;

struct OpenErrorCase {
  DWORD error;
  bool directory;
  OpenFailure failure;
};

class OpenError : public testing::TestWithParam<OpenErrorCase> {};

TEST_P(OpenError, OnlyANameThatLeadsToNoFileOrADirectoryIsMissing) {
  EXPECT_EQ(openFailureOf(GetParam().error, GetParam().directory), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, OpenError,
    testing::Values(OpenErrorCase{ERROR_FILE_NOT_FOUND, false, OpenFailure::missing},
                    OpenErrorCase{ERROR_PATH_NOT_FOUND, false, OpenFailure::missing},
                    OpenErrorCase{ERROR_ACCESS_DENIED, true, OpenFailure::missing},
                    OpenErrorCase{ERROR_ACCESS_DENIED, false, OpenFailure::refused},
                    OpenErrorCase{ERROR_SHARING_VIOLATION, false, OpenFailure::refused},
                    OpenErrorCase{ERROR_INVALID_NAME, false, OpenFailure::refused},
                    OpenErrorCase{ERROR_TOO_MANY_OPEN_FILES, false, OpenFailure::refused}));

TEST(ReadError, OnlyABrokenPipeIsTheEndOfTheData) {
  EXPECT_TRUE(readMetEnd(ERROR_BROKEN_PIPE));
  EXPECT_FALSE(readMetEnd(ERROR_READ_FAULT));
  EXPECT_FALSE(readMetEnd(ERROR_LOCK_VIOLATION));
}

}  // namespace
