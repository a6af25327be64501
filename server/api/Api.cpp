#include "server/api/Api.h"

#include <chrono>

#include "server/api/Context.h"

namespace server {
namespace {

constexpr const char* kJson = "application/json";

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
