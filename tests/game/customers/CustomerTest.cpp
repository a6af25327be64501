/*
 * Plays customers' visits in a running level: walking in, ordering, losing patience, being served,
 * paying and leaving. The fixture starts the level, replaces its rules with fixed ones and admits
 * guests itself. Tests then let time pass until the patience gauge or a flag reaches a state, and
 * compare positions, animations, coins and task scores. Much of the state is global, so the number
 * of guests must rise and fall exactly once per guest.
 */
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/core/setting/DailyTasks.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerObject.h"
#include "game/customers/bubble/HeartTimeLest.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/level/GameManage.h"
#include "game/tutorials/TutorialManage.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using namespace GameSetting;

/// The real donut shop, to which only the test's own customers come.
class Customers : public testing::Test {
 protected:
  // The settings are written only after the level has started, so they replace whatever the start
  // put there. The goal, condition and patience of 20 seconds are then the same at each level
  // number.
  explicit Customers(int level = 6) : game{Game::Level({1, level, 1})} {
    EXPECT_TRUE(game.WaitFor([] { return isStartGame; }, 20));
    TutorialManage::isTutorial = true;
    Type_Level = kGoalLikes;
    Condition_Level = kConditionNone;
    TIME_CUS = 20;
    calExtraTime = 0;
  }

  // Does by hand what a guest's arrival needs. The order goes into slot 0 before
  // InitDataCustomerObject is called, and each admission overwrites it. The guest must also be
  // listed and counted, since leaving lowers CountCusInit again.
  CustomerObject& Admit(InfoCustomer order = {1}) {
    _infoCusLevel[0] = order;
    auto& customer = Instantiate<CustomerObject>("Customer/Cus1", Scenes::Find("LstCustomer"));
    LstCustomerCreate.emplace_back(customer);
    ++GameManage::Instance->CountCusInit;
    customer.InitDataCustomerObject(1, 1);
    return customer;
  }

  CustomerObject& Seat(InfoCustomer order = {1}) {
    CustomerObject& customer = Admit(order);
    EXPECT_TRUE(game.WaitFor([&] { return customer.isOrder; }, 4));
    return customer;
  }

  // Returns nothing because ASSERT_TRUE can be used only in a function returning void. The gauge
  // falls, so this stops on the first frame at or below the value.
  void WaitUntilFill(CustomerObject& customer, float fill) {
    ASSERT_TRUE(game.WaitFor([&] { return Gauge(customer)._fillAmount <= fill; }, 60));
  }

  static HeartTimeLest& Gauge(CustomerObject& customer) { return *customer.StatusObj->TimeLest; }
  static void Serve(int dish) { EXPECT_TRUE(GameManage::Instance->ServeCustomer(dish, {})); }
  static std::string_view Playing(CustomerObject& customer) {
    return customer.GetNode().GetInChildren<Skeleton>()->AnimationName();
  }

  Game game;
};

TEST_F(Customers, FillTheCounterFromTheMiddleAndLeaveByTheNearerSide) {
  CustomerObject* guests[] = {&Admit(), &Admit(), &Admit(), &Admit()};
  CustomerObject& fifth = Admit();
  game.Wait(3.4f);
  // Four guests hold the four places, so the fifth neither walks nor orders.
  EXPECT_FALSE(fifth.IsMoving || fifth.isOrder);

  for (int i = 0; const float x : {-260, 10, -530, 280}) {
    CustomerObject& guest = *guests[i++];
    EXPECT_NEAR(guest.GetNode().position.x, x, 0.01f);
    EXPECT_EQ(guest.GetNode().scale, Vec2{1});
    guest.ExitTimeLest();
    // Sending a guest away twice must count once: five came and four went, which leaves 1 below.
    guest.ExitTimeLest();
    ASSERT_TRUE(game.WaitFor([&] { return !guest.GetNode().IsActive(); }, 3));
    EXPECT_EQ(guest.GetNode().position.x, x < 0 ? -800 : 800);
  }
  EXPECT_EQ(GameManage::Instance->CountCusInit, 1);
}

TEST_F(Customers, SentAwayBeforeSittingFreeTheirPlaceButNeverTheNextGuests) {
  Admit().MoveDoneServe();
  CustomerObject& turnedBack = Admit();
  game.Wait(1.8f);
  turnedBack.ExitTimeLest();
  CustomerObject& next = Seat();
  game.Wait(3);

  EXPECT_FALSE(turnedBack.isOrder);
  EXPECT_EQ(next.IndexLine, 1);
  // The two earlier guests are gone from this place, and their departure must not unlock the bar
  // that now belongs to the next one.
  EXPECT_TRUE(next._barClick->IsLock);
  EXPECT_EQ(GameManage::Instance->CountCusInit, 1);
}

TEST_F(Customers, StandStillInAPauseAndLoseNoStepToIt) {
  CustomerObject& guest = Admit();
  game.Wait(1.6f);
  OnPauseGame();
  const Vec2 held = guest.GetNode().position;
  game.Wait(2);
  EXPECT_EQ(guest.GetNode().position, held);
  UnPauseGame();
  // A second release must do no harm. The guest has walked 1.6 seconds, so the order is due
  // between 2.4 and 2.6 seconds of unpaused time; the 2 seconds of pause do not count.
  UnPauseGame();
  game.Wait(0.8f);
  EXPECT_FALSE(guest.isOrder);
  game.Wait(0.2f);
  EXPECT_TRUE(guest.isOrder);
}

