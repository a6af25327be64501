#pragma once

#include <string>

/// The addresses of the game server and what stands beside it.
namespace game::ServerUrl {

/// The setting "ApiUrl", such as "https://play.example.org". Without it the game runs the server
/// itself on a loopback port, with its database in the data folder's "server", from the first
/// call until the run ends. Empty if even that fails.
std::string Server();
/// Which server the game talks to, as the player set it: the "ApiUrl" setting without its last
/// slash, empty for the game's own; behind a relay, the setting "ApiBehindRelay". Unlike
/// `Server`, it starts nothing and stays the same from one run to the next.
std::string Identity();
/// Where the game's requests go: the server's "/apix/".
std::string Api();
/// The team channel: the setting "SocketUrl", or the server's "/socket.io/".
std::string Socket();
/// The social network: the setting "GraphUrl", or the server's stand-in at "/graph".
std::string Graph();

}  // namespace game::ServerUrl
