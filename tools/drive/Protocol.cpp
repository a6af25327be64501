/*
 * Turns one line of text into an action on the driver or the game, and its outcome into JSON.
 * Answer hands the line to Execute, which splits it into words, looks the first one up in kVerbs,
 * checks the number of words against the row's usage and runs the row's function with the rest. A
 * command that fails throws, and Answer turns the exception into an error reply, so commands need
 * no error values of their own. Commands prints the same table as help. Between lines only the
 * socket probe is held here; the rest of the state lives in the driver and the game.
 */
#include "tools/drive/Protocol.h"

#include <chrono>
#include <cstdio>
#include <span>
#include <thread>

#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/time/WallClock.h"
#include "game/online/ServerUrl.h"
#include "game/social/GameSocketManager.h"
#include "game/store/StorePacks.h"
#include "platform/store/TestStore.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Reach.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Pupil.h"
#include "tools/drive/online/ChannelProbe.h"

namespace tools {
namespace {

/// The words after a command's name.
struct Arguments {
  // The index is not checked. Execute guarantees only the words that the usage names, so a command
  // has to look at words.size() before it reads an optional one.
  template <class T>
  T At(size_t index) const {
    T value{};
    Parse(words[index], value);
    return value;
  }
  // Takes two words in a row, so drag reads its four numbers as Point(0) and Point(2).
  Vec2 Point(size_t index) const { return {At<float>(index), At<float>(index + 1)}; }
  /// From one word to another, with the blanks between them.
  std::string_view Span(size_t first, size_t last) const {
    // Makes one view from the start of one word to the end of another without copying. That holds
    // only while all words are views into the same line, in their order, with first not after
    // last.
    return {words[first].begin(), words[last].end()};
  }
  // Needs at least first + 1 words, or the subtraction and the lookup go out of range.
  std::string_view From(size_t first) const { return Span(first, words.size() - 1); }

  // The command's name is already taken off, so words[0] is the first argument. These are views:
  // the line must outlive them.
  std::vector<std::string_view> words;
};

Json Describe(const Shown& shown) {
  Json components = Json::Array{};
  for (const auto& component : shown.node->Components()) components.Add(component->TypeName());
  // Corner and size are rounded apart, so their sum can be one off the rounded far edge: from 10.4
  // with a width of 5.4 this gives 10 and 5, though the edge at 15.8 would round to 16.
  const glm::ivec2 corner = glm::round(shown.rect.min), size = glm::round(shown.rect.Size());
  Json entry = Json::Object{{"path", shown.node->Path()},
                            {"components", components},
                            {"rect", Json::Array{corner.x, corner.y, size.x, size.y}}};
  // From here on a field is set only when it has something to say; a reader takes a missing
  // "tappable" as false.
  const Inspection seen = shown.Inspect();
  if (!seen.text.empty()) entry.Set("text", seen.text);
  if (!seen.sprite.empty()) entry.Set("sprite", seen.sprite);
  if (!seen.animation.empty()) entry.Set("animation", seen.animation);
  if (shown.IsTappable()) entry.Set("tappable", true);
  return entry;
}

Json Tree(Driver& driver, const Arguments&) {
  Json nodes = Json::Array{};
  for (const Shown& shown : driver.Tree()) nodes.Add(Describe(shown));
  return nodes;
}

/// Text into the focused field, as a keyboard types it; it arrives with the next frame.
void TypeText(Driver& driver, const Arguments& a) {
  Input::Type(a.From(0));
  driver.Frame();
}

void PressKey(Driver& driver, const Arguments& a) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"Escape", Key::Escape}, {"Return", Key::Enter}, {"BackSpace", Key::Backspace},
      {"Delete", Key::Delete}, {"Left", Key::Left},    {"Right", Key::Right},
      {"Home", Key::Home},     {"End", Key::End}};
  // Names must match exactly, capitals included. A match returns from inside the loop, so the
  // error below is reached only by a name that is not in the table.
  for (const auto& [name, key] : kKeys) {
    if (name != a.From(0)) continue;
    Input::PressKey(key);
    return driver.Frame();
  }
  throw BadValue{a.From(0), "a key"};
}

void Tap(Driver& driver, const Arguments& a) {
  // Exactly two words with a number first make a point, as in "tap 120 340". Anything else is a
  // node's name with its blanks kept, so "tap Play Now" looks for "Play Now".
  if (a.words.size() == 2 && ToFloat(a.words[0])) {
    driver.Tap(a.Point(0));
  } else {
    driver.Tap(a.From(0));
  }
}

