/*
 * Runs popups, entrances, toasts and press feedback in a sandbox game and checks what is left in
 * the tree, on screen, in the sound log and in the preferences. Nodes come from UIController or
 * from XML written in the test, and simulated taps act on them. The waits are chosen to fall
 * inside or after an animation, so a changed duration in the game can turn a check around.
 */
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "game/core/EventDispatcher.h"
#include "game/ui/popup/ButtonEF.h"
#include "game/ui/popup/SmallPopups.h"
#include "game/ui/popup/UIController.h"
#include "game/ui/popup/UIWarningHandle.h"
#include "tests/support/game/Game.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Node& Show(std::string_view xml) { return InstantiateText(xml, UIController::PopupParent()); }

struct ClosedPopups : Component {
  // The listener captures this, so a counter must stay where it was built for as long as it
  // listens.
  ClosedPopups() {
    EventDispatcher::AddListener(EventName::DestroyPopup, this, [this] { ++count; });
  }

  int count = 0;
};

TEST(Popup, ClosingIsAnnouncedOnceAndLeavesOnlyAFadingPicture) {
  Game game = Game::Sandbox();
  ClosedPopups closed;
  const size_t emptyScreen = game.app.Draw().Batches().size();
  const Ref<popupError> popup = UIController::InitPopupError.Open<popupError>();
  game.Wait(1);
  // Drops whatever opening played, so that only the closing sound is compared.
  Audio::ForgetPlayed();

  game.Tap("btnClose");
  EXPECT_FALSE(popup);
  EXPECT_EQ(closed.count, 1);
  EXPECT_THAT(Audio::Played(), ElementsAre("Sounds/snd_BtnClose"));
  // The node is already gone, so the extra batches come from the picture that is still fading.
  EXPECT_GT(game.app.Draw().Batches().size(), emptyScreen);
  EXPECT_EQ(Input::NodeAt({640, 360}), nullptr);

  game.Wait(0.3f);
  EXPECT_EQ(UIController::PopupParent()->ChildCount(), 0);
}

TEST(Popup, OpensAndClosesWhileTheGameIsPaused) {
  Game game = Game::Sandbox();
  // At scale 0 an animation or timer that runs on scaled time would stand still, and the popup
  // would stay.
  Time::SetScale(0);
  for (const Opening& opening : {UIController::InitPopupError, UIController::InitPopupFaceBook}) {
    const Ref<Node> popup = opening();
    game.Wait(1).Tap("btnClose").Wait(0.5f);
    EXPECT_FALSE(popup) << opening.path;
  }
}

TEST(Popup, AMissingTemplateIsAProblemAndOpensNothing) {
  Game game = Game::Sandbox();
  constexpr Opening kMissing{"Prefabs/Nowhere"};
  EXPECT_FALSE(kMissing.Exists());
  EXPECT_FALSE(kMissing());
  EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("Nowhere")));
}

TEST(Popup, ArgumentsThatItDoesNotTakeAreAProblem) {
  Game game = Game::Sandbox();
  EXPECT_TRUE(UIController::InitPopupError.With(3));
  EXPECT_THAT(game.TakeProblems(), ElementsAre(HasSubstr("Prefabs/PopupError")));
}

TEST(Popup, ATimedOneIsAnnouncedOnlyIfItAsksToBe) {
  Game game = Game::Sandbox();
  ClosedPopups closed;
  const Ref<Node> quiet = Show(R"(<SelfDestroy time="1"/>)");
  const Ref<Node> announced = Show(R"(<SelfDestroy time="2" CheckDestroy="true"/>)");
  // 1.1 seconds lies between the two lifetimes of 1 and 2; the second wait brings the total to
  // 2.1.
  game.Wait(1.1f);
  EXPECT_FALSE(quiet);
  EXPECT_EQ(closed.count, 0);
  game.Wait(1);
  EXPECT_FALSE(announced);
  EXPECT_EQ(closed.count, 1);
}

