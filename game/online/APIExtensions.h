#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/online/APIBase.h"

namespace engine {
class Component;
}

namespace game {

/// Gets the reply record, whatever its status: the caller tests `IsSucessRequest`.
using OnApiSuccess = std::function<void(APIResultBase& reply)>;
/// Gets the response code (0 when none came) and the transport's error text.
using OnApiFailed = std::function<void(int64_t code, const std::string& error)>;

/// Sends requests to the game server on a component of the caller's: the request lives as long as
/// that component does, and a request whose component goes calls neither handler.
namespace APIExtensions {

void SendPostAPI(engine::Component& runner, const std::string& protocol, const PostData& data,
                 OnApiSuccess onSuccess, OnApiFailed onFailed);
void SendPostAPI(engine::Component& runner, const APIBase& apiBase, OnApiSuccess onSuccess,
                 OnApiFailed onFailed);

/// The protocol's address: the API address followed by the name, or the API address alone.
std::string Address(const std::string& protocol);

}  // namespace APIExtensions

}  // namespace game
