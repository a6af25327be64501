/*
 * Carries one guest through its visit: load the order, reserve a seat, walk in, wait, be served,
 * and leave. The walk's callbacks and timed routines move it from one stage to the next, while
 * flags such as `isServe` and `isLeave` keep a stage from running twice. A served guest and one
 * who has run out of patience both leave through `DoneLest`. `reserved` owns the claim on the seat
 * from before the walk until the guest turns to go, whereas `_barClick` is set only on arrival.
 */
#include "game/customers/CustomerObject.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/core/CoreSignals.h"
#include "game/core/EventDispatcher.h"
#include "game/core/Lessons.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"
#include "game/core/setting/Stage.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerMood.h"
#include "game/customers/CustomerWalk.h"
#include "game/customers/Dining.h"
#include "game/customers/Payment.h"
#include "game/customers/bubble/StatusObject.h"
#include "game/customers/effects/ManageLike.h"
#include "game/data/Scores.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(CustomerObject);

namespace {

/// The middle of the counter fills first.
constexpr int kSeatPreference[] = {1, 2, 0, 3};
constexpr int kServedSlot = -1;

/// These two of the cast photograph their food.
constexpr int kPhotographers[] = {2, 8};
constexpr float kShutterDelay = 0.8f;

/// The like has flown to the top bar by then.
constexpr float kLikeFlightSeconds = 1.9f;

/// Analytics follow single orders only at the start of the game.
constexpr int kLastTrackedRestaurant = 2;

}  // namespace

void CustomerObject::Describe(Attributes& attributes) {
  attributes.Add("cusNumber", cusNumber)
      .Add("ID_Food1", ID_Food1)
      .Add("ID_Food2", ID_Food2)
      .Add("ID_Food3", ID_Food3);
}

void CustomerObject::OnCreated() {
  Signals().customerPaused.Add(this, [this](CustomerObject& customer, bool paused) {
    // The signal names one customer but reaches each subscribed one, so the others must ignore it.
    if (&customer == this) paused ? OnPauseAnimation() : UnPauseAnimation();
  });
  Signals().customerCleared.Add(this, [this](CustomerObject& customer) {
    if (&customer == this) SetActive(false);
  });
}

void CustomerObject::OnPauseAnimation() { mood->Freeze(true); }

void CustomerObject::UnPauseAnimation() { mood->Freeze(false); }

// Arriving.

void CustomerObject::InitDataCustomerObject(int indexCus, int idCus, bool isFollow) {
  LoadInfoOrder(indexCus, idCus);
  isfollow = isFollow;
  MoveTarget = Target::START;
  walk->WaitOutside();

  const auto& seats = Dining::Current()->Seats();
  const auto free =
      std::ranges::find_if(kSeatPreference, [&](int seat) { return !seats.at(seat)->IsLock; });
  // With every seat locked the guest stays outside, its order loaded but with no seat and no walk.
  // With only seats 1 and 2 locked, the search gives seat 0.
  if (free == std::end(kSeatPreference)) return;

  Reserve(*free);
  IsMoving = true;
  mood->Walk();
  walk->Enter(IndexLine, reserved->GetNode(),
              {.atDoor = [] { Dining::Current()->GuestCameIn(); },
               .inside = [this] { MoveTarget = Target::GOTOBAR; },
               .atSeat = [this] { TakeSeat(); }});
}

void CustomerObject::InitDataCusTus2(int indexCus, int idCus, int seat) {
  LoadInfoOrder(indexCus, idCus);
  // Set by hand because there is no walk to do it; `CusHappyDone` starts the farewell only for
  // `GOTOBAR`.
  MoveTarget = Target::GOTOBAR;
  Reserve(seat);
  TakeSeat();
}

void CustomerObject::LoadInfoOrder(int indexCus, int idCus) {
  IndexCustomer = indexCus;
  ID_Cus = idCus;
  const auto& orders = GameSetting::_infoCusLevel;
  // The orders are keyed one below the customer id: customer 1 reads entry 0. Without an entry,
  // the dish ids keep the values they already had.
  if (const auto order = orders.find(idCus - 1); order != orders.end()) {
    ID_Food1 = order->second.IDFood1;
    ID_Food2 = order->second.IDFood2;
    ID_Food3 = order->second.IDFood3;
  }
  ProductID = {ID_Food1, ID_Food2, ID_Food3};
  // Zero means no dish. Removing it closes the gaps, so dishes 3, 0 and 6 become {3, 6} and fill
  // slots 0 and 1 of the bubble.
  std::erase(ProductID, 0);
  LstIDFoodTemp = ProductID;
  StatusObj->ResetBubble();
}

void CustomerObject::Reserve(int seat) {
  IndexLine = seat;
  reserved = Dining::Current()->Seats().at(seat);
  // Locked from the moment of reservation, so that a guest who arrives during this one's walk
  // chooses another seat. `at` throws if the seat does not exist.
  reserved->IsLock = true;
}

void CustomerObject::TakeSeat() {
  IsMoving = false;
  isOrder = true;
  _barClick = reserved;
  _barClick->ObjCustomerCurrent = this;
  walk->StandAt(_barClick->GetNode());
  mood->Order();
  StatusObj->ShowBubble(ProductID);
  // Scaled to nothing instead of deactivated, so the node itself stays active.
  if (isfollow) StatusObj->GetNode().SetScale(0);
}

