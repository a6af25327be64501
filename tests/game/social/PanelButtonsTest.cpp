#include <fmt/format.h>

#include "game/core/setting/Config.h"
#include "game/core/setting/Social.h"
#include "game/data/SocialRecords.h"
#include "game/social/friends/LivesRequests.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

/// What of a framed picture is its cream, in canvas units: a panel's teal frame is deeper at the
/// foot, where its shadow is, and an inset's rim is thin.
struct Rim {
  float sides, top, bottom;
};
constexpr Rim kPanelsFrame{21, 21, 32}, kInsetsRim{8, 8, 8};

/// A screen in a state, the framed picture whose buttons lie on it, how tall its template makes
/// that picture, and the buttons.
struct Framed {
  const char* name;
  void (*open)(OnMap& game);
  const char* frame;
  Rim rim;
  float height;
  std::vector<const char*> buttons;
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

const Framed kScreens[] = {
    {"the team screen's first tab",
     [](OnMap& game) {
       game.Open("Prefabs/UISocial");
       game.Wait(1);
     },
     "panelCreate/CreateTeam",
     kInsetsRim,
     380,
     {"btnCreate"}},
    {"the friends",
     [](OnMap& game) {
       Friends(game).Find("groupButton")->SetActive(true);
       game.Wait(1);
     },
     "Friends(Clone)/FitWidth/panel",
     kPanelsFrame,
     580,
     {"btnAskLives", "btnSendLives", "btnInboxLives"}},
    {"asking for lives",
     FriendsPanel<kAsk>,
     "objAsk",
     kPanelsFrame,
     580,
     {"objAsk/rowSelectAll", "btnAsk"}},
    {"sending lives",
     FriendsPanel<kSend>,
     "objSend",
     kPanelsFrame,
     580,
     {"objSend/rowSelectAll", "btnSend"}},
    {"the lives received", FriendsPanel<kInbox>, "objInbox", kPanelsFrame, 580, {"btnAcceptAll"}},
};

// The buttons at the foot of the team screen and the friends' panels sat on the frames around
// them, most plainly in a tall phone's window.
TEST(PanelButtons, StandOnTheCreamWithinTheirFrame) {
  for (const Vec2 window : kWindowShapes) {
    for (const Framed& screen : kScreens) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", screen.name, window.x, window.y));
      GameSetting::OpenLoginFb = 1;
      OnMap game{Regular(23), {.size = window}};
      screen.open(game);
      const Rect frame = game.Get(screen.frame).rect;
      const float scale = frame.Size().y / screen.height;
      const Rect cream{frame.min + Vec2{screen.rim.sides, screen.rim.top} * scale,
                       frame.max - Vec2{screen.rim.sides, screen.rim.bottom} * scale};
      for (const char* button : screen.buttons) {
        const Rect shown = game.Get(button).rect;
        EXPECT_EQ(shown.Intersection(cream), shown)
            << button << " reaches " << frame.max.y - shown.max.y << " pixels from the foot";
      }
    }
  }
}

}  // namespace
}  // namespace game
