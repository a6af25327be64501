/*
 * Forwards requests to `APIExtensions` with a singleton component as the runner, so that callers
 * need none of their own. In both classes the overload that takes an `APIBase` unpacks it into
 * protocol and form, and the other one finds the instance and sends.
 */
#include "game/online/APIServerManager.h"

namespace game {

REGISTER_COMPONENT(APIServerManager);
REGISTER_COMPONENT(APIHandler);

void APIServerManager::SendPostAPI(const APIBase& apiBase, OnApiSuccess onSuccess,
                                   OnApiFailed onFailed) {
  SendPostAPI(apiBase.protocol(), apiBase.GetPostData(), std::move(onSuccess), std::move(onFailed));
}

void APIServerManager::SendPostAPI(const std::string& protocol, const PostData& data,
                                   OnApiSuccess onSuccess, OnApiFailed onFailed) {
  // With no instance nothing is sent and neither handler is called.
  if (const Ref<APIServerManager> client = Instance()) {
    APIExtensions::SendPostAPI(*client, protocol, data, std::move(onSuccess), std::move(onFailed));
  }
}

void APIHandler::SendPost(const std::string& protocol, const PostData& data, OnApiSuccess onSuccess,
                          OnApiFailed onFailed) {
  // The request lives as long as this handler, not as long as the screen that asked.
  if (const Ref<APIHandler> handler = Instance()) {
    APIExtensions::SendPostAPI(*handler, protocol, data, std::move(onSuccess), std::move(onFailed));
  }
}

void APIHandler::SendPost(const APIBase& apiBase, OnApiSuccess onSuccess, OnApiFailed onFailed) {
  SendPost(apiBase.protocol(), apiBase.GetPostData(), std::move(onSuccess), std::move(onFailed));
}

}  // namespace game