void CustomerObject::ShowSample() {
  const int order[] = {1, 3, 6};
  DoneSever = true;
  // Takes dishes from the end of the list: `cusNumber` 0 shows just {6}. `last` must not be asked
  // for more than the three dishes there are, which limits `kSlots` to three.
  StatusObj->ShowBubble(std::span{order}.last(1 + cusNumber % StatusObject::kSlots));
}

// Being served.

void CustomerObject::SaveCoinServe(bool sad, bool angry) { CaculatorCoin(*this, sad, angry); }

void CustomerObject::ServeProductDone(int id, int NumPriceFood, bool isPriceFood) {
  // Finds the first slot with this dish that is not ticked off yet. For {3, 3}, the first call
  // marks slot 0 and leaves {-1, 3}, so the second finds slot 1. Slots are overwritten, not
  // erased, because their index must go on matching the bubble.
  const auto slot = std::ranges::find(LstIDFoodTemp, id);
  if (slot == LstIDFoodTemp.end()) return;
  *slot = kServedSlot;
  StatusObj->ActiveDoneOrder(slot - LstIDFoodTemp.begin(), NumPriceFood, isPriceFood);
  // `ProductID` is only read here. Once it is empty the nod is left out.
  if (!ProductID.empty()) mood->Nod();
}

void CustomerObject::ShowNumLikeTopbar(int numLike) {
  if (numLike > 0) StartRoutine(CountLike(numLike));
}

Routine CustomerObject::CountLike(int numLike) {
  co_await Seconds(kLikeFlightSeconds);
  Score(Scores::kLike);
  // Three likes give picture 0, two give 1, and one gives 2; zero never gets here.
  const int picture = numLike == 3 ? 0 : numLike == 2 ? 1 : 2;
  EventDispatcher::Dispatch(EventName::ShowNumLikeTopbar, picture);
}

void CustomerObject::ShowLikeEffect(int numLike) {
  if (numLike > 0) ManageLike::Instance->ShowLikeEffect(IndexLine);
}

void CustomerObject::ShowDishEffect(Vec2 pos) {
  ManageLike::Instance->ShowDishEffect(IndexLine, pos);
}

void CustomerObject::CusHappyDone() {
  // Sets the flag and tests its old value in one step. From here on the gauge can no longer change
  // the like, and the guest will leave with a happy face.
  if (std::exchange(isServe, true)) return;
  if (GameSetting::IDRestaurant <= kLastTrackedRestaurant) {
    MyFirebaseTracking::TrackServerCus(GameSetting::Num_Levels, IndexCustomer,
                                       fmt::format("{}_{}_{}", ID_Food1, ID_Food2, ID_Food3));
  }
  AudioManage::PlayOrderFinishSound();
  _audio->Play();
  // A guest who is already leaving, or not yet inside, still counts as served but does not
  // celebrate; otherwise the routine would replace its walking animation.
  if (MoveTarget == Target::GOTOBAR && !isLeave) StartRoutine(Rejoice());
}

Routine CustomerObject::Rejoice() {
  mood->Rejoice();
  if (std::ranges::count(kPhotographers, cusNumber)) {
    After(kShutterDelay, AudioManage::PlayCameraSound);
  }
  // The two waits here and the one in `PaymentClick` add up to 0.6 + 0.5 + 0.6 = 1.7 seconds
  // before the guest goes, or longer if a lesson holds it.
  co_await Seconds(0.6f);
  StatusPopup->SetActive(false);
  co_await Seconds(0.5f);
  GameSetting::LstCusID.push_back(ID_Cus);
  isOrder = false;
  PaymentEndTime();
  Score(Scores::kCustomerServed);
}

// Leaving.

void CustomerObject::PaymentEndTime() {
  isPayment = true;
  StartRoutine(PaymentClick());
}

Routine CustomerObject::PaymentClick() {
  co_await Seconds(0.6f);
  co_await Until([] { return !Lessons::DontMoveCus; });
  DoneLest();
}

void CustomerObject::ExitTimeLest() {
  DoneLest();
  isOrder = false;
}

void CustomerObject::DoneLest() {
  // Payment and lost patience can both lead here; whichever comes first sets `isLeave`, and the
  // later one does nothing. After a win the guests stay where they are.
  if (GameSetting::isGamewin || isLeave) return;
  // Frees the seat before the walk out, so the next guest can reserve it at once. `IndexLine`
  // keeps its value, since `Exit` still needs it to choose a side.
  GiveUpPlace();
  StatusPopup->SetActive(false);
  // Being served outweighs the mood: a guest whose gauge was red at the last dish still leaves
  // happy.
  mood->WalkOut(isServe ? Face::Happy : isAngry ? Face::Angry : Face::Sad);
  walk->Exit(IndexLine, [this] { MoveDoneServe(); });
}

void CustomerObject::GiveUpPlace() {
  isLeave = true;
  IsMoving = false;
  Dining::Current()->GuestLeaving();
  ReleaseSeat();
}

void CustomerObject::ReleaseSeat() {
  // Only once: by the time this customer is out of sight, the seat may be someone else's.
  if (const Ref<BarClick> seat = std::exchange(reserved, nullptr)) {
    seat->IsLock = false;
    seat->ObjCustomerCurrent = nullptr;
  }
}

void CustomerObject::MoveDoneServe() {
  // After `DoneLest` the place has already been given up, and doing it again would report the same
  // guest to the level twice. A direct call, without the walk out, still has to do it.
  if (!isLeave) GiveUpPlace();
  std::erase(GameSetting::LstCustomerCreate, this);
  SetActive(false);
}

}  // namespace game
