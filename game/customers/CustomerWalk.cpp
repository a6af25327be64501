/*
 * Moves a customer along a queue of timed steps. `Enter` fills the queue, `Exit` replaces it, and
 * `Update` works it off from the front, interpolating from `stepStart` by `stepTime` and running a
 * step's callback on arrival. Growing to full size runs beside the steps on its own clock,
 * `growth`.
 */
#include "game/customers/CustomerWalk.h"

#include "game/core/WalkGrid.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Navigation.h"

namespace game {

REGISTER_COMPONENT(CustomerWalk);

namespace {

/// Where the entry routes begin: the left one, then the right.
constexpr int kEntryNodes[] = {199, 220};

constexpr float kGrowthDelay = 0.3f;
constexpr int kGrowthSteps = 3;

// Among the customers: those who wait are in front of those who pass.
constexpr int kArrivingOrder = 0, kLeavingOrder = 1, kWaitingOrder = 2;

// Seats 0 and 1 are on the left, 2 and 3 on the right. `Enter` also uses the result as an index, 0
// or 1, into the pairs of routes.
bool IsOnTheRight(int seat) { return seat >= 2; }

float OutsideScale() { return GameSetting::IDRestaurant == 4 ? 0.45f : 0.5f; }

}  // namespace

void CustomerWalk::WaitOutside() {
  GetNode().SetScale(OutsideScale());
  GetNode().position = Common::NodePosition(kEntryNodes[0] - 1);
  SetDepth(Layer::Default, -1);
}

void CustomerWalk::Enter(int seat, const Node& place, Milestones milestones) {
  const int side = IsOnTheRight(seat);
  const auto follow = [this](const Common::Route& route) {
    for (const int node : route) steps.push_back({Common::NodePosition(node), Common::TimeWalkCus});
  };
  GetNode().position = stepStart = Common::NodePosition(kEntryNodes[side]);

  follow(Common::Donut_LstPositionStart[side]);
  // The callback sits on the last step but one, so a start route needs at least two nodes.
  steps[steps.size() - 2].then = [this, atDoor = milestones.atDoor] {
    // Counts up from -0.3, so growth begins 0.3 seconds after this point is reached.
    growth = -kGrowthDelay;
    atDoor();
  };
  steps.back().then = [this, inside = milestones.inside] {
    SetDepth(Layer::Customers, kArrivingOrder);
    inside();
  };

  follow(Common::Donut_LstTypeCus0TakeABar.at(seat));
  steps.back().to = PositionOf(place);  // Seats lie between the nodes, and a jump would show.
  steps.back().then = milestones.atSeat;
}

void CustomerWalk::StandAt(const Node& place) {
  GetNode().position = PositionOf(place);
  Turn(1);
  SetDepth(Layer::Customers, kWaitingOrder);
}

void CustomerWalk::Exit(int seat, Action gone) {
  const Vec2 exit = IsOnTheRight(seat) ? Common::posEndRight : Common::posEndLeft;
  stepStart = GetNode().position;
  stepTime = 0;
  // Replacing the queue also drops the callbacks of an unfinished entry. The time follows from the
  // distance: 6 units at speed 2 take 3 seconds.
  steps = {{exit, glm::distance(stepStart, exit) / Common::SpeedCusOut, std::move(gone)}};
  SetDepth(Layer::Customers, kLeavingOrder);
}

void CustomerWalk::Update() {
  if (GameSetting::isOnPause) return;
  Grow(Time::Delta());
  if (steps.empty()) return;

  stepTime += Time::Delta();
  // One long frame can finish several steps: with steps of 0.2 seconds and 0.5 elapsed, two are
  // completed and 0.1 carries over into the third. A step of zero length ends here too and never
  // reaches the division below.
  while (stepTime >= steps.front().seconds) {
    // Taken off the queue before its callback runs, because the callback may itself replace the
    // queue through `Exit`.
    const Step done = std::move(steps.front());
    steps.pop_front();
    stepTime -= done.seconds;
    GetNode().position = stepStart = done.to;
    if (done.then) done.then();
    if (steps.empty()) return;
  }
  const Step& step = steps.front();
  GetNode().position = glm::mix(stepStart, step.to, stepTime / step.seconds);
  Turn(step.to.x - stepStart.x);
}

void CustomerWalk::Grow(float seconds) {
  if (!growth) return;
  *growth += seconds;
  // Negative time clamps to 0 and keeps the outside scale. If a step takes 0.5 seconds, growth
  // lasts 1.5; at 0.75 the share is 0.5, and a scale of 0.5 has become 0.75.
  const float share = std::clamp(*growth / (Common::TimeWalkCus * kGrowthSteps), 0.0f, 1.0f);
  GetNode().SetScale(glm::mix(OutsideScale(), 1.0f, share));
  if (share == 1) growth.reset();
}

void CustomerWalk::Turn(float dx) {
  // A purely vertical step keeps the direction the body already faces.
  if (dx != 0) ObjBG->scale.x = dx < 0 ? -1 : 1;
}

void CustomerWalk::SetDepth(Layer layer, int order) {
  ObjBG->layer = layer;
  ObjBG->order = order;
}

Vec2 CustomerWalk::PositionOf(const Node& place) const {
  return GetNode().Parent()->WorldToLocal(place.WorldPosition());
}

}  // namespace game
