/*
 * Admits customers on a repeating tick, as long as a seat is free and the level still has
 * customers or time left. Each one gets the next look in turn and the next row of the orders.
 * Admit moves the shared counters on before the customer is initialised with them, and LevelClock
 * reads the remaining number and the customer list to see when the level is over.
 */
#include "game/level/run/CustomerSpawner.h"

#include "engine/scene/Scenes.h"
#include "game/core/Lessons.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/customers/BarClick.h"
#include "game/customers/CustomerObject.h"
#include "game/level/GameManage.h"
#include "game/level/run/LevelRules.h"

namespace game {
namespace {

using namespace GameSetting;

/// Anyone later could not be served before closing time.
constexpr int kLastEntrySeconds = 6;
/// The first order is a stage's opening, and does not come round again.
constexpr int kFirstRepeatedRow = 2;

std::string LookTemplate(int index) { return fmt::format("Customer/Cus{}", index + 1); }

}  // namespace

REGISTER_COMPONENT(CustomerSpawner);

void CustomerSpawner::OnStarted() {
  LstCustomer = Scenes::Find("LstCustomer");
  while (HasTemplate(LookTemplate(looks))) ++looks;
  Cus_Index = Random::Range(0, looks);
}

void CustomerSpawner::Start() {
  time = 0;
  IndexCustomerWait = 0;
  StartTimer("CheckInitCus", _timeDelayInitCus, kLevelTick, [this] { CheckInitCus(); });
}

void CustomerSpawner::Resume(bool isCreateCus) {
  // Back to 0, so that the next customer takes row 1 and the opening order comes once more.
  if (CountCusTus >= Max_Cus) CountCusTus = 0;
  if (!isCreateCus) return;
  time = 0;
  _timeCreateCus = TimeCreateCustomer;
  CreateCustomer();
}

void CustomerSpawner::CheckInitCus() {
  if (Lessons::isTutorial || !isStartGame || isOnPause) return;
  time += kLevelTick;
  const int left = IsTimedLevel() ? CUS_NUM : level->CusNum_Level;
  if (level->CountCusInit >= kSeatCount || left < 1 || time < _timeCreateCus) return;
  CreateCustomer();
  // Keeps what is left over. With an interval of 5 and 12 seconds gathered behind full seats, the
  // first customer leaves 7 and the next leaves 2, so if seats allow, two come on successive ticks
  // and the third 3 seconds later.
  time -= _timeCreateCus;
  _timeCreateCus = TimeCreateCustomer;
}

void CustomerSpawner::CreateCustomer() {
  if (IsTimedLevel() && CUS_NUM < kLastEntrySeconds) return;
  CustomerObject& customer = Admit();
  customer.InitDataCustomerObject(IndexCustomerWait, CountCusTus, false);
}

void CustomerSpawner::CreateCustomerTus2(int seat) {
  CustomerObject& customer = Admit();
  customer.isAngry = true;  // So that a lesson earns no tip.
  customer.InitDataCusTus2(IndexCustomerWait, CountCusTus, seat);
}

CustomerObject& CustomerSpawner::Admit() {
  auto& customer = Instantiate<CustomerObject>(LookTemplate(Cus_Index), &*LstCustomer);
  LstCustomerCreate.emplace_back(customer);
  Cus_Index = (Cus_Index + 1) % looks;
  // With Max_Cus at 5 the rows run 1, 2, 3, 4, 5, 2, 3; with Max_Cus at 1 the row stays at 1.
  if (++CountCusTus > Max_Cus) CountCusTus = std::min(kFirstRepeatedRow, Max_Cus);
  ++IndexCustomerWait;
  ++level->CountCusInit;
  --level->CusNum_Level;
  return customer;
}

}  // namespace game
