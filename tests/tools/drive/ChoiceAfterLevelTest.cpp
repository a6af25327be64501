#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "tests/support/drive/OneAccount.h"

namespace tools {
namespace {

using engine::Json;

/// A choice between two saves never interrupts a level: customers would walk out while she reads
/// it, and the save she took would be played on by a level of the other.
class ChoiceAfterLevel : public OneAccount {};

TEST_P(ChoiceAfterLevel, AChoiceThatFallsDueDuringALevelOpensOnceSheIsBackOnTheMap) {
  const int64_t account = OneAccountOnTwoDevices();
  Do("bob: wait 6");
  // Both sides make progress apart: Bob in a tunnel, Ann online.
  Do("bob: online off");
  WinNextLevel("bob", 4);
  for (int level : {4, 5, 6}) WinNextLevel("ann", level);
  ASSERT_TRUE(players->Eventually(
      "ann", [&] { return OnServer(account).unlocked == 7; }, std::chrono::seconds{20}));

  // Bob starts his next level, and his line comes back while he plays it.
  Do("bob: drag 640 420 640 220");
  Do("bob: wait 1");
  players->Tap("bob", "Level5");
  Do("bob: wait 2");
  if (!players->Find("bob", "btnPlay").empty()) players->Tap("bob", "btnPlay");
  ASSERT_TRUE(players->Answer("bob: until ButtonPause 20")["ok"].AsBool());
  Do("bob: online on");
  Do("bob: wait 15");
  EXPECT_FALSE(IsAsked("bob"));
  EXPECT_EQ(Do("bob: scene"), Json{6});

  EXPECT_TRUE(Do("bob: cook")["won"].AsBool());
  Do("bob: until btnTaptpContinue 30");
  Do("bob: wait 4");
  players->Tap("bob", "btnTaptpContinue");
  // Back on the map, the choice opens with the level he just won on his side.
  Do("bob: until ChooseDataController 40");
  Do("bob: wait 1");
  ASSERT_TRUE(IsAsked("bob"));
  EXPECT_EQ(Do("bob: scene"), Json{1});
  EXPECT_THAT(players->Text("bob", "localDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("6"));
  EXPECT_THAT(players->Text("bob", "serverDataItemUI/Image/Image/txtLevel"),
              testing::HasSubstr("7"));
  Choose("bob", "local");
  Do("bob: wait 8");
  BackToTheMap("bob");
  EXPECT_EQ(OnDevice("bob").unlocked, 6);
  EXPECT_TRUE(players->Eventually(
      "bob", [&] { return OnServer(account).unlocked == 6; }, std::chrono::seconds{20}));
  ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Both, ChoiceAfterLevel, test::kBothDatabases);

}  // namespace
}  // namespace tools
