// check-picture against the platform stand-in: the picture goes out in one
// write, so that a picture that cannot be created, written or closed fails
// the check and leaves no part of a picture; the longest picture there can
// be still fits the buffer it is composed in, and a document that outgrows
// its buffer is none; and one process that checks twice draws the second
// check alone.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "checking/check_files.h"
#include "craters/crater_check.h"
#include "craters/crater_table.h"
#include "craters/nesting_record.h"
#include "craters/picture/picture_protocol.h"
#include "craters/picture/svg_writer.h"
#include "tests/support/standin_run.h"

namespace {

using standin::Fault;

constexpr char pictureName[] = "picture.svg";
const std::string cannotWrite = "ОШИБКА Невозможно создать файл с рисунком picture.svg\n";

// Five hundred nested craters, all listed: a large picture.
std::string nestedCraters() {
  std::string input = "500\n";
  for (int i = 1; i <= 500; ++i) input += "0 0 " + std::to_string(i) + "\n";
  return input;
}

std::string allListed() {
  std::string list = "500";
  for (int i = 1; i <= 500; ++i) list += " " + std::to_string(i);
  return list;
}

// The picture's protocol is not the library's own: its tests reset the
// stand-in and the checked files only.
class PictureFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::reset();
    checking::detail::closeCheckedFiles();
    craters::craterTable = {};
    craters::craterCount = 0;
    craters::nestingRecord = {};
  }
  static testing_support::CheckEnd draw(const std::string& input, const std::string& output,
                                        const std::string& answer) {
    standin::addFile("in.txt", input);
    standin::addFile("out.txt", output);
    standin::addFile("ans.txt", answer);
    standin::CommandLine commandLine(
        {"check-picture", "in.txt", "out.txt", "ans.txt", pictureName});
    return testing_support::runUntilEnd(
        [&] { craters::runCraterCheck(commandLine.argc(), commandLine.argv()); });
  }
  static std::string picture() {
    const auto& written = standin::writtenFiles();
    const auto found = written.find(pictureName);
    return found == written.end() ? "<none>" : found->second;
  }
};

struct FaultCase {
  const char* what;
  Fault fault;
  std::size_t offset;
};

class PictureWriteFault : public PictureFaults, public testing::WithParamInterface<FaultCase> {};

TEST_P(PictureWriteFault, FailsTheCheckOnStandardErrorAlone) {
  const FaultCase& given = GetParam();
  standin::planFault({given.fault, pictureName, given.offset});
  const auto end = draw(nestedCraters(), allListed(), "500");
  EXPECT_EQ(end.status, 5) << given.what;
  EXPECT_EQ(standin::standardError(), cannotWrite) << given.what;
  EXPECT_EQ(standin::standardOutput(), "") << given.what;
  EXPECT_EQ(end.console, "") << "no console report, no tone: " << given.what;
  EXPECT_EQ(picture(), given.fault == Fault::resultCreate ? "<none>" : "")
      << "no part of a picture is left: " << given.what;
}

INSTANTIATE_TEST_SUITE_P(Faults, PictureWriteFault,
                         testing::Values(FaultCase{"not created", Fault::resultCreate, 0},
                                         FaultCase{"the write fails", Fault::resultWrite, 0},
                                         FaultCase{"written, but the close fails",
                                                   Fault::resultClose, 0}));

TEST_F(PictureFaults, WholePictureWithoutAFault) {
  const auto end = draw(nestedCraters(), allListed(), "500");
  EXPECT_EQ(end.status, 0);
  EXPECT_EQ(standin::standardError(), "");
  EXPECT_EQ(end.console, "");
  const std::string drawn = picture();
  EXPECT_EQ(drawn.substr(0, 5), "<?xml");
  EXPECT_EQ(drawn.substr(drawn.size() - 7), "</svg>\n");
  EXPECT_NE(drawn.find("<circle id=\"crater-500\" cx=\"0\" cy=\"0\" r=\"500\">"),
            std::string::npos);
}

// Every crater on one point far off, so that each is crossed and each number
// goes to the list under the plot but the few beside it; a token of quotes,
// each written as a reference, quoted in the title, the verdict and the mark
// of how far the list was read: the most the picture can hold.
TEST_F(PictureFaults, LongestPictureFitsItsBuffer) {
  std::string input = "500\n";
  for (int i = 1; i <= 500; ++i) input += "-32768 -32768 0\n";
  const std::string listed = allListed();
  const std::string lastReplaced =
      listed.substr(0, listed.rfind(' ')) + " " + std::string(240, '"');
  const auto end = draw(input, lastReplaced, "500");
  EXPECT_EQ(end.status, 2) << standin::standardError();
  const std::string drawn = picture();
  ASSERT_GT(drawn.size(), 7u);
  EXPECT_EQ(drawn.substr(drawn.size() - 7), "</svg>\n");
  EXPECT_NE(drawn.find("<tspan id=\"token\">&quot;&quot;&quot;"), std::string::npos);
  EXPECT_NE(drawn.find("<g id=\"aside-numbers\""), std::string::npos);
  EXPECT_NE(drawn.find("<circle id=\"crater-499\""), std::string::npos);
}

// The writer's buffer is all there is: a document that does not fit is no
// document, however much of it did, so that no part is written as if whole.
TEST(SvgWriterBuffer, FillsToTheLastByteAndGivesNothingOnceAnythingDidNotFit) {
  std::array<char, 8> buffer{};
  craters::SvgWriter svg(buffer);
  svg.markup("1234").integer(5678);
  EXPECT_EQ(svg.content(), "12345678");
  svg.markup("9");
  EXPECT_EQ(svg.content(), "");
  svg.markup("");
  EXPECT_EQ(svg.content(), "") << "an overflow is for good";
}

TEST(SvgWriterBuffer, AnEscapedTextCountsAtItsEscapedLength) {
  std::array<char, 10> buffer{};
  craters::SvgWriter fits(buffer);
  fits.text("a\"b");
  EXPECT_EQ(fits.content(), "a&quot;b");
  craters::SvgWriter overflows(buffer);
  overflows.text("a\"\"b");
  EXPECT_EQ(overflows.content(), "");
}

// The record of the nesting test starts afresh with every check.
TEST_F(PictureFaults, SecondCheckInOneProcessShowsNothingOfTheFirst) {
  EXPECT_EQ(draw("3\n0 0 1\n0 0 2\n0 0 3\n", "3 1 2 3", "3").status, 0);
  EXPECT_NE(picture().find("вмещают первый: 2"), std::string::npos);
  standin::reset();
  craters::craterTable = {};
  craters::craterCount = 0;
  EXPECT_EQ(draw("3\n0 0 1\n0 0 2\n0 0 3\n", "1 3", "1").status, 0);
  EXPECT_NE(picture().find("первый в списке: 3 · вмещают первый: 0"), std::string::npos);
  EXPECT_NE(picture().find("<g id=\"passed\" fill=\"none\" stroke=\"#1a9850\" stroke-width=\""),
            std::string::npos);
}

}  // namespace
