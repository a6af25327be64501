/*
 * Plays a game process as a player would, by sending it text commands and reading its JSON
 * answers. Most of the longer actions first come to the map through ReachMap, then alternate
 * waiting for a button with tapping it, and many end on the map again, so that they can follow one
 * another. Nothing seen on the screen is kept between calls: each look fetches the node tree anew.
 * Steps that may be refused go through Send or Tap, whose result decides whether to go on. What
 * the save holds is read apart from the screen, from stored JSON texts that HoldingsOf turns into
 * comparable counts.
 */
#include "tools/drive/model/Player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <thread>

namespace tools {

using engine::Json;

namespace {

/// The ledger's member that counts the older payments in place of their entries.
constexpr char kFoldedPayments[] = "~";

/// A store's text as JSON; what does not read is an empty object, as a save without it.
Json Parsed(const Json& text) {
  // Both ways out give an object, so callers can look up keys without asking first what they got.
  if (!text.IsString()) return Json::Object{};
  const auto parsed = Json::TryParse(text.AsString());
  return parsed && parsed->IsObject() ? *parsed : Json::Object{};
}

// A number kept as text counts too, by its leading digits: "12" gives 12, and text without a
// number gives 0, as does what is neither.
int IntOf(const Json& value) {
  if (value.IsInt()) return value.AsInt();
  if (value.IsString()) return std::atoi(value.AsString().c_str());
  return 0;
}

}  // namespace

std::string Holdings::Text() const {
  std::string counts;
  for (const auto& [boost, count] : boosts) counts += fmt::format(" {}={}", boost, count);
  // Summed from the products rather than the ledger's size, so that folded payments are counted
  // too.
  int entries = 0;
  for (const auto& [product, count] : products) entries += count;
  return fmt::format("{} gems, {} coins, level {},{} and {} payments and claims", gems, coins,
                     unlocked, counts, entries);
}

Holdings HoldingsOf(const Json& currency, const Json& world, const Json& ledger) {
  Holdings held{.gems = IntOf(currency["pg"]),
                .coins = IntOf(world["map_coin"]),
                .unlocked = IntOf(world["unlock"])};
  for (int number = 1; number <= 11; ++number) {
    const std::string key = fmt::format("boost{}", number);
    // Only boosts that the save names are entered: a copy without "boost3" and one that holds it
    // at 0 do not compare equal.
    if (currency.Has(key)) held.boosts[key] = IntOf(currency[key]);
  }
  if (!ledger.IsObject()) return held;
  for (const auto& [id, entry] : ledger.AsObject()) {
    if (id != kFoldedPayments) {
      // An entry with its own id goes into both maps; the folded ones below can only add to the
      // products.
      held.ledger[id] = entry["product"].Text();
      ++held.products[entry["product"].Text()];
      continue;
    }
    // {line: {"n": how many, "p": {product: count}}}: the older payments, counted.
    for (const auto& [line, fold] : entry.AsObject()) {
      for (const auto& [product, count] : fold["p"].AsObject()) {
        // One entry for a product and a fold of {"p": {product: 3}} make 4 in the products, but
        // one id in the ledger. A count that is no integer adds nothing.
        held.products[product] += count.IsInt() ? count.AsInt() : 0;
      }
    }
  }
  return held;
}

// Gives the whole path, so that a tap on it means this very node even where several end alike. The
// default `within` is empty and fits every path.
std::string Player::Find(std::string_view end, std::string_view within) {
  const Json tree = Do("tree");
  for (size_t i = 0; i < tree.Size(); ++i) {
    const std::string path = tree[i]["path"].Text();
    if (tree[i]["tappable"].IsBool() && path.ends_with(end) &&
        path.find(within) != std::string::npos)
      return path;
  }
  return {};
}

int Player::Count(std::string_view what) {
  const Json tree = Do("tree");
  int count = 0;
  for (size_t i = 0; i < tree.Size(); ++i) {
    const Json& node = tree[i];
    const bool named = std::ranges::any_of(node["components"].AsArray(),
                                           [&](const Json& type) { return type.Text() == what; });
    // A node that matches by component and by path still counts once.
    count += named || node["path"].Text().ends_with(what);
  }
  return count;
}

std::optional<int> Player::NumberIn(std::string_view end) {
  const Json tree = Do("tree");
  for (size_t i = 0; i < tree.Size(); ++i) {
    if (!tree[i]["path"].Text().ends_with(end)) continue;
    const std::string text = tree[i]["text"].Text();
    const auto digit = std::ranges::find_if(text, [](char c) { return std::isdigit(c); });
    // Reads from the first digit to the end of its run: "Level 12/30" gives 12. A node without a
    // digit is passed over, and the search goes on to the next that ends so.
    if (digit != text.end()) return std::atoi(&*digit);
  }
  return std::nullopt;
}

bool Player::ReachMap(float seconds) {
  for (int tries = 0; tries < 4; ++tries) {
    // Asked again on every try, since the choice may open while the game is on its way; it is left
    // for Choose to answer.
    if (IsAsked()) return false;
    // The time is split over the four tries: 60 seconds make 15 each, with a wait of 2 after each
    // that fails.
    if (Send(fmt::format("reach LevelMap {}", seconds / 4))["ok"].AsBool()) return true;
    const std::string onward = Find("btnTaptocontinue");
    if (!onward.empty()) Tap(onward);
    Do("wait 2");
  }
  return false;
}

bool Player::WinNext() {
  if (!ReachMap()) return false;
  // A save that has no progress yet reads as 0, and starts at Level1.
  const int level = static_cast<int>(
      std::max<int64_t>(1, HoldingsOf(Stored("cr_i"), Stored("world1_i"), {}).unlocked));
  // The map may rest with the level low, behind its bottom bar.
  Do("drag 640 420 640 220");
  Do("wait 1");
  if (!Send(fmt::format("tap Level{}", level))["ok"].AsBool()) return false;
  Do("wait 2");
  if (const std::string play = Find("btnPlay"); !play.empty()) Tap(play);
  if (!Send("until ButtonPause 20")["ok"].AsBool()) return false;
  const bool won = Do("cook")["won"].AsBool();
  // The way back does not change the result: a level won stays won even if its continue button
  // never shows.
  if (won && Send("until btnTaptpContinue 30")["ok"].AsBool()) {
    Do("wait 4");
    Send("tap btnTaptpContinue");
  }
  ReachMap();
  return won;
}

bool Player::LoseNext() {
  if (!BeginNext()) return false;
  Do("wait 5");  // Past the goal's banner.
  // A lesson that the level begins with veils what it does not point at, the pause too.
  Send("follow 20");
  // Each button appears only after the one before it is tapped. A failure here returns with the
  // level still open.
  for (const char* step : {"ButtonPause", "btnQuit", "btnYes"}) {
    if (!Send(fmt::format("until {} 5", step))["ok"].AsBool()) return false;
    Do("wait 0.5");
    if (!Tap(step)) return false;
  }
  Send("until LevelMap 20");
  ReachMap();
  return true;
}

bool Player::BeginNext() {
  if (!ReachMap()) return false;
  // If the play button already shows, the level is chosen, and the map is not dragged or tapped
  // again.
  if (Find("btnPlay").empty()) {
    const int level = HoldingsOf(Stored("cr_i"), Stored("world1_i"), {}).unlocked;
    Do("drag 640 420 640 220");
    Do("wait 1");
    if (!Tap(fmt::format("Level{}", std::max(1, level)))) return false;
    Do("wait 2");
  }
  // The wait for the pause button begins only if the tap was taken.
  return Tap("btnPlay") && Send("until ButtonPause 20")["ok"].AsBool();
}

int Player::GuestsServed() {
  constexpr char kGuestsServed[] = "3";  // The achievement that counts every guest served.
  return IntOf(Stored("achi")[kGuestsServed]["score"]);
}

void Player::ClaimMail() {
  if (!ReachMap()) return;
  for (const char* step : {"btnMenu", "btnMail", "ItemMail", "mailDetail/btnClaim"}) {
    // Leaves the loop, not the method, so that whatever did open is still closed below, as when
    // there is no mail to claim.
    if (!Send(fmt::format("until {} 5", step))["ok"].AsBool()) break;
    Do("wait 1");
    if (!Send(fmt::format("tap {}", step))["ok"].AsBool()) break;
  }
  Do("wait 2");
  for (int tries = 0; tries < 3; ++tries) {
    const std::string close = Find("btnClose");
    if (close.empty()) break;
    Tap(close);
    Do("wait 1");
  }
  // The same button opened the menu, so it is tapped only while the tray still shows.
  if (!Find("btnMenu").empty() && Count("MenuTray") > 0) Tap("btnMenu");
  ReachMap();
}

bool Player::BuyInShop(std::string_view answer) {
  if (!ReachMap()) return false;
  // Set before the purchase begins, so that the store has its answer ready when the buy button is
  // tapped.
  Do(fmt::format("store {}", answer));
  const auto step = [&](std::string_view what, std::string_view shown) {
    return Send(fmt::format("tap {}", what))["ok"].AsBool() &&
           Send(fmt::format("until {} 10", shown))["ok"].AsBool() && Send("wait 1")["ok"].AsBool();
  };
  if (!step("btnGems", "tabGem")) return false;
  const std::string pack = Find("gemPack1/btnBuy");
  // Tells that the tap on the buy button was taken, not that the store agreed to the payment: that
  // depends on `answer`.
  const bool bought = !pack.empty() && Send("tap " + pack)["ok"].AsBool();
  Do("wait 3");
  if (const std::string onward = Find("btnTaptocontinue"); !onward.empty()) Tap(onward);
  Do("wait 2");
  if (const std::string close = Find("btnClose", "Shop"); !close.empty()) Tap(close);
  Do("wait 2");
  ReachMap();
  return bought;
}

// On success the chooser is open and ready for its caller's next input; on failure, windows opened
// on the way stay open.
bool Player::OpenSocialLogin() {
  if (!ReachMap()) return false;
  for (const char* step : {"btnMenu", "btnSetting", "btnLike", "btnLogin"}) {
    if (!Send(fmt::format("until {} 10", step))["ok"].AsBool()) return false;
    Do("wait 1");
    if (!Tap(step)) return false;
  }
  if (!Send("until AccountChooser 10")["ok"].AsBool()) return false;
  Do("wait 1");
  return true;
}

bool Player::CreateNetworkAccount(std::string_view fullName) {
  if (!OpenSocialLogin()) return false;
  Do(fmt::format("type {}", fullName));
  Tap("btnCreate");
  Do("wait 7");
  // The settings, through which she logged in, stay open over the map until she closes them.
  if (const std::string close = Find("btnClose", "Setting"); !close.empty()) {
    Tap(close);
    Do("wait 1");
  }
  return true;
}

bool Player::JoinWithCode(std::string_view code) {
  if (!OpenSocialLogin()) return false;
  if (!Tap("codeEntry")) return false;
  Do(fmt::format("type {}", code));
  // The server tells the devices apart by the second of their last sync, so the device joins in
  // a later second than the other one last pushed, as a player's would.
  std::this_thread::sleep_for(std::chrono::milliseconds{1100});
  Tap("btnUseCode");
  Send("until ChooseDataController 20");
  // With the choice open, the settings are left alone, so that Choose finds its buttons as they
  // are.
  if (const std::string close = Find("btnClose", "Setting"); !close.empty() && !IsAsked()) {
    Tap(close);
    Do("wait 1");
  }
  return true;
}

bool Player::Choose(std::string_view side) {
  // Both sides have a button of the same name; the panel's name in the path tells them apart,
  // "local" looking within "localDataItemUI".
  const std::string button = Find("btnChoose", fmt::format("{}DataItemUI", side));
  if (button.empty()) return false;
  Tap(button);
  Do("wait 8");
  ReachMap();
  return true;
}

std::optional<int64_t> Player::EndlessHeartSeconds() {
  const Json tree = Do("tree");
  bool endless = false;
  std::string left;
  for (size_t i = 0; i < tree.Size(); ++i) {
    const std::string path = tree[i]["path"].Text();
    endless = endless || path.ends_with("infinityHeart");
    if (path.ends_with("txtTimeHeart")) left = tree[i]["text"].Text();
  }
  if (!endless) return std::nullopt;
  std::vector<int64_t> numbers;
  // Collects each run of digits as one number: "03d 04h" gives 3 and 4, which make 3 * 86400 + 4 *
  // 3600 = 273600 seconds, and "29:50" makes 29 * 60 + 50 = 1790.
  for (size_t at = 0; at < left.size();) {
    if (!std::isdigit(static_cast<unsigned char>(left[at]))) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < left.size() && std::isdigit(static_cast<unsigned char>(left[end]))) ++end;
    numbers.push_back(std::stoll(left.substr(at, end - at)));
    at = end;
  }
  constexpr int64_t kMinute = 60, kHour = 3600, kDay = 86400;
  // A lone number is taken as days. Without any number the result is 0, not none, since the
  // endless heart itself is shown.
  if (numbers.size() != 2) return numbers.empty() ? 0 : numbers[0] * kDay;
  // "29:50" under a day, "03d 04h" past it.
  return left.find(':') != std::string::npos ? numbers[0] * kMinute + numbers[1]
                                             : numbers[0] * kDay + numbers[1] * kHour;
}

bool Player::Tap(std::string_view what) { return Send(fmt::format("tap {}", what))["ok"].AsBool(); }

// Unlike the counts in Holdings, a number kept as text reads as 0 here.
int64_t Player::Pref(std::string_view key) {
  const Json value = Do(fmt::format("get {}", key));
  return value.IsInt() ? value.AsInt64() : 0;
}

Json Player::Stored(std::string_view key) { return Parsed(Do(fmt::format("get {}", key))); }

Holdings Player::Read() {
  return HoldingsOf(Stored("cr_i"), Stored("world1_i"), Stored("IAP_TRANSACTIONS"));
}

}  // namespace tools
