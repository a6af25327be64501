// Asio's own code that is no template, TLS's included: the build has every file leave it out (see
// cmake/Toolchain.cmake), and it is compiled here, once. The server compiles this file too, for
// its program links no engine; a program that has both takes the engine's.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
