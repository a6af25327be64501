/*
 * Instantiates ReadOn for `Plain`; the caller awaits the result.
 */
#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Read(Plain& ws, boost::beast::flat_buffer& buffer) { return ReadOn(ws, buffer); }

}  // namespace engine::WebSocketOps
