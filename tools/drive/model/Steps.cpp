#include "tools/drive/model/Steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/Parse.h"
#include "engine/base/Random.h"

namespace tools {
namespace {

using Act = Step::Act;

/// How a step of each act is named, how often it comes among the others, and the range of its
/// `amount`.
struct Kind {
  Act act;
  std::string_view name;
  int weight;
  int least = 0, most = 0;
};

// Purchases and wins come most: they are what the invariants are about. The rest comes often
// enough that a sequence of ten steps meets two or three of them.
constexpr Kind kKinds[] = {
    {Act::Win, "win", 14},
    {Act::Lose, "lose", 3},
    {Act::Begin, "begin", 2},
    {Act::Buy, "buy", 14},
    {Act::BuyInShop, "shop", 4},
    {Act::Mail, "mail", 3, 1, 60},
    {Act::Claim, "claim", 4},
    {Act::Offline, "offline", 8},
    {Act::Online, "online", 6},
    {Act::Play, "play", 6, 1, 40},
    {Act::Kill, "kill", 6, 0, 40},
    {Act::KillDuring, "kill-during", 5, 20, 1500},
    {Act::Restart, "restart", 4},
    {Act::Damage, "damage", 9},
    {Act::Clock, "clock", 4},
    {Act::ServerKill, "server-kill", 3},
    {Act::ServerStart, "server-start", 2},
    {Act::ServerBackup, "server-backup", 3},
    {Act::ServerRestore, "server-restore", 3},
    {Act::Join, "join", 2},
    {Act::Choose, "choose", 4},
};

constexpr std::string_view kHitNames[] = {
    "save",   "good-copy", "both-files",   "journal-header", "journal-middle", "journal-tail",
    "member", "ledger",    "acknowledged", "good-member",    "both-member",    "old-form",
    "fold",   "record",    "record-both",  "ledger-both",    "ledger-record"};
constexpr std::string_view kSides[] = {"own", "server's"};

/// Minutes that a clock is moved by: a minute or two, an hour, or days, either way.
constexpr int kClockMoves[] = {-2880, -1440, -60, -1, 1, 2, 60, 1440, 4320};

/// A shop answer as a step's text names it: its first word.
std::string_view AnswerName(std::string_view answer) { return answer.substr(0, answer.find(' ')); }

const Kind& KindOf(Act act) { return *std::ranges::find(kKinds, act, &Kind::act); }

}  // namespace

const char* const kDeviceNames[2] = {"ann", "bob"};

const std::vector<std::string_view> kProducts = {
    "com.brisklark.plumtoast.gem01",
    "com.brisklark.plumtoast.gem03",
    "com.brisklark.plumtoast.gem05",
    "com.brisklark.plumtoast.gem08",
    "com.brisklark.plumtoast.combo01",
    "com.brisklark.plumtoast.combo03",
    "com.brisklark.plumtoast.combo06",
    "com.brisklark.plumtoast.kit001",
    "com.brisklark.plumtoast.kit02sale",
    "com.brisklark.plumtoast.welcomepacksale",
    "com.brisklark.plumtoast.supperwelcomepack",
    "com.brisklark.plumtoast.megawelcomepacksale",
    "com.brisklark.plumtoast.bundle001",
    "com.brisklark.plumtoast.seasonpass",
};

const std::vector<std::string_view> kShopAnswers = {"buy", "late 1", "fail-then-pay 1", "pending"};

bool Step::IsServers() const {
  return act == Act::Mail || act == Act::ServerKill || act == Act::ServerStart ||
         act == Act::ServerBackup || act == Act::ServerRestore;
}

std::string Step::Text() const {
  const Kind& kind = KindOf(act);
  std::string text =
      IsServers() ? std::string{kind.name} : fmt::format("{}: {}", kDeviceNames[device], kind.name);
  switch (act) {
    case Act::Buy:
      return fmt::format("{} {}", text, kProducts.at(what));
    case Act::BuyInShop:
      return fmt::format("{} {}", text, AnswerName(kShopAnswers.at(what)));
    case Act::KillDuring:
      return fmt::format("{} {} {}", text,
                         what < std::ssize(kProducts) ? kProducts[what] : std::string_view{"play"},
                         amount);
    case Act::Damage:
      return fmt::format("{} {} {}", text, kHitNames[what], salt);
    case Act::Choose:
      return fmt::format("{} {}", text, kSides[what]);
    case Act::Mail:
    case Act::Play:
    case Act::Kill:
    case Act::Clock:
      return fmt::format("{} {}", text, amount);
    default:
      return text;
  }
}

Sequence SequenceOf(uint64_t seed) {
  // The stream steps its state by a constant, so streams of seeds a step apart would give the
  // same draws, one off: each seed's stream starts at a draw of its own instead.
  engine::RandomStream random{engine::RandomStream{seed}.Next()};
  int total = 0;
  for (const Kind& kind : kKinds) total += kind.weight;
  Sequence steps(static_cast<size_t>(random.Range(4, 15)), Step{Act::Win});
  for (Step& step : steps) {
    int pick = random.Range(0, total);
    const Kind* kind = kKinds;
    for (; pick >= kind->weight; ++kind) pick -= kind->weight;
    step.act = kind->act;
    step.device = random.Range(0, 2);
    step.amount = random.Range(kind->least, kind->most + 1);
    step.salt = random.Next();
    if (step.act == Act::Buy) step.what = random.Range(0, static_cast<int>(kProducts.size()));
    // From the salt, as it always was, so that each seed keeps its sequence.
    if (step.act == Act::BuyInShop) step.what = static_cast<int>(step.salt % kShopAnswers.size());
    // Half of them into a purchase.
    if (step.act == Act::KillDuring) {
      const int products = static_cast<int>(kProducts.size());
      step.what = std::min(random.Range(0, products * 2), products);
    }
    if (step.act == Act::Damage) {
      const bool more = std::getenv("MODEL_MORE_DAMAGE") != nullptr;
      const bool record = more && std::getenv("MODEL_RECORD_DAMAGE") != nullptr;
      step.what = random.Range(0, static_cast<int>(record ? Step::kAllHits
                                                   : more ? Step::kMoreHits
                                                          : Step::kHits));
    }
    if (step.act == Act::Choose) step.what = random.Range(0, 2);
    if (step.act == Act::Clock) step.amount = kClockMoves[random.Range(0, std::size(kClockMoves))];
  }
  return steps;
}

Step ParseStep(std::string_view line) {
  auto words = engine::Split(line);
  Step step{Act::Win};
  if (!words.empty() && words[0].ends_with(':')) {
    const auto name = words[0].substr(0, words[0].size() - 1);
    step.device = name == kDeviceNames[1] ? 1 : 0;
    if (name != kDeviceNames[0] && name != kDeviceNames[1])
      throw engine::BadValue{name, "ann or bob"};
    words.erase(words.begin());
  }
  if (words.empty()) throw engine::BadValue{line, "a step"};
  const auto kind = std::ranges::find(kKinds, words[0], &Kind::name);
  if (kind == std::end(kKinds)) throw engine::BadValue{words[0], "a step"};
  step.act = kind->act;
  const auto argument = [&](size_t index) {
    if (words.size() <= index) throw engine::BadValue{line, "a step with its arguments"};
    return words[index];
  };
  const auto indexIn = [&](const auto& names, std::string_view name) {
    const auto at = std::ranges::find(names, name);
    if (at == std::end(names)) throw engine::BadValue{name, "one of the step's choices"};
    return static_cast<int>(at - std::begin(names));
  };
  switch (step.act) {
    case Act::Buy:
      step.what = indexIn(kProducts, argument(1));
      break;
    case Act::BuyInShop: {
      // Sequences printed before the answer was named bought at once.
      if (words.size() < 2) break;
      const auto named = std::ranges::find(kShopAnswers, argument(1), AnswerName);
      if (named == kShopAnswers.end()) throw engine::BadValue{argument(1), "a store's answer"};
      step.what = static_cast<int>(named - kShopAnswers.begin());
      break;
    }
    case Act::KillDuring:
      step.what = argument(1) == "play" ? static_cast<int>(kProducts.size())
                                        : indexIn(kProducts, argument(1));
      engine::Parse(argument(2), step.amount);
      break;
    case Act::Damage:
      step.what = indexIn(kHitNames, argument(1));
      step.salt = std::stoull(std::string{argument(2)});
      break;
    case Act::Choose:
      step.what = indexIn(kSides, argument(1));
      break;
    case Act::Mail:
    case Act::Play:
    case Act::Kill:
    case Act::Clock:
      engine::Parse(argument(1), step.amount);
      break;
    default:
      break;
  }
  return step;
}

}  // namespace tools
