#pragma once

#include "game/core/Engine.h"

namespace game {

class CustomerObject;
class GameManage;

/// Lets the stage's customers in: one interval apart, and never more than there are seats.
class CustomerSpawner final : public Component {
 public:
  /// The first customer comes after the start delay.
  void Start();
  /// After a continue. The orders start over if they had run out.
  void Resume(bool isCreateCus);
  void CreateCustomerTus2(int seat);

 private:
  void OnStarted() override;

  void CheckInitCus();
  void CreateCustomer();
  CustomerObject& Admit();

  Bound<GameManage> level{this, "GameManage"};
  Ref<Node> LstCustomer;
  int looks = 0;              ///< How many customer templates there are.
  int Cus_Index = 0;          ///< The next customer's look, from 0.
  int IndexCustomerWait = 0;  ///< How many have come.
  int CountCusTus = 0;        ///< The last customer's row of the orders, from 1.
  /// Goes on gathering while the seats are full, so that a queue follows a rush.
  float time = 0;
  float _timeCreateCus = 0;
};

}  // namespace game
