#include <map>

#include "engine/storage/Prefs.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/save/DataManager.h"
#include "tests/game/maphub/OnMap.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

constexpr char kChosenLanguage[] = "SetCurrentLanguage";
constexpr char kGerman[] = "German";

using Texts = std::map<std::string, std::string>;

/// Every shown text by the path of its node.
Texts TextsOnScreen(const Game& game) {
  Texts texts;
  for (const tools::Shown& shown : game.Tree()) {
    if (std::string text = shown.Inspect().text; !text.empty()) texts[shown.node->Path()] = text;
  }
  return texts;
}

/// What a screen shows once the language is switched must be what it shows to a player who had
/// that language from the start.
void ExpectTheSame(const Texts& switched, const Texts& fromTheStart) {
  EXPECT_FALSE(fromTheStart.empty());
  for (const auto& [path, text] : fromTheStart) {
    const auto found = switched.find(path);
    EXPECT_TRUE(found != switched.end() && found->second == text)
        << path << " says \"" << (found == switched.end() ? "" : found->second) << "\" and not \""
        << text << "\"";
  }
}

Save Speaking(Save save, bool german) {
  return save.With([=] {
    if (german) Prefs::SetString(kChosenLanguage, kGerman);
  });
}

/// The guide's first words to a new player, in the middle of a level.
Texts FirstLesson(bool german, bool switchesToGerman) {
  Game game{Speaking(Save{}, german)};
  EXPECT_TRUE(game.WaitFor(tools::IsBeingTaught, 30));
  game.Until("txtTutorial").Wait(1);
  if (switchesToGerman) {
    const std::string english = game.Text("txtTutorial");
    game.ChooseLanguage(kGerman).Wait(0.5f);
    EXPECT_NE(game.Text("txtTutorial"), english);
  }
  return TextsOnScreen(game);
}

TEST(LanguageSwitch, TheGuidesBubbleSpeaksTheNewLanguage) {
  const Texts switched = FirstLesson(false, true);
  ExpectTheSame(switched, FirstLesson(true, false));
}

/// The map after a player who had it in English chose German in the settings and closed them.
Texts MapAfterChoosingGerman() {
  OnMap game{Regular(12)};
  game.Tap("btnMenu").Wait(0.5f).Tap("btnSetting").Wait(1);
  game.Tap("btnLanguage").Wait(0.5f).Tap("btnLanguage1").Wait(0.5f);
  EXPECT_EQ(Prefs::GetString(kChosenLanguage), kGerman);
  game.Tap("btnClose").Wait(0.5f).Tap("btnClose").Wait(1);
  EXPECT_FALSE(game.IsShown("SettingControler"));
  return TextsOnScreen(game);
}

TEST(LanguageSwitch, TheSettingsLanguageButtonsRelabelTheWholeMap) {
  const Texts switched = MapAfterChoosingGerman();
  const OnMap german{Speaking(Regular(12), true)};
  ExpectTheSame(switched, TextsOnScreen(german));
}

Save InTheFirstWorld() { return Regular(23); }

/// Just come to the second world, with the first one's coins to trade, and told how.
Save InTheSecondWorld() {
  return Save{}.With([] {
    tools::PrepareMapFor({2, 31});
    DataManager::GetInstance().SetWorldmapCoins(1, 1600);
    GameSetting::SetTutorial(PlayerPrefKey::TUTORIAL_NEW_COIN, 1);
  });
}

/// A screen that shows words put together from a term and a mark or a count, reached by taps.
struct Glued {
  const char* name;
  void (*reach)(OnMap& game);
  const char* shows;  ///< A label that holds such words.
  Save (*save)() = InTheFirstWorld;
};

constexpr Glued kGlued[] = {
    {"the daily tasks", [](OnMap& game) { game.Tap("btnDailyTask").Wait(1.5f); },
     "txtClaim"},  // "Go >>"
    {"the wheel", [](OnMap& game) { game.Tap("btnSpin").Until("SpinWheel").Wait(1); },
     "txtFree"},  // "Free (1/1)"
    // It opens only for an hour after the first step into the second world.
    {"the coin exchange",
     [](OnMap& game) { game.Tap("btnExChange").Until("ExchanceCoinShop").Wait(1); }, "txtHave",
     InTheSecondWorld},  // "You have 3"
};

/// What the screen shows, switched to German once it is up, or in German from the start.
Texts GluedScreen(const Glued& screen, bool switched) {
  OnMap game{Speaking(screen.save(), !switched)};
  screen.reach(game);
  EXPECT_TRUE(game.IsShown(screen.shows)) << screen.name;
  const std::string before = game.Text(screen.shows);
  if (switched) game.ChooseLanguage(kGerman);
  game.Wait(0.5f);  // Both, so that their clocks agree.
  if (switched) {
    EXPECT_NE(game.Text(screen.shows), before) << screen.name;
  }
  return TextsOnScreen(game);
}

TEST(LanguageSwitch, WordsGluedFromATermAndAMarkFollowTheNewLanguage) {
  for (const Glued& screen : kGlued) {
    SCOPED_TRACE(screen.name);
    ExpectTheSame(GluedScreen(screen, true), GluedScreen(screen, false));
  }
}

}  // namespace
}  // namespace game
