/*
 * Instantiates HandshakeOn for `Secure`: the WebSocket's upgrade, which runs inside TLS, not TLS's
 * own handshake.
 */
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Handshake(Secure& ws, std::string_view host, std::string_view target) {
  return HandshakeOn(ws, host, target);
}

}  // namespace engine::WebSocketOps
