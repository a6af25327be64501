/*
 * Opens the backpack from the map and checks which boosts it lists, in what order and with what
 * details. OnBackpack sets the player's boosts before the map starts and leaves the panel open, so
 * a test can read Rows or tap a boost at once.
 */
#include "engine/text/Localisation.h"
#include "game/core/BoostType.h"
#include "game/events/BackpackController.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// The map of a player holding these boosts, with the backpack opened from the menu's tray.
struct OnBackpack : OnMap {
  explicit OnBackpack(std::vector<std::pair<BOOST_TYPE, int>> boosts)
      : OnMap{Regular(12).With([boosts] {
          // All twelve counts are cleared before the given ones are set, so boosts that come with
          // the regular save cannot add rows.
          for (int number = 1; number <= 12; ++number)
            Currency().SetBooster(BoostOfNumber(number), 0);
          for (const auto& [boost, count] : boosts) Currency().SetBooster(boost, count);
        })} {
    // The tray may already be open, and then the backpack's button is in view without the menu.
    if (!IsShown("btnBackpack")) Tap("btnMenu").Wait(0.5f);
    Tap("btnBackpack").Until("BackpackController").Wait(1);
  }
  /// Each row's boost and count, in order.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const Ref<itemBackpack>& row :
         BackpackController::Instance->GetNode().AllInChildren<itemBackpack>()) {
      // The count is looked up under its own row's name, since every row has a txtCount. It is the
      // text as shown, so three of boost 5 read "5 x3".
      rows.push_back(fmt::format("{} {}", row->TYPE, Text(row->GetNode().name + "/txtCount")));
    }
    return rows;
  }
};

TEST(Backpack, ListsTheOwnedBoostsInTheirOrderButNeverTheTwoKeptForLevels) {
  // The boosts are given out of order on purpose: 5 comes before 1 here, and the rows must still
  // start with 1. Boosts 2 and 12 are owned but not listed.
  OnBackpack game{{{BOOST_TYPE::BOOST5, 3},
                   {BOOST_TYPE::BOOST1, 1},
                   {BOOST_TYPE::BOOST2, 4},
                   {BOOST_TYPE::BOOST12, 2}}};
  EXPECT_EQ(game.Rows(), (std::vector<std::string>{"1 x1", "5 x3"}));
  EXPECT_FALSE(game.IsShown("objEmpty"));
}

TEST(Backpack, SaysSoWhenItIsEmpty) {
  // Four of a boost that is kept for levels still count as an empty backpack.
  OnBackpack game{{{BOOST_TYPE::BOOST2, 4}}};
  EXPECT_TRUE(game.Rows().empty());
  EXPECT_TRUE(game.IsShown("objEmpty"));
}

TEST(Backpack, ATappedBoostTellsWhatItDoesUntilThePanelIsClosed) {
  OnBackpack game{{{BOOST_TYPE::BOOST1, 1}, {BOOST_TYPE::BOOST6, 2}}};
  game.Tap("boost1").Wait(0.5f);
  ASSERT_TRUE(game.IsShown("BoostInfo"));
  EXPECT_EQ(game.Text("txtNameBoostInfo"), Localisation::Translate("Boost_1"));
  // Tapped while the first boost's panel is still open, so the text has to change in place.
  game.Tap("boost6").Wait(0.5f);
  EXPECT_EQ(game.Text("txtContentBoostInfo"), Localisation::Translate("Tus28"));
  // The panel and the backpack close separately: this button leaves the list open, and btnClose
  // then ends it.
  game.Tap("btnCloseBoostInfo").Wait(0.5f);
  EXPECT_FALSE(game.IsShown("BoostInfo"));
  EXPECT_TRUE(game.IsShown("BackpackController"));
  game.Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("BackpackController"));
}

}  // namespace
}  // namespace game
