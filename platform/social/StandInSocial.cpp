/*
 * Implements the social network over HTTP, with one object per run behind `Social`. A login opens
 * the account chooser, whose signals lead to requests to the server; a reply with a token becomes
 * the session, which is kept in memory and in a file, and then answers the waiting `done`. Graph
 * calls and app requests put that session's token in their address and share one way of reading
 * replies. The addresses must be set before the first login or graph call.
 */
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "platform/social/AccountChooser.h"
#include "platform/social/SocialNetwork.h"

namespace platform {
namespace {

using namespace engine;

constexpr float kTimeout = 30;

/// Where the stand-in lives, and who the device is to it.
struct Addresses {
  std::function<std::string()> chooser;
  std::function<std::string()> graph;
  std::function<std::string()> deviceId;
};

/// The account logged in on this device. Its token is a credential, so it lies in a file that
/// only the player can read, and is never logged.
struct Session {
  std::string id;
  std::string name;
  // Empty means logged out; `IsLoggedIn` looks at nothing else.
  std::string token;
};

std::filesystem::path SessionFile() { return Files::DataFolder() / "credentials" / "social"; }

// A file that does not hold a JSON object gives a blank session, so damage to it costs the player
// a new login and no more.
Session ReadSession() {
  const std::optional<Json> stored = Json::TryParse(Files::Read(SessionFile()).value_or(""));
  if (!stored || !stored->IsObject()) return {};
  return {(*stored)["id"].Text(), (*stored)["name"].Text(), (*stored)["token"].Text()};
}

void WriteSession(const Session& session) {
  try {
    const Json stored =
        Json::Object{{"id", session.id}, {"name", session.name}, {"token", session.token}};
    Files::WriteOwnerOnly(SessionFile(), session.token.empty() ? "" : stored.Dump());
  } catch (const std::exception& error) {
    // The session in memory still holds, so the player stays logged in for this run.
    Log::Error("The social network's login cannot be kept: {}", error.what());
  }
}

// The HTTP status is not looked at: an object that came with no `response.error` leaves `error`
// empty, even if the graph reports a failure inside it. Callers must read the dictionary for that.
GraphResult ResultOf(const Http::Response& response) {
  GraphResult result{.rawResult = response.body, .error = response.error};
  if (std::optional<Json> body = Json::TryParse(response.body); body && body->IsObject()) {
    result.resultDictionary = std::move(*body);
  }
  // A reply such as "[1]" is valid JSON but no object, so it ends up here with its text still in
  // `rawResult`. An error from the request itself is kept.
  if (result.error.empty() && !result.resultDictionary) result.error = "No answer";
  return result;
}

/// The server's social network: an account chooser of its own, and a graph behind a token.
class StandInSocial final : public SocialNetwork {
 public:
  void Init(std::function<void()> onInitialised) override {
    initialised = true;
    if (onInitialised) onInitialised();
  }
  bool IsInitialized() const override { return initialised; }
  void ActivateApp() override {}
  void SetAutoLogAppEventsEnabled(bool) override {}

  bool IsLoggedIn() const override { return !Current().token.empty(); }
  void LogOut() override {
    // A blank session, not an empty optional: `Current` would answer the latter by reading the
    // file again, and could bring the old login back if the write below failed.
    session = Session{};
    WriteSession(*session);
  }
  std::string CurrentAccessToken() const override { return Current().token; }

  void LogInWithReadPermissions(const std::vector<std::string>&,
                                std::function<void(const LoginResult&)> done) override;

  void API(std::string_view path, HttpMethod method,
           std::function<void(const GraphResult&)> done) override;
  void AppRequest(std::string_view message, const std::vector<std::string>& to,
                  std::string_view data, std::string_view title,
                  std::function<void(const GraphResult&)> done) override;

  Addresses addresses;

 private:
  // Reads the file at the first question only. After that the copy in memory counts, so whatever
  // changes the session must set both.
  const Session& Current() const {
    if (!session) session = ReadSession();
    return *session;
  }
  void ListAccounts(Ref<AccountChooser> chooser);
  void LogInAs(Ref<AccountChooser> chooser, const AccountChooser::Choice& choice);
  void AskCode(Ref<AccountChooser> chooser, const std::string& id);
  std::string GraphAddress(std::string_view path) const;