void Until(Driver& driver, const Arguments& a) {
  // The last word is the time and all before it the node, which may hold blanks: in "until Play
  // Now 5" last is 2, and the node is words 0 to 1. The usage demands both arguments, so last is
  // at least 1.
  const size_t last = a.words.size() - 1;
  driver.Until(a.Span(0, last - 1), a.At<float>(last));
}

Json ReachNode(Driver& driver, const Arguments& a) {
  const size_t last = a.words.size() - 1;
  // Gives what was closed or followed on the way, in order. An empty list means that nothing had
  // to be.
  const std::vector<std::string> passed = Reach(driver, a.Span(0, last - 1), a.At<float>(last));
  return Json{Json::Array(passed.begin(), passed.end())};
}

Json GetPreference(Driver&, const Arguments& a) {
  const auto value = Prefs::Get(a.From(0));
  // A key that is not set answers null, the same value that SetPreference takes to delete one.
  return value ? std::visit([](const auto& held) { return Json{held}; }, *value) : Json{};
}

/// An object or a list is stored as its text, as the game's own stores do.
void SetPreference(Driver&, const Arguments& a) {
  const std::string_view key = a.words[0];
  // The order of the tests below decides the stored type: whole numbers are caught before numbers
  // in general, so 3 is kept as an int and 2.5 as a float. A bool becomes 1 or 0, and reads back
  // as that number.
  const Json value = Json::Parse(a.From(1));
  if (value.IsNull()) return Prefs::DeleteKey(key);
  if (value.IsBool()) return Prefs::SetInt(key, value.AsBool());
  if (value.IsInt()) return Prefs::SetInt(key, value.AsInt());
  if (value.IsNumber()) return Prefs::SetFloat(key, value.AsFloat());
  Prefs::SetString(key, value.Text());
}

void SetOnline(Driver&, const Arguments& a) {
  // Both words are checked first, as the comparison below would take any misspelling for "off".
  if (a.words[0] != "on" && a.words[0] != "off") throw BadValue{a.words[0], "on or off"};
  Http::SetOnline(a.words[0] == "on");
}

Relay& LineToServer(Driver& driver) {
  // The relay is there only in a game started with a server, so its absence becomes an error reply
  // instead of a null dereference.
  if (!driver.relay) throw std::runtime_error{"the game was started without --server"};
  return *driver.relay;
}

Json Network(Driver& driver, const Arguments& a) {
  Relay& relay = LineToServer(driver);
  if (a.words[0] == "off" || a.words[0] == "on") {
    relay.SetCut(a.words[0] == "off");
  } else if (a.words[0] == "lose-reply") {
    // "lose-reply [PATH] [COUNT]": the path, such as "email_user_claim_gift", picks the request.
    const bool named = a.words.size() > 1 && !ToFloat(a.words[1]);
    // Where the count stands depends on whether a path came before it: "lose-reply 3" has it in
    // word 1, "lose-reply email_user_claim_gift 3" in word 2. A second word that reads as a number
    // is taken for the count. Without a count, one reply is lost.
    const size_t counted = named ? 2 : 1;
    relay.LoseReplies(a.words.size() > counted ? a.At<int>(counted) : 1,
                      named ? std::string{a.words[1]} : "");
  } else if (a.words[0] != "state") {
    throw BadValue{a.words[0], "on, off, lose-reply or state"};
  }
  // Each accepted word ends here, so a change answers with the state after it, and "state" only
  // reports.
  return Json::Object{{"cut", relay.IsCut()}, {"lost", relay.LostReplies()}};
}

/// "%20" and the like, so that a field can hold blanks and "=".
std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    int code = 0;
    // A "%" with fewer than two characters after it is kept as it stands, so "100%" comes through
    // whole.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::sscanf(std::string{text.substr(i + 1, 2)}.c_str(), "%2x", &code) == 1) {
      plain += char(code);
      // Together with the loop's own step this passes the sign and both digits: in "a%20b" i goes
      // from 1 to 4, the "b".
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

