#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/data/SocialRecords.h"

namespace game {

/// One list of handlers, each an object and one of its operations, run in the order added.
template <class... Args>
class OnlineEvent {
 public:
  template <class T>
  void Add(T* object, void (T::*operation)(Args...)) {
    handlers.push_back({Key(object, operation), [object, operation](Args... args) {
                          (object->*operation)(std::forward<Args>(args)...);
                        }});
  }
  /// Removes the latest entry of that object and operation, if there is one.
  template <class T>
  void Remove(T* object, void (T::*operation)(Args...)) {
    const auto key = Key(object, operation);
    for (auto entry = handlers.rbegin(); entry != handlers.rend(); ++entry) {
      if (entry->key == key) {
        handlers.erase(std::next(entry).base());
        return;
      }
    }
  }
  bool IsEmpty() const { return handlers.empty(); }
  /// A failing handler stops the raise, and its error reaches the raiser.
  void Raise(Args... args) const {
    const auto listeners = handlers;  // A handler may unsubscribe while the raise runs.
    for (const Handler& handler : listeners) handler.call(args...);
  }
  void Clear() { handlers.clear(); }

 private:
  using Identity = std::array<char, sizeof(void*) + 2 * sizeof(void (OnlineEvent::*)())>;
  struct Handler {
    Identity key;
    std::function<void(Args...)> call;
  };

  template <class T, class Operation>
  static Identity Key(T* object, Operation operation) {
    static_assert(sizeof(operation) <= sizeof(Identity) - sizeof(void*));
    Identity key{};
    const void* address = object;
    std::memcpy(key.data(), &address, sizeof(address));
    std::memcpy(key.data() + sizeof(address), &operation, sizeof(operation));
    return key;
  }

  std::vector<Handler> handlers;
};

/// The hub through which the online side tells what became of the login, the save choice, the
/// player's team and its chat. The game-wide event bus is a separate thing.
namespace EventManager {

struct Events {
  OnlineEvent<> onBeforeLoginEvent;
  /// `result`: the login stands. `loginCloud` is always false.
  OnlineEvent<bool, bool> onAfterLoginEvent;
  OnlineEvent<> onBeforeChooseDataEvent;
  OnlineEvent<> onAfterChooseDataEvent;
  OnlineEvent<> onLogoutEvent;
  /// The previous team and the current one; either may be none.
  OnlineEvent<std::optional<TeamData>&, std::optional<TeamData>&> onTeamDataEvent;
  OnlineEvent<std::vector<MessageData>&> onGetChatCurrentMsgEvent;
  OnlineEvent<MessageData&> onNewMsgRecieveEvent;
  OnlineEvent<bool> onAcceptOrRejectEvent;
  OnlineEvent<std::vector<int>&> onTeamHasRemoveEvent;
  OnlineEvent<MessageData&> onAcceptItemResultEvent;
  /// When the player may next ask for a boost and for a heart, and the server's clock.
  OnlineEvent<engine::DateTime, engine::DateTime, engine::DateTime> onGetRequestTimeEvent;
  OnlineEvent<> onTeamEditEvent;
  OnlineEvent<> onUserChangeProfile;
  /// The social network's friends who play came, in `GameSetting::lstInfoFriends`; with the
  /// teams they belong to.
  OnlineEvent<std::vector<int>&> onFriendsEvent;
  /// A network login brought a name and a picture, which the team and friends see once the
  /// server keeps them.
  OnlineEvent<> onNetworkProfileEvent;
};

/// Empty at the start of each run.
Events& Get();

void RaiseBeforeLoginEvent();
void RaiseAfterLoginEvent(bool result, bool loginCloud);
void RaiseBeforeChooseDataEvent();
void RaiseAfterChooseDataEvent();
void RaiseLogoutEvent();
void RaiseTeamDataEvent(std::optional<TeamData> oldData, std::optional<TeamData> newData);
/// Fetches the authors' current profiles first, and raises once they came; no one listening,
/// nothing is fetched.
void RaiseGetChatCurrentMsgEvent(std::vector<MessageData> datas);
void RaiseNewMsgRecieveEvent(MessageData datas);
void RaiseAcceptOrRejectEvent(bool accept);
void RaiseTeamHasRemoveEvent(std::vector<int> datas);
void RaiseAcceptItemEvent(MessageData datas);
void RaiseGetTimeRequestEvent(engine::DateTime boostExpriedTime, engine::DateTime heartExpriedTime,
                              engine::DateTime serverTime);
void RaiseOnTeamEditEvent();
void RaiseOnUserChangeProfileEvent();
void RaiseFriendsEvent(std::vector<int> teams);
void RaiseNetworkProfileEvent();

/// The two steps of the chat list's raise.
void FreshUsersData(std::vector<MessageData> datas);
void ParseResulToObject(const std::string& json, std::vector<MessageData>& datas);

}  // namespace EventManager

}  // namespace game
