// A stream toward a running program asks the system for nothing its reader
// has not asked for, and flushes the writer toward the same program first;
// the writer holds its bytes until a flush, waits on a full pipe and sees a
// partner that has gone as an event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checking/partner_stream.h"
#include "checking/partner_writer.h"
#include "checking/strict_stream.h"
#include "tests/support/cp866_text.h"
#include "tests/support/standin_run.h"

namespace {

using checking::PartnerStream;
using checking::PartnerWriter;
using testing_support::cp866;
using testing_support::runUntilEnd;
using Calls = std::vector<std::string>;

const std::string partner = "partner";
const std::string oneRead = "read " + std::to_string(checking::detail::OnDemandBytes::capacity);

class PartnerStreamTest : public testing_support::StandinTest {
 protected:
  void openWith(const std::string& sent, checking::StreamRole role = checking::roleOutput) {
    standin::addFile(partner, sent);
    standin::makePipe(partner);
    stream.open(partner.c_str(), role);
  }

  PartnerStream stream;
};

TEST_F(PartnerStreamTest, OpeningReadsNothing) {
  openWith("12\n");
  EXPECT_EQ(standin::fileCalls(partner), Calls{});
}

// The partner sent "12\n" and waits for the answer: a second read would
// wait forever.
TEST_F(PartnerStreamTest, AnIntegerEndedByItsLineIsReadWithOneRead) {
  openWith("12\n");
  EXPECT_EQ(checking::readInt32(stream), 12);
  EXPECT_EQ(standin::fileCalls(partner), Calls{oneRead});
}

TEST_F(PartnerStreamTest, ALineIsReadWithOneReadAndNothingAfterIt) {
  openWith("guess 7\r\n");
  EXPECT_EQ(checking::readLine(stream), "guess 7");
  EXPECT_EQ(standin::fileCalls(partner), Calls{oneRead});
}

TEST_F(PartnerStreamTest, AStrictStreamOnAPartnerReadsALineWithOneRead) {
  standin::addFile(partner, "12\n");
  standin::makePipe(partner);
  checking::StrictStream strict;
  strict.open(partner.c_str(), checking::roleOutput);
  EXPECT_EQ(checking::readInt32(strict), 12);
  checking::readLineEnd(strict);
  EXPECT_EQ(standin::fileCalls(partner), Calls{oneRead});
}

TEST_F(PartnerStreamTest, TheNextTokenIsAskedForOnlyWhenItIsRead) {
  openWith("-5 9000000000\n");
  EXPECT_EQ(checking::readInt32(stream), -5);
  EXPECT_EQ(checking::readInt64(stream), 9000000000);
  EXPECT_EQ(standin::fileCalls(partner), Calls{oneRead});
  EXPECT_EQ(checking::readToken(stream), "");
  EXPECT_EQ(standin::fileCalls(partner), (Calls{oneRead, oneRead}));
}

TEST_F(PartnerStreamTest, AByteTwentySixEndsTheStreamAsInACheckedFile) {
  openWith(
      "ab\x1a"
      "cd");
  EXPECT_EQ(checking::readToken(stream), "ab");
  EXPECT_TRUE(stream.atEnd());
}

TEST_F(PartnerStreamTest, TheWriterTowardTheSamePartnerIsFlushedBeforeARead) {
  PartnerWriter writer;
  writer.attach(standin::openPartnerPipe(partner), "partner");
  openWith("12\n");
  stream.flushesFirst(writer);
  writer.writeToken("?");
  writer.writeInt(3);
  writer.writeLineEnd();
  EXPECT_EQ(standin::fileCalls(partner), Calls{});
  EXPECT_EQ(checking::readInt32(stream), 12);
  EXPECT_EQ(standin::fileCalls(partner), (Calls{"write 4", oneRead}));
  EXPECT_EQ(standin::partnerReceived(partner), "? 3\n");
}

TEST_F(PartnerStreamTest, AMalformedIntegerIsChargedByTheRole) {
  openWith("x1\n");
  EXPECT_EQ(runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); }).console,
            testing_support::consoleReport(12, "PE Неверный формат вывода",
                                           cp866("Вместо \"x1\" ожидалось целое число")));
  standin::reset();
  openWith("x1\n", checking::roleAnswer);
  EXPECT_EQ(runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); }).console,
            testing_support::failureReport(cp866("Вместо \"x1\" ожидалось целое число (partner)")));
}

