/*
 * Sends events, notifications and singleton requests through a bare test application and compares
 * a string or count with what should have been reached. In the event tests, ears register on one
 * event and append to a string shared through the fixture, so that the text shows both who was
 * called and in what order. The singleton tests create rivals by hand and run a frame before
 * looking at who survived.
 */
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "game/core/EventDispatcher.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Singletons.h"
#include "tests/game/core/CoreTest.h"

namespace game {
namespace {

using namespace EventDispatcher;

constexpr EventName kEvent = EventName::ShowNavi;

struct Ear : Component {
  void Hear() { *heard += GetNode().name; }
  void HearNumber(int number) { *heard += std::to_string(number); }

  // Not owned: it points at the fixture's string and must be set before the first event, as both
  // handlers write through it.
  std::string* heard = nullptr;
};

class Events : public CoreTest {
 protected:
  Ear& Listening(std::string name, int priority = 0) {
    Ear& ear = Node::Create(std::move(name)).Add<Ear>();
    ear.heard = &heard;
    AddListener(kEvent, &ear, &Ear::Hear, priority);
    return ear;
  }

  // Clears the record before dispatching, so the result belongs to this event alone. If the
  // dispatch throws, the member still holds what was heard up to then.
  std::string HeardOn(const EventData& data = {}) {
    heard.clear();
    Dispatch(kEvent, data);
    return heard;
  }

  std::string heard;
};

TEST_F(Events, RunByPriorityAndTheNewestFirstExceptInLastPlace) {
  for (const auto& [name, priority] :
       {std::pair{"a", 5}, {"b", 5}, {"c", 1}, {"d", 9}, {"e", 5}, {"f", 9}, {"g", 1}}) {
    Listening(name, priority);
  }
  // Priority 1 gives g, c; priority 5 gives e, b, a; priority 9, the last, gives d, f. Within the
  // first two groups a later listener goes ahead of its equals, while f goes behind d.
  EXPECT_EQ(HeardOn(), "gcebadf");
}

TEST_F(Events, AHandlerIsKnownByItsOwnerAndItsOperation) {
  Ear& ear = Listening("a");
  // The same owner and operation again, even with another priority, must not make a second entry,
  // or "a" would be heard twice below.
  AddListener(kEvent, &ear, &Ear::Hear, 3);
  AddListener(kEvent, &ear, &Ear::HearNumber);
  EXPECT_EQ(HeardOn(7), "7a");
  RemoveListener(kEvent, &ear, &Ear::Hear);
  EXPECT_EQ(HeardOn(7), "7");
}

TEST_F(Events, ChangesDuringADispatchWaitForTheNext) {
  Ear& old = Listening("old");
  // This handler removes "old" and itself and adds "new" in mid-dispatch, yet the running round
  // still reaches "old" and not "new".
  AddListener(kEvent, &listener, [&] {
    RemoveListeners(&old);
    RemoveListeners(&listener);
    Listening("new");
  });
  EXPECT_EQ(HeardOn(), "old");
  EXPECT_EQ(HeardOn(), "new");
}

TEST_F(Events, ADestroyedOwnerHearsNothingAndAPausedBusDropsAll) {
  Listening("a").GetNode().Destroy();
  Listening("b");
  app.Frame();
  EXPECT_EQ(HeardOn(), "b");
  SetPaused(true);
  EXPECT_EQ(HeardOn(), "");
}

TEST_F(Events, AValueOfTheWrongKindEndsTheDispatchAndReachesTheSender) {
  AddListener(kEvent, &Listening("a"), &Ear::HearNumber);
  EXPECT_ANY_THROW(HeardOn("text"));
  // The number handler stands ahead of Hear on the same ear, so its failure keeps Hear from
  // running too. The registrations survive, as the next dispatch shows.
  EXPECT_EQ(heard, "");
  EXPECT_EQ(HeardOn(1), "1a");
}

TEST_F(Events, TemplatesBindValuesWhileEnabled) {
  Node& root = InstantiateText(R"(
    <Node component="EventDataBinder" eventName="ChangeActiveBtnVideo" target="a" field="active">
      <Label id="a" component="EventDataBinder" eventName="ChangeTextNumVideo" target="."
             field="text" format="x{{0}"/>
    </Node>)");
  Dispatch(EventName::ChangeTextNumVideo, "3");
  Dispatch(EventName::ChangeActiveBtnVideo, false);
  Dispatch(EventName::ChangeTextNumVideo, "4");
  EXPECT_FALSE(root.Child(0).IsActive());
  // The label's binder sits on the node that the second event switched off, so the 4 never
  // arrives.
  EXPECT_EQ(root.GetInChildren<Label>()->Text(), "x3");
}

TEST_F(Events, ANotificationReachesAnObserverOnceUntilItLeaves) {
  using namespace NotificationCenter;
  AddObserver(&listener, "Chosen", [&](const Notification& n) { heard += n.data.at("type"); });
  // Same observer and same name, so this second registration is ignored and "again" is never
  // heard.
  AddObserver(&listener, "Chosen", [&](const Notification&) { heard += "again"; });
  PostNotification({.name = "Chosen", .data = {{"type", "CLOUD"}}});
  RemoveObserver(&listener, "Chosen");
  PostNotification({.name = "Chosen"});
  EXPECT_EQ(heard, "CLOUD");
}

struct Kept : SingletonPersistent<Kept> {};
struct Lazy : Singleton<Lazy> {};
// Counts its initialisations in Prefs, outside the object, so the number covers all instances
// together.
struct Local : MonoSingleton<Local> {
  void Init() override { Prefs::SetInt("inits", Prefs::GetInt("inits") + 1); }
};

using Singletons = CoreTest;

TEST_F(Singletons, ThePersistentOneIsTheFirstCreated) {
  EXPECT_FALSE(Kept::IsInstanced());
  Kept& first = Node::Create("first").Add<Kept>();
  Node::Create("second").Add<Kept>();
  app.Frame();
  EXPECT_EQ(Kept::Instance().Get(), &first);
  // A surplus persistent singleton takes its whole node with it, whereas the surplus Local further
  // down loses just the component and its node stays.
  EXPECT_EQ(Scenes::Find("second"), nullptr);
}

TEST_F(Singletons, TheLazyOneIsMadeOnFirstUse) {
  EXPECT_EQ(Lazy::Instance()->GetNode().name, "Lazy (Singleton)");
  Lazy::Instance();
  EXPECT_EQ(Scenes::FindAll<Lazy>().size(), 1u);
}

TEST_F(Singletons, AMadeUpSceneOneIsInitialisedOnceAndTurnsAwayLaterCopies) {
  EXPECT_EQ(Local::Instance()->GetNode().name, "Temp Instance of Local");
  Node& copy = Node::Create("copy");
  copy.Add<Local>();
  app.Frame();
  EXPECT_EQ(copy.Get<Local>(), nullptr);
  EXPECT_EQ(Prefs::GetInt("inits"), 1);
}

}  // namespace
}  // namespace game
