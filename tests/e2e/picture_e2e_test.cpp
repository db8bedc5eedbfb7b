// check-picture run on real files: the SVG it writes is well-formed and
// self-contained whatever the names and tokens hold, draws every crater to
// scale, marks the crater that fails with its overshoot, keeps the first
// crater and every tested crater's number readable at any scale, says how
// far a list that could not be read was read, and matches the committed
// pictures of the examples; a failure of the check leaves no picture. Where it speaks the same
// verdict as check, the shared case table in protocols_e2e_test.cpp shows it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/check_process.h"
#include "tests/e2e/svg_query.h"

namespace {

using e2e::CheckResult;
using e2e::Circle;

const std::string twoCraters = "2\n0 0 5\n1 1 1\n";

std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& given) {
  return given.param.name;
}

// A test name from an example's folder: "wrong-answer" gives WrongAnswer.
std::string exampleName(const testing::TestParamInfo<std::string>& given) {
  std::string name;
  bool wordStart = true;
  for (const char c : given.param) {
    if (c == '-') {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

class PictureProgram : public testing::Test {
 protected:
  void SetUp() override {
    if (!e2e::xmllintFound()) GTEST_SKIP() << "xmllint is missing (apt-get install libxml2-utils)";
  }
  // check-picture on in.txt, out.txt and ans.txt with these contents.
  CheckResult draw(const std::string& input, const std::string& output,
                   const std::string& answer) const {
    folder.write("in.txt", input);
    folder.write("out.txt", output);
    folder.write("ans.txt", answer);
    return drawOn(folder.path("out.txt"), picture());
  }
  CheckResult drawOn(const std::string& output, const std::string& pictureFile) const {
    e2e::CheckRun run;
    run.executable = e2e::programBinary("check-picture");
    run.programName = "check-picture";
    run.parameters = {folder.path("in.txt"), output, folder.path("ans.txt"), pictureFile};
    // With a terminal to report to, where check would report.
    const CheckResult result = e2e::runCheck(run);
    EXPECT_EQ(result.terminal, "") << "no console report, no tone";
    EXPECT_EQ(result.standardOutput, "");
    return result;
  }
  std::string picture() const { return folder.path("picture.svg"); }
  std::vector<std::string> idsIn(const std::string& group) const {
    return e2e::xpathAttributes(picture(), "//svg:g[@id='" + group + "']/svg:circle", "id");
  }

  e2e::TempFolder folder;
};

// Nothing in the picture reaches outside it or runs.
void expectSelfContained(const std::string& picture) {
  EXPECT_TRUE(e2e::isWellFormedXml(picture));
  EXPECT_EQ(e2e::xpathString(picture, "count(//svg:script | //svg:foreignObject)"), "0");
  EXPECT_EQ(e2e::xpathString(picture, "count(//@*[local-name()='href'])"), "0");
  const std::string bytes = fileBytes(picture);
  EXPECT_EQ(bytes.find("url("), std::string::npos);
  EXPECT_EQ(bytes.find("<!"), std::string::npos) << "no DOCTYPE, entity or CDATA";
}

TEST_F(PictureProgram, DrawsEveryCraterOfTheTableToScaleWithTheFirstAndThePassedMarked) {
  // Radius 0, a negative radius and the corners of the 16-bit plane.
  const CheckResult result =
      draw("5\n0 0 5\n1 1 1\n-32768 32767 0\n32767 -32768 32767\n3 -4 -7\n", "3 2 1 1", "3");
  EXPECT_EQ(result.exitStatus, 0);
  expectSelfContained(picture());
  const std::map<std::string, Circle> expected = {{"crater-1", {"0", "0", "5"}},
                                                  {"crater-2", {"1", "-1", "1"}},
                                                  {"crater-3", {"-32768", "-32767", "0"}},
                                                  {"crater-4", {"32767", "32768", "32767"}},
                                                  {"crater-5", {"3", "4", "0"}}};
  EXPECT_EQ(e2e::circlesOf(picture()), expected);
  EXPECT_EQ(idsIn("first"), std::vector<std::string>{"crater-2"});
  EXPECT_EQ(idsIn("passed"), std::vector<std::string>{"crater-1"});
  EXPECT_EQ(idsIn("failed"), std::vector<std::string>{});
  EXPECT_EQ(idsIn("table"), (std::vector<std::string>{"crater-3", "crater-4", "crater-5"}));
  EXPECT_EQ(e2e::xpathString(picture(), "//svg:text[@id='facts']"),
            "Кратеров в таблице: 5 · жюри: 3 · участник: 3 · первый в списке: 2 · вмещают "
            "первый: 1");
}

struct FailureCase {
  std::string name;
  std::string input;
  std::string output;
  std::string failed;
  std::vector<std::string> passed;
  std::string measured;  // d + r[first] against r[c] + 0.001
  std::string exact;     // 10⁶ · n against D²
};

class FailedCrater : public PictureProgram, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedCrater, IsMarkedWithItsOvershootInFloatAndInExactIntegers) {
  const FailureCase& given = GetParam();
  const CheckResult result = draw(given.input, given.output, given.output.substr(0, 1));
  EXPECT_EQ(result.exitStatus, 1);
  expectSelfContained(picture());
  EXPECT_EQ(idsIn("failed"), std::vector<std::string>{given.failed});
  EXPECT_EQ(idsIn("passed"), given.passed);
  const std::string lines = "(//svg:g[@id='overshoot']/svg:g[2]/svg:text)";
  EXPECT_EQ(e2e::xpathString(picture(), lines + "[1]"), given.measured);
  EXPECT_EQ(e2e::xpathString(picture(), lines + "[2]"), given.exact);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCrater,
    testing::Values(FailureCase{"OuterListedSecond",
                                twoCraters,
                                "2 1 2",
                                "crater-2",
                                {},
                                "d + r[1] = 6.414214 > r[2] + 0.001 = 1.001000",
                                "10⁶·n = 2000000, D = -3999 < 0"},
                    FailureCase{"PastTheTolerance",
                                "2\n0 0 0\n500 2 500\n",
                                "2 1 2",
                                "crater-2",
                                {},
                                "d + r[1] = 500.004000 > r[2] + 0.001 = 500.001000",
                                "10⁶·n = 250004000000 > D² = 250001000001"},
                    FailureCase{"TangentFromOutside",
                                "2\n0 0 1\n2 0 2\n",
                                "2 1 2",
                                "crater-2",
                                {},
                                "d + r[1] = 3.000000 > r[2] + 0.001 = 2.001000",
                                "10⁶·n = 4000000 > D² = 1002001"},
                    FailureCase{"AfterOneThatPassed",
                                "3\n0 0 1\n0 0 5\n9 9 1\n",
                                "4 1 2 2 3",
                                "crater-3",
                                {"crater-2"},
                                "d + r[1] = 13.727922 > r[3] + 0.001 = 1.001000",
                                "10⁶·n = 162000000 > D² = 1"}),
    caseName<FailureCase>);

// The committed pictures of two examples, byte for byte. After a change to
// the drawing, write them anew with
//   build/release/check-picture examples/E/input.txt examples/E/output.txt
//       examples/E/answer.txt tests/e2e/golden/E.svg
// and look at them before committing.
class GoldenPicture : public PictureProgram, public testing::WithParamInterface<std::string> {};

TEST_P(GoldenPicture, MatchesTheCommittedOne) {
  const std::string example = std::string(EXAMPLES_DIR) + "/" + GetParam() + "/";
  e2e::CheckRun run;
  run.executable = e2e::programBinary("check-picture");
  run.parameters = {example + "input.txt", example + "output.txt", example + "answer.txt",
                    picture()};
  run.controllingTerminal = false;
  e2e::runCheck(run);
  expectSelfContained(picture());
  EXPECT_EQ(fileBytes(picture()), fileBytes(std::string(GOLDEN_DIR) + "/" + GetParam() + ".svg"));
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenPicture, testing::Values("accepted", "wrong-answer"),
                         exampleName);

struct HostileName {
  std::string name;   // of the missing output, in the folder
  std::string shown;  // as the picture shows it
};

class HostileOutputName : public PictureProgram, public testing::WithParamInterface<HostileName> {};

// A missing output is named in the verdict.
TEST_P(HostileOutputName, StaysTextInTheTitleAndOnTop) {
  folder.write("in.txt", twoCraters);
  folder.write("ans.txt", "2");
  const CheckResult result = drawOn(folder.path(GetParam().name), picture());
  EXPECT_EQ(result.exitStatus, 2);
  expectSelfContained(picture());
  const std::string shown =
      "PE Неверный формат вывода Отсутствует файл " + folder.path(GetParam().shown);
  EXPECT_EQ(e2e::xpathString(picture(), "/svg:svg/svg:title"), shown);
  EXPECT_EQ(e2e::xpathString(picture(), "//svg:text[@id='verdict']"), shown);
}

// Markup stays as it is, a control byte shows as its glyph, and a name that
// is not UTF-8 is taken as CP866 bytes, so that the file stays UTF-8.
INSTANTIATE_TEST_SUITE_P(Names, HostileOutputName,
                         testing::Values(HostileName{"a</title><script>&\"'\x07]]>.txt",
                                                     "a</title><script>&\"'•]]>.txt"},
                                         HostileName{"\xff\xfe\x80.txt", "\u00a0■А.txt"}));

TEST_F(PictureProgram, HostileTokenStaysTextInTheTitleAndOnTop) {
  const CheckResult result = draw(twoCraters, "2 2 <!--&amp;\"'-->\x1b[2J\x01", "2");
  EXPECT_EQ(result.exitStatus, 2);
  expectSelfContained(picture());
  const std::string shown =
      "PE Неверный формат вывода Вместо \"<!--&amp;\"'-->←[2J☺\" ожидалось целое число";
  EXPECT_EQ(e2e::xpathString(picture(), "/svg:svg/svg:title"), shown);
  EXPECT_EQ(e2e::xpathString(picture(), "//svg:text[@id='verdict']"), shown);
}

struct DegenerateCase {
  std::string name;
  std::string input;
  std::string output;
  std::string answer;
  int exitStatus;
  std::size_t circles;
};

class DegenerateTable : public PictureProgram,
                        public testing::WithParamInterface<DegenerateCase> {};

// The view is a square of positive, finite size even when the craters span
// nothing; the plot's own svg element holds it.
TEST_P(DegenerateTable, StillDraws) {
  const DegenerateCase& given = GetParam();
  const CheckResult result = draw(given.input, given.output, given.answer);
  EXPECT_EQ(result.exitStatus, given.exitStatus);
  expectSelfContained(picture());
  EXPECT_EQ(e2e::circlesOf(picture()).size(), given.circles);
  std::istringstream viewBox(e2e::xpathString(picture(), "/svg:svg/svg:svg/@viewBox"));
  double left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(viewBox >> left >> top >> width >> height);
  EXPECT_GT(width, 0);
  EXPECT_EQ(width, height);
  const std::string bytes = fileBytes(picture());
  EXPECT_EQ(bytes.find("nan"), std::string::npos);
  EXPECT_EQ(bytes.find("inf"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateTable,
    testing::Values(DegenerateCase{"OneCraterOfRadiusZero", "1\n5 5 0\n", "1 1", "1", 0, 1},
                    DegenerateCase{"AllAtOnePoint", "3\n7 7 0\n7 7 0\n7 7 0\n", "3 1 2 3", "3", 0,
                                   3},
                    DegenerateCase{"NoCratersAndAnEmptyRowListed", "0\n", "0 1", "0", 0, 1},
                    DegenerateCase{"CountOnlyRead", twoCraters, "3", "3", 2, 2},
                    DegenerateCase{"OutputUnreadable", twoCraters, "x", "2", 2, 2},
                    DegenerateCase{"FirstPastTheTable", twoCraters, "2 600 1", "2", 1, 2},
                    DegenerateCase{"FirstIsAnEmptyRow", twoCraters, "1 300", "1", 0, 3}),
    caseName<DegenerateCase>);

TEST_F(PictureProgram, NothingReadStillDraws) {
  folder.write("in.txt", twoCraters);
  folder.write("ans.txt", "2");
  const CheckResult result = drawOn(folder.path("absent.txt"), picture());
  EXPECT_EQ(result.exitStatus, 2);
  expectSelfContained(picture());
  EXPECT_TRUE(e2e::circlesOf(picture()).empty()) << "the table is read after the output opens";
  EXPECT_EQ(e2e::xpathString(picture(), "//svg:text[@id='facts']"),
            "Таблица кратеров не прочитана");
}

// Five hundred nested craters, every one listed: a full table, drawn whole.
TEST_F(PictureProgram, FiveHundredCratersAreAllDrawn) {
  std::string input = "500\n";
  std::string list = "500";
  for (int i = 1; i <= 500; ++i) {
    input += "0 0 " + std::to_string(i) + "\n";
    list += " " + std::to_string(i);
  }
  const CheckResult result = draw(input, list, "500");
  EXPECT_EQ(result.exitStatus, 0);
  expectSelfContained(picture());
  const std::map<std::string, Circle> circles = e2e::circlesOf(picture());
  ASSERT_EQ(circles.size(), 500u);
  EXPECT_EQ(circles.at("crater-500"), (Circle{"0", "0", "500"}));
  EXPECT_EQ(idsIn("passed").size(), 499u);
  const std::string bytes = fileBytes(picture());
  EXPECT_EQ(bytes.substr(bytes.size() - 7), "</svg>\n");
}

// The picture is the whole file, however long the file was before.
TEST_F(PictureProgram, ReplacesALongerFileWhole) {
  folder.write("picture.svg", std::string(200 * 1024, 'x'));
  const CheckResult result = draw(twoCraters, "2 2 1", "2");
  EXPECT_EQ(result.exitStatus, 0);
  expectSelfContained(picture());
  EXPECT_EQ(fileBytes(picture()).find('x' + std::string(10, 'x')), std::string::npos);
}

// The listed craters fill the view; one far off stays out of it.
TEST_F(PictureProgram, ViewFitsTheListedCraters) {
  const CheckResult result = draw("3\n0 0 5\n1 1 1\n20000 20000 10\n", "2 2 1", "2");
  EXPECT_EQ(result.exitStatus, 0);
  std::istringstream viewBox(e2e::xpathString(picture(), "/svg:svg/svg:svg/@viewBox"));
  double left = 0, top = 0, width = 0, height = 0;
  ASSERT_TRUE(viewBox >> left >> top >> width >> height);
  EXPECT_LE(left, -5);
  EXPECT_GE(left + width, 5);
  EXPECT_LT(width, 20);
  EXPECT_EQ(e2e::circlesOf(picture()).size(), 3u) << "the far crater is drawn all the same";
}

const std::string cannotWrite = "Невозможно создать файл с рисунком ";

struct NoPictureCase {
  std::string name;
  std::string picture;  // relative to the folder, or absolute
};

class NoPicture : public PictureProgram, public testing::WithParamInterface<NoPictureCase> {};

TEST_P(NoPicture, FailsTheCheckAndLeavesTheCheckedFilesAlone) {
  const NoPictureCase& given = GetParam();
  folder.write("in.txt", twoCraters);
  folder.write("out.txt", "2 2 1");
  folder.write("ans.txt", "2");
  ::link(folder.path("in.txt").c_str(), folder.path("input-link").c_str());
  std::filesystem::create_symlink(folder.path("out.txt"), folder.path("output-link"));
  const std::string path =
      given.picture.front() == '/' ? given.picture : folder.path(given.picture);
  const CheckResult result = drawOn(folder.path("out.txt"), path);
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError, "ОШИБКА " + cannotWrite + path + "\n");
  EXPECT_EQ(folder.read("in.txt"), twoCraters);
  EXPECT_EQ(folder.read("out.txt"), "2 2 1");
  EXPECT_EQ(folder.read("ans.txt"), "2");
}

INSTANTIATE_TEST_SUITE_P(Cases, NoPicture,
                         testing::Values(NoPictureCase{"InAMissingFolder", "absent/picture.svg"},
                                         NoPictureCase{"OnAFullDevice", "/dev/full"},
                                         NoPictureCase{"OverTheAnswer", "ans.txt"},
                                         NoPictureCase{"OverAHardLinkToTheInput", "input-link"},
                                         NoPictureCase{"OverASymbolicLinkToTheOutput",
                                                       "output-link"},
                                         NoPictureCase{"OverTheInputByAnotherPath", "./in.txt"}),
                         caseName<NoPictureCase>);

// Faults injected into the real Linux layer (tests/e2e/fault_wrappers.cpp)
// while the picture is written: none leaves part of a picture, and a file
// that was never written to keeps what it held.
struct PictureFault {
  const char* fault;    // CRATERS_FAULT
  std::string earlier;  // what picture.svg holds before
  int exitStatus;
  std::string after;  // what it holds afterwards; "" also when a whole picture is expected
  // A cut that fails, and the emptying with it, leaves the picture over the
  // start of the earlier file: the exit status says not to read it.
  bool overEarlier = false;
};

void PrintTo(const PictureFault& given, std::ostream* out) { *out << given.fault; }

class PictureFaultInjected : public PictureProgram,
                             public testing::WithParamInterface<PictureFault> {};

TEST_P(PictureFaultInjected, LeavesNoPartOfAPicture) {
  const PictureFault& given = GetParam();
  folder.write("in.txt", twoCraters);
  folder.write("out.txt", "2 2 1");
  folder.write("ans.txt", "2");
  folder.write("picture.svg", given.earlier);
  e2e::CheckRun run;
  run.executable = run.programName = CHECK_PICTURE_FAULTS_BINARY;
  run.parameters = {folder.path("in.txt"), folder.path("out.txt"), folder.path("ans.txt"),
                    picture()};
  run.controllingTerminal = false;
  run.environment.push_back(std::string("CRATERS_FAULT=") + given.fault);
  const CheckResult result = e2e::runCheck(run);
  EXPECT_EQ(result.exitStatus, given.exitStatus);
  if (given.exitStatus == 0) {
    expectSelfContained(picture());
    return;
  }
  EXPECT_EQ(result.standardError, "ОШИБКА " + cannotWrite + picture() + "\n");
  const std::string left = folder.read("picture.svg");
  if (!given.overEarlier) {
    EXPECT_EQ(left, given.after);
    return;
  }
  ASSERT_EQ(left.size(), given.earlier.size());
  EXPECT_EQ(left.rfind("<?xml", 0), 0u);
  const std::size_t pictureEnd = left.rfind("</svg>\n") + std::string("</svg>\n").size();
  EXPECT_EQ(left.substr(pictureEnd), given.earlier.substr(pictureEnd));
}

const std::string earlierPicture = "an earlier picture";
const std::string longerPicture(100 * 1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    EveryCall, PictureFaultInjected,
    testing::Values(PictureFault{"open:picture.svg", earlierPicture, 5, earlierPicture},
                    // One write of the whole picture: only a longer file is cut.
                    PictureFault{"ftruncate:picture.svg", longerPicture, 5, "", true},
                    PictureFault{"write:picture.svg", earlierPicture, 5, ""},
                    PictureFault{"close:picture.svg", earlierPicture, 5, ""},
                    // An empty file needs no emptying.
                    PictureFault{"ftruncate:picture.svg", "", 0, ""}));

TEST_F(PictureProgram, FailedCheckWritesNoPicture) {
  folder.write("in.txt", twoCraters);
  folder.write("out.txt", "2 2 1");
  folder.write("ans.txt", "two");
  const CheckResult result = drawOn(folder.path("out.txt"), picture());
  EXPECT_EQ(result.exitStatus, 5);
  EXPECT_EQ(result.standardError,
            "ОШИБКА Вместо \"two\" ожидалось целое число (" + folder.path("ans.txt") + ")\n");
  EXPECT_EQ(folder.read("picture.svg"), "<none>");
}

// Craters 1..count on the origin, crater i of radius i, and an output that
// lists `listed` of them from the first.
std::string concentricCraters(int count) {
  std::string input = std::to_string(count) + "\n";
  for (int i = 1; i <= count; ++i) input += "0 0 " + std::to_string(i) + "\n";
  return input;
}

std::string listUpTo(int count, int last) {
  std::string list = std::to_string(count);
  for (int i = 1; i <= last; ++i) list += " " + std::to_string(i);
  return list;
}

std::vector<int> numbersOf(const std::vector<std::string>& texts) {
  std::vector<int> numbers;
  for (const std::string& text : texts) numbers.push_back(std::stoi(text));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::vector<int> oneTo(int last) {
  std::vector<int> numbers;
  for (int i = 1; i <= last; ++i) numbers.push_back(i);
  return numbers;
}

// A number's box on the page, as wide as its digits at the picture's
// estimate of a character (0.62 of the 11-pixel size), from its baseline up.
struct NumberBox {
  double left, right, top, bottom;
  bool overlaps(const NumberBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

std::vector<NumberBox> numberBoxes(const std::string& picture, const std::string& group) {
  const std::string texts = "//svg:g[@id='" + group + "']/svg:text";
  const std::vector<std::string> xs = e2e::xpathAttributes(picture, texts, "x");
  const std::vector<std::string> ys = e2e::xpathAttributes(picture, texts, "y");
  const std::vector<std::string> numbers = e2e::xpathTexts(picture, texts);
  std::vector<NumberBox> boxes;
  for (std::size_t i = 0; i < numbers.size() && i < xs.size() && i < ys.size(); ++i) {
    const double half = 0.62 * 11 * static_cast<double>(numbers[i].size()) / 2;
    const double x = std::stod(xs[i]);
    const double y = std::stod(ys[i]);
    boxes.push_back({x - half, x + half, y - 11, y});
  }
  return boxes;
}

void expectNoOverlap(const std::vector<NumberBox>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << "numbers " << i << " and " << j << " collide";
    }
  }
}

// The plot's scale: page pixels per crater unit, and where the origin is.
struct PlotScale {
  double pixelsPerUnit = 0;
  double originX = 0;
  double originY = 0;
};

PlotScale plotScaleOf(const std::string& picture) {
  std::istringstream viewBox(e2e::xpathString(picture, "/svg:svg/svg:svg/@viewBox"));
  double left = 0, top = 0, side = 1, height = 0;
  viewBox >> left >> top >> side >> height;
  const double width = std::stod(e2e::xpathString(picture, "/svg:svg/svg:svg/@width"));
  const double x = std::stod(e2e::xpathString(picture, "/svg:svg/svg:svg/@x"));
  const double y = std::stod(e2e::xpathString(picture, "/svg:svg/svg:svg/@y"));
  const double scale = width / side;
  return {scale, x - left * scale, y - top * scale};
}

// The numbers of a path's data, in order.
std::vector<double> pathNumbers(const std::string& data) {
  static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  std::vector<double> numbers;
  for (auto match = std::sregex_iterator(data.begin(), data.end(), number);
       match != std::sregex_iterator(); ++match) {
    numbers.push_back(std::stod(match->str()));
  }
  return numbers;
}

// Five hundred nested craters; the first listed one has radius 0 and the
// second, radius 1, is far below 2 pixels at that scale, on the same centre.
TEST_F(PictureProgram, TinyFirstCraterIsMarkedAboveAllWithTheCraterAtItsCentreInside) {
  std::string input = "500\n0 0 0\n0 0 1\n";
  for (int i = 3; i <= 500; ++i) input += "0 0 " + std::to_string(i) + "\n";
  const CheckResult result = draw(input, listUpTo(500, 500), "500");
  EXPECT_EQ(result.exitStatus, 0);
  expectSelfContained(picture());
  EXPECT_EQ(e2e::xpathString(picture(), "/svg:svg/svg:svg/*[last()]/@id"), "first-marker")
      << "drawn above every crater";
  const PlotScale scale = plotScaleOf(picture());
  const std::vector<std::string> rings =
      e2e::xpathAttributes(picture(), "//svg:g[@id='first-marker']/svg:path", "d");
  ASSERT_EQ(rings.size(), 2u) << "the ring on an outline of its own";
  const std::vector<std::string> strokes =
      e2e::xpathAttributes(picture(), "//svg:g[@id='first-marker']/svg:path", "stroke");
  EXPECT_EQ(strokes, (std::vector<std::string>{"#ffffff", "#3366cc"}));
  const double ringRadius = -pathNumbers(rings[1]).at(0) * scale.pixelsPerUnit;
  // Eight pixels, to the four decimals of the crater units written.
  EXPECT_GE(ringRadius, 7.999) << "a marker of a fixed size in pixels";
  // Crater 2 passed: its cross lies inside the ring's open middle.
  const std::string cross = e2e::xpathString(
      picture(), "//svg:g[@id='passed']/svg:circle[@id='crater-2']/following-sibling::*[1]/@d");
  ASSERT_FALSE(cross.empty()) << "crater 2 is marked";
  const double arm = pathNumbers(cross).at(2) * scale.pixelsPerUnit;
  EXPECT_GT(arm, 1);
  EXPECT_LT(arm, ringRadius - 2);
  // The first crater's number stands apart from its marker.
  const std::vector<std::string> listed =
      e2e::xpathTexts(picture(), "//svg:g[@id='listed-numbers']/svg:text");
  const auto one = std::find(listed.begin(), listed.end(), "1");
  ASSERT_NE(one, listed.end());
  const NumberBox box =
      numberBoxes(picture(), "listed-numbers")[static_cast<std::size_t>(one - listed.begin())];
  const double nearestX = std::clamp(scale.originX, box.left, box.right);
  const double nearestY = std::clamp(scale.originY, box.top, box.bottom);
  EXPECT_GE(std::hypot(nearestX - scale.originX, nearestY - scale.originY), ringRadius);
}

// Nested craters close enough that their numbers above the circles collide.
TEST_F(PictureProgram, EveryListedNumberIsDrawnWhereNumbersCollide) {
  const CheckResult result = draw(concentricCraters(300), listUpTo(40, 40), "40");
  EXPECT_EQ(result.exitStatus, 0);
  expectSelfContained(picture());
  EXPECT_EQ(numbersOf(e2e::xpathTexts(picture(), "//svg:g[@id='listed-numbers']/svg:text")),
            oneTo(40));
  EXPECT_EQ(e2e::xpathString(picture(), "count(//svg:g[@id='aside-numbers'])"), "0");
  std::vector<NumberBox> boxes = numberBoxes(picture(), "listed-numbers");
  const std::vector<NumberBox> table = numberBoxes(picture(), "table-numbers");
  for (const std::string& number :
       e2e::xpathTexts(picture(), "//svg:g[@id='table-numbers']/svg:text")) {
    EXPECT_GT(std::stoi(number), 40) << "an unlisted crater's number";
  }
  boxes.insert(boxes.end(), table.begin(), table.end());
  expectNoOverlap(boxes);
  EXPECT_EQ(e2e::xpathString(picture(), "count(//svg:text[@id='reading'])"), "0")
      << "an accepted list was read whole";
}

// Five hundred craters on one circle: no room beside it for every number.
TEST_F(PictureProgram, NumbersWithoutRoomInThePlotAreListedUnderIt) {
  std::string input = "500\n";
  for (int i = 1; i <= 500; ++i) input += "0 0 5\n";
  const CheckResult result = draw(input, listUpTo(500, 500), "500");
  EXPECT_EQ(result.exitStatus, 0);
  expectSelfContained(picture());
  std::vector<std::string> drawn =
      e2e::xpathTexts(picture(), "//svg:g[@id='listed-numbers']/svg:text");
  const std::vector<std::string> aside =
      e2e::xpathTexts(picture(), "//svg:g[@id='aside-numbers']//svg:tspan");
  EXPECT_FALSE(aside.empty());
  drawn.insert(drawn.end(), aside.begin(), aside.end());
  EXPECT_EQ(numbersOf(drawn), oneTo(500)) << "each number once";
  expectNoOverlap(numberBoxes(picture(), "listed-numbers"));
  const std::vector<std::string> lines =
      e2e::xpathAttributes(picture(), "//svg:g[@id='aside-numbers']/svg:text", "y");
  ASSERT_FALSE(lines.empty());
  EXPECT_LT(std::stod(lines.back()), std::stod(e2e::xpathString(picture(), "/svg:svg/@height")))
      << "the list is on the page";
}

struct ReadingCase {
  std::string name;
  std::string output;
  std::string mark;   // the whole line
  std::string token;  // as quoted in it
};

class WrongFormatMark : public PictureProgram, public testing::WithParamInterface<ReadingCase> {};

TEST_P(WrongFormatMark, SaysHowFarTheListWasReadAndQuotesTheToken) {
  const ReadingCase& given = GetParam();
  const CheckResult result = draw(concentricCraters(40), given.output, "40");
  EXPECT_EQ(result.exitStatus, 2);
  expectSelfContained(picture());
  EXPECT_EQ(e2e::xpathString(picture(), "//svg:text[@id='reading']"), given.mark);
  EXPECT_EQ(e2e::xpathString(picture(), "//svg:tspan[@id='token']"), given.token);
  EXPECT_LT(std::stod(e2e::xpathString(picture(), "//svg:text[@id='reading']/@y")),
            std::stod(e2e::xpathString(picture(), "/svg:svg/@height")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongFormatMark,
    testing::Values(
        ReadingCase{"TokenInTheList", listUpTo(40, 17) + " 1x<&\"q]]> 18",
                    "Прочитано номеров списка: 17 из 40 — чтение остановилось на 18-м: "
                    "«1x<&\"q]]>»",
                    "1x<&\"q]]>"},
        ReadingCase{"EndOfFileInTheList", listUpTo(40, 17),
                    "Прочитано номеров списка: 17 из 40 — чтение остановилось на 18-м", ""},
        ReadingCase{"NumberTooLarge", "40 1 2 99999",
                    "Прочитано номеров списка: 2 из 40 — чтение остановилось на 3-м", ""},
        ReadingCase{"AfterTheWholeList", listUpTo(40, 40) + " junk",
                    "Прочитано номеров списка: 40 из 40 — список прочитан весь, за ним в выводе "
                    "лишнее",
                    ""},
        // A long token is shown up to its 40th character, so that the line
        // stays on the page; its bytes are CP866, "Ж" is 0x86.
        ReadingCase{"LongTokenCut", "40 1 " + std::string(39, 'z') + "\x86\x86",
                    "Прочитано номеров списка: 1 из 40 — чтение остановилось на 2-м: «" +
                        std::string(39, 'z') + "Ж…»",
                    std::string(39, 'z') + "Ж"},
        // A token long enough to cut the message's closing quote off, with a
        // quote of its own: it is the token as read, not the message's text
        // between two quotes.
        ReadingCase{"QuoteInATokenThatCutsTheMessage", "40 1 ab\"" + std::string(250, 'z'),
                    "Прочитано номеров списка: 1 из 40 — чтение остановилось на 2-м: «ab\"" +
                        std::string(37, 'z') + "…»",
                    "ab\"" + std::string(37, 'z')},
        ReadingCase{"CountNotANumber", "forty 1",
                    "Чтение вывода остановилось на числе кратеров: «forty»", "forty"},
        ReadingCase{"FirstNumberMissing", "40",
                    "Чтение вывода остановилось на первом номере списка", ""}),
    caseName<ReadingCase>);

// The relative luminance of an sRGB colour "#rrggbb".
double luminanceOf(const std::string& colour) {
  double sum = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    const double value = std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
    const double linear = value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    sum += weights[i] * linear;
  }
  return sum;
}

// Each swatch's outline against white at the contrast asked of graphics
// (3:1), and at least 2 pixels wide.
TEST_F(PictureProgram, EveryLegendSwatchShowsOnWhite) {
  draw(twoCraters, "2 2 1", "2");
  const std::string swatches = "//svg:g[@id='legend']/svg:rect";
  const std::vector<std::string> strokes = e2e::xpathAttributes(picture(), swatches, "stroke");
  const std::vector<std::string> widths = e2e::xpathAttributes(picture(), swatches, "stroke-width");
  ASSERT_EQ(strokes.size(), 4u);
  ASSERT_EQ(widths.size(), 4u);
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    EXPECT_GE(1.05 / (luminanceOf(strokes[i]) + 0.05), 3.0) << strokes[i];
    EXPECT_GE(std::stod(widths[i]), 2.0) << strokes[i];
  }
}

}  // namespace