TEST_F(Customers, SulkThenFumeThenWalkOut) {
  CustomerObject& guest = Seat();
  for (const auto& [fill, face] : {std::pair{0.55f, "idle"}, {0.45f, "sad"}, {0.2f, "angry"}}) {
    WaitUntilFill(guest, fill);
    EXPECT_EQ(Playing(guest), face);
    EXPECT_EQ(game.IsShown("imgLike"), fill > 0.5f);
  }
  // The flag belongs to the walk-out, so it must still be clear while the guest is merely angry.
  EXPECT_FALSE(isHungry);
  WaitUntilFill(guest, 0);
  game.Wait(1);
  EXPECT_TRUE(isHungry && guest.isLeave);
  EXPECT_EQ(GetScoreDailyTask(24), 1);
}

// One case: the level to play, the gauge at the moment of serving, and whether tips and the score
// for a calm guest are expected.
struct Visit {
  int level;
  float fill;
  bool tips;
  bool calm;
};

class Paying : public Customers, public testing::WithParamInterface<Visit> {
 protected:
  // GetParam is static, so it can be called here before the parameter interface, the second base,
  // is constructed.
  Paying() : Customers{GetParam().level} {}
};

TEST_P(Paying, TwoDishesInOneFrameArePaidOnceEachAndTheMoodDecidesTheRest) {
  const Visit visit = GetParam();
  CustomerObject& guest = Seat({2, 2});
  WaitUntilFill(guest, visit.fill);
  Serve(2);
  // No frame runs between the two servings, so the guest has to tell two equal dishes apart
  // without an update in between.
  Serve(2);
  game.Wait(6);

  EXPECT_EQ(Coin_New_DW, 2 * Common::GetPrice(1, 2));
  // Taking the combo and the dishes' price from the total leaves the tips.
  EXPECT_EQ(Current_Coins - Coins_Combo - Coin_New_DW, visit.tips ? 2 * Common::GetCoinTips(2) : 0);
  EXPECT_EQ(GetScoreDailyTask(13), visit.calm);
  EXPECT_EQ(GetScoreDailyTask(14), 2);
  EXPECT_EQ(std::ranges::count(LstCusID, guest.ID_Cus), 1);
  EXPECT_FALSE(guest.GetNode().IsActive());
}

// At 0.9 the guest tips and is calm, at 0.4 only tips, at 0.2 neither. Level 4 yields no tips even
// at 0.9.
INSTANTIATE_TEST_SUITE_P(Moods, Paying,
                         testing::Values(Visit{6, 0.9f, true, true}, Visit{6, 0.4f, true, false},
                                         Visit{6, 0.2f, false, false},
                                         Visit{4, 0.9f, false, true}));

TEST_F(Customers, ADishOrABoostBringsBackTheSmileAndTheLike) {
  calExtraTime = 10;
  // Two dishes are ordered and one is served, so the guest stays for the two boosts.
  CustomerObject& guest = Seat({1, 2});
  const std::function<void()> remedies[] = {[] { Serve(1); },
                                            [&] { Gauge(guest).AddTimesBoostPatience(); },
                                            [&] { Gauge(guest).AddTimesBoost10(); }};
  for (float fill = 0.3f; const auto& remedy : remedies) {
    // The exchange hands out 0.3 for the first remedy and 0.01 for the others.
    WaitUntilFill(guest, std::exchange(fill, 0.01f));  // A boost works even at the last moment.
    remedy();
    game.Wait(1.2f);
    EXPECT_EQ(Playing(guest), "idle");
    EXPECT_EQ(Gauge(guest).MaxLike, 1);
    EXPECT_FALSE(game.IsShown("boderRedBubble"));
  }
}

TEST_F(Customers, ATutorialHoldsTheGaugeAndAServedGuest) {
  TutorialManage::pauseTimeWaitCus = TutorialManage::DontMoveCus = true;
  CustomerObject& guest = Seat();
  Gauge(guest).SetTimeCupcake();
  game.Wait(5);
  // SetTimeCupcake left the gauge at a quarter, and five seconds have not moved it.
  EXPECT_FLOAT_EQ(Gauge(guest)._fillAmount, 0.25f);
  EXPECT_EQ(Playing(guest), "angry");

  Serve(1);
  game.Wait(4);
  EXPECT_FALSE(guest.isLeave);
  TutorialManage::DontMoveCus = false;
  game.Wait(0.1f);
  EXPECT_TRUE(guest.isLeave);
}

TEST_F(Customers, ALikeFliesFromItsSeatAndIsReadyAgain) {
  Seat().ShowLikeEffect(1);
  const Ref<Node> like = game.Get("LikeEffect").node;
  // Taken before any frame has run, so it is the place from which the flight starts and to which
  // the hidden effect must return.
  const Vec2 home = like->position;
  game.Wait(2);
  EXPECT_FALSE(like->IsActive());
  EXPECT_EQ(like->position, home);
}

}  // namespace
}  // namespace game