/// A request to the game's server as the game would send it, through the same line.
Json CallApi(Driver& driver, const Arguments& a) {
  Http::Fields form;
  for (const std::string_view field : std::span{a.words}.subspan(1)) {
    const size_t equals = field.find('=');
    // The field is split at its first "=" and only then unescaped. A value may thus hold a bare
    // "=", while one in the name has to come as "%3D".
    if (equals == std::string_view::npos) throw BadValue{field, "NAME=VALUE"};
    form.emplace_back(Unescape(field.substr(0, equals)), Unescape(field.substr(equals + 1)));
  }
  // Frames are played until the request is done, so the game itself moves on during the call.
  const Http::Request request =
      Http::Post(game::ServerUrl::Api() + std::string{a.words[0]}, form, {.timeout = 30});
  while (!request.IsDone()) driver.Frame();
  const Http::Response& response = request.Result();
  // A request that fails is still a command that worked: its status and error go into the value,
  // and nothing is thrown.
  Json answer = Json::Object{{"status", response.status}};
  if (!response.Ok()) answer.Set("error", response.error);
  // A body that is no JSON is passed on as text. Only an empty one leaves "reply" out.
  if (const auto reply = Json::TryParse(response.body)) {
    answer.Set("reply", *reply);
  } else if (!response.body.empty()) {
    answer.Set("reply", response.body);
  }
  return answer;
}

/// The test's own connection to the team channel, on the game's channel address.
std::unique_ptr<ChannelProbe>& Probe() { return PerRun<std::unique_ptr<ChannelProbe>>(); }

// For emit and hear, which need a connection; "connected" and "close" ask Probe() directly, since
// they make sense without one.
ChannelProbe& OpenProbe() {
  if (!Probe()) throw std::runtime_error{"no socket is open: socket open first"};
  return *Probe();
}

Json Socket(Driver&, const Arguments& a) {
  const std::string_view what = a.words[0];
  if (what == "open") {
    // There is one probe at a time. The new one is built before the old one is destroyed, so if
    // building it throws, the old one stays.
    Probe() = std::make_unique<ChannelProbe>(a.words.size() > 1 ? std::string{a.words[1]}
                                                                : game::ServerUrl::Socket());
  } else if (what == "close") {
    Probe().reset();
  } else if (what == "emit" && a.words.size() > 2) {
    OpenProbe().Emit(a.words[1], a.From(2));
  } else if (what == "hear" && a.words.size() > 1) {
    const float seconds = a.words.size() > 2 ? a.At<float>(2) : 10;
    const auto argument = OpenProbe().Take(a.words[1], seconds);
    // No value means that the event did not come in time, which is an error. An empty text means
    // that it came without an argument, which answers null below.
    if (!argument) {
      throw std::runtime_error{
          fmt::format("{} was not heard within {} seconds", a.words[1], seconds)};
    }
    return argument->empty() ? Json{} : Json::Parse(*argument);
  } else if (what == "connected") {
    return Json{Probe() && Probe()->IsConnected()};
  } else {
    // Also reached by an emit without its JSON or a hear without its event, as the usage row
    // demands just one word after the name.
    throw BadValue{a.From(0),
                   "open [URL], emit EVENT JSON, hear EVENT [SECONDS], connected or close"};
  }
  return Json{};
}

