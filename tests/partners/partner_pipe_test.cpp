// The partner stream and writer over real pipes, with the Linux layer: a
// partner thread that sends "12\n" and waits gets its reply, a full pipe is
// waited on until all is taken, and a partner that has gone is an event.
// Nothing here waits on time: a stream that asked for more than "12\n"
// would be released by the partner giving up, and the reply would be missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "checking/partner_stream.h"
#include "checking/partner_writer.h"
#include "platform/process.h"

namespace {

// Far beyond any reply's time: reached, the stream waited for what the
// partner never sent.
constexpr int partnerPatienceMs = 20'000;

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(ends.data(), O_CLOEXEC), 0); }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  void closeRead() { closeEnd(0); }
  void closeWrite() { closeEnd(1); }
  int read() const { return ends[0]; }
  int write() const { return ends[1]; }

 private:
  void closeEnd(std::size_t end) {
    if (ends[end] >= 0) ::close(ends[end]);
    ends[end] = -1;
  }
  std::array<int, 2> ends{-1, -1};
};

class PartnerPipeTest : public testing::Test {
 protected:
  // The process blocks SIGPIPE from its start, as every program of the
  // library's does.
  void SetUp() override {
    static std::array<char, 5> program{"test"};
    static std::array<char*, 2> words{program.data(), nullptr};
    checking::detail::platform::recordCommandLine(1, words.data());
  }
};

// Sends the query, waits for one reply and gives up on the stream after it.
void partner(int toStream, int fromWriter, std::string& reply) {
  EXPECT_EQ(::write(toStream, "12\n", 3), 3);
  pollfd watched{fromWriter, POLLIN, 0};
  if (::poll(&watched, 1, partnerPatienceMs) == 1) {
    std::array<char, 16> bytes{};
    const ssize_t count = ::read(fromWriter, bytes.data(), bytes.size());
    if (count > 0) reply.assign(bytes.data(), static_cast<std::size_t>(count));
  }
  ::close(toStream);
}

TEST_F(PartnerPipeTest, APartnerThatSendsALineAndWaitsGetsItsReply) {
  Pipe toStream;
  Pipe fromWriter;
  std::string reply;
  std::thread session(partner, toStream.write(), fromWriter.read(), std::ref(reply));
  checking::PartnerStream stream;
  stream.attach(toStream.read(), "partner", checking::roleOutput);
  checking::PartnerWriter writer;
  writer.attach(fromWriter.write(), "partner");
  stream.flushesFirst(writer);
  const std::int32_t query = checking::readInt32(stream);
  writer.writeInt(query + 1);
  writer.writeLineEnd();
  EXPECT_TRUE(writer.flush());
  session.join();
  EXPECT_EQ(query, 12);
  EXPECT_EQ(reply, "13\n");
}

// Reads nothing until the pipe is full, so that the writer meets EAGAIN on
// its non-blocking end, then everything to the end.
void drainOnceFull(int from, std::size_t pipeSize, std::string& taken) {
  int held = 0;
  while (::ioctl(from, FIONREAD, &held) == 0 && static_cast<std::size_t>(held) < pipeSize)
    ::sched_yield();
  std::array<char, 4096> bytes{};
  for (;;) {
    const ssize_t count = ::read(from, bytes.data(), bytes.size());
    if (count <= 0) return;
    taken.append(bytes.data(), static_cast<std::size_t>(count));
  }
}

TEST_F(PartnerPipeTest, AFullPipeIsWaitedOnUntilAllIsTaken) {
  Pipe toPartner;
  ASSERT_EQ(::fcntl(toPartner.write(), F_SETFL, O_NONBLOCK), 0);
  const auto pipeSize = static_cast<std::size_t>(::fcntl(toPartner.write(), F_GETPIPE_SZ));
  std::string sent;
  for (std::size_t i = 0; sent.size() < 4 * pipeSize; ++i) sent += std::to_string(i) + "\n";
  std::string taken;
  std::thread reader(drainOnceFull, toPartner.read(), pipeSize, std::ref(taken));
  checking::PartnerWriter writer;
  writer.attach(toPartner.write(), "partner");
  writer.writeText(sent);
  EXPECT_TRUE(writer.flush());
  toPartner.closeWrite();
  reader.join();
  EXPECT_EQ(taken, sent);
}

TEST_F(PartnerPipeTest, APartnerThatHasGoneIsAnEventNotASignal) {
  Pipe toPartner;
  toPartner.closeRead();
  checking::PartnerWriter writer;
  writer.attach(toPartner.write(), "partner");
  writer.writeInt(1);
  EXPECT_FALSE(writer.flush());
  EXPECT_TRUE(writer.partnerGone());
}

TEST_F(PartnerPipeTest, ACStreamsBufferedTextGoesOutFirstAtEveryFlush) {
  Pipe toPartner;
  std::FILE* companion = ::fdopen(::dup(toPartner.write()), "w");
  ASSERT_NE(companion, nullptr);
  ASSERT_EQ(std::setvbuf(companion, nullptr, _IOFBF, BUFSIZ), 0);
  checking::PartnerWriter writer;
  writer.attach(toPartner.write(), "partner");
  writer.flushesFirst(companion);
  ASSERT_GE(std::fputs("printf ", companion), 0);
  writer.writeToken("writer");
  writer.writeLineEnd();
  EXPECT_TRUE(writer.flush());
  std::array<char, 32> taken{};
  const ssize_t count = ::read(toPartner.read(), taken.data(), taken.size());
  ASSERT_GT(count, 0);
  EXPECT_EQ(std::string(taken.data(), static_cast<std::size_t>(count)), "printf writer\n");
  static_cast<void>(std::fclose(companion));
}

}  // namespace

// The library's protocol fails a program that returns from main before
// startup, and these tests never start a check: they end with their own
// result, by an end the library does not guard.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  static_cast<void>(std::fflush(nullptr));
  std::_Exit(result);
}
