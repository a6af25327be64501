/*
 * Instantiates ReadOn for `Secure`; ssl.hpp supplies the teardown that a received close needs.
 */
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Read(Secure& ws, boost::beast::flat_buffer& buffer) { return ReadOn(ws, buffer); }

}  // namespace engine::WebSocketOps
