#include "tools/drive/model/SaveModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <ostream>
#include <thread>

#include "engine/storage/Files.h"
#include "tools/drive/model/Account.h"
#include "tools/drive/model/Disk.h"

namespace tools {
namespace {

using engine::Json;
using Act = Step::Act;
using namespace std::chrono_literals;

/// The server's caps on one store and on a whole save, in characters: a store that nears them is
/// one purchase or a few years away from a push that is refused.
constexpr size_t kStoreCap = 65536, kSaveCap = 262144;
constexpr size_t kNearCap = 4;  ///< What "near" is: past a quarter of the cap.
constexpr int kGemsGift = 15, kCoinsGift = 14, kEndlessHeartsGift = 0;
/// What a claimed gift's entry in the ledger names as its product, before the gift.
constexpr std::string_view kClaimProduct = "mail:";
/// The seconds of play that a kill during a command may have let pass: the purchase, then a wait
/// of 20 seconds.
constexpr double kMostPlayedBeforeAKill = 25;
/// The map welcomes back with a gift a player whose clock reads four days past her last visit;
/// a step may play on for up to an hour past the clock's last reading.
constexpr double kAbsenceHours = 96, kPlayedPastAReadingHours = 1;

/// The most that one welcome-back gift gives of what the model counts exactly, as the game's own
/// table in the device's folder holds it.
struct WelcomeBackGift {
  int gems = 0, heartMinutes = 0;
};

WelcomeBackGift MostOfAWelcomeBack(const std::filesystem::path& device) {
  WelcomeBackGift most;
  const auto text = engine::Files::Read(device / "Database" / "WelcomeBack.json");
  const Json rows = Json::TryParse(text.value_or("")).value_or(Json{});
  if (!rows.IsArray()) return most;
  for (const Json& row : rows.AsArray()) {
    const int type = row["Type"].IntOr(-1), quantity = row["Quantity"].IntOr(0);
    if (type == kGemsGift) most.gems = std::max(most.gems, quantity);
    if (type == kEndlessHeartsGift) most.heartMinutes = std::max(most.heartMinutes, quantity);
  }
  return most;
}

/// A store's text in one form whatever side holds it: keys sorted, a record as the array of its
/// fields, and numbers that the server may keep as text read as numbers.
Json SameForm(std::string_view text) {
  // A store that a side lacks reads as an empty one: the sync writes none that holds nothing.
  if (text.empty() || text == "null") return Json::Object{};
  const auto parsed = Json::TryParse(text);
  if (!parsed) return Json{std::string{text}};
  if (!parsed->IsObject()) return *parsed;
  std::vector<Json::Member> members;
  for (const auto& [name, value] : parsed->AsObject()) {
    Json member = value;
    if (member.IsObject() && member.Has("id")) {
      Json::Array fields;
      for (const auto& [field, held] : member.AsObject()) fields.push_back(held);
      member = fields;
    }
    if (member.IsArray()) {
      Json::Array items;
      for (const Json& item : member.AsArray()) {
        const auto number = item.IsString() ? Json::TryParse(item.AsString()) : std::nullopt;
        items.push_back(number && number->IsNumber() ? *number : item);
      }
      member = items;
    }
    members.emplace_back(name, member);
  }
  std::ranges::sort(members, {}, &Json::Member::first);
  return Json{members};
}

/// Where two values first differ, as "path: the device's … against the server's …".
std::string FirstDifference(const Json& mine, const Json& theirs, const std::string& path) {
  constexpr size_t kShown = 160;
  if (mine.IsObject() && theirs.IsObject()) {
    for (const auto& [name, value] : mine.AsObject()) {
      const Json* other = theirs.Find(name);
      if (!other) return fmt::format("{}/{} only on the device", path, name);
      if (value != *other) return FirstDifference(value, *other, path + "/" + name);
    }
    for (const auto& [name, value] : theirs.AsObject()) {
      if (!mine.Has(name)) return fmt::format("{}/{} only on the server", path, name);
    }
  }
  return fmt::format("{}: {} against the server's {}", path, mine.Dump().substr(0, kShown),
                     theirs.Dump().substr(0, kShown));
}

/// The amounts of a mail's gift, by kind.
std::map<int, int> GiftOf(std::string_view text) {
  std::map<int, int> amounts;
  const auto gift = Json::TryParse(text);
  if (!gift || !gift->IsArray()) return amounts;
  for (const Json& reward : gift->AsArray()) {
    amounts[reward["type"].IntOr(-1)] += reward["quantity"].IntOr(0);
  }
  return amounts;
}

/// Whether a damage takes the save back behind its newest state: to the good copy, or to as far as
/// its journal reads.
bool TakesTheSaveBack(int hit) {
  return hit != Step::GoodCopy && hit != Step::Ledger && hit != Step::Acknowledged &&
         hit != Step::GoodMember && hit != Step::OldForm && hit != Step::Fold &&
         hit != Step::Record && hit != Step::RecordBoth && hit != Step::LedgerBoth &&
         hit != Step::LedgerAndRecord;
}

/// The gift of a mail step: gems and coins, or where MODEL_MAIL_KINDS is set, one of the kinds that
/// a mailbox holds, picked by the step.s salt and amount.
int GiftKindOf(const Step& step) { return static_cast<int>((step.salt + step.amount) % 5); }

std::string GiftOf(const Step& step) {
  const auto reward = [](int type, int quantity) {
    return fmt::format(R"({{"type":{},"quantity":{},"map_id":0}})", type, quantity);
  };
  const std::string gemsAndCoins =
      reward(kGemsGift, step.amount) + "," + reward(kCoinsGift, step.amount * 10);
  if (!std::getenv("MODEL_MAIL_KINDS")) return "[" + gemsAndCoins + "]";
  switch (GiftKindOf(step)) {
    case 0:
      return "[" + gemsAndCoins + "]";
    case 1:
      return "[" + reward(13, 1 + step.amount % 5) + "]";
    case 2:
      return "[" + reward(3 + static_cast<int>(step.salt / 5 % 3), 1) + "]";
    case 3:
      return "[" + reward(13, 1) + "]";
    default:
      return "[" + gemsAndCoins + "," + reward(13, 2) + "," + reward(4, 1) + "]";
  }
}

const char* SenderOf(const Step& step) {
  if (!std::getenv("MODEL_MAIL_KINDS")) return nullptr;
  return GiftKindOf(step) == 2 ? "Team" : GiftKindOf(step) == 3 ? "Social" : nullptr;
}

/// Whether each step and what the copies hold is told on the error stream.
bool Traced() { return std::getenv("MODEL_TRACE") != nullptr; }

std::string NameOf(std::string_view failure) {
  return std::string{failure.substr(0, failure.find(':'))};
}

}  // namespace

/// One sequence being played: its steps, and what the model expects of the games as they go.
class Playing {
 public:
  Playing(Account& account, const Holdings& start, std::vector<std::string>& broken)
      : account{account},
        start{start},
        ackFloor{start.unlocked},
        earliest{account.StartClock(0), account.StartClock(1)},
        broken{broken} {}

