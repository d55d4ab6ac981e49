#include "platform/files/whole_file.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/headless/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
 protected:
  fs::path write(const std::string& name, const std::string& bytes) {
    const fs::path file = folder_.path() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }

  engine::TempFolder folder_{"whole-file-test"};
};

// Bytes a text read would spoil: a NUL, a CR LF pair and a byte past ASCII.
const std::string kBinary("PNG\0\r\n\x1a\n\xff end", 13);

TEST_F(WholeFileTest, ReadsEveryByteOfAFile) {
  for (const std::string& bytes : {std::string(), std::string("one line\n"), kBinary}) {
    std::string reason;
    EXPECT_EQ(engine::readWholeFile(write("file", bytes), &reason), bytes) << reason;
  }
}

// The reason openRegularFile gives for `path` to a user who owns nothing here. Root passes every
// permission check, so a root test asks from a child process that has become nobody.
std::string reasonForAStranger(const fs::path& path) {
  std::string reason = "opened";
  if (::geteuid() != 0) {
    engine::openRegularFile(path, &reason);
    return reason;
  }
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      reason = "could not become nobody";
    } else {
      engine::openRegularFile(path, &reason);
    }
    const ssize_t written = ::write(pipeEnds[1], reason.data(), reason.size());
    ::_exit(written == static_cast<ssize_t>(reason.size()) ? 0 : 1);
  }
  ::close(pipeEnds[1]);
  reason.clear();
  char buffer[256];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    reason.append(buffer, got);
  ::close(pipeEnds[0]);
  ::waitpid(child, nullptr, 0);
  return reason;
}

TEST_F(WholeFileTest, RefusesWhatIsNotARegularFileWithTheSystemsReason) {
  const fs::path fifo = folder_.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const struct {
    fs::path path;
    const char* reason;
  } cases[] = {
      {folder_.path() / "missing", "No such file or directory"},
      {folder_.path() / "missing" / "deeper", "No such file or directory"},
      {folder_.path(), "Is a directory"},
      {fifo, "not a regular file"},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(engine::readWholeFile(c.path, &reason), std::nullopt) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    reason.clear();
    EXPECT_EQ(engine::readFileStart(c.path, 8, &reason), std::nullopt) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    // Callers that only need yes or no pass no reason.
    EXPECT_EQ(engine::readWholeFile(c.path), std::nullopt) << c.path;
  }
}

TEST_F(WholeFileTest, AFileTheReaderMayNotReadIsRefusedAsPermissionDenied) {
  // One file may be found but not opened; the other sits in a folder that may not be entered.
  fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::others_exec);
  const fs::path unreadable = write("unreadable", "secret");
  fs::permissions(unreadable, fs::perms::none);
  const fs::path locked = folder_.path() / "locked";
  fs::create_directory(locked);
  const fs::path inside = locked / "file";
  std::ofstream(inside) << "secret";
  fs::permissions(locked, fs::perms::none);
  EXPECT_EQ(reasonForAStranger(unreadable), "Permission denied");
  EXPECT_EQ(reasonForAStranger(inside), "Permission denied");
  fs::permissions(locked, fs::perms::owner_all);  // so the folder can be cleared away
}

TEST_F(WholeFileTest, ReadsTheStartOfAFileUpToItsEnd) {
  const fs::path file = write("picture", kBinary);
  const struct {
    std::size_t bytes;
    std::string expected;
  } cases[] = {
      {0, ""},
      {4, kBinary.substr(0, 4)},
      {kBinary.size(), kBinary},
      {kBinary.size() + 100, kBinary},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::readFileStart(file, c.bytes), c.expected) << c.bytes << " bytes";
}

TEST_F(WholeFileTest, ReadsAFileUpToItsLimitAndRefusesALargerOneBySize) {
  constexpr std::uintmax_t kMiB = 1 << 20;
  const struct {
    std::uintmax_t bytes;
    std::uintmax_t limit;
    const char* reason;  // empty: read whole
  } cases[] = {
      {0, 8, ""},
      {8, 8, ""},
      {9, 8, "larger than 8 bytes: 9 bytes"},
      {kMiB, kMiB, ""},
      {kMiB + 1, kMiB, "larger than 1 MiB: 1048577 bytes"},
      {512 * kMiB, kMiB, "larger than 1 MiB: 536870912 bytes"},
  };
  for (const auto& c : cases) {
    // Sparse: a large file costs no disk, and only a read would cost memory.
    const fs::path file = write("sized", "");
    fs::resize_file(file, c.bytes);
    const engine::LimitedRead read = engine::readFileUpTo(file, c.limit);
    EXPECT_EQ(read.reason, c.reason) << c.bytes << " bytes";
    EXPECT_EQ(read.tooLarge, *c.reason != '\0') << c.bytes << " bytes";
    EXPECT_EQ(read.text.has_value(), *c.reason == '\0') << c.bytes << " bytes";
    if (read.text) {
      EXPECT_EQ(read.text->size(), c.bytes);
    }
  }
}

TEST_F(WholeFileTest, ALimitedReadStopsPastTheLimitWhenTheSizeSaysNothing) {
  // The kernel's status files report no size, yet hold hundreds of bytes.
  const engine::LimitedRead read = engine::readFileUpTo("/proc/self/status", 8);
  EXPECT_EQ(read.text, std::nullopt);
  EXPECT_TRUE(read.tooLarge);
  EXPECT_EQ(read.reason, "larger than 8 bytes");
}

TEST_F(WholeFileTest, ALimitedReadOfWhatIsNoFileIsNotTooLarge) {
  const engine::LimitedRead read = engine::readFileUpTo(folder_.path() / "missing", 8);
  EXPECT_EQ(read.text, std::nullopt);
  EXPECT_FALSE(read.tooLarge);
  EXPECT_EQ(read.reason, "No such file or directory");
}

TEST(WholeStreamTest, ReadsWhatIsLeftOnTheStream) {
  std::istringstream in("tap 1 2\nwait 1\n");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(engine::readWholeStream(in), "wait 1\n");
  // An exhausted stream is an empty script, not an error.
  EXPECT_EQ(engine::readWholeStream(in), "");
}

}  // namespace
