/*
 * Accepts a WebSocket upgrade on a Plain stream by passing it to AcceptOn.
 */
#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Accept(Plain& ws, const Upgrade& request) { return AcceptOn(ws, request); }

}  // namespace engine::WebSocketOps
