#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/PlayerPrefKey.h"
#include "game/core/setting/Config.h"
#include "game/core/setting/Services.h"
#include "game/core/setting/Social.h"
#include "game/data/SocialRecords.h"
#include "game/rewards/shops/ItemShopBoost.h"
#include "game/social/AboutTeam.h"
#include "game/social/UISocialHandle.h"
#include "game/social/friends/LivesRequests.h"
#include "game/ui/popup/UIController.h"
#include "tests/game/maphub/OnMap.h"
#include "tools/drive/Cream.h"
#include "tools/drive/bot/Pupil.h"

namespace game {
namespace {

/// A screen in a state, as a player reaches it from the map, and a node that shows once it is
/// open.
struct Screen {
  const char* name;
  void (*open)(OnMap& game);
  const char* shows;
};

Node& Friends(OnMap& game) {
  GameSetting::lstInfoFriends = {{"12", {.id = 3, .name = "Bob", .username = "12"}}};
  GameSetting::LstInfoAsk = {{"1", {.id = "12", .title = "Bob", .requetID = "1"}}};
  GameSetting::LstInfoSend = {{"2", {.id = "12", .title = "Bob", .requetID = "2"}}};
  Node& screen = game.Open("Prefabs/UI/Social/Friends");
  game.Wait(1);
  return screen;
}

/// One of the friends' panels, as its button in the screen's foot opens it.
template <const char* kPanel>
void FriendsPanel(OnMap& game) {
  Friends(game).Find(kPanel)->SetActive(true);
  game.Wait(1);
}

constexpr char kAsk[] = "objAsk", kSend[] = "objSend", kInbox[] = "objInbox";

/// One that opens with nothing to tell it, once the store's prices are in.
template <const Opening& kOpening>
void Opened(OnMap& game) {
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  kOpening();
  game.Wait(1.5f);
}

/// The shop at one of its tabs, with the store's prices in.
template <int kTab>
void Shop(OnMap& game) {
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  UIController::InitPopupShop(kTab, true);
  game.Wait(1.5f);
}

template <void (*kOpen)()>
void Called(OnMap& game) {
  game.WaitFor([] { return GameSetting::isLoadIAPDone; }, 5);
  kOpen();
  game.Wait(2);
}

/// A page that a button of the season pass opens over it, once its lesson, which leaves the
/// help page open, is over.
template <const char* kButton>
void SeasonPassPage(OnMap& game) {
  Called<UIController::InitSSP>(game);
  tools::FollowTutorials(game);
  if (game.IsShown("btnCloseHelp")) game.Tap("btnCloseHelp").Wait(1);
  game.Tap(kButton).Wait(1.5f);
}

constexpr char kHelp[] = "btnQuestsionB1", kPoints[] = "btnPointB3", kPremium[] = "btn2";

const Screen kScreens[] = {
    {"the team screen's first tab", Opened<UIController::InitPopupUISocial>, "btnCreate"},
    {"the friends",
     [](OnMap& game) {
       Friends(game).Find("groupButton")->SetActive(true);
       game.Wait(1);
     },
     "btnInboxLives"},
    {"asking for lives", FriendsPanel<kAsk>, "btnAsk"},
    {"sending lives", FriendsPanel<kSend>, "btnSend"},
    {"the lives received", FriendsPanel<kInbox>, "btnAcceptAll"},
    {"the team's chat",
     [](OnMap& game) {
       game.Open("Prefabs/UI/Social/TeamChat");
       game.Wait(1);
     },
     "btnAskBoost"},
    {"the shop's packs", Shop<UIController::kShopBundles>, "tabBundles"},
    {"the shop's gems", Shop<UIController::kShopGems>, "gemPack6"},
    {"the shop's boosts", Shop<UIController::kShopBoosts>, "tabBoost"},
    {"the limited offer", Opened<UIController::InitPopupLimitedOffer>, "btnBuy"},
    {"the restaurant's starter pack", Opened<UIController::InitWelcomePack>, "btnBuy"},
    {"the special offer", Opened<UIController::InitSuperWelcomePack>, "btnBuy"},
    {"the starter kits", Opened<UIController::InitPopupStarter_Kits>, "btnClose"},
    {"the helper pack", Opened<UIController::InitHelperPack>, "btnClose"},
    {"the piggy bank", Opened<UIController::InitPiggyPopup>, "buttonBuy"},
    {"the first profile", Opened<UIController::InitUIProfile>, "btnContinue"},
    {"the profile", Opened<UIController::InitChangeProfile>, "btnOK"},
    {"the settings", Opened<UIController::InitSetting>, "btnClose"},
    {"the calendar", Opened<UIController::InitDailyBonus>, "btnClaim"},
    {"the calendar late in the week",
     [](OnMap& game) {
       Prefs::SetInt(PlayerPrefKey::DAILY_BONUS, 7);  // Six days claimed, each with its tick.
       Opened<UIController::InitDailyBonus>(game);
     },
     "imgCheck"},
    {"the daily tasks", Opened<UIController::InitDailyTask>, "chest0"},
    {"the season pass", Called<UIController::InitSSP>, "btnItemFree"},
    {"the achievements", Opened<UIController::InitPopupUIAchievements>, "btnClose"},
    {"the mailbox", Opened<UIController::InitUIMailbox>, "btnClose"},
    {"the lucky wheel", Opened<UIController::InitPopupSpinWheel>, "btnClose"},
    {"the hearts", Opened<UIController::InitPopupHeart>, "btnClose"},
    {"the worlds", Opened<UIController::InitPopupWorldMap>, "btnClose"},
    {"the upgrades", Called<UIController::OnShowUpgrade>, "imgItem"},
    {"the season pass's help", SeasonPassPage<kHelp>, "btnCloseHelp"},
    {"the season pass's points", SeasonPassPage<kPoints>, "btnTaptocontinue"},
    {"the season pass's premium", SeasonPassPage<kPremium>, "IAPSeasonPass"},
    {"the first purchase's gift", Opened<UIController::InitFirstPurchaseEvent>, "btnStage"},
    {"the coming-soon sign-up",
     [](OnMap& game) {
       Settings::Override("SubscribeUrl", "https://mellowbrook.example/list?email={email}");
       Opened<UIController::InitComingSoon>(game);
     },
     "btnSubscribe"},
    {"a team's details",
     [](OnMap& game) {
       Opened<UIController::InitPopupUISocial>(game);
       UISocialHandle::Instance->OpenUIAboutTeam();
       const std::vector<MemberData> members{{.id = 1, .name = "Ann", .leader = 1},
                                             {.id = 2, .name = "Bob"},
                                             {.id = 3, .name = "Carol"}};
       UISocialHandle::Instance->AboutOtherTeam()->ShowAboutTeam(
           members, {.id = 7, .name = "Maple Crumbs", .member = 3});
       game.Wait(1);
     },
     "btnJoin"},
    {"a team's details over the search",
     [](OnMap& game) {
       Opened<UIController::InitPopupUISocial>(game);
       UISocialHandle::Instance->OpenUIFindTeam();
       UISocialHandle::Instance->AboutOtherTeam()->ShowAboutTeam(
           {{.id = 1, .name = "Ann", .leader = 1}}, {.id = 7, .name = "Maple Crumbs", .member = 1});
       game.Wait(1);
     },
     "btnJoin"},
    {"a level's card", [](OnMap& game) { game.Tap("Level23").Until("LevelScreen").Wait(1); },
     "btnPlay"},
};

std::vector<std::string> Described(const std::vector<tools::OffTheCream>& off) {
  std::vector<std::string> said;
  for (const tools::OffTheCream& each : off) {
    said.push_back(
        each.frame.empty()
            ? fmt::format("{} is cut by {:.0f} units", each.control, each.reach)
            : fmt::format("{} reaches {:.0f} units onto {}", each.control, each.reach, each.frame));
  }
  return said;
}

std::vector<std::string> DescribedPeeking(const std::vector<tools::OffTheCream>& peeking) {
  std::vector<std::string> said;
  for (const tools::OffTheCream& each : peeking) {
    said.push_back(fmt::format("{} shows {:.0f} units past {} in front of it", each.control,
                               each.reach, each.frame));
  }
  return said;
}

std::vector<std::string> Described(const std::vector<tools::Covered>& covered) {
  std::vector<std::string> said;
  for (const tools::Covered& each : covered) {
    said.push_back(fmt::format("{} hides {:.0f} units of {}", each.mark, each.reach, each.words));
  }
  return said;
}

// The buttons at the foot of the team screen, the friends' panels, team chat, the offers and the
// shop sat on the frames around them, most plainly in a tall phone's window and at 4:3; and the
// search's Back showed below a team's details laid over it.
TEST(PanelButtons, StandOnTheCreamWithinTheirFrame) {
  for (const Vec2 window : kWindowShapes) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", screen.name, window.x, window.y));
      GameSetting::OpenLoginFb = 1;
      OnMap game{Regular(23), {.size = window}};
      screen.open(game);
      ASSERT_TRUE(game.IsShown(screen.shows));
      EXPECT_THAT(Described(tools::ControlsOffTheCream()), testing::IsEmpty());
      EXPECT_THAT(Described(tools::MarksOverWords()), testing::IsEmpty());
      EXPECT_THAT(Described(tools::BubblesCut()), testing::IsEmpty());
      EXPECT_THAT(DescribedPeeking(tools::ControlsPeekingOut()), testing::IsEmpty());
    }
  }
}