  void Apply(const Step& step);
  void Perform(const Step& step);
  void Settle(int side);
  void Check();
  /// Both games and the server restarted, and synced again: each holds what it held.
  void CheckRestarted(int side);
  /// The endless hearts that the packs bought give, on each device's bar.
  void CheckEndlessHearts(const int heartMinutes[2]);
  /// After each step: a choice that opened is judged as it opens.
  void WatchTheChoice();
  /// After each move of a clock: a gap as long as an absence may bring a welcome-back gift.
  void WatchAbsences();

  /// What the steps did, as opposed to what they tried: wins, payments, choices.
  std::map<std::string, int> tally;

 private:
  Player& Running(int device);
  /// A store as the server keeps it; an empty object where it keeps none.
  Json ServerStoreJson(std::string_view name) {
    return Json::TryParse(account.ServerStore(name).value_or("{}")).value_or(Json::Object{});
  }
  void Acknowledge(int device);
  /// Both games restarted, online, and synced until neither holds anything unpushed.
  void SettleRound(int side);
  void Break(std::string_view invariant, std::string what) {
    // A damaged member's text may hold any byte; the report is read on a terminal.
    for (char& c : what) {
      if (static_cast<unsigned char>(c) < ' ') c = '?';
    }
    broken.push_back(fmt::format("{}: {}", invariant, what));
  }

