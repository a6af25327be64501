/*
 * Writes small archives, patches the bytes of some, and unpacks them into a folder of the test's
 * own. An archive is taken whole or refused whole: after each refusal the output folder must not
 * exist.
 */
#include "engine/storage/Zip.h"

#include "engine/base/Background.h"
#include "engine/base/Digest.h"
#include "tests/support/OwnRun.h"

namespace engine {
namespace {

using namespace testing;

class ZipTest : public test::OwnRun {
 protected:
  // Use this only while nothing has been unpacked in the same test, since an `out` left by an
  // earlier success would fail the last check.
  void ExpectRefused(const std::string& reason, const Zip::Rules& rules = {}) {
    EXPECT_THAT([&] { Zip::Extract(archive, out, rules); },
                ThrowsMessage<Zip::Error>(HasSubstr(reason)));
    EXPECT_FALSE(exists(out));
  }

  /// Overwrites bytes at an offset from the last place where `mark` stands.
  void Patch(std::string_view mark, size_t offset, std::string_view with) {
    // The replaced stretch is as long as `with`, so the archive keeps its length and the offsets
    // stored in it still hold.
    std::string bytes = *Files::Read(archive);
    Files::Write(archive, bytes.replace(bytes.rfind(mark) + offset, with.size(), with));
  }

  const std::filesystem::path archive = folder / "content.zip";
  const std::filesystem::path out = folder / "out";
};

TEST_F(ZipTest, WhatWasWrittenUnpacksInTheBackground) {
  const Zip::Entries entries{{"Database/Shop..json", "{}"}, {"empty", ""}};
  Zip::Write(archive, entries);
  EXPECT_EQ(Zip::Read(archive), entries);

  // The callbacks wait for Pump, even once the work is done, and come in the order of the calls.
  // An empty string means success.
  std::vector<std::string> errors;
  const auto note = [&](const std::string& error) { errors.push_back(error); };
  Zip::ExtractInBackground(archive, out, {}, note);
  Zip::ExtractInBackground(folder / "absent.zip", out, {}, note);
  Background::WaitWhileBusy();
  EXPECT_THAT(errors, IsEmpty());
  Background::Pump();
  EXPECT_THAT(errors, ElementsAre("", HasSubstr("absent.zip")));
  EXPECT_EQ(Files::Read(out / "Database/Shop..json"), "{}");
}

TEST_F(ZipTest, TheSameEntriesGiveTheSameVersionOnAnyDay) {
  // A fixed digest holds only if nothing that varies between runs, such as the time of writing,
  // gets into the bytes.
  Zip::Write(archive, {{"a.png", "picture"}});
  EXPECT_EQ(Md5(*Files::Read(archive)), "0c549c8d10d36952fca4daa4e9f50342");
}

TEST_F(ZipTest, OneEntryThatLeavesTheFolderRefusesTheWholeArchive) {
  for (const char* path : {"../x", "z/../../x", "/tmp/x", "..\\x", "C:/x", "./save.db"}) {
    // The good entry is listed first, so unpacking before all paths were checked would leave it
    // behind in `out`.
    Zip::Write(archive, {{"!fine", "1"}, {path, "2"}});
    ExpectRefused("leaves the folder");
  }
}

TEST_F(ZipTest, RefusesWhatIsTooLargeUnwantedOrContradictory) {
  // Each entry alone is under the limit of 1000 bytes; only their sum, 1200, is over it.
  Zip::Write(archive, {{"a", std::string(600, 'a')}, {"save.db", std::string(600, 'b')}});
  ExpectRefused("size limit", {.mostBytes = 1000});
  ExpectRefused("save.db", {.allows = [](std::string_view path) { return path == "a"; }});
  Zip::Write(archive, {{"a", "1"}, {"a/b", "2"}});
  ExpectRefused("both a file and a folder");
}

TEST_F(ZipTest, RefusesLinksFalseSizesAndDamage) {
  // Begins each entry's record in the directory at the archive's end, so the last one found is
  // that of b.png. At 40, the two bytes make the mode 0xA1FF, a symbolic link; at 24, the size of
  // "picture" becomes 2 instead of 7.
  constexpr std::string_view kDirectoryRecord = "PK\1\2";
  const struct {
    std::string_view mark;
    size_t offset;
    std::string_view with;
    const char* reason;
  } cases[] = {
      {kDirectoryRecord, 40, "\xff\xa1", "link"},  // The file mode.
      {kDirectoryRecord, 24, "\2", "damaged"},     // The unpacked size.
      {"picture", 0, "P", "damaged"},
      {"PK\5\6", 0, "??", "content.zip"},
  };
  for (const auto& [mark, offset, with, reason] : cases) {
    Zip::Write(archive, {{"a", "fine"}, {"b.png", "picture"}});
    Patch(mark, offset, with);
    ExpectRefused(reason);
  }
}

}  // namespace
}  // namespace engine