// A boost's tip popped out of its card in the shop's scrolling list, and the list's edge, just
// under the tabs, cut off the longer ones.
TEST(PanelButtons, EveryBoostsTipShowsWholeOverTheShopsTabs) {
  for (const Vec2 window : kWindowShapes) {
    OnMap game{Regular(60), {.size = window}};  // Unlocked, its boosts say what they do.
    Shop<UIController::kShopBoosts>(game);
    tools::FollowTutorials(game);  // The lesson on the gifts comes first.
    auto& list = game.Get("tabBoost/ScrollView").node->Require<engine::ScrollView>();
    for (Node* card : list.Content().Children()) {
      if (!card->Get<ItemShopBoost>()) continue;
      SCOPED_TRACE(fmt::format("{} at {}x{}",
                               card->Find("txtNameBoost")->Require<engine::Label>().Text(),
                               window.x, window.y));
      list.ScrollTo(*card);
      game.Wait(0.5f).Tap(card->Find("btnInfo")->Path()).Wait(0.4f);
      ASSERT_TRUE(game.IsShown("UIWarning(Clone)/objMain"));
      EXPECT_THAT(Described(tools::BubblesCut()), testing::IsEmpty());
      game.Wait(2);  // It goes by itself.
    }
  }
}

}  // namespace
}  // namespace game
