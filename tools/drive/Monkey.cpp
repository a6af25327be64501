#include "tools/drive/Monkey.h"

#include <charconv>

#include "engine/base/PerRun.h"
#include "engine/base/Problems.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "engine/ui/InputField.h"
#include "game/core/BoostType.h"
#include "game/core/setting/LevelPlay.h"
#include "game/core/setting/LevelState.h"
#include "game/core/setting/Stage.h"
#include "game/data/save/DataManager.h"
#include "game/data/sync/DataSyncUtils.h"
#include "game/level/GameManage.h"
#include "game/maphub/UIMapHandle.h"
#include "game/social/mail/MailClaims.h"
#include "game/ui/popup/PopupBase.h"
#include "platform/store/TestStore.h"
#include "tools/drive/Driver.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Pupil.h"

namespace tools {
namespace {

constexpr float kClockJumps[] = {30, 1800, 86'400, 5 * 86'400, 400 * 86'400};
/// A popup that leaves nothing to tap for this long has no way out: entrances, reveals and notices
/// that close by themselves take less.
constexpr float kPopupStuckSeconds = 60;

/// The ways in to the screens that the map offers, each a button after the other. A step that is
/// not shown ends the visit where it stands.
constexpr std::string_view kVisits[][2] = {
    {"btnShop"},
    {"btnBarShop"},
    {"btnBarBoost"},
    {"btnSSP"},
    {"btnDailyTask"},
    {"btnSpin"},
    {"btnResort"},
    {"btnSocial"},
    {"btnMission"},
    {"btnBackMap"},
    {"btnMenu", "btnMail"},
    {"btnMenu", "btnMail"},
    {"btnMenu", "btnBackpack"},
    {"btnMenu", "btnSetting"},
    {"btnMenu", "btnAchievement"},
    {"btnSocial", "btnOpenChat"},
    {"btnSocial", "btnGoJoin"},
    {"btnSocial", "btnChangeProfile"},
    {"btnSocial", "btnTabMail"},
    {"btnSocial", "btnOpenFriends"},
    {"btnSocial", "btnTopTeams"},
};

/// More than a chat line may hold.
constexpr std::string_view kLongLine =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
    "labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
    "laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure dolor in reprehenderit in "
    "voluptate velit esse cillum dolore eu fugiat nulla pariatur.";

/// What players type: the ordinary, the long, the foreign, the blank and the tricky.
constexpr std::string_view kLines[] = {
    "hi",
    "Anyone got a spare heart?",
    "Team Donut 🍩🍩🍩",
    "שלום חברים",
    "こんにちは、みなさん",
    "<b>bold</b> {0} %s %n \\ \"quoted\"",
    "   ",
    "a\tb",
    kLongLine,
    "Zoë",
    "x",
};

/// How the test store may answer a purchase in place of its sheet: each way a payment can go.
constexpr std::string_view kStoreAnswers[] = {"buy",    "buy",     "cancel",          "fail",
                                              "late 3", "late 40", "fail-then-pay 2", "pending"};

/// A mail's gift claimed, which the ledger keeps beside the payments.
bool IsClaim(std::string_view product) {
  return product.starts_with(game::MailClaims::kClaimProduct);
}

/// The payments that the ledger holds folded, mail claims left out.
size_t FoldedPayments(const engine::Json& ledger) {
  size_t count = 0;
  if (const engine::Json* folded = ledger.Find(game::DataSyncUtils::kFoldedPayments)) {
    for (const auto& [line, fold] : folded->AsObject()) {
      for (const auto& [product, times] : fold["p"].AsObject()) {
        if (!IsClaim(product)) count += times.AsInt64();
      }
    }
  }
  return count;
}

/// The payments that the save records as granted, by transaction id.
std::vector<std::string> GrantedPayments() {
  std::vector<std::string> ids;
  const engine::Json ledger = game::DataSyncUtils::LocalLedger();
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (id != game::DataSyncUtils::kFoldedPayments && !IsClaim(entry["product"].Text())) {
      ids.push_back(id);
    }
  }
  return ids;
}

/// The test store numbers its transactions from 1 after its account, so the nth charge ends in
/// "-00000n".
std::optional<size_t> ChargeNumber(std::string_view transactionId) {
  constexpr std::string_view kPrefix = "TEST-";
  size_t number = 0;
  const size_t dash = transactionId.rfind('-');
  if (!transactionId.starts_with(kPrefix) || dash == std::string_view::npos) return std::nullopt;
  const auto digits = transactionId.substr(dash + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

/// Which mailbox is listened to. Kept past each monkey, since an answer can come while none plays:
/// in a wait, or as the game starts and sends the claims it kept.
struct MailGrants {
  Ref<game::MailClaims> watched;
  int total = 0;
};

MailGrants& Grants() { return PerRun<MailGrants>(); }

/// How often each mail's gift was granted, kept in the save beside the grant, in the same frame:
/// a kill that loses the grant loses its count, and the gift that comes again counts once. So a
/// gift granted twice across kills shows; a save replaced by the server's, or a log-out, forgets
/// them.
constexpr char kMailGrantsKey[] = "MonkeyMailGrants";

Json GrantedMails() {
  const auto stored = Json::TryParse(Prefs::GetString(kMailGrantsKey));
  return stored && stored->IsObject() ? *stored : Json::Object{};
}

}  // namespace

Monkey::Monkey(Driver& driver, uint64_t seed) : driver{driver}, random{seed} {}

void Monkey::Run(float seconds) {
  stuckAt = Time::Deadline{stuckSeconds, true};
  const size_t problemsBefore = Problems::All().size();
  ListenToTheMailbox();
  for (const Time::Deadline end{seconds, true}; !end.HasPassed(); ++actions) {
    const std::string_view habit = Act();
    ++habits[habit];
    driver.Wait(random.Range(0.0f, 0.4f));
    ListenToTheMailbox();
    CheckBalances();
    CheckGrants();
    CheckForAWayOut();
    CheckThePopupOnTop();
    for (const auto& popup : Scenes::FindAll<game::PopupBase>())
      popupsSeen.emplace(popup->TypeName());
    if (Problems::All().size() > problemsBefore) {
      faultyHabit = habit;
      break;
    }
  }
  Http::SetOnline(true);
  if (driver.relay) driver.relay->SetCut(false);
  mailsGranted = Grants().total;
  mailsWaiting = static_cast<int>(game::MailClaims::Pending().size());
}

std::string_view Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
    std::string_view name;
  };
  constexpr Habit kHabits[] = {
      {400, &Monkey::TapSomething, "tap"},
      {25, &Monkey::Hold, "hold"},
      {80, &Monkey::TapTwice, "tap twice"},
      {120, &Monkey::TapAnywhere, "tap anywhere"},
      {60, &Monkey::TapWithTwoFingers, "two fingers"},
      {60, &Monkey::Drag, "drag"},
      {30, &Monkey::Cook, "cook"},
      {35, &Monkey::Idle, "idle"},
      {10, &Monkey::GoToTheBackground, "background"},
      {8, &Monkey::SwitchTheNetwork, "network"},
      {7, &Monkey::MoveTheClock, "clock"},
      {60, &Monkey::VisitAScreen, "visit"},
      {35, &Monkey::Buy, "buy"},
      {30, &Monkey::Claim, "claim"},
      {20, &Monkey::FetchMail, "mail"},
      {25, &Monkey::Chat, "chat"},
      {15, &Monkey::CutTheLine, "line"},
  };
  int draw = random.Range(0, 1000);
  for (const Habit& habit : kHabits) {
    draw -= habit.weight;
    if (draw < 0) {
      (this->*habit.act)();
      return habit.name;
    }
  }
  return "nothing";
}

void Monkey::TapSomething() { driver.Tap(AnyTappable()); }

void Monkey::TapTwice() {
  const Vec2 spot = AnyTappable();
  driver.Tap(spot).Wait(random.Range(0.0f, 0.1f)).Tap(spot);
}

void Monkey::TapAnywhere() { driver.Tap(AnySpot()); }

// Anywhere, since what a tutorial asks to be held lies under its dim and counts as covered.
void Monkey::Hold() { driver.Hold(AnySpot(), random.Range(0.4f, 1.5f)); }

void Monkey::TapWithTwoFingers() {
  const Vec2 spots[] = {AnyTappable(), AnyTappable()};
  for (const auto touch : {Input::Press, Input::Release}) {
    for (const int finger : {0, 1}) touch(finger, spots[finger]);
    driver.Frame();
  }
}

void Monkey::Drag() {
  const Vec2 from = AnySpot();
  driver.Drag(from, AnySpot(), random.Range(0.05f, 0.6f));
}

// Chance alone would never win a level, and so never see what comes after.
void Monkey::Cook() {
  const auto isOver = [] {
    return !game::GameManage::Instance || !game::GameSetting::isStartGame ||
           game::GameSetting::isOnPause;
  };
  if (!isOver()) CookUntil(driver, isOver, random.Range(10.0f, 120.0f));
}

void Monkey::Idle() { driver.Wait(random.Range(1.0f, 8.0f)); }

void Monkey::GoToTheBackground() {
  driver.SetBackground(true);
  driver.LetTimePass(random.Range(1, 3600));
  driver.SetBackground(false);
}

void Monkey::SwitchTheNetwork() { Http::SetOnline(!Http::IsOnline() || random.Value() < 0.5f); }

void Monkey::MoveTheClock() {
  const float jump = kClockJumps[random.Range(0, static_cast<int>(std::size(kClockJumps)))];
  WallClock::Advance(jump * random.Range(-1.0f, 1.5f));
}

void Monkey::VisitAScreen() {
  const auto& visit = kVisits[random.Range(0, static_cast<int>(std::size(kVisits)))];
  // A player closes what covers the map before going elsewhere.
  if (!driver.IsShown(visit[0]) && TapIfShown("btnClose")) driver.Wait(random.Range(0.5f, 1.5f));
  for (const std::string_view button : visit) {
    if (button.empty() || !TapIfShown(button)) return;
    driver.Wait(random.Range(0.3f, 1.5f));
  }
}

// On purpose, so that each way a payment can go is taken often, not only when a tap happens on a
// price: the store is told how to answer, or its sheet is answered as a player would.
void Monkey::Buy() {
  if (driver.IsShown("TestStoreSheet")) {
    TapIfShown(random.Value() < 0.7f ? "TestStoreSheet/btnBuy" : "TestStoreSheet/btnCancel");
    return;
  }
  const auto price = AnyNamed({"btnBuy", "btnItemBuy", "btnClaimBuy", "btnBuyHeart"});
  if (!price) return;
  if (random.Value() < 0.5f) {
    const auto answer = kStoreAnswers[random.Range(0, static_cast<int>(std::size(kStoreAnswers)))];
    platform::TestStore::TheScript().answers.push_back(platform::TestStore::ParseAnswer(answer));
  }
  driver.Tap(price->rect.Centre());
}

void Monkey::Claim() {
  const auto prize =
      AnyNamed({"ItemMail", "btnClaim", "btnClam", "btnAcceptAll", "btnSelectAll", "btnAccept",
                "btnTaptocontinue", "btnTaptpContinue", "btnDoubleReward", "btnSendLives",
                "btnInbox", "btnSpinWheel", "btnTurn", "btnBox"});
  if (!prize) return;
  driver.Tap(prize->rect.Centre());
  // A mail opens on its gift, which takes a second tap to claim.
  if (prize->node && prize->node->name.starts_with("ItemMail")) {
    driver.Wait(random.Range(0.5f, 1.5f));
    TapIfShown("mailDetail/btnClaim");
  }
}

void Monkey::FetchMail() {
  if (!driver.IsShown("UIMailbox")) {
    if (!game::UIMapHandle::Instance) return;
    TapIfShown("btnClose");
    if (!driver.IsShown("btnMail") && TapIfShown("btnMenu")) driver.Wait(1);
    if (!TapIfShown("btnMail")) return;
    driver.Wait(random.Range(1.0f, 3.0f));
  }
  if (const auto mail = AnyNamed({"ItemMail"})) {
    driver.Tap(mail->rect.Centre()).Wait(random.Range(0.3f, 1.0f));
    TapIfShown(random.Value() < 0.8f ? "mailDetail/btnClaim" : "btnAcceptAll");
  }
}

void Monkey::Chat() {
  if (random.Value() < 0.3f && TapIfShown("btnSticker")) {
    driver.Wait(0.5f);
    if (const auto sticker = AnyNamed({"emoji", "btnCategory"})) driver.Tap(sticker->rect.Centre());
    return;
  }
  std::vector<Shown> fields = driver.Tree();
  std::erase_if(fields, [](const Shown& shown) {
    return !shown.IsTappable() || !shown.node->Get<InputField>();
  });
  if (fields.empty()) return;
  driver.Tap(fields[random.Range(0, static_cast<int>(fields.size()))].rect.Centre());
  driver.Type(kLines[random.Range(0, static_cast<int>(std::size(kLines)))]);
  if (random.Value() < 0.5f) {
    driver.PressKey("Return");
  } else if (const auto send = AnyNamed({"btnChat", "btnSend", "btnContinue", "btnSave"})) {
    driver.Tap(send->rect.Centre());
  }
}

void Monkey::CutTheLine() {
  if (!driver.relay) return SwitchTheNetwork();
  if (random.Value() < 0.6f) {
    driver.relay->SetCut(!driver.relay->IsCut());
  } else {
    driver.relay->LoseReplies(random.Range(1, 4));
  }
}

void Monkey::ListenToTheMailbox() {
  const Ref<game::MailClaims> claims = game::MailClaims::Instance();
  MailGrants& grants = Grants();
  if (!claims || claims == grants.watched) return;
  grants.watched = claims;
  claims->granted.Add(claims.Get(), [&grants](int mail, const game::RewardList&) {
    ++grants.total;
    Json granted = GrantedMails();
    const std::string id = std::to_string(mail);
    const int times = granted[id].IntOr(0) + 1;
    granted.Set(id, times);
    Prefs::SetString(kMailGrantsKey, granted.Dump());
    if (times > 1) Problem("Mail {} was granted {} times", mail, times);
  });
}

// The store's ledger against the save: each charge is granted once, or is still waiting to be
// confirmed and so will come again; and each grant was counted once as a purchase.
void Monkey::CheckGrants() {
  const std::vector<std::string> granted = GrantedPayments();
  const size_t charged = platform::TestStore::Charged().size();
  const std::vector<std::string> waiting = platform::TestStore::Unconfirmed();
  std::set<size_t> grantedNumbers, waitingNumbers;
  // The older payments are folded into counts: as many charges as they count lack an id.
  const size_t folded = FoldedPayments(game::DataSyncUtils::LocalLedger());
  purchasesGranted = static_cast<int>(granted.size() + folded);
  for (const std::string& id : granted) {
    const auto number = ChargeNumber(id);
    if (!number || *number < 1 || *number > charged) Problem("{} was granted, never charged", id);
    if (number) grantedNumbers.insert(*number);
  }
  for (const std::string& id : waiting) {
    if (const auto number = ChargeNumber(id)) waitingNumbers.insert(*number);
  }
  size_t unaccounted = 0;
  for (size_t number = 1; number <= charged; ++number) {
    unaccounted += !grantedNumbers.contains(number) && !waitingNumbers.contains(number);
  }
  if (unaccounted != folded) {
    Problem("{} charges were confirmed, but never granted",
            unaccounted - std::min(unaccounted, folded));
  }
  const int counted = game::DataManager::GetInstance().GetDataCurrency().CountPurchase;
  const int uncounted = counted - purchasesGranted;
  if (!uncountedPurchases) uncountedPurchases = uncounted;
  if (uncounted != *uncountedPurchases) {
    Problem("{} purchases counted for {} payments granted", counted, purchasesGranted);
  }
}

// A popup that dims the rest and offers nothing to tap, nor closes by itself, traps the player.
void Monkey::CheckThePopupOnTop() {
  std::string onTop;
  bool tappable = false;
  for (const Shown& each : driver.Tree()) {
    if (each.node->Get<game::PopupBase>()) onTop = each.node->Path();
    tappable |= each.IsTappable();
  }
  // A level that got on under it, as it does while the bot cooks, was not held by it: the balances
  // that a purchase in a level left over it stay on top, out of view, while the level plays on.
  if (onTop.empty() || tappable || screenChanged || IsBeingTaught() || onTop != popupOnTop) {
    popupOnTop = tappable ? "" : onTop;
    popupStuckAt = Time::Deadline{kPopupStuckSeconds, true};
    return;
  }
  if (popupStuckAt.HasPassed()) Problem("The popup {} leaves nothing to tap", onTop);
}

void Monkey::CheckBalances() const {
  game::DataCurrency& currency = game::DataManager::GetInstance().GetDataCurrency();
  if (currency.Gems < 0) Problem("The gems are negative");
  if (Prefs::GetInt("PlayerHeart") < 0) Problem("The hearts are negative");
  for (int boost = 1; boost <= game::kBoostCount; ++boost) {
    if (currency.GetBooster(game::BoostOfNumber(boost)) < 0) Problem("Boost {} is negative", boost);
  }
}

void Monkey::CheckForAWayOut() {
  // Looked at after every step: a habit such as cooking can take minutes in which the screen
  // changes without anything being picked from it.
  std::set<std::string> choices = Choices();
  screenChanged = choices != lastChoices;
  if (screenChanged) {
    lastChoices = std::move(choices);
    stuckAt = Time::Deadline{stuckSeconds, true};
  }
  if (!stuckAt.HasPassed()) return;
  // A lesson that wants something held offers nothing to tap, and is still a way out.
  if (IsBeingTaught() && FollowTutorialStep(driver)) {
    stuckAt = Time::Deadline{stuckSeconds, true};
    return;
  }
  // The first of what can be tapped, in the order of the paths, and how much more: in a level the
  // first is always its boost bar, which once read as the only thing left to tap.
  const auto tappable = std::ranges::count_if(
      lastChoices, [](const std::string& choice) { return !choice.starts_with('~'); });
  const std::string offered =
      tappable == 0   ? "nothing to tap"
      : tappable == 1 ? *lastChoices.begin()
                      : fmt::format("{} and {} more", *lastChoices.begin(), tappable - 1);
  Problem("No way out of scene {}; it offers {}{}", Scenes::ActiveIndex(), offered, LevelState());
}

// A level keeps the same buttons and stations from its start to its end, so what it has come to
// counts too: one that plays on is no trap, however long it lasts.
std::set<std::string> Monkey::Choices() const {
  std::set<std::string> choices;
  for (const Shown& shown : driver.Tree()) {
    if (shown.IsTappable()) choices.insert(shown.node->Path());
  }
  using namespace game::GameSetting;
  if (game::GameManage::Instance) {
    choices.insert(fmt::format("~level {} {} {} {}", Current_Coins, Current_Dishes, CUS_NUM,
                               LstCustomerCreate.size()));
  }
  return choices;
}

// What holds a level still, for the report of one that offers no way out.
std::string Monkey::LevelState() {
  using namespace game::GameSetting;
  const Ref<game::GameManage> level = game::GameManage::Instance;
  if (!level) return "";
  return fmt::format(
      " (level: started {}, paused {}, pause screen asked {}, won {}, lost {}, ended {}, "
      "taught {}, {} guests, time scale {})",
      isStartGame, isOnPause, isPauseGame, isGamewin, isGameLose, level->_endGame, IsBeingTaught(),
      LstCustomerCreate.size(), Time::Scale());
}

std::optional<Shown> Monkey::AnyNamed(std::initializer_list<std::string_view> names) {
  std::vector<Shown> found = driver.Tree();
  std::erase_if(found, [&](const Shown& shown) {
    return !shown.IsTappable() || std::ranges::none_of(names, [&](std::string_view name) {
      return shown.node->name.starts_with(name);
    });
  });
  if (found.empty()) return std::nullopt;
  return found[random.Range(0, static_cast<int>(found.size()))];
}

bool Monkey::TapIfShown(std::string_view name) {
  const auto shown = driver.Find(name);
  if (!shown || !shown->IsTappable()) return false;
  driver.Tap(shown->rect.Centre());
  return true;
}

Vec2 Monkey::AnySpot() { return Screen::Size() * Vec2{random.Value(), random.Value()}; }

Vec2 Monkey::AnyTappable() {
  std::vector<Shown> tappable = driver.Tree();
  std::erase_if(tappable, [](const Shown& shown) { return !shown.IsTappable(); });
  return tappable.empty()
             ? AnySpot()
             : tappable[random.Range(0, static_cast<int>(tappable.size()))].rect.Centre();
}

}  // namespace tools
