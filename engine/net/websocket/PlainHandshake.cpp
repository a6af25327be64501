/*
 * Instantiates HandshakeOn for `Plain` and returns its awaitable for the caller to await.
 */
#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Handshake(Plain& ws, std::string_view host, std::string_view target) {
  return HandshakeOn(ws, host, target);
}

}  // namespace engine::WebSocketOps
