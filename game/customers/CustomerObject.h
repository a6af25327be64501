#pragma once

#include <vector>

#include "game/core/Engine.h"

namespace engine {
class AudioSource;
}

namespace game {

class BarClick;
class CustomerMood;
class CustomerWalk;
class StatusObject;

/// What a customer's walk leads to. `GOTOBAR` still holds once it has got there.
enum class Target { GOTOBAR, PAYMENT, DONTSERVE, COMPLETE, START };

/// One guest, from the door to the exit; it is never used twice. This is its order and the course
/// of its visit. `CustomerWalk` moves it, `CustomerMood` animates it and Payment.h settles its
/// bill.
class CustomerObject final : public Component {
 public:
  /// Takes the order of customer `idCus`, reserves a seat and walks in.
  void InitDataCustomerObject(int indexCus, int idCus, bool isFollow = false);
  /// A tutorial's customer, put straight at the seat. The caller has locked it.
  void InitDataCusTus2(int indexCus, int idCus, int seat);

  // The level calls these, in this order, for each dish that it has served.
  void SaveCoinServe(bool sad, bool angry);
  /// Ticks the dish off the bubble.
  void ServeProductDone(int id, int NumPriceFood, bool isPriceFood);
  // And these after the last one. Repeating `CusHappyDone` does nothing.
  void ShowNumLikeTopbar(int numLike);
  void CusHappyDone();

  /// Leaves at once, served or not.
  void ExitTimeLest();
  /// Leaves after a moment, and after any tutorial that holds it.
  void PaymentEndTime();
  /// Goes out of sight and off the level's list, giving up its seat if it still has one.
  void MoveDoneServe();

  void OnPauseAnimation();
  void UnPauseAnimation();

  // A like or a dish flying from the seat to the top bar, in levels that count them.
  void ShowLikeEffect(int numLike);
  void ShowDishEffect(Vec2 pos);

  void Describe(Attributes& attributes) override;

  // The order, as dish ids.
  int ID_Food1 = 0, ID_Food2 = 0, ID_Food3 = 0;
  std::vector<int> ProductID;      ///< Still to be served.
  std::vector<int> LstIDFoodTemp;  ///< By bubble slot; -1 once ticked off.
  std::vector<int> lstOrder;       ///< The slots that the level has already sent a dish to.

  int PriceFood = 0;  ///< Served and not yet paid.
  int coinTipDW = 0;  ///< The tip so far.
  /// The last payment has been made.
  bool isAddCoinFastServe = false;

  int cusNumber = 0;      ///< Which of the cast this is.
  int IndexCustomer = 0;  ///< Its place in the level's sequence, from 1.
  int ID_Cus = 0;         ///< Selects the order.
  int IndexLine = 0;      ///< The seat, 0 to 3 from the left.
  bool isfollow = false;  ///< Shows no bubble, and is not missed if it leaves.

  Target MoveTarget = Target::START;
  bool IsMoving = false;   ///< On the way to its seat.
  bool isOrder = false;    ///< At its seat and waiting for food.
  bool isServe = false;    ///< Has had everything.
  bool DoneSever = false;  ///< The same, as the level sees it: the gauge stops.
  bool isPayment = false;  ///< Served, and about to leave.
  bool isLeave = false;

  // The gauge sets these.
  bool isSad = false, isAngry = false;
  bool isPlusHeart = false;  ///< Despite its name: the like has been lost.

  Ref<BarClick> _barClick;  ///< Absent until it has got there.
  Bound<StatusObject> StatusObj{this, "StatusObj"};
  Bound<Node> StatusPopup{this, "StatusPopup"};  ///< The part of the bubble that shows.
  Bound<CustomerMood> mood{this, "mood"};

 private:
  void OnCreated() override;
  void OnDisabled() override { ReleaseSeat(); }

  void LoadInfoOrder(int indexCus, int idCus);
  void Reserve(int seat);
  void TakeSeat();
  void GiveUpPlace();
  void ReleaseSeat();
  void ShowSample();
  Routine CountLike(int numLike);
  Routine Rejoice();
  Routine PaymentClick();
  void DoneLest();

  Bound<CustomerWalk> walk{this, "walk"};
  Bound<AudioSource> _audio{this, "_audio"};  ///< Holds its voice.
  Handler onSample{this, "ShowSample", &CustomerObject::ShowSample};
  Handler onLike{this, "ShowLikeEffect", &CustomerObject::ShowLikeEffect};

  Ref<BarClick> reserved;
};

}  // namespace game