/// The game's own team channel, once the server has taken the player's identity on it or the
/// seconds, of real time, have gone by: the server answers at its own pace, not the game's.
Json Channel(Driver& driver, const Arguments& a) {
  // Without seconds the end is already reached, so the loop is skipped and the present state is
  // told.
  const float seconds = a.words.empty() ? 0 : a.At<float>(0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>{seconds};
  // Asked anew at each use, since frames run in between and there may be no manager yet.
  const auto channel = [] { return game::GameSocketManager::Instance(); };
  while (!(channel() && channel()->IsIdentified()) && std::chrono::steady_clock::now() < end) {
    driver.Frame();
    // Gives the server real time to answer between frames. Running out of time is no error: the
    // reply then says that the channel is not identified.
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  return Json::Object{{"connected", channel() && channel()->IsConnected()},
                      {"identified", channel() && channel()->IsIdentified()}};
}

void Level(Driver& driver, const Arguments& a) {
  GoToStage(driver, {a.At<int>(0), a.At<int>(1), a.At<int>(2)});
}

/// Takes the taps a second and the reaction time, if they are given.
Json CookLevel(Driver& driver, const Arguments& a) {
  BotSkill skill;
  // Words count by their place, so a reaction time can be given only after a rate, as in "cook 4
  // 0.3".
  if (!a.words.empty()) skill.tapsPerSecond = a.At<float>(0);
  if (a.words.size() > 1) skill.reactionSeconds = a.At<float>(1);
  if (skill.tapsPerSecond <= 0) throw BadValue{a.words[0], "a positive number of taps"};
  const LevelResult result = Cook(driver, skill);
  return Json::Object{{"won", result.won}, {"score", result.score}, {"goal", result.goal}};
}

Json Abuse(Driver& driver, const Arguments& a) {
  // One number drawn from the shared stream seeds the monkey's own.
  Monkey monkey{driver, Random::Stream().Next()};
  monkey.Run(a.At<float>(0));
  Json habits = Json::Object{};
  for (const auto& [habit, times] : monkey.habits) habits.Set(habit, times);
  Json answer =
      Json::Object{{"actions", monkey.actions},
                   {"habits", habits},
                   {"purchasesGranted", monkey.purchasesGranted},
                   {"mailsGranted", monkey.mailsGranted},
                   {"mailsWaiting", monkey.mailsWaiting},
                   {"popups", Json::Array(monkey.popupsSeen.begin(), monkey.popupsSeen.end())}};
  // Present only if a step brought up a problem; the "problems" command tells which.
  if (!monkey.faultyHabit.empty()) answer.Set("stoppedAfter", monkey.faultyHabit);
  return answer;
}

/// What a product's payment grants, as the game's pack for it says, now.
Json PackOf(std::string_view storeId) {
  const auto pack = game::StorePacks::ForProduct(storeId);
  if (!pack) throw BadValue{storeId, "a product"};
  Json boosts = Json::Object{};
  // Each boost of a pack comes in the same amount: boosts 1 and 3 with eachBoost 2 give
  // {"boost1":2,"boost3":2}.
  for (const int number : pack->boosts) boosts.Set(fmt::format("boost{}", number), pack->eachBoost);
  return Json::Object{{"coins", pack->coins},
                      {"gems", pack->gems},
                      {"heartMinutes", pack->heartMinutes},
                      {"boosts", boosts}};
}

/// `store deliver ID` is a payment that nobody tapped for, as one approved on another device.
Json AnswerPurchase(Driver&, const Arguments& a) {
  const bool named = a.words[0] == "deliver" || a.words[0] == "pack";
  if (!named) {
    // Any other word is read as a scripted result and put behind those already waiting, whether or
    // not the store runs yet.
    platform::TestStore::TheScript().answers.push_back(platform::TestStore::ParseAnswer(a.From(0)));
    return {};
  }
  // Checked here because the usage row asks for only one word, which is enough for a scripted
  // result.
  if (a.words.size() != 2)
    throw std::runtime_error{fmt::format("usage: store {} STOREID", a.words[0])};
  if (a.words[0] == "pack") return PackOf(a.words[1]);
  platform::TestStore* const store = Scenes::FindFirst<platform::TestStore>();
  if (!store) throw std::runtime_error{"the test store is not running"};
  store->DeliverUnasked(std::string{a.words[1]});
  return {};
}

Json Purchases(Driver&, const Arguments&) {
  const auto charged = platform::TestStore::Charged();
  return Json{Json::Array(charged.begin(), charged.end())};
}

using Run = Json (*)(Driver&, const Arguments&);

/// For the commands that have nothing to tell.
template <auto kCommand>
constexpr Run kSilent = [](Driver& driver, const Arguments& arguments) {
  // The command is a template argument and not a capture, since only a lambda without captures
  // converts to the plain function pointer that Run is.
  kCommand(driver, arguments);
  return Json{};
};

// The usage is more than help: Execute counts its blank-separated words to know how many a line
// needs. Choices must therefore be joined without blanks, as in "online on|off", which counts as
// two words, and whatever may be left out belongs in `optional`.
struct Verb {
  std::string_view usage;  ///< The name, then one word for each argument that it needs.
  Run run;
  std::string_view optional = "";  ///< What may follow, for the help.
};

// clang-format off
constexpr Verb kVerbs[] = {
    {"wait SECONDS", kSilent<[](Driver& d, const Arguments& a) { d.Wait(a.At<float>(0)); }>},
    {"until NODE SECONDS", kSilent<Until>},
    {"reach NODE SECONDS", ReachNode},
    {"tap NODE", kSilent<Tap>, "| tap X Y"},
    {"type TEXT", kSilent<TypeText>},
    {"key NAME", kSilent<PressKey>},
    {"drag X Y X2 Y2", kSilent<[](Driver& d, const Arguments& a) { d.Drag(a.Point(0), a.Point(2)); }>},
    {"hold X Y SECONDS", kSilent<[](Driver& d, const Arguments& a) { d.Hold(a.Point(0), a.At<float>(2)); }>},
    {"type TEXT", kSilent<[](Driver& d, const Arguments& a) { d.Type(a.From(0)); }>},
    {"key NAME", kSilent<[](Driver& d, const Arguments& a) { d.PressKey(a.From(0)); }>},
    {"tree", Tree},
    {"scene", [](Driver&, const Arguments&) { return Json{Scenes::ActiveIndex()}; }},
    {"shot FILE", kSilent<[](Driver& d, const Arguments& a) { d.Shot(a.From(0)); }>},
    {"open TEMPLATE", kSilent<[](Driver& d, const Arguments& a) { d.Open(a.From(0)); }>},
    {"language NAME", kSilent<[](Driver& d, const Arguments& a) { d.ChooseLanguage(a.From(0)); }>},
    {"get KEY", GetPreference},
    {"set KEY JSON", kSilent<SetPreference>},
    {"clock", [](Driver&, const Arguments&) { return Json{WallClock::Now().ToString()}; }},
    {"boot", [](Driver&, const Arguments&) { return Json{Driver::BootText()}; }},
    {"skip SECONDS", kSilent<[](Driver&, const Arguments& a) { WallClock::Advance(a.At<float>(0)); }>},
    {"pass SECONDS", kSilent<[](Driver& d, const Arguments& a) { d.LetTimePass(a.At<float>(0)); }>},
    {"background", kSilent<[](Driver& d, const Arguments&) { d.SetBackground(true); }>},
    {"foreground", kSilent<[](Driver& d, const Arguments&) { d.SetBackground(false); }>},
    {"online on|off", kSilent<SetOnline>},
    {"network off|on|lose-reply|state", Network, "lose-reply [PATH] [COUNT]"},
    {"api NAME", CallApi, "[FIELD=VALUE...]"},
    {"socket open|emit|hear|connected|close", Socket, "open [URL] | emit EVENT JSON | hear EVENT [SECONDS]"},
    {"channel", Channel, "[SECONDS]"},
    {"level WORLD LEVEL STAGE", kSilent<Level>},
    {"cook", CookLevel, "[TAPS REACTION]"},
    {"follow", [](Driver& d, const Arguments& a) { return Json{FollowTutorials(d, a.words.empty() ? INT_MAX : a.At<int>(0))}; }, "[TAPS]"},
    {"monkey SECONDS", Abuse},
    {"store RESULT", AnswerPurchase, "| deliver STOREID | pack STOREID"},
    {"purchases", Purchases},
    {"problems", [](Driver&, const Arguments&) { return Json{Json::Array(Problems::All().begin(), Problems::All().end())}; }},
};
// clang-format on

Json Execute(Driver& driver, std::string_view line) {
  const auto words = Split(line);
  for (const Verb& verb : kVerbs) {
    const auto usage = Split(verb.usage);
    // An empty line matches no row and ends in the error below the loop.
    if (words.empty() || usage[0] != words[0]) continue;
    // Only too few words are refused here. Extra ones reach the command, which may take them as
    // part of a name or as optional arguments.
    if (words.size() < usage.size()) throw std::runtime_error{fmt::format("usage: {}", verb.usage)};
    return verb.run(driver, {{words.begin() + 1, words.end()}});
  }
  throw BadValue{line, "a command"};
}

}  // namespace

Json Answer(Driver& driver, std::string_view line) {
  try {
    // What a command changed before it threw stays changed; nothing is rolled back.
    const Json value = Execute(driver, line);
    return Json::Object{{"ok", true}, {"value", value}};
  } catch (const std::exception& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

std::string Commands() {
  std::string commands;
  for (const Verb& verb : kVerbs) {
    // The usage is padded to 40 columns so that the optional parts line up.
    commands += verb.optional.empty() ? fmt::format("  {}\n", verb.usage)
                                      : fmt::format("  {:<40} {}\n", verb.usage, verb.optional);
  }
  return commands;
}

}  // namespace tools
