#include <array>
#include <mutex>

#include "server/api/Context.h"
#include "server/api/Saves.h"

namespace server {
namespace {

constexpr size_t kMostStores = 200;
constexpr size_t kMostListedUsers = 200;
constexpr int64_t kMostAvatarId = 6, kMostAvatarFrame = 2;
constexpr size_t kShortestName = 3, kLongestName = 12;  // A player's name, in characters.
/// Seven restaurants, 210 levels of three stages: what a save can truly have earned. A save is
/// the player's word, and the team's score sums these.
constexpr int64_t kMostStars = 210 * 3;
constexpr std::string_view kOwnPicture = "/picture?type=square&height=256&width=256";

struct Account {
  int64_t id = 0;
  std::string fullname, avatarUrl, refCode, fbId, lastDevice, lastTimeSync, deviceName;
  int64_t avatarId = 0, avatarFrame = 1;
};

std::optional<Account> Load(Session& session, int64_t id) {
  const auto row = session.One(
      "SELECT id, fullname, avatar_url, ref_code, fb_id, last_device, last_time_sync, "
      "device_name, avatar_id, avatar_frame FROM accounts WHERE id = $1 AND banned IS NULL",
      {id});
  if (!row) return {};
  return Account{.id = row->Int(0),
                 .fullname = row->Text(1),
                 .avatarUrl = row->Text(2),
                 .refCode = row->Text(3),
                 .fbId = row->Text(4),
                 .lastDevice = row->Text(5),
                 .lastTimeSync = row->Text(6),
                 .deviceName = row->Text(7),
                 .avatarId = row->Int(8),
                 .avatarFrame = row->Int(9)};
}

std::optional<int64_t> BoundUser(Session& session, std::string_view device) {
  const auto row =
      session.One("SELECT user_id FROM devices WHERE device_id = $1", {std::string{device}});
  if (!row) return {};
  return row->Int(0);
}

std::string GuestName(int64_t id) { return "Guest" + std::to_string(id); }

int64_t Create(Session& session, int64_t now, const Value& fbId) {
  const int64_t id = session.Insert(
      "INSERT INTO accounts (fullname, ref_code, fb_id, created) VALUES ('', $1, $2, $3) "
      "RETURNING id",
      {Text::RandomHex(4), fbId, now});
  // The game opens its first-profile popup only for this exact name.
  session.Run("UPDATE accounts SET fullname = $1 WHERE id = $2", {GuestName(id), id});
  return id;
}

/// The devices that one account is played on at once, a person's phones and tablets. A device id
/// is the client's own choice, so a script could bind new ones to its account without end; past
/// the cap the device bound longest ago goes, and is a new player the next time it logs in, until
/// it logs in to the social network again.
constexpr int64_t kMostDevicesPerAccount = 10;

void Bind(Session& session, std::string_view device, int64_t user, int64_t now) {
  session.Run(
      "DELETE FROM devices WHERE user_id = $1 AND device_id <> $2 AND device_id NOT IN "
      "(SELECT device_id FROM devices WHERE user_id = $1 AND device_id <> $2 "
      "ORDER BY bound DESC, device_id LIMIT $3)",
      {user, std::string{device}, kMostDevicesPerAccount - 1});
  session.Run(
      "INSERT INTO devices (device_id, user_id, bound) VALUES ($1, $2, $3) "
      "ON CONFLICT (device_id) DO UPDATE SET user_id = excluded.user_id, bound = excluded.bound, "
      "choose_against = CASE WHEN devices.user_id = excluded.user_id "
      "THEN devices.choose_against ELSE '' END",
      {std::string{device}, user, now});
}

/// The save as the login sends it: a text of {"<store>": "<text of the store's map>"}.
std::string AllData(Session& session, int64_t user) {
  Json all = Json::object();
  for (const auto& row :
       session.Query("SELECT store, body FROM saves WHERE user_id = $1 ORDER BY store", {user})) {
    all[row.Text(0)] = row.Text(1);
  }
  return all.empty() ? "" : all.dump();
}

/// What the client's device info says of the device and its country, when it is plain text.
/// Read before the login's transaction, which only stores it.
struct DeviceNote {
  std::string name, country;
};

DeviceNote NoteOf(std::string_view clientInfo) {
  const Json info = ParseJson(clientInfo);
  if (!info.is_object()) return {};
  const auto plain = [&](const char* key) {
    const auto found = info.find(key);
    if (found == info.end() || !found->is_string()) return std::string{};
    const auto text = found->get<std::string>();
    return Text::IsPlain(text, 1, 64) ? text : std::string{};
  };
  return {plain("device_name"), plain("country")};
}

void NoteDevice(Session& session, int64_t user, std::string_view device, const DeviceNote& note) {
  session.Run(
      "UPDATE accounts SET device_name = COALESCE(NULLIF($1, ''), device_name), "
      "country = COALESCE(NULLIF($2, ''), country) WHERE id = $3",
      {note.name, note.country, user});
  session.Run("UPDATE devices SET name = COALESCE(NULLIF($1, ''), name) WHERE device_id = $2",
              {note.name, std::string{device}});
}

/// How often each of the player's stores was written. The game keeps what it last heard, so a
/// server that lost writes shows as one that is behind.
Json StoreVersions(Session& session, int64_t user) {
  Json versions = Json::object();
  for (const auto& row : session.Query(
           "SELECT store, version FROM saves WHERE user_id = $1 ORDER BY store", {user})) {
    versions[row.Text(0)] = row.Int(1);
  }
  return versions;
}

Json LoginData(Session& session, const Account& account, int64_t now) {
  return {{"user_id", account.id},
          {"fullname", account.fullname},
          {"all_data", AllData(session, account.id)},
          {"need_pull", 0},
          {"need_force_push", 0},
          {"show_choice_popup", 0},
          {"need_create_new_device", 0},
          {"relogin_cloud_as_new", 0},
          {"avatar_id", account.avatarId},
          {"avatar_url", account.avatarUrl},
          {"avatar_frame", account.avatarFrame},
          {"server_time", Text::FormatTime(now)},
          {"ref_code", account.refCode},
          {"start_version", ""},
          {"sync_last_time", account.lastTimeSync},
          {"is_first_login_cloud", 0},
          {"other_info", ""},
          {"last_time_sync", ""},
          {"store_versions", StoreVersions(session, account.id)}};
}

/// Opens the choice between the two saves for a device whose push was refused while it held
/// progress that the server had not seen: another device had pushed since. Until the device's
/// next accepted push it is asked at every login, so a game closed with the choice open asks
/// again. The device named is the one whose save the server holds.
void OfferChoice(Session& session, Json& data, const Account& account, std::string_view device) {
  if (data["show_choice_popup"] == 1 || data["all_data"].get<std::string>().empty()) return;
  const auto row =
      session.One("SELECT choose_against FROM devices WHERE device_id = $1", {std::string{device}});
  if (!row || row->Text(0).empty()) return;
  // The login that opens the choice makes this device the last one: it is then the other one
  // only if it pushed since.
  const std::string newer = account.lastDevice != device ? account.lastDevice : row->Text(0);
  const auto other = session.One("SELECT name FROM devices WHERE device_id = $1", {newer});
  const std::string name = other && !other->Text(0).empty() ? other->Text(0) : account.deviceName;
  data["show_choice_popup"] = 1;
  data["other_info"] = Json{{"device_name", name}}.dump();
  data["last_time_sync"] = account.lastTimeSync;
}

/// Tells a device whether to take the server's save or to send its own. A device told to pull
/// is not the last device yet: three of the game's screens log in only to read the profile and
/// never pull, and such a device's stale pushes would overwrite the newer save. It proves the pull
/// by pushing with the sync time that came with it. A device that chooses between two saves
/// counts from its choice on.
void Steer(Session& session, Json& data, const Account& account, std::string_view device) {
  if (data["all_data"].get<std::string>().empty()) {
    data["need_force_push"] = 1;
  } else if (account.lastDevice != device) {
    data["need_pull"] = 1;
    if (data["show_choice_popup"] != 1) return;
  }
  session.Run("UPDATE accounts SET last_device = $1 WHERE id = $2",
              {std::string{device}, account.id});
}

Answer LoginByDevice(Api::Context& context, const Form& form) {
  const std::string device{form.Get("device_id")};
  if (!Text::IsPlain(device, 1, 128)) return Refuse("bad_device");
  const DeviceNote note = NoteOf(form.Get("client_info"));
  Answer answer;
  Draw draw{context.newAccounts, form.sender};
  context.database.Transact([&](Session& session) {
    draw.Begin();
    const int64_t now = context.Now();
    auto user = BoundUser(session, device);
    // An unknown device gets an account of its own, whatever id it names: a device id is the
    // only proof of an account, and it has none yet.
    if (!user) {
      if (!draw.Take()) {
        answer = TooManyNew("too_many_new_accounts");
        return;
      }
      user = Create(session, now, nullptr);
      Bind(session, device, *user, now);
    }
    const auto account = Load(session, *user);
    if (!account) {
      answer = Refuse("banned");
      return;
    }
    NoteDevice(session, account->id, device, note);
    answer = {.data = LoginData(session, *account, now)};
    OfferChoice(session, answer.data, *account, device);
    Steer(session, answer.data, *account, device);
  });
  draw.Settle();
  return answer;
}

bool TokenBelongsTo(Session& session, std::string_view token, std::string_view fbId) {
  if (token.empty() || token.size() > 256) return false;
  const auto row =
      session.One("SELECT fb_id FROM social_tokens WHERE token_hash = $1", {Text::Digest(token)});
  return row && row->Text(0) == fbId;
}

std::optional<int64_t> UserOfFacebook(Session& session, std::string_view fbId) {
  const auto row = session.One("SELECT id FROM accounts WHERE fb_id = $1", {std::string{fbId}});
  if (!row) return {};
  return row->Int(0);
}

/// A player known only as a guest takes their name on the network, so that friends and the team
/// see who it is. The server itself never overwrites a name that the player chose.
void NameAfterNetwork(Session& session, int64_t user, std::string_view fbId) {
  const auto account = Load(session, user);
  if (!account || account->fullname != GuestName(user)) return;
  const auto network =
      session.One("SELECT name FROM social_accounts WHERE fb_id = $1", {std::string{fbId}});
  if (!network) return;
  const auto name = Text::FitName(network->Text(0), kShortestName, kLongestName);
  if (name) session.Run("UPDATE accounts SET fullname = $1 WHERE id = $2", {*name, user});
}

Answer LoginByFacebook(Api::Context& context, const Form& form) {
  const std::string device{form.Get("device_id")}, fbId{form.Get("username")};
  if (!Text::IsPlain(device, 1, 128) || !Text::IsPlain(fbId, 1, 64)) return Refuse("bad_login");
  const DeviceNote note = NoteOf(form.Get("client_info"));
  Answer answer;
  Draw draw{context.newAccounts, form.sender};
  context.database.Transact([&](Session& session) {
    draw.Begin();
    if (!TokenBelongsTo(session, form.Get("token"), fbId)) {
      answer = Refuse("bad_token");
      return;
    }
    const int64_t now = context.Now();
    const auto current = BoundUser(session, device);
    auto user = UserOfFacebook(session, fbId);
    if (!user && current && Load(session, *current) && Load(session, *current)->fbId.empty()) {
      // The first Facebook login of a device account links the two: its progress carries on.
      session.Run("UPDATE accounts SET fb_id = $1 WHERE id = $2", {fbId, *current});
      user = current;
    }
    if (!user) {
      if (!draw.Take()) {
        answer = TooManyNew("too_many_new_accounts");
        return;
      }
      user = Create(session, now, fbId);
    }
    NameAfterNetwork(session, *user, fbId);
    const auto account = Load(session, *user);
    if (!account) {
      answer = Refuse("banned");
      return;
    }
    const std::string deviceSave = current && current != user ? AllData(session, *current) : "";
    Bind(session, device, account->id, now);
    NoteDevice(session, account->id, device, note);
    answer = {.data = LoginData(session, *account, now)};
    Json& data = answer.data;
    // A device that is bound here already but still names its former account never answered the
    // choice: the game was closed while it was open. It is asked again, or its own save would
    // reach no account.
    const auto named = form.Int("user_id");
    const bool unanswered = current == user && named && *named > 0 && *named != account->id;
    if ((!deviceSave.empty() || unanswered) && !data["all_data"].get<std::string>().empty()) {
      // Two saves, the device's and the Facebook account's: the player chooses.
      data["show_choice_popup"] = 1;
      data["other_info"] = Json{{"device_name", account->deviceName}}.dump();
      data["last_time_sync"] = account->lastTimeSync;
    }
    OfferChoice(session, data, *account, device);
    Steer(session, data, *account, device);
  });
  draw.Settle();
  return answer;
}

std::optional<int64_t> StarsIn(const Json& map) {
  const auto found = map.find("total_stars");
  if (found == map.end()) return {};
  std::optional<int64_t> stars;
  if (found->is_number_unsigned()) {
    stars = found->get<uint64_t>() > uint64_t(kMostStars) ? kMostStars : found->get<int64_t>();
  } else if (found->is_number_integer()) {
    stars = found->get<int64_t>();
  } else if (found->is_string()) {
    stars = Text::ToInt(found->get<std::string>());
  }
  if (!stars) return {};
  return std::clamp<int64_t>(*stars, 0, kMostStars);
}

/// The sync time that a push is given. A device proves that it has the account's latest save by
/// pushing with the time of the last push, so no two pushes of an account may share one: a push
/// in the same second as the last, or under a clock set back, takes the second after it. A backup
/// restored takes the account's time back, and the seconds after it would come round again: a
/// device given one of them before the restore would pass for one that heard every push since,
/// and its pushes would go over what it never saw. So each time ends in a tail drawn at random,
/// which no restore takes back.
std::string NextSyncTime(std::string_view last, int64_t now) {
  constexpr uint32_t kTails = 1'000'000;  // Six digits, as microseconds read.
  const std::optional<int64_t> previous = Text::ParseTime(last.substr(0, last.find('.')));
  const uint32_t tail = std::stoul(Text::RandomHex(4), nullptr, 16) % kTails;
  const std::string digits = std::to_string(tail);
  return Text::FormatTime(previous && *previous >= now ? *previous + 1 : now) + "." +
         std::string(6 - digits.size(), '0') + digits;
}

/// In characters, as both databases count a text's length.
int64_t Characters(std::string_view utf8) {
  return std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

/// What a push leaves in one store, made before its transaction from the store as it was read.
struct Written {
  std::string store, body;
  int64_t chars = 0;
  /// The store's version that it was made from, 0 for none; nothing for a whole map, which
  /// replaces whatever is there.
  std::optional<int64_t> from;
};

/// Another push of the account changed a store between the read and the write.
struct Raced {};

/// The stores that the changes leave, each from the stored map as read now, without the write
/// lock, and whose they are; nothing for a caller that is not who they say, whom the write
/// refuses.
struct Applied {
  int64_t user = 0;
  std::vector<Written> stores;
  std::optional<int64_t> stars;  ///< What the save says the player has, when a store says it.
};

std::optional<Applied> Apply(Api::Context& context, const Form& form,
                             const std::vector<Saves::Change>& changes) {
  struct Stored {
    std::string body;
    int64_t version = 0;
  };
  std::vector<Stored> stored(changes.size());
  Applied applied;
  const bool known = context.database.Read<bool>([&](Session& session) {
    const auto caller = Identify(session, form);
    if (!caller) return false;
    applied.user = caller->user;
    for (size_t i = 0; i < changes.size(); ++i) {
      if (changes[i].whole) continue;
      const auto row =
          session.One("SELECT body, version FROM saves WHERE user_id = $1 AND store = $2",
                      {caller->user, changes[i].store});
      stored[i] = row ? Stored{row->Text(0), row->Int(1)} : Stored{};
    }
    return true;
  });
  if (!known) return {};
  for (size_t i = 0; i < changes.size(); ++i) {
    Json map = Json::object();
    if (!changes[i].whole && !stored[i].body.empty()) map = ParseJson(stored[i].body);
    if (!map.is_object()) map = Json::object();
    map = Saves::Merged(std::move(map), changes[i]);
    if (const auto found = StarsIn(map)) applied.stars = found;
    std::string body = map.dump();
    const int64_t chars = Characters(body);
    applied.stores.push_back(
        {.store = changes[i].store,
         .body = std::move(body),
         .chars = chars,
         .from = changes[i].whole ? std::nullopt : std::optional<int64_t>{stored[i].version}});
  }
  return applied;
}

/// Stores what `Apply` made, unless another push changed a store since it was read.
void Store(Session& session, int64_t user, const Written& store) {
  if (!store.from) {
    session.Run(
        "INSERT INTO saves (user_id, store, body, version) VALUES ($1, $2, $3, 1) "
        "ON CONFLICT (user_id, store) DO UPDATE SET body = excluded.body, "
        "version = saves.version + 1",
        {user, store.store, store.body});
  } else if (*store.from == 0) {
    const int64_t made = session.Run(
        "INSERT INTO saves (user_id, store, body, version) VALUES ($1, $2, $3, 1) "
        "ON CONFLICT (user_id, store) DO NOTHING",
        {user, store.store, store.body});
    if (made != 1) throw Raced{};
  } else {
    const int64_t changed = session.Run(
        "UPDATE saves SET body = $3, version = version + 1 "
        "WHERE user_id = $1 AND store = $2 AND version = $4",
        {user, store.store, store.body, *store.from});
    if (changed != 1) throw Raced{};
  }
}

/// One try at a push: its stores made from the save as it is now, then written, if no other push
/// of the account came between.
/// A push refused for one of its stores names it, so that the game can push the others without it.
Answer RefuseStore(std::string reason, const std::string& store) {
  Answer answer = Refuse(std::move(reason));
  answer.data = {{"store", store}};
  return answer;
}

Answer Push(Api::Context& context, const Form& form, const std::vector<Saves::Change>& changes) {
  const std::optional<Applied> applied = Apply(context, form, changes);
  std::optional<Caller> mustChoose;
  std::string newer;
  Answer answer = AsCaller(context, form, [&](Session& session, const Caller& caller) -> Answer {
    // Bound to the account, or to another, since the read.
    if (!applied || applied->user != caller.user) throw Raced{};
    const auto account = Load(session, caller.user);
    std::map<std::string, int64_t, std::less<>> stored;  // Each store's length.
    int64_t saveChars = 0;
    for (const auto& row :
         session.Query("SELECT store, LENGTH(body) FROM saves WHERE user_id = $1", {caller.user})) {
      saveChars += stored[row.Text(0)] = row.Int(1);
    }
    const bool current =
        account->lastDevice == caller.device || form.Get("last_time_sync") == account->lastTimeSync;
    if (!stored.empty() && !current) {
      // Another device pushed since this one last heard from the server: it logs in again. With
      // nothing of its own unpushed it takes the newer save and carries on from there; with
      // progress of its own, the player chooses which of the two saves to keep.
      if (form.Get("unpushed") == "1") {
        mustChoose = caller;
        newer = account->lastDevice;
      }
      return {.status = 1,
              .data = {{"show_choice_popup", 0}, {"need_relogin", 1}, {"last_time_sync", ""}},
              .msg = "need_relogin"};
    }
    for (const Written& store : applied->stores) {
      // Refused whole, so the save stays as it was; the game's own never comes near.
      if (store.chars > int64_t(context.settings.mostStoreChars)) {
        return RefuseStore("store_too_large", store.store);
      }
      const auto before = stored.find(store.store);
      saveChars += store.chars - (before == stored.end() ? 0 : before->second);
      if (saveChars > int64_t(context.settings.mostSaveChars)) {
        return RefuseStore("save_too_large", store.store);
      }
      Store(session, caller.user, store);
    }
    const std::string time = NextSyncTime(account->lastTimeSync, context.Now());
    session.Run("UPDATE accounts SET last_device = $1, last_time_sync = $2 WHERE id = $3",
                {caller.device, time, caller.user});
    // Its save is the server's now: the choice, if it had one, is made.
    session.Run(
        "UPDATE devices SET choose_against = '' WHERE device_id = $1 AND choose_against <> ''",
        {caller.device});
    if (applied->stars) {
      session.Run("UPDATE accounts SET stars = $1 WHERE id = $2", {*applied->stars, caller.user});
      Rescore(session, caller.user);
    }
    return {.data = {{"show_choice_popup", 0},
                     {"need_relogin", 0},
                     {"last_time_sync", time},
                     {"all_data", ""},
                     {"fullname", account->fullname},
                     {"avatar_id", account->avatarId},
                     {"store_versions", StoreVersions(session, caller.user)}}};
  });
  // Outside the refusal, which changes nothing. A server that dies before this answers nothing,
  // and the game pushes again.
  if (mustChoose) {
    context.database.Transact([&](Session& session) {
      session.Run("UPDATE devices SET choose_against = $1 WHERE device_id = $2 AND user_id = $3",
                  {newer, mustChoose->device, mustChoose->user});
    });
  }
  return answer;
}

/// Tries to answer the push again after so many others of the account came between its read and
/// its write; past them the game is told to push again later. Two devices of one player rarely
/// push in the same instant twice.
constexpr int kMostRaces = 8;

/// Pushes of one account through this process take turns from read to write, so that they never
/// race each other however busy the machine; only pushes through other processes that share the
/// database can still come between, and are tried again. A turn lasts one push, a few
/// milliseconds, and accounts share a turn only when they share a slot.
std::mutex& TurnOf(std::string_view user) {
  static std::array<std::mutex, 256> turns;
  return turns[std::hash<std::string_view>{}(user) % turns.size()];
}

Answer PushData(Api::Context& context, const Form& form) {
  const Json sync = ParseJson(form.Get("data_sync"));
  if (!sync.is_object() || sync.size() > kMostStores) return Refuse("bad_data");
  // Everything the player sent is read before any transaction: the write lock is held for the
  // write alone, never for a parse.
  std::vector<Saves::Change> changes;
  for (const auto& [store, change] : sync.items()) {
    auto read = Saves::ReadChange(store, change, context.settings.mostStoreChars);
    if (!read.change) return RefuseStore(read.refusal, store);
    changes.push_back(std::move(*read.change));
  }
  const std::lock_guard turn{TurnOf(form.Get("user_id"))};
  for (int race = 0;; ++race) {
    try {
      return Push(context, form, changes);
    } catch (const Raced&) {
      if (race == kMostRaces) return {.status = 1, .msg = "try_again_later", .httpStatus = 503};
    }
  }
}

Answer UpdateVersion(Api::Context& context, const Form& form) {
  return AsCaller(context, form, [](Session&, const Caller&) { return Answer{}; });
}

bool IsOwnPicture(std::string_view url, std::string_view fbId) {
  if (url.empty()) return true;
  if (fbId.empty() || !Text::IsPlain(url, 1, 300) || url.find_first_of(" \"'\\") != url.npos) {
    return false;
  }
  const std::string tail = "/" + std::string{fbId} + std::string{kOwnPicture};
  return (url.starts_with("https://") || url.starts_with("http://")) && url.ends_with(tail);
}

Answer ChangeProfile(Api::Context& context, const Form& form) {
  const Json profile = ParseJson(form.Get("new_profile"));
  if (!profile.is_object()) return Refuse("bad_profile");
  return AsCaller(context, form, [&](Session& session, const Caller& caller) -> Answer {
    auto account = *Load(session, caller.user);
    if (profile.contains("fullname")) {
      const Json& name = profile["fullname"];
      if (!name.is_string()) return Refuse("bad_name");
      // The social cache sends "" to say that the name stays.
      if (!name.get<std::string>().empty()) {
        if (!Text::IsPlain(name.get<std::string>(), kShortestName, kLongestName)) {
          return Refuse("bad_name");
        }
        account.fullname = name;
      }
    }
    if (profile.contains("avatar_id")) {
      const Json& id = profile["avatar_id"];
      if (!id.is_number_integer() || id < 0 || id > kMostAvatarId) return Refuse("bad_avatar");
      account.avatarId = id;
    }
    if (profile.contains("avatar_url")) {
      const Json& url = profile["avatar_url"];
      if (!url.is_string() || !IsOwnPicture(url.get<std::string>(), account.fbId)) {
        return Refuse("bad_avatar");
      }
      account.avatarUrl = url;
    }
    if (profile.contains("avatar_frame")) {
      const Json& frame = profile["avatar_frame"];
      if (!frame.is_number_integer() || frame < 0 || frame > kMostAvatarFrame) {
        return Refuse("bad_avatar");
      }
      account.avatarFrame = frame;
    }
    session.Run(
        "UPDATE accounts SET fullname = $1, avatar_id = $2, avatar_url = $3, avatar_frame = $4 "
        "WHERE id = $5",
        {account.fullname, account.avatarId, account.avatarUrl, account.avatarFrame, account.id});
    return {.data = {{"avatar_id", account.avatarId},
                     {"avatar_url", account.avatarUrl},
                     {"fullname", account.fullname},
                     {"avatar_frame", account.avatarFrame}}};
  });
}

/// The rows of `kProfileColumns` for these ids, banned players left out.
std::vector<Row> Profiles(Session& session, const std::vector<int64_t>& ids) {
  std::vector<Row> rows;
  for (const int64_t id : ids) {
    auto row = session.One(std::string{"SELECT "} + std::string{kProfileColumns} +
                               " FROM accounts a WHERE a.id = $1 AND a.banned IS NULL",
                           {id});
    if (row) rows.push_back(std::move(*row));
  }
  return rows;
}

Answer GetDataUser(Api::Context& context, const Form& form) {
  const auto ids = IdList(form.Get("user_ids"), kMostListedUsers);
  if (!ids) return Refuse("bad_ids");
  Answer answer;
  context.database.Transact([&](Session& session) {
    answer = {};
    for (const auto& row : Profiles(session, *ids)) {
      answer.data[std::to_string(row.Int(0))] = Profile(row);
    }
  });
  return answer;
}

Answer UserInfoGetList(Api::Context& context, const Form& form) {
  const auto ids = IdList(form.Get("user_ids"), kMostListedUsers);
  if (!ids) return Refuse("bad_ids");
  return AsCaller(context, form, [&](Session& session, const Caller&) {
    Answer answer;
    const int64_t week = WeekOf(context.Now());
    for (const int64_t id : *ids) {
      const auto row = session.One(
          std::string{"SELECT "} + std::string{kMemberColumns} +
              ", m.team_id, t.owner_id FROM accounts a LEFT JOIN members m ON m.user_id = a.id "
              "LEFT JOIN teams t ON t.id = m.team_id WHERE a.id = $1 AND a.banned IS NULL",
          {id});
      if (!row) continue;
      answer.data[std::to_string(id)] = MemberData(*row, row->Int(12), row->Int(11), week).dump();
    }
    return answer;
  });
}

}  // namespace

void AddAccountPaths(Paths& paths) {
  paths.emplace("user_login_by_device_id", LoginByDevice);
  paths.emplace("user_login_by_cloud_username", LoginByFacebook);
  paths.emplace("user_sync_data", PushData);
  paths.emplace("user_update_version", UpdateVersion);
  paths.emplace("user_change_profile", ChangeProfile);
  paths.emplace("user_data_get_list_id", GetDataUser);
  paths.emplace("user_info_get_list", UserInfoGetList);
}

}  // namespace server