  Account& account;
  const Holdings& start;
  int ackFloor;
  /// Served guests in a level, won or not: a lesson that a step follows in a level left playing
  /// serves them, and what they add to the achievements is progress of hers.
  bool played[2] = {false, false};
  bool asked[2] = {false, false};
  bool joined = false;  ///< A join opens the choice as the account's own question.
  bool restored = false;
  /// The device whose win last raised `ackFloor`, or -1.
  int floorBy = -1;
  /// Whether each device may hold the win that set `ackFloor`: it won it or pulled it, and its save
  /// has not gone back since.
  bool mayHoldFloor[2] = {true, true};
  /// The highest level that the server holds or acknowledged since the last restore, or -1 before
  /// one: a win that the restore took back lives on only in the device that won it.
  int ackSinceRestore = -1;
  double movedForward = 0;  ///< The seconds by which clocks were moved forward.
  /// How far apart the devices' clocks were before they were brought together: a period begun
  /// on one device has its start in that device's time.
  double clockGap = 0;
  std::vector<Holdings> checked;  ///< What Ann, Bob and the server held when checked.
  /// Each device's earliest clock reading since its last gap as long as an absence, and how many
  /// such gaps the clocks made: each may have brought a welcome-back gift when the map opened.
  engine::DateTime earliest[2];
  int absences = 0;
  WelcomeBackGift welcomed;  ///< The most that the welcome-back gifts may have given in all.
  /// The payments charged on a device before it lost every copy of its save: those that no push
  /// had carried are gone with them, and the model does not ask for them.
  std::set<std::string> mayBeLost;
  /// The gifts that the server handed out before a restore took it back to before them.
  std::set<std::pair<int64_t, std::string>> handedOut;
  std::vector<std::string>& broken;
};

Player& Playing::Running(int device) {
  account.Start(device);
  return account.Device(device);
}

void Playing::Acknowledge(int device) {
  if (account.offline[device] || !account.ServerUp()) return;
  Player& player = account.Device(device);
  const int unlocked = player.Read().unlocked;
  for (int tries = 0; tries < 40; ++tries) {
    if (HoldingsOf({}, ServerStoreJson("world1_i"), {}).unlocked >= unlocked) {
      if (unlocked > ackFloor) {
        floorBy = device;
        mayHoldFloor[device] = true;
        mayHoldFloor[1 - device] = false;
      }
      ackFloor = std::max(ackFloor, unlocked);
      if (ackSinceRestore >= 0) ackSinceRestore = std::max(ackSinceRestore, unlocked);
      return;
    }
    if (player.IsAsked()) return;
    player.Do("wait 0.5");
    std::this_thread::sleep_for(50ms);
  }
}

void Playing::Apply(const Step& step) {
  const int d = step.device;
  // Only a game that runs on is read before and after: one started by the step may pull the
  // other's achievements.
  const bool runs = account.Device(d).IsRunning();
  const int served = runs ? account.Device(d).GuestsServed() : 0;
  Perform(step);
  if (runs && account.Device(d).IsRunning() && account.Device(d).GuestsServed() > served) {
    played[d] = true;
  }
  // A device that ran only a frame or two has not pulled it yet: its save tells.
  const bool serverHoldsFloor = ackSinceRestore < 0 || ackSinceRestore >= ackFloor;
  for (int device = 0; device < 2; ++device) {
    Player& player = account.Device(device);
    if (!mayHoldFloor[device] && serverHoldsFloor && player.IsRunning())
      mayHoldFloor[device] = HoldingsOf({}, player.Stored("world1_i"), {}).unlocked >= ackFloor;
  }
}

void Playing::Perform(const Step& step) {
  const int d = step.device;
  switch (step.act) {
    case Act::Win:
      if (Running(d).WinNext()) {
        ++tally["wins"];
        played[d] = true;
        Acknowledge(d);
      }
      break;
    case Act::Lose:
      tally["losses"] += Running(d).LoseNext();
      break;
    case Act::Begin:
      tally["levels left playing"] += Running(d).BeginNext();
      break;
    case Act::Buy: {
      Player& player = Running(d);
      // A game just started has its store up within a few seconds.
      const std::string deliver = fmt::format("store deliver {}", kProducts.at(step.what));
      for (int tries = 0; tries < 10 && !player.Send(deliver)["ok"].AsBool(); ++tries) {
        player.Do("wait 1");
      }
      player.Do("wait 3");
      player.ReachMap();
      break;
    }
    case Act::BuyInShop:
      tally["shop purchases"] += Running(d).BuyInShop(kShopAnswers.at(step.what));
      break;
    case Act::Mail: {
      std::vector<std::string> mail{"mail",   "--to",   std::to_string(account.UserId()),
                                    "--type", "1",      "--title",
                                    "A gift", "--gift", GiftOf(step)};
      // A life comes from a friend, a boost from the team: their mail names them so.
      if (const char* from = SenderOf(step)) mail.insert(mail.end(), {"--from", from});
      account.Operator(mail);
      break;
    }
    case Act::Claim:
      Running(d).ClaimMail();
      break;
    case Act::Offline:
    case Act::Online:
      account.offline[d] = step.act == Act::Offline;
      Running(d).Do(step.act == Act::Offline ? "online off" : "online on");
      break;
    case Act::Play:
      Running(d).Do(fmt::format("wait {}", step.amount));
      break;
    case Act::Kill:
      Running(d).Do(fmt::format("wait {}", step.amount / 10.0));
      account.ReadClock(d);
      account.Kill(d);
      break;
    case Act::KillDuring: {
      Player& player = Running(d);
      GameProcess& game = player.Process();
      if (step.what < std::ssize(kProducts)) {
        game.Post(fmt::format("store deliver {}", kProducts[step.what]));
      }
      game.Post("wait 20");
      std::this_thread::sleep_for(std::chrono::milliseconds{step.amount});
      account.Kill(d);
      // How far its clock got is not known: it starts again past the most that it could play,
      // since a clock that restarts behind the save's last moment is a clock set back.
      account.ClockOf(d).Pass(kMostPlayedBeforeAKill);
      break;
    }
    case Act::Restart:
      Running(d);
      account.Stop(d);
      Running(d).ReachMap();
      break;
    case Act::Damage:
      if (account.Device(d).IsRunning()) {
        account.ReadClock(d);
        account.Kill(d);
      }
      Damage(account.DeviceFolder(d), static_cast<Step::Hit>(step.what), step.salt);
      if (TakesTheSaveBack(step.what)) mayHoldFloor[d] = false;
      // A win that a restore took off the server, and that the device that won it then loses
      // with the newest state of its save, is on no copy: the good copy may be 30 s older.
      if (floorBy == d && ackSinceRestore >= 0 && ackFloor > ackSinceRestore &&
          TakesTheSaveBack(step.what)) {
        ackFloor = std::max(ackSinceRestore, start.unlocked);
      }
      // With every copy of the save gone, what no push had carried yet is gone with them.
      if (!std::filesystem::exists(account.DeviceFolder(d) / "save.db") &&
          !std::filesystem::exists(account.DeviceFolder(d) / "save.good.db")) {
        for (const auto& charge : account.Charged()) {
          if (charge.device == d) mayBeLost.insert(charge.id);
        }
      }
      break;
    case Act::Clock:
      Running(d).Do(fmt::format("skip {}", step.amount * 60));
      // A frame or two on the moved clock, or a move as the last step would go unseen.
      Running(d).Do("wait 1");
      account.ClockOf(d).off += step.amount * 60;
      movedForward += std::max(0, step.amount * 60);
      break;
    case Act::ServerKill:
      account.Server().Kill();
      break;
    case Act::ServerStart:
      account.Server().Start();
      break;
    case Act::ServerBackup:
      account.BackUpServer();
      break;
    case Act::ServerRestore:
      // A gift handed out before the restore is hers, though the server no longer knows it.
      for (const auto& gift : account.ClaimedGifts()) handedOut.insert(gift);
      account.RestoreServer();
      restored = true;
      ackSinceRestore = HoldingsOf({}, ServerStoreJson("world1_i"), {}).unlocked;
      // A win that the server alone still held, its device's save having gone back since and the
      // other device never having pulled it, goes with the restore: no copy is left to push it.
      if (!mayHoldFloor[0] && !mayHoldFloor[1] && ackFloor > ackSinceRestore) {
        ackFloor = std::max(ackSinceRestore, start.unlocked);
        mayHoldFloor[0] = mayHoldFloor[1] = true;
      }
      break;
    case Act::Join: {
      // The code comes from the server: with it down, there is none to join with.
      if (!account.ServerUp()) break;
      Player& player = Running(d);
      Running(1 - d);
      const std::string code = account.AccountCode();
      if (code.empty()) break;
      joined = true;
      player.JoinWithCode(code);
      break;
    }
    case Act::Choose: {
      if (!account.Device(d).IsRunning()) break;
      Player& player = account.Device(d);
      if (!player.IsAsked()) break;
      const auto own = player.NumberIn("localDataItemUI/Image/Image/txtLevel");
      const auto theirs = player.NumberIn("serverDataItemUI/Image/Image/txtLevel");
      if (player.Choose(step.what == 0 ? "local" : "server")) {
        ++tally["choices"];
        // What the player chose not to keep is hers to drop, acknowledged or not.
        const auto kept = step.what == 0 ? own : theirs;
        if (kept) ackFloor = *kept;
        asked[d] = false;
      }
      break;
    }
  }
  for (int device = 0; device < 2; ++device) account.ReadClock(device);
  WatchAbsences();
}

void Playing::WatchAbsences() {
  for (int device = 0; device < 2; ++device) {
    const engine::DateTime now = account.ClockOf(device).read;
    if ((now - earliest[device]).TotalMinutes() / 60 >= kAbsenceHours - kPlayedPastAReadingHours) {
      ++absences;
      earliest[device] = now;
    } else if (now < earliest[device]) {
      earliest[device] = now;
    }
  }
}

void Playing::WatchTheChoice() {
  for (int device = 0; device < 2; ++device) {
    if (!account.Device(device).IsRunning()) continue;
    const bool now = account.Device(device).IsAsked();
    if (now && !asked[device] && !(played[0] && played[1]) && !joined && !restored) {
      Break("choice without a conflict",
            fmt::format("{} was asked after play on {}", kDeviceNames[device],
                        played[0]   ? "Ann alone"
                        : played[1] ? "Bob alone"
                                    : "neither device"));
    }
    asked[device] = now;
  }
}

void Playing::SettleRound(int side) {
  for (int device = 0; device < 2; ++device) {
    account.Stop(device);
    account.offline[device] = false;
    Running(device).ReachMap(20);
  }
  int quiet = 0;
  for (int tries = 0; tries < 40 && quiet < 2; ++tries) {
    bool still = true;
    for (int device = 0; device < 2; ++device) {
      Player& player = account.Device(device);
      if (player.IsAsked()) {
        const auto own = player.NumberIn("localDataItemUI/Image/Image/txtLevel");
        const auto theirs = player.NumberIn("serverDataItemUI/Image/Image/txtLevel");
        WatchTheChoice();
        tally["choices"] += player.Choose(side == 0 ? "local" : "server");
        const auto kept = side == 0 ? own : theirs;
        if (kept) ackFloor = *kept;
        asked[device] = false;
        still = false;
      }
      player.Do("wait 2");
      const int64_t unpushed = player.Pref("SyncUnpushed");
      if (Traced())
        fmt::print(stderr, "  settling: {} holds {} unpushed\n", player.Name(), unpushed);
      if (unpushed != 0) still = false;
    }
    quiet = still ? quiet + 1 : 0;
    std::this_thread::sleep_for(100ms);
  }
  if (quiet < 2) Break("settles", "the games never synced until neither held anything unpushed");
}

void Playing::Settle(int side) {
  account.Server().Start();
  for (int device = 0; device < 2; ++device) {
    Player& player = Running(device);
    // She sets her clock right again.
    Account::Clock& clock = account.ClockOf(device);
    if (clock.off != 0) player.Do(fmt::format("skip {}", -clock.off));
    clock.off = 0;
    account.ReadClock(device);
  }
  // Both devices at one time, the one behind played on to the other's, so that what a purchase on
  // one gives is judged on the other by the same clock.
  const double ahead =
      std::max(0.0, (account.ClockOf(0).read - account.ClockOf(1).read).TotalMinutes() * 60);
  const double behind =
      std::max(0.0, (account.ClockOf(1).read - account.ClockOf(0).read).TotalMinutes() * 60);
  clockGap = std::max(ahead, behind);
  if (ahead > 0) account.Device(1).Do(fmt::format("skip {}", ahead));
  if (behind > 0) account.Device(0).Do(fmt::format("skip {}", behind));
  for (int device = 0; device < 2; ++device) account.ReadClock(device);
  WatchAbsences();
  // The first round lets each push what it holds; the second has each pull what the other pushed.
  SettleRound(side);
  SettleRound(side);
}

void Playing::CheckRestarted(int side) {
  account.Server().Stop();
  account.Server().Start();
  SettleRound(side);
  const Holdings now[] = {account.Device(0).Read(), account.Device(1).Read(),
                          HoldingsOf(ServerStoreJson("cr_i"), ServerStoreJson("world1_i"),
                                     ServerStoreJson("IAP_TRANSACTIONS"))};
  constexpr const char* kCopies[] = {"Ann", "Bob", "the server"};
  for (size_t copy = 0; copy < std::min(checked.size(), std::size(now)); ++copy) {
    if (now[copy] == checked[copy]) continue;
    Break("a restart of each agrees",
          fmt::format("{} held {}, and {} once restarted", kCopies[copy], checked[copy].Text(),
                      now[copy].Text()));
  }
}

// The bar is read a few seconds after the model's clock, and past a day it shows whole hours.
void Playing::CheckEndlessHearts(const int heartMinutes[2]) {
  constexpr int64_t kSlack = 120, kHour = 3600, kDay = 86400, kDailyGiftSeconds = 5 * 60;
  const int64_t due = int64_t{heartMinutes[0] + heartMinutes[1]} * 60;
  if (due == 0) return;
  double elapsed = 0;
  for (int device = 0; device < 2; ++device) {
    const auto played = account.ClockOf(device).read - account.StartClock(device);
    elapsed = std::max(elapsed, played.TotalMinutes() * 60);
  }
  // A device that takes the period from the other measures it from its start by its wall clock,
  // so a clock moved forward there reads as time gone by.
  const int64_t least = due - static_cast<int64_t>(elapsed + movedForward + clockGap) - kSlack;
  // The daily gift adds a few minutes of its own, once a day that the clocks reached.
  const int64_t days = 1 + static_cast<int64_t>((elapsed + movedForward) / kDay);
  const int64_t gifts = days * kDailyGiftSeconds + int64_t{welcomed.heartMinutes} * 60;
  const int64_t most = due + kSlack + static_cast<int64_t>(clockGap) + gifts;
  for (int device = 0; device < 2; ++device) {
    Player& player = account.Device(device);
    player.ReachMap(20);
    const int64_t shown = player.EndlessHeartSeconds().value_or(0);
    // Past a day the bar shows whole hours, cut down.
    if (shown >= least - (shown >= kDay ? kHour : 0) && shown <= most) continue;
    // A device that lost the other's minutes shows at most its own; a bar at nought tells not
    // whose.
    const bool othersOnly =
        shown > 0 && shown < least && shown <= int64_t{heartMinutes[device]} * 60 + kSlack + gifts;
    Break("endless hearts still due",
          fmt::format("{} shows {} s of endless hearts, {} to {} due{}", kDeviceNames[device],
                      shown, std::max<int64_t>(least, 0), most,
                      othersOnly ? ", no more than this device bought" : ""));
  }
}

void Playing::Check() {
  const auto charged = account.Charged();
  tally["payments"] = static_cast<int>(charged.size());
  for (const auto& gift : account.ClaimedGifts()) handedOut.insert(gift);
  tally["mail gifts"] = static_cast<int>(handedOut.size());
  std::map<std::string, Json> packs;
  Player& ann = account.Device(0);
  int gems = start.gems, coins = start.coins;
  std::map<std::string, int> boosts = start.boosts;
  int heartMinutes[2] = {0, 0};  // Of the packs that each device was charged for.
  const WelcomeBackGift most = MostOfAWelcomeBack(account.DeviceFolder(0));
  welcomed = {.gems = absences * most.gems, .heartMinutes = absences * most.heartMinutes};
  // What the payments that may be lost with every copy of a save would give, and the gifts that a
  // long absence may have brought.
  int lostableGems = welcomed.gems;
  std::map<std::string, int> lostable;
  for (const auto& [id, product, buyer] : charged) {
    if (start.ledger.contains(id)) continue;
    if (!packs.contains(product)) packs[product] = ann.Do("store pack " + product);
    const Json& pack = packs[product];
    if (mayBeLost.contains(id)) {
      lostableGems += pack["gems"].IntOr(0);
      ++lostable[product];
      continue;
    }
    gems += pack["gems"].IntOr(0);
    heartMinutes[buyer] += pack["heartMinutes"].IntOr(0);
    coins += pack["coins"].IntOr(0);
    for (const auto& [boost, count] : pack["boosts"].AsObject()) boosts[boost] += count.AsInt();
  }
  for (const auto& [mail, gift] : handedOut) {
    const auto amounts = GiftOf(gift);
    gems += amounts.contains(kGemsGift) ? amounts.at(kGemsGift) : 0;
    coins += amounts.contains(kCoinsGift) ? amounts.at(kCoinsGift) : 0;
  }
  const std::pair<std::string, Holdings> copies[] = {
      {"Ann", account.Device(0).Read()},
      {"Bob", account.Device(1).Read()},
      {"the server", HoldingsOf(ServerStoreJson("cr_i"), ServerStoreJson("world1_i"),
                                ServerStoreJson("IAP_TRANSACTIONS"))}};
  for (const auto& [copy, held] : copies) checked.push_back(held);
  // The ledger keeps ids for its newest entries only and counts the others by product, so each
  // product is counted: its payments charged, and each claim of a gift that the server handed out.
  std::map<std::string, int> due;
  for (const auto& [id, product, buyer] : charged) ++due[product];
  std::set<std::string> claims;
  for (const auto& [mail, gift] : handedOut) claims.insert(fmt::format("mail-{}", mail));
  for (const auto& [copy, held] : copies) {
    for (const auto& [product, count] : due) {
      const int holds = held.products.contains(product) ? held.products.at(product) : 0;
      const int least = count - (lostable.contains(product) ? lostable.at(product) : 0);
      if (holds < least) {
        Break(
            "every pack charged is on every copy",
            fmt::format("{} holds {} payments of {}, of {} charged", copy, holds, product, count));
      } else if (holds > count) {
        Break(
            "every pack gives all it holds, once",
            fmt::format("{} holds {} payments of {}, of {} charged", copy, holds, product, count));
      }
    }
    int claimed = 0;
    for (const auto& [product, count] : held.products) {
      if (product.starts_with(kClaimProduct)) claimed += count;
      if (!product.starts_with(kClaimProduct) && !due.contains(product)) {
        Break("nothing pushed that did not read",
              fmt::format("{}'s ledger holds {} of \"{}\", which no store charged", copy, count,
                          product.substr(0, 60)));
      }
    }
    // Before claims went in the ledger none is there; once one is, every claim must be.
    if (claimed > 0 && claimed != std::ssize(claims)) {
      Break(
          "every gift handed out is on every copy once",
          fmt::format("{} holds {} claims, of {} gifts handed out", copy, claimed, claims.size()));
    }
    for (const auto& [id, product] : held.ledger) {
      const bool known =
          product.starts_with(kClaimProduct)
              ? claims.contains(id)
              : std::ranges::find(charged, id, &Account::Charge::id) != charged.end();
      if (!known) {
        Break("nothing pushed that did not read",
              fmt::format("{}'s ledger holds {}, which no store charged nor server handed out",
                          copy, id));
      }
    }
    if (held.gems < gems || held.gems > gems + lostableGems) {
      Break("every pack gives all it holds, once",
            lostableGems == 0 ? fmt::format("{} holds {} gems, not {}", copy, held.gems, gems)
                              : fmt::format("{} holds {} gems, not {} to {}", copy, held.gems, gems,
                                            gems + lostableGems));
    }
    for (const auto& [boost, count] : boosts) {
      const int holds = held.boosts.contains(boost) ? held.boosts.at(boost) : 0;
      if (holds < count)
        Break("every pack gives all it holds, once",
              fmt::format("{} holds {} of {}, not {}", copy, holds, boost, count));
    }
    if (held.coins < coins)
      Break("every pack gives all it holds, once",
            fmt::format("{} holds {} coins, under the {} that packs and mail gave", copy,
                        held.coins, coins));
    if (held.unlocked < ackFloor)
      Break("every acknowledged win is kept",
            fmt::format("{} is at level {}, under the {} acknowledged", copy, held.unlocked,
                        ackFloor));
  }
  // Hearts of a pack that may be gone are neither due nor excluded: the bar is not judged then.
  if (mayBeLost.empty()) CheckEndlessHearts(heartMinutes);
  if (Traced()) {
    fmt::print(stderr, "  expected {} gems, {} coins or more, level {} or more, {} payments\n",
               gems, coins, ackFloor, charged.size());
    for (const auto& [copy, held] : copies) fmt::print(stderr, "  {}: {}\n", copy, held.Text());
  }
  if (!(copies[0].second == copies[1].second && copies[1].second == copies[2].second)) {
    Break("the devices and the server agree",
          fmt::format("Ann {}; Bob {}; the server {}", copies[0].second.Text(),
                      copies[1].second.Text(), copies[2].second.Text()));
  }
  size_t whole = 0;
  for (const auto& [name, body] : account.ServerStores()) {
    whole += body.size();
    if (!body.empty() && !Json::TryParse(body)) {
      Break("nothing pushed that did not read",
            fmt::format("the server's {} does not read: {}", name, body.substr(0, 160)));
    }
    if (body.size() > kStoreCap / kNearCap)
      Break("no store nears the caps", fmt::format("{} holds {} characters", name, body.size()));
    for (int device = 0; device < 2; ++device) {
      const Json held = account.Device(device).Do("get " + name);
      const Json mine = SameForm(held.IsString() ? held.AsString() : held.Dump());
      const Json theirs = SameForm(body);
      if (mine != theirs) {
        Break("the devices and the server agree",
              fmt::format("{} differs on {}: {}", name, kDeviceNames[device],
                          FirstDifference(mine, theirs, name)));
      }
    }
  }
  if (whole > kSaveCap / kNearCap)
    Break("no store nears the caps", fmt::format("the save holds {} characters", whole));
}

namespace {

/// The first few failures of each invariant, and how many more there were.
void Tell(std::ostream& out, std::string_view how, const std::vector<std::string>& failures) {
  constexpr int kShown = 3;
  std::map<std::string, int> told;
  for (const std::string& failure : failures) {
    const int count = ++told[NameOf(failure)];
    if (count <= kShown) out << "  " << how << ' ' << failure << '\n';
  }
  for (const auto& [name, count] : told) {
    if (count > kShown) out << fmt::format("  {} {}: and {} more\n", how, name, count - kShown);
  }
}

}  // namespace

SaveModel::SaveModel(Options options) : options{std::move(options)} {}

SaveModel::~SaveModel() = default;

SaveModel::Outcome SaveModel::Play(const Sequence& sequence) {
  Outcome outcome;
  account->BackToStart();
  std::vector<std::string> broken;
  Playing playing{*account, account->StartHoldings(), broken};
  try {
    for (const Step& step : sequence) {
      if (Traced()) fmt::print(stderr, "  {}\n", step.Text());
      playing.Apply(step);
      playing.WatchTheChoice();
      ++outcome.steps;
    }
    playing.Settle(static_cast<int>(sequence.size() % 2));
    playing.Check();
    playing.CheckRestarted(static_cast<int>(sequence.size() % 2));
  } catch (const std::exception& error) {
    broken.push_back(fmt::format("the games play on: {}", error.what()));
  }
  for (const auto& [what, count] : playing.tally) {
    if (count > 0)
      outcome.tally += fmt::format("{}{} {}", outcome.tally.empty() ? "" : ", ", count, what);
  }
  for (const std::string& failure : broken) {
    const std::string known = KnownAs(failure, sequence);
    (known.empty() ? outcome.broken : outcome.known)
        .push_back(known.empty() ? failure : fmt::format("{} [known: {}]", failure, known));
  }
  return outcome;
}

std::string SaveModel::KnownAs(std::string_view failure, const Sequence& steps) const {
  struct Rule {
    std::string_view name;
    std::vector<std::string_view> invariants;
    bool (*applies)(const Sequence&);
  };
  static const Rule kRules[] = {
      // After a restore, a device whose push is answered with versions other than it knew sends
      // its whole save unweighed, over what the other device pushed onto the restored copy; the
      // packs that it drops take their endless hearts with them. Not where a save also went
      // back: that meets faults of its own.
      {"whole-push-over-a-restored-server",
       {"every acknowledged win is kept", "every pack charged is on every copy",
        "every pack gives all it holds, once", "endless hearts still due",
        "the devices and the server agree", "a restart of each agrees"},
       [](const Sequence& s) {
         return std::ranges::any_of(
                    s, [](const Step& step) { return step.act == Act::ServerRestore; }) &&
                std::ranges::none_of(s, [](const Step& step) {
                  return step.act == Act::Damage && TakesTheSaveBack(step.what);
                });
       }},
  };
  for (const Rule& rule : kRules) {
    if (options.known.contains(std::string{rule.name}) &&
        std::ranges::find(rule.invariants, NameOf(failure)) != rule.invariants.end() &&
        rule.applies(steps))
      return std::string{rule.name};
  }
  return {};
}

Sequence SaveModel::Shrink(const Sequence& failing, const Outcome& first, std::ostream& out) {
  std::set<std::string> names;
  for (const std::string& failure : first.broken) names.insert(NameOf(failure));
  const auto stillFails = [&](const Outcome& outcome) {
    return std::ranges::any_of(outcome.broken,
                               [&](const std::string& f) { return names.contains(NameOf(f)); });
  };
  Sequence shortest = failing;
  int replays = 0;
  for (size_t chunk = std::max<size_t>(1, shortest.size() / 2);
       chunk >= 1 && replays < options.shrinkReplays;) {
    bool dropped = false;
    for (size_t at = 0; at < shortest.size() && replays < options.shrinkReplays; at += chunk) {
      Sequence candidate = shortest;
      candidate.erase(candidate.begin() + at,
                      candidate.begin() + std::min(at + chunk, candidate.size()));
      if (candidate.empty()) continue;
      ++replays;
      if (stillFails(Play(candidate))) {
        shortest = candidate;
        dropped = true;
        out << fmt::format("  still fails with {} steps\n", shortest.size()) << std::flush;
        break;
      }
    }
    if (!dropped) {
      if (chunk == 1) break;
      chunk /= 2;
    }
  }
  return shortest;
}

bool SaveModel::Run(std::ostream& out) {
  std::optional<engine::Files::TemporaryFolder> scratch;
  const std::filesystem::path folder =
      options.data.empty() ? scratch.emplace().Path() : options.data;
  account = std::make_unique<Account>(folder, options.database);
  account->Begin();
  bool passed = true;
  int steps = 0, played = 0;
  std::map<std::set<std::string>, uint64_t> shrunk;
  const auto began = std::chrono::steady_clock::now();
  const auto report = [&](std::string_view heading, const Sequence& sequence,
                          const Outcome& outcome) {
    out << heading << '\n';
    for (const Step& step : sequence) out << "    " << step.Text() << '\n';
    Tell(out, "broke", outcome.broken);
    Tell(out, "known", outcome.known);
    out << std::flush;
  };
  for (int n = 0; n < options.sequences; ++n) {
    const uint64_t seed = options.firstSeed + static_cast<uint64_t>(n);
    Sequence sequence;
    if (options.steps.empty()) {
      sequence = SequenceOf(seed);
    } else {
      for (const std::string& line : options.steps) sequence.push_back(ParseStep(line));
    }
    const Outcome outcome = Play(sequence);
    steps += outcome.steps;
    ++played;
    if (outcome.broken.empty()) {
      out << fmt::format(
          "sequence {}: {} steps ({}), held{}\n", seed, sequence.size(), outcome.tally,
          outcome.known.empty() ? "" : fmt::format(" but for {} known", outcome.known.size()));
      Tell(out, "known", outcome.known);
      out << std::flush;
      continue;
    }
    passed = false;
    report(fmt::format("sequence {}: {} steps ({}), broke:", seed, sequence.size(), outcome.tally),
           sequence, outcome);
    // A drive that shrank a failure of the same invariants already has its shortest sequence.
    std::set<std::string> names;
    for (const std::string& failure : outcome.broken) names.insert(NameOf(failure));
    if (const auto same = shrunk.find(names); same != shrunk.end()) {
      out << fmt::format("  the same invariants as sequence {} broke: not shrunk again\n",
                         same->second);
      continue;
    }
    shrunk.emplace(names, seed);
    const Sequence shortest = Shrink(sequence, outcome, out);
    report(fmt::format("sequence {}, the shortest that still fails ({} steps):", seed,
                       shortest.size()),
           shortest, Play(shortest));
    out << fmt::format(
               "  again: tools/drive/abuse model 1 {}, or these steps in a file and "
               "mellowbrook-drive --model 1 --steps FILE\n",
               seed)
        << std::flush;
  }
  const double minutes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / 60;
  out << fmt::format("{} sequences of {:.1f} steps on average, {:.1f} a minute\n", played,
                     played ? double(steps) / played : 0.0, minutes > 0 ? played / minutes : 0.0);
  return passed;
}

}  // namespace tools
