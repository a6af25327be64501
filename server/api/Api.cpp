#include "server/api/Api.h"

#include <chrono>

#include "server/api/Context.h"

namespace server {
namespace {

constexpr const char* kJson = "application/json";

/// What a field of the game's forms needs at most, in bytes once the form is decoded, and, for
/// the JSON ones, in depth and in values at all depths together (`Text::ShapeOf`). Each is a
/// generous multiple of what the game sends; past it the request is refused before anything
/// parses the field, so that what a request costs stays in step with what its purpose needs.
struct FieldCap {
  std::string_view path;  ///< Empty for every path.
  std::string_view field;
  size_t bytes, depth = 0, items = 0;
};
constexpr size_t kMostFieldBytes = 1 << 10;  ///< Any field not named below: ids, numbers, names.
constexpr FieldCap kFieldCaps[] = {
    // Ten short texts: the device's name, language, country, push token and so on.
    {.field = "client_info", .bytes = 4 << 10, .depth = 1, .items = 32},
    // The gems, the last sync time and the coins of each world.
    {.field = "basic_info", .bytes = 2 << 10, .depth = 1, .items = 64},
    // A store's change or whole map in each member, one member a store, each a JSON text that
    // the push checks on its own against the store's cap.
    {.field = "data_sync", .bytes = 1 << 20, .depth = 2, .items = 2 * 200},
    {.field = "new_profile", .bytes = 2 << 10, .depth = 1, .items = 8},
    // Facebook ids: the game sends its friends, 500 at most, some of them twice.
    {.path = "user_info_get_list_facebook",
     .field = "user_ids",
     .bytes = 72 << 10,
     .depth = 1,
     .items = 1000},
    {.field = "friend_fb_ids", .bytes = 72 << 10, .depth = 1, .items = 1000},
    // User ids and team ids, 200 at most.
    {.field = "user_ids", .bytes = 8 << 10, .depth = 1, .items = 200},
    {.field = "team_ids", .bytes = 8 << 10, .depth = 1, .items = 200},
};

/// The reason to refuse the form unread, or nothing.
std::optional<std::string_view> Oversized(std::string_view path, const Form& form) {
  if (form.cut) return "too_many_fields";
  for (const auto& [field, value] : form.fields) {
    const auto cap = std::find_if(std::begin(kFieldCaps), std::end(kFieldCaps), [&](auto& c) {
      return c.field == field && (c.path.empty() || c.path == path);
    });
    if (cap == std::end(kFieldCaps)) {
      if (value.size() > kMostFieldBytes) return "too_long";
      continue;
    }
    if (value.size() > cap->bytes) return "too_long";
    if (cap->depth == 0) continue;
    const Text::JsonShape shape = Text::ShapeOf(value);
    if (shape.depth > cap->depth) return "too_deep";
    if (shape.items > cap->items) return "too_many";
  }
  return {};
}

std::string Envelope(const Answer& answer) {
  const Json envelope = {
      {"status", answer.status}, {"data", answer.data}, {"msg", answer.msg}, {"msg_params", ""}};
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Paths& AllPaths() {
  static const Paths paths = [] {
    Paths all;
    AddAccountPaths(all);
    AddFriendPaths(all);
    AddMailPaths(all);
    AddTeamPaths(all);
    return all;
  }();
  return paths;
}

Reply Country(const ApiSettings& settings) {
  const Json flat = {{"countryCode", settings.countryCode}, {"country", settings.country}};
  return {.contentType = kJson, .body = flat.dump()};
}

}  // namespace

Api::Api(Database& database, ApiSettings settings)
    : context{
          new Context{database, settings, {double(settings.burst), double(settings.perSecond)}}} {
  if (!context->settings.clock) {
    context->settings.clock = [] {
      return std::chrono::duration_cast<std::chrono::seconds>(
                 std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

Api::~Api() = default;

bool Api::AllowNewAccount(std::string_view peer) {
  return peer.empty() || context->newAccounts.Allow(peer);
}

bool Api::AllowRequest(std::string_view key) { return context->limiter.Allow(key); }

Reply Api::Handle(std::string_view name, std::string_view body, std::string_view peer) {
  if (name == "country") return Country(context->settings);
  const auto path = AllPaths().find(name);
  if (path == AllPaths().end()) return {.status = 404, .body = "No such path\n"};
  auto form = Form::Parse(body);
  if (!form) return {.contentType = kJson, .body = Envelope(Refuse("bad_form"))};
  if (const auto reason = Oversized(name, *form)) {
    return {.contentType = kJson, .body = Envelope(Refuse(std::string{*reason}))};
  }
  for (const auto& [field, value] : form->fields) {
    if (Text::NestsDeeperThan(value)) {
      return {.contentType = kJson, .body = Envelope(Refuse("too_deep"))};
    }
  }
  form->sender = peer;
  if (!context->limiter.Allow(form->Get("device_id"))) {
    return {.status = 429, .contentType = kJson, .body = Envelope(Refuse("too_many_requests"))};
  }
  try {
    const Answer answer = path->second(*context, *form);
    return {.status = answer.httpStatus, .contentType = kJson, .body = Envelope(answer)};
  } catch (const StoreUnavailable&) {
    return {.status = 503, .contentType = kJson, .body = Envelope(Refuse("try_again_later"))};
  }
}

}  // namespace server
