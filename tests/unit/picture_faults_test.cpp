// check-picture against the platform stand-in: a picture that cannot be
// created, written in full or closed fails the check at whatever byte the
// fault strikes and leaves no part of a picture, and one process that checks
// twice draws the second check alone.
#include <gtest/gtest.h>

#include <string>

#include "checking/check_files.h"
#include "craters/crater_check.h"
#include "craters/crater_table.h"
#include "craters/nesting_record.h"
#include "tests/support/standin_run.h"

namespace {

using standin::Fault;

constexpr char pictureName[] = "picture.svg";
const std::string cannotWrite = "ОШИБКА Невозможно создать файл с рисунком picture.svg\n";

// Five hundred nested craters, all listed: a picture of many chunks.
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
    checking::closeCheckedFiles();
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

// The writer's chunk is 16 KiB: a fault in the first, on a boundary and in a
// later one.
INSTANTIATE_TEST_SUITE_P(
    Faults, PictureWriteFault,
    testing::Values(FaultCase{"not created", Fault::resultCreate, 0},
                    FaultCase{"no byte written", Fault::resultWrite, 0},
                    FaultCase{"inside the first chunk", Fault::resultWrite, 100},
                    FaultCase{"at the end of the first chunk", Fault::resultWrite, 16 * 1024},
                    FaultCase{"inside the third chunk", Fault::resultWrite, 40000},
                    FaultCase{"written, but the close fails", Fault::resultClose, 0}));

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
