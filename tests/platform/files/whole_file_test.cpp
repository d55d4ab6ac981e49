#include "platform/files/whole_file.h"

#include <gtest/gtest.h>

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

TEST_F(WholeFileTest, RefusesWhatIsNotARegularFileWithAReason) {
  const fs::path cases[] = {folder_.path() / "missing", folder_.path()};
  for (const fs::path& path : cases) {
    std::string reason;
    EXPECT_EQ(engine::readWholeFile(path, &reason), std::nullopt) << path;
    EXPECT_EQ(reason, "not a regular file") << path;
    EXPECT_EQ(engine::readFileStart(path, 8, &reason), std::nullopt) << path;
    // Callers that only need yes or no pass no reason.
    EXPECT_EQ(engine::readWholeFile(path), std::nullopt) << path;
  }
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
  EXPECT_EQ(read.reason, "not a regular file");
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
