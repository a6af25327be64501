// What can be told of the campaign without playing it. `mellowbrook-campaign check` does the rest.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/assets/Resources.h"
#include "tools/campaign/Workers.h"
#include "tools/campaign/generate/Prices.h"

namespace tools {
namespace {

using namespace game;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Tables& Shipped() {
  // Built at the first call and kept, so the tests that ask for it share one set of tables.
  static const Tables tables{engine::Resources::Folder()};
  return tables;
}

UpgradeTable UpgradesOf(int restaurant) {
  return Shipped().Read<std::vector<TableUpgrade>>(UpgradeTableName(restaurant));
}

TEST(Campaign, EveryStageAsksForMoreThanTheOneBefore) {
  TableGameplay before;
  for (const StageId id : StagesOf(Scope{}.restaurants)) {
    const TableGameplay row = Shipped().RowOf(id);
    // Stages are compared within one level only: its first is held against a default row, as a new
    // level may ask for less than the last stage of the level before. This needs the stages of a
    // level to come together, from 1 upwards.
    if (id.stage == 1) before = {};
    EXPECT_GT(row.Goal, before.Goal) << NameOf(id);
    EXPECT_GT(row.CusNum, before.CusNum) << NameOf(id);
    EXPECT_GE(row.GemRewardHard, before.GemRewardHard) << NameOf(id);
    before = row;
  }
}

TEST(Campaign, TheNarrowestWinsPayForWhatTheUpgradeTutorialBuys) {
  constexpr int kStartingCoins = 200, kJuicer = 1, kOven = 2, kJuice = 3;
  const UpgradeTable upgrades = UpgradesOf(1);
  const TableUpgrade &oven = upgrades.at(kOven)[1], &juicer = upgrades.at(kJuicer)[1];
  EXPECT_EQ(oven.Recomment, 1);
  EXPECT_EQ(juicer.Recomment, 2);
  // A goal stands for the least that a win brings. The goal of level 1 becomes coins through the
  // Index of the first juice row, while that of level 2 is added as it stands.
  const int winnings = Shipped().RowOf({1, 1, 1}).Goal * upgrades.at(kJuice)[0].Index +
                       Shipped().RowOf({1, 2, 1}).Goal;
  EXPECT_LE(oven.Price + juicer.Price, kStartingCoins + winnings);
}

/// A donut shop whose levels 2 and 9 are open to changes.
std::string DonutShop(std::string_view second, std::string_view ninth = "") {
  std::string text =
      "purse 100\nitem 1 juicer\nitem 2 oven\nitem 3 juice\nitem 4 dough\nitem 5 chocolate\n"
      "item 6 nuts food=3\nitem 7 strawberry\nitem 8 sprinkles\nitem 9 plates\n\n";
  for (int level = 1; level <= 10; ++level) {
    const std::string usual = fmt::format("{} Coins Timed 60 - Mixed Small 1 1 ", level);
    // The text for level 2 replaces its whole line, but the one for level 9 is appended to the
    // usual words, so it holds options alone.
    text += level == 2 ? std::string{second} : usual;
    text += fmt::format("{}\n", level == 5 ? "new=nuts" : level == 9 ? ninth : "");
  }
  return text;
}

TEST(CampaignDesign, AMistakeIsReportedWithItsLine) {
  // Each text becomes the line of level 2. A leading 3 is therefore out of turn, and nuts cannot
  // be bought yet because they arrive at level 5.
  const std::pair<const char*, const char*> kMistakes[] = {
      {"3 Coins Timed 60 - Mixed Small 1 1", "3 is not between 2 and 2"},
      {"2 Gems Timed 60 - Mixed Small 1 1", "Gems"},
      {"2 Coins Timed 60 - Mixed Small 1", "ends too soon"},
      {"2 Coins Timed 60 - Mixed Small 1 1 sell=oven", "a word too many"},
      {"2 Coins Timed 60 - Mixed Small 1 1 buy=nuts", "still locked"},
      {"2 Coins Timed 60 - Mixed Small 1 1 buy=oven,oven", "no more upgrades"},
      {"2 Likes Timed 60 - Mixed Small 1 1 buy=dough", "only helps with a goal of coins"},
  };
  for (const auto& mistake : kMistakes) {
    EXPECT_THAT([&] { RestaurantDesign::Parse(1, DonutShop(mistake.first)); },
                ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("restaurant1.txt:13:"), HasSubstr(mistake.second))));
  }
}

TEST(CampaignDesign, PricesFollowTheWinningsAndTheOrderOfTheHints) {
  const auto design = RestaurantDesign::Parse(
      1, DonutShop("2 Coins Timed 60 - Mixed Small 1 1 buy=plates,juicer", "buy=juicer,nuts"));
  Rows<int> winnings;
  for (int level = 1; level <= 10; ++level) winnings[level] = 100;
  // The shipped rows are the starting point, and PriceUpgrades writes its prices into this table,
  // which the checks below read by item number: 1 juicer, 6 nuts, 9 plates.
  UpgradeTable upgrades = UpgradesOf(1);
  PriceUpgrades(design, winnings, upgrades);

  const auto &juicer = upgrades[1], &nuts = upgrades[6], &plates = upgrades[9];
  // The purse of 100 and the 100 won at level 1 make 200, and the two purchases hinted at level 2
  // must together cost about that.
  EXPECT_THAT(plates[1].Price + juicer[1].Price,
              testing::AllOf(testing::Gt(190), testing::Le(215)));
  EXPECT_GT(juicer[2].Price, juicer[1].Price);
  EXPECT_GT(nuts[2].Price, nuts[1].Price) << "no level hints at it";
  EXPECT_EQ(plates[2].Price, plates[1].Price) << "one purchase buys both rows";
  // Hints count on across levels in the order written: plates, then juicer at level 2, then the
  // second juicer upgrade at level 9.
  EXPECT_THAT((std::vector{plates[1].Recomment, juicer[1].Recomment, juicer[2].Recomment}),
              testing::ElementsAre(1, 2, 3));
}

TEST(Workers, ResultsKeepTheirOrderAndNoFailureGoesUnnoticed) {
  const std::vector inputs{1, 2, 3, 4, 5};
  const auto map = [&](auto work) { return MapInWorkers("Test", inputs, 3, work); };
  EXPECT_THAT(map([](int n) { return n * n; }), testing::ElementsAre(1, 4, 9, 16, 25));
  EXPECT_THAT([&] { map([](int n) { return n == 2 ? throw std::runtime_error{"burnt"} : n; }); },
              ThrowsMessage<std::runtime_error>(HasSubstr("burnt")));
  // SIGKILL cannot be caught and ends a whole process, so the test outlives it only if the job
  // runs in another one. Jobs count from zero: input 4 is job 3.
  EXPECT_THAT([&] { map([](int n) { return n == 4 ? raise(SIGKILL) : n; }); },
              ThrowsMessage<std::runtime_error>(HasSubstr("job 3 crashed")));
}

}  // namespace
}  // namespace tools
