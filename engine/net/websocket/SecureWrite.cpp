/*
 * Instantiates WriteOn for `Secure`; the message's bytes stay the caller's to keep.
 */
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/websocket/Operations.h"

namespace engine::WebSocketOps {

Done Write(Secure& ws, boost::asio::const_buffer message) { return WriteOn(ws, message); }

}  // namespace engine::WebSocketOps
