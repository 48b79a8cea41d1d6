/*
 * Checks the SQLite store against a real file, and the window's letterboxing at the end. Changes
 * made through Store reach the file at Commit, so the tests reopen the file with Open to see what
 * was really kept. The failure cases make a write, the opening or the file's contents go wrong and
 * then check that the store still works afterwards.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "driver/temp_folder.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/window.h"

namespace platform {
namespace {

class StoreTest : public testing::Test {
 protected:
  Store Open() const { return Store(std::make_unique<SqliteStore>(file)); }
  static std::string Contents(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  quindle::TempFolder folder;
  std::filesystem::path file = folder.Path() / "store.db";
};

TEST_F(StoreTest, KeepsExactlyWhatWasCommitted) {
  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // 26 characters, the zero and 0xff make 28.
  const std::string odd("x'); DROP TABLE entries;--\0\xff", 28);
  {
    Store store = Open();
    store.SetInt("number", -5);
    store.SetString("digits", "007");
    store.SetString(odd, odd);
    store.SetString("", "");
    store.SetInt("gone", 1);
    store.Commit();
    // A deletion also needs its Commit. The last SetInt gets none, and closing the store must not
    // write it.
    store.DeleteKey("gone");
    store.Commit();
    store.SetInt("never committed", 1);
  }
  const Store store = Open();
  EXPECT_EQ(store.Entries(),
            (StoreEntries{{"number", -5}, {"digits", "007"}, {odd, odd}, {"", ""}}));
  // The digits were stored as text, so the answer is the default 9, not 7.
  EXPECT_EQ(store.GetInt("digits", 9), 9);
}

TEST_F(StoreTest, AFailedWriteKeepsNothingAndIsTriedAgain) {
  Store store = Open();
  Database other(file, "");
  // The trigger makes the insert of skin fail. The payment in the same commit must be undone with
  // it, so the reopened store is empty.
  other.Run(
      "CREATE TRIGGER full BEFORE INSERT ON entries WHEN new.key = 'skin' BEGIN SELECT "
      "RAISE(ABORT, 'disk full'); END");
  store.SetInt("payment", 1);
  store.SetInt("skin", 1);
  store.Commit();
  EXPECT_TRUE(Open().Entries().empty());
  other.Run("DROP TRIGGER full");
  // Nothing is set again: the changes of the failed commit are still pending and go out now.
  store.Commit();
  EXPECT_EQ(Open().Entries().size(), 2u);
}

// Another user's file, or for root an immutable one. Answers false when neither can be made.
bool SetUnwritable(const std::filesystem::path& file, bool isUnwritable) {
  namespace fs = std::filesystem;
  const auto setMode = [&] {
    fs::permissions(file, fs::perms::owner_write,
                    isUnwritable ? fs::perm_options::remove : fs::perm_options::add);
  };
  // The mode is changed before the immutable flag is set and after it is cleared, since an
  // immutable file refuses a change of mode.
  if (isUnwritable) setMode();
  const int descriptor = open(file.c_str(), O_RDONLY);
  int flags = 0;
  if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
    flags = isUnwritable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
  }
  close(descriptor);
  if (!isUnwritable) setMode();
  // The calls above may fail without the needed rights or file system support, so the result comes
  // from trying to open the file for writing.
  const int writer = open(file.c_str(), O_WRONLY);
  if (writer >= 0) close(writer);
  return writer < 0;
}

TEST_F(StoreTest, AFileThatCannotBeWrittenStopsTheStart) {
  Open().Commit();
  if (!SetUnwritable(file, true)) GTEST_SKIP() << "no way to make a file unwritable here";
  try {
    Open();
    ADD_FAILURE() << "a store that keeps nothing was opened";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
  }
  // Also needed for cleaning up, as an immutable file cannot be deleted.
  SetUnwritable(file, false);
  Store store = Open();
  store.SetInt("kept", 1);
  store.Commit();
  EXPECT_EQ(Open().GetInt("kept"), 1);
}

TEST_F(StoreTest, ADamagedFileIsSetAsideUntouched) {
  {
    Store store = Open();
    // Long enough that the cuts at half the file and at byte 4096 below leave real content behind
    // them.
    store.SetString("Player", std::string(20000, 'p'));
    store.Commit();
  }
  const std::string whole = Contents(file);
  // No database at all, one cut in half, and one whose first 4096 bytes, header included, are
  // intact while the rest is overwritten.
  const std::string damaged[] = {"not a database at all, but long enough to be read as one",
                                 whole.substr(0, whole.size() / 2),
                                 whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')};
  for (int number = 1; const std::string& bytes : damaged) {
    folder.Write("store.db", bytes);
    EXPECT_TRUE(Open().Entries().empty());
    // The number rises with each damaged file, so an earlier copy is not overwritten.
    EXPECT_TRUE(Contents(file.string() + ".damaged-" + std::to_string(number++)) == bytes);
  }
}

TEST(WindowTest, ThePictureKeepsItsAspectInTheMiddle) {
  const auto box = [](glm::ivec2 surface) {
    const engine::Viewport v = Letterbox(surface, 9.f / 16);
    return std::array{v.x, v.y, v.width, v.height};
  };
  // A height of 960 allows a width of 960 * 9 / 16 = 540, leaving (1000 - 540) / 2 = 230 on each
  // side. In the tall window the width decides: 270 * 16 / 9 = 480, with 260 above and below.
  EXPECT_EQ(box({1000, 960}), (std::array{230, 0, 540, 960}));
  EXPECT_EQ(box({270, 1000}), (std::array{0, 260, 270, 480}));
}

}  // namespace
}  // namespace platform