TEST_F(PartnerStreamTest, AReadErrorFailsTheCheckEvenInTheContestantsStream) {
  standin::planFault({standin::Fault::read, partner, 0});
  openWith("12\n");
  EXPECT_EQ(runUntilEnd([&] { static_cast<void>(checking::readInt32(stream)); }).console,
            testing_support::failureReport(cp866("Ошибка чтения файла (partner)")));
}

// What the writer is given, and what the program on the other end sees.
struct WriterCase {
  std::string name;
  standin::Fault fault;
  std::string text;        // written as text, then flushed
  Calls callsBeforeFlush;  // nothing is written before the flush
  Calls calls;
  std::string received;
  bool gone;
};

class PartnerWriterTest : public testing_support::StandinTest,
                          public testing::WithParamInterface<WriterCase> {};

TEST_P(PartnerWriterTest, WritesOnlyAtAFlush) {
  const WriterCase& row = GetParam();
  standin::planFault({row.fault, partner, 0});
  PartnerWriter writer;
  writer.attach(standin::openPartnerPipe(partner), "partner");
  writer.writeText(row.text);
  EXPECT_EQ(standin::fileCalls(partner), row.callsBeforeFlush);
  EXPECT_EQ(writer.flush(), !row.gone);
  EXPECT_EQ(writer.partnerGone(), row.gone);
  EXPECT_EQ(standin::fileCalls(partner), row.calls);
  EXPECT_EQ(standin::partnerReceived(partner), row.received);
}

const std::string overBuffer(PartnerWriter::capacity + 5, 'a');
const std::string full = std::to_string(PartnerWriter::capacity);

INSTANTIATE_TEST_SUITE_P(
    Rows, PartnerWriterTest,
    testing::Values(
        WriterCase{"Buffered", standin::Fault::none, "1 2\n", {}, {"write 4"}, "1 2\n", false},
        WriterCase{"NothingToFlush", standin::Fault::none, "", {}, {}, "", false},
        WriterCase{"FullPipeWaitedOn",
                   standin::Fault::partnerFull,
                   "1 2\n",
                   {},
                   {"write 4 full", "wait writable", "write 4"},
                   "1 2\n",
                   false},
        WriterCase{
            "PartnerGone", standin::Fault::partnerGone, "1 2\n", {}, {"write 4 gone"}, "", true},
        WriterCase{"MoreThanTheBuffer",
                   standin::Fault::none,
                   overBuffer,
                   {"write " + full},
                   {"write " + full, "write 5"},
                   overBuffer,
                   false}),
    [](const testing::TestParamInfo<WriterCase>& row) { return row.param.name; });

TEST_F(PartnerStreamTest, TokensAndIntegersArePartedBySpacesWithinALine) {
  PartnerWriter writer;
  writer.attach(standin::openPartnerPipe(partner), "partner");
  writer.writeToken("a");
  writer.writeInt(-9223372036854775807 - 1);
  writer.writeLineEnd();
  writer.writeInt(0);
  writer.writeText(" x\n");
  writer.writeToken("b");
  ASSERT_TRUE(writer.flush());
  EXPECT_EQ(standin::partnerReceived(partner), "a -9223372036854775808\n0 x\nb");
}

TEST_F(PartnerStreamTest, WritesAfterThePartnerHasGoneAreDropped) {
  standin::planFault({standin::Fault::partnerGone, partner, 0});
  PartnerWriter writer;
  writer.attach(standin::openPartnerPipe(partner), "partner");
  writer.writeInt(1);
  EXPECT_FALSE(writer.flush());
  writer.writeInt(2);
  EXPECT_FALSE(writer.flush());
  EXPECT_EQ(standin::fileCalls(partner), Calls{"write 1 gone"});
}

}  // namespace