  bool initialised = false;
  mutable std::optional<Session> session;
  // The `done` of the login under way. A failed try leaves it here, so that a later try from the
  // same sheet can still answer it.
  std::function<void(const LoginResult&)> pending;
};

void StandInSocial::LogInWithReadPermissions(const std::vector<std::string>&,
                                             std::function<void(const LoginResult&)> done) {
  if (pending) pending({.cancelled = true});  // A sheet already open answers for the older call.
  pending = std::move(done);
  // Assigned inside the guard, so it is still null afterwards if the sheet could not be made.
  AccountChooser* chooser = nullptr;
  Guard("The social network's login", [&] {
    chooser = &Instantiate<AccountChooser>("Prefab/AccountChooser");
    chooser->GetNode().KeepAcrossScenes();
  });
  if (!chooser) return std::exchange(pending, {})({.error = "The login cannot be shown"});
  chooser->cancelled.Add(chooser, [this] {
    // Emptied before the call, so that a `done` which starts another login does not have its new
    // `pending` wiped out.
    if (pending) std::exchange(pending, {})({.cancelled = true});
  });
  // The handlers and the replies outlive this call, and replies may outlive the sheet. The
  // reference can be tested for that, where a plain pointer could not.
  Ref<AccountChooser> sheet{chooser};
  chooser->chosen.Add(
      chooser, [this, sheet](const AccountChooser::Choice& choice) { LogInAs(sheet, choice); });
  chooser->codeAsked.Add(chooser, [this, sheet](const std::string& id) { AskCode(sheet, id); });
  ListAccounts(sheet);
}

void StandInSocial::ListAccounts(Ref<AccountChooser> chooser) {
  Http::Post(addresses.chooser() + "/accounts", {{"device_id", addresses.deviceId()}},
             {.timeout = kTimeout}, [chooser](const Http::Response& response) {
               // The player may have closed the sheet while the request was out.
               if (!chooser) return;
               std::vector<AccountChooser::Account> accounts;
               const std::optional<Json> reply = Json::TryParse(response.body);
               if (reply && (*reply)["accounts"].IsArray()) {
                 for (const Json& account : (*reply)["accounts"].AsArray()) {
                   accounts.push_back({account["id"].Text(), account["name"].Text()});
                 }
               }
               // Also called with no accounts after a failure, so that the sheet still offers a
               // new one. It hides the error line, so `ShowError` has to come second.
               chooser->Fill(accounts);
               if (!response.Ok()) chooser->ShowError();
             });
}

void StandInSocial::AskCode(Ref<AccountChooser> chooser, const std::string& id) {
  Http::Post(addresses.chooser() + "/code", {{"device_id", addresses.deviceId()}, {"id", id}},
             {.timeout = kTimeout}, [chooser](const Http::Response& response) {
               if (!chooser) return;
               const std::optional<Json> reply = Json::TryParse(response.body);
               const std::string code = reply ? (*reply)["code"].Text() : "";
               // `ShowError` also ends the chooser's wait, while `ShowCode` leaves it as it was.
               code.empty() ? chooser->ShowError() : chooser->ShowCode(code);
             });
}

void StandInSocial::LogInAs(Ref<AccountChooser> chooser, const AccountChooser::Choice& choice) {
  Http::Fields form{{"device_id", addresses.deviceId()}};
  // Just one of the three is sent. The chooser fills one field for each choice: picking an account
  // gives only its id, so the code is empty and the second branch is taken.
  if (!choice.code.empty()) {
    form.emplace_back("code", choice.code);
  } else if (!choice.id.empty()) {
    form.emplace_back("id", choice.id);
  } else {
    form.emplace_back("name", choice.name);
  }
  Http::Post(
      addresses.chooser() + "/login", form, {.timeout = kTimeout},
      [this, chooser](const Http::Response& response) {
        const std::optional<Json> reply = Json::TryParse(response.body);
        // A good status without a token is a failure too, since a session with an empty token
        // would read as logged out. The sheet stays open for another try.
        if (!response.Ok() || !reply || (*reply)["token"].Text().empty()) {
          if (chooser) return chooser->ShowError();
          return;
        }
        // Stored before `pending` is answered, so that its `done` can call the graph or ask for
        // the token straight away.
        session = Session{(*reply)["id"].Text(), (*reply)["name"].Text(), (*reply)["token"].Text()};
        WriteSession(*session);
        if (chooser) chooser->Close();
        if (pending) std::exchange(pending, {})({.accessToken = session->token});
      });
}

// Builds the full address of a graph call. It contains the token, so it must not be logged.
std::string StandInSocial::GraphAddress(std::string_view path) const {
  while (path.starts_with('/')) path.remove_prefix(1);
  // "me?fields=name,id" already has a query, so the token follows after '&'; "me/apprequests" has
  // none, so it follows after '?'.
  const char joint = path.find('?') == std::string_view::npos ? '?' : '&';
  // Only the token is escaped. In the path just the spaces are replaced, so any other reserved
  // character must come already encoded.
  std::string address = fmt::format("{}/{}{}access_token={}", addresses.graph(), path, joint,
                                    Http::Escape(Current().token));
  // The graph's own queries hold spaces, which no address may.
  for (size_t space; (space = address.find(' ')) != std::string::npos;) {
    address.replace(space, 1, "%20");
  }
  return address;
}

void StandInSocial::API(std::string_view path, HttpMethod method,
                        std::function<void(const GraphResult&)> done) {
  const auto answer = [done = std::move(done)](const Http::Response& response) {
    if (done) done(ResultOf(response));
  };
  if (method == HttpMethod::DELETE) {
    Http::Delete(GraphAddress(path), {.timeout = kTimeout}, answer);
  } else {
    Http::Get(GraphAddress(path), {.timeout = kTimeout}, answer);
  }
}

void StandInSocial::AppRequest(std::string_view message, const std::vector<std::string>& to,
                               std::string_view data, std::string_view title,
                               std::function<void(const GraphResult&)> done) {
  std::string recipients;
  for (const std::string& id : to) recipients += (recipients.empty() ? "" : ",") + id;
  // The token travels in the address, as in `API`, and the request itself as form fields, which
  // are passed on unescaped here.
  Http::Post(GraphAddress("me/apprequests"),
             {{"to", recipients},
              {"message", std::string{message}},
              {"title", std::string{title}},
              {"data", std::string{data}}},
             {.timeout = kTimeout}, [done = std::move(done)](const Http::Response& response) {
               if (done) done(ResultOf(response));
             });
}

StandInSocial& TheNetwork() { return PerRun<StandInSocial>(); }

}  // namespace

SocialNetwork& Social() { return TheNetwork(); }

void SetSocialAddresses(std::function<std::string()> chooser, std::function<std::string()> graph,
                        std::function<std::string()> deviceId) {
  // Until this runs the three functions are empty, and calling an empty `std::function` throws.
  // `IsLoggedIn` and `LogOut` do not need them.
  TheNetwork().addresses = {std::move(chooser), std::move(graph), std::move(deviceId)};
}

}  // namespace platform