TEST(Entrance, EveryKindEndsInPlaceEvenAfterBeingCutShort) {
  Game game = Game::Sandbox();
  // ShowAndScale is the upper bound, so a kind placed after it in the enum would go untested.
  for (int type = 0; type <= static_cast<int>(MoveType::ShowAndScale); ++type) {
    const std::string_view name = EnumName(static_cast<MoveType>(type));
    SCOPED_TRACE(name);
    // The doubled braces come out of fmt as {x}, which Each fills with 10 and then 90; the single
    // pair takes the name of the kind.
    Node& popup = Show(fmt::format(R"(
      <EFPopupBtn scale="0.8" ScalePopupSlow="true">
        <Each x="10 90"><ButtonEF at="{{x}} 20" rotation="30" MoveType="{}" duration="0.1"/></Each>
      </EFPopupBtn>)",
                                   name));
    game.Wait(0.27f);
    popup.SetActive(false);
    popup.SetActive(true);
    const Node& element = popup.Child(0);
    EXPECT_EQ(element.scale, Vec2{0});
    game.Wait(2);
    // The resting values are those in the XML. An entrance that took its halfway pose for the
    // resting one would miss them after the restart.
    EXPECT_LT(glm::distance(element.position, {10, 20}), 0.01f);
    EXPECT_EQ(element.scale, Vec2{1});
    EXPECT_FLOAT_EQ(element.rotation, 30);
    EXPECT_FLOAT_EQ(element.opacity, 1);
    EXPECT_FLOAT_EQ(popup.scale.x, 0.8f);
  }
}

TEST(Toast, StaysOnScreenAndGoesByItselfOrAtATap) {
  Game game = Game::Sandbox();
  Node& icon = Show(R"(<Node at="600 0"/>)");
  const auto explain = [&] {
    UIController::InitPopupWarning(UIWarningHandle::kAbove, icon, "Serves every guest at once",
                                   {0, 75}, 1);
    game.Wait(0.5f);
  };
  explain();
  EXPECT_EQ(game.Text("txtContent"), "Serves every guest at once");
  EXPECT_LE(game.Get("objMain").rect.max.x, 1280.5f);
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("UIWarningHandle"));

  explain();
  game.Tap("objMain");
  EXPECT_FALSE(UIWarningHandle::Instance);
  game.Wait(2);
  EXPECT_EQ(icon.ChildCount(), 0);
}

TEST(HoldHandle, OnlyALongPressCounts) {
  Game game = Game::Sandbox();
  Show(R"(<UIHoldHandle size="200"/>)");
  game.Tap("UIHoldHandle").Wait(1);
  EXPECT_FALSE(Prefs::HasKey("INSTRUCTION_DISH_TUTORIAL"));
  // A finger that slips by one unit during the press must still count as holding.
  game.Drag({640, 360}, {641, 360}, 0.6f);
  EXPECT_EQ(Prefs::GetInt("INSTRUCTION_DISH_TUTORIAL"), 1);
}

TEST(PressFeedback, RepeatedTapsEndAtTheRestScale) {
  Game game = Game::Sandbox();
  Time::SetScale(0);
  // The second value is the scale at rest. The 2 shows that a node returns to its own scale and
  // not to 1.
  const std::pair<std::string, float> cases[] = {{"UIButtonHandle", 1},
                                                 {"UIButtonClickHandle", 1},
                                                 {"UIClickHandle", 2},
                                                 {"UIClickHandle1", 1}};
  for (const auto& [type, scale] : cases) {
    Node& node = Show(fmt::format(R"(<{} size="200" scale="{}"/>)", type, scale));
    game.Tap(type).Wait(0.05f);
    EXPECT_NE(node.scale, Vec2{scale}) << type;
    // This tap lands before the first has played out. A handler that took the current scale for
    // the resting one would end at the wrong size.
    game.Tap(type).Wait(0.7f);
    EXPECT_EQ(node.scale, Vec2{scale}) << type;
  }
}

}  // namespace

}  // namespace game
