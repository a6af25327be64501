// Beast's own code that is no template, as Asio's is in Asio.cpp: HTTP's parser and its table of
// fields, the WebSocket's deflate and SHA-1.
#include <boost/beast/src.hpp>
