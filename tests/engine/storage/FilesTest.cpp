#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The game's runs, its tests and the campaign's workers each make folders side by side in one
// parent, many at once: none may be handed a folder that another holds.
TEST(TemporaryFolderTest, FoldersMadeAtOnceAreEachTheirOwnAndGoWithTheirOwners) {
  const Files::TemporaryFolder parent;
  constexpr int kThreads = 8, kEach = 50;
  std::vector<std::vector<std::unique_ptr<Files::TemporaryFolder>>> made(kThreads);
  {
    std::vector<std::jthread> threads;
    for (auto& mine : made) {
      threads.emplace_back([&mine, &parent] {
        for (int i = 0; i < kEach; ++i) {
          mine.push_back(std::make_unique<Files::TemporaryFolder>(parent.Path()));
          Files::Write(*mine.back() / "mine", mine.back()->Path().string());
        }
      });
    }
  }
  std::set<fs::path> paths;
  for (const auto& mine : made) {
    for (const auto& folder : mine) {
      paths.insert(folder->Path());
      EXPECT_TRUE(folder->Path().string().ends_with(Files::kUnfinished)) << folder->Path();
      EXPECT_EQ(Files::Read(*folder / "mine"), folder->Path().string());
      struct stat status {};
      ASSERT_EQ(stat(folder->Path().c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 0777, 0700u) << "Other users may not look inside";
    }
  }
  EXPECT_EQ(paths.size(), size_t{kThreads * kEach});
  made.clear();
  EXPECT_TRUE(fs::is_empty(parent.Path()));
}

TEST(TemporaryFolderTest, AParentThatCannotHoldOneIsReported) {
  const Files::TemporaryFolder parent;
  Files::Write(parent / "a file", "not a folder");
  EXPECT_THROW(Files::TemporaryFolder{parent / "a file"}, std::system_error);
}

}  // namespace
}  // namespace engine
