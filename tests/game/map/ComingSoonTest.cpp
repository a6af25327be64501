/*
 * Opens the coming-soon popup over a running map and checks its mailing-list sign-up through what
 * the player sees, the links recorded as opened and the saved isSubscriber preference. The
 * SubscribeUrl setting decides whether the sign-up is offered, so tests that need it override the
 * setting before they open the popup. A tap on btnSubscribe then leads to a recorded link, and its
 * outcome decides between thanks and a chance to try again.
 */
#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "game/core/PlayerPrefKey.h"
#include "game/maphub/ButtonMap.h"
#include "game/ui/popup/UIController.h"
#include "platform/Links.h"
#include "tests/game/maphub/OnMap.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kList[] = "https://mellowbrook.example/list?email={email}";

// Needs the map already running in `game`, and returns its driver so that a test can chain further
// steps.
tools::Driver& OpenComingSoon(OnMap& game) {
  UIController::InitComingSoon();
  return game.Until("ComingSoon").Wait(1);
}

TEST(ComingSoon, OffersNoSignUpWhileNoMailingListIsSetUp) {
  // With an address on hand, only the missing list can account for the absent sign-up.
  OnMap game{Regular().Pref(PlayerPrefKey::USER_FACEBOOK_EMAIL, "maya@example.org")};
  OpenComingSoon(game);
  EXPECT_FALSE(game.IsShown("inputEmail") || game.IsShown("btnSubscribe"));
  EXPECT_FALSE(game.IsShown("txtSubscribed"));
  EXPECT_TRUE(game.IsShown("btnOK"));
}

TEST(ComingSoon, SignsUpTheAddressInItsFieldOnceAndThanksThePlayerAfter) {
  OnMap game{Regular()};
  Settings::Override("SubscribeUrl", kList);
  OpenComingSoon(game);
  EXPECT_EQ(game.Text("inputEmail/entry"), "");
  game.Tap("btnSubscribe").Wait(0.5f);
  EXPECT_THAT(platform::Links::Opened(), IsEmpty()) << "not without an address";
  // HasKey also rules out a stored 0, which GetInt could not tell from no entry.
  EXPECT_FALSE(Prefs::HasKey("isSubscriber"));

  game.Tap("inputEmail").Type("maya+pies@example.org").Tap("btnSubscribe").Wait(0.5f);
  // The address is percent-encoded into {email}: "+" becomes %2B and "@" becomes %40. A bare "+"
  // in a query is often read as a space.
  EXPECT_THAT(platform::Links::Opened(),
              ElementsAre("https://mellowbrook.example/list?email=maya%2Bpies%40example.org"));
  EXPECT_EQ(Prefs::GetInt("isSubscriber"), 1);
  EXPECT_FALSE(game.IsShown("btnSubscribe"));
  EXPECT_TRUE(game.IsShown("txtSubscribed"));

  EXPECT_FALSE(ButtonMap::Instance->Showing()) << "the map's bars make room for it";
  game.Tap("btnOK").Wait(1);
  EXPECT_TRUE(ButtonMap::Instance->Showing());
  // A second popup shows that the thanks outlast the one that took the address.
  OpenComingSoon(game);
  EXPECT_FALSE(game.IsShown("btnSubscribe"));
  EXPECT_TRUE(game.IsShown("txtSubscribed"));
}

// Without a browser the desktop cannot open the page, and she has not signed up on it.
TEST(ComingSoon, SaysSoWhenThePageDidNotOpenAndLeavesThePlayerOffTheListToTryAgain) {
  OnMap game{Regular().Pref(PlayerPrefKey::USER_FACEBOOK_EMAIL, "maya@example.org")};
  Settings::Override("SubscribeUrl", kList);
  OpenComingSoon(game);
  // The outcome must be set before the tap that opens the link.
  platform::Links::AnswerRecorded(platform::Links::Outcome::State::Failed);
  game.Tap("btnSubscribe").Wait(0.5f);
  // Failed attempts are recorded too, so the retry below brings the count to 2.
  EXPECT_EQ(platform::Links::Opened().size(), 1);
  EXPECT_FALSE(Prefs::HasKey("isSubscriber"));
  EXPECT_FALSE(game.IsShown("txtSubscribed"));
  EXPECT_THAT(game.Text("txtNotOpened"), testing::HasSubstr("did not open"));
  EXPECT_TRUE(game.IsShown("btnSubscribe"));

  platform::Links::AnswerRecorded(platform::Links::Outcome::State::Opened);
  game.Tap("btnSubscribe").Wait(0.5f);
  EXPECT_EQ(platform::Links::Opened().size(), 2);
  EXPECT_EQ(Prefs::GetInt("isSubscriber"), 1);
  EXPECT_TRUE(game.IsShown("txtSubscribed"));
  EXPECT_FALSE(game.IsShown("txtNotOpened"));
}

// The network's address fills the field, and the sign-up stands on the panel's cream at every
// window shape.
TEST(ComingSoon, FillsInTheNetworksAddressWithinItsPanelAtEachWindowShape) {
  for (const Vec2 window : kWindowShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
    OnMap game{Regular().Pref(PlayerPrefKey::USER_FACEBOOK_EMAIL, "maya@example.org"),
               {.size = window}};
    Settings::Override("SubscribeUrl", kList);
    OpenComingSoon(game);
    EXPECT_EQ(game.Text("inputEmail/entry"), "maya@example.org");
    const Rect panel = game.Get("ComingSoon(Clone)/FitWidth/panel").rect;
    for (const char* control : {"inputEmail", "btnSubscribe", "btnOK"}) {
      const Rect rect = game.Get(control).rect;
      // The intersection trims whatever sticks out of the panel, so it equals the control's rect
      // only when the control lies wholly inside.
      EXPECT_EQ(rect.Intersection(panel), rect) << control;
    }
  }
}

}  // namespace
}  // namespace game
