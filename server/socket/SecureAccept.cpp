/*
 * Accepts an upgrade on a Secure stream through AcceptOn, with Beast's TLS teardown included.
 */
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Accept(Secure& ws, const Upgrade& request) { return AcceptOn(ws, request); }

}  // namespace engine::WebSocketOps
