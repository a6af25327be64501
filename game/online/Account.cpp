#include "game/online/Account.h"

#include "game/data/sync/DataLoginUtils.h"
#include "game/online/APIServerManager.h"
#include "game/online/FacebookManager.h"
#include "game/online/Protocols.h"

namespace game::Account {
namespace {

/// These readers want the profile, so they change nothing of the identity whatever comes back.
OnApiSuccess ProfileOnly(OnReply onReply) {
  return [onReply = std::move(onReply)](APIResultBase& reply) {
    if (onReply) onReply({.success = reply.IsSucessRequest(), .data = reply.data});
  };
}

}  // namespace

void APILoginByDevice(OnReply onReply) {
  APIServerManager::SendPostAPI(game::APILoginByDevice{}, ProfileOnly(std::move(onReply)), {});
}

void APILoginByFacebook(OnReply onReply) {
  APIServerManager::SendPostAPI(game::APILoginByFacebook{}, ProfileOnly(std::move(onReply)), {});
}

bool IsFacebookLoggedIn() { return SocialPlatformManager::Facebook().IsLoggedIn(); }

void FacebookGet(std::string_view path, OnReply onReply) {
  platform::Social().API(path, platform::HttpMethod::GET,
                         [onReply = std::move(onReply)](const platform::GraphResult& result) {
                           if (!onReply) return;
                           onReply({.success = result.error.empty() && result.resultDictionary,
                                    .data = result.rawResult});
                         });
}

}  // namespace game::Account
