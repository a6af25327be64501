// Some of Asio's headers count on this one having been included.
#include <utility>

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <string>
#include <vector>

#include "server/socket/SendWhatFits.h"

namespace server::socket_detail {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// The text messages in what a server sent, read as a client reads them; fails the test on a
/// frame that is not one whole unmasked text message with its length in the fewest bytes.
std::vector<std::string> Messages(const std::string& wire) {
  std::vector<std::string> messages;
  size_t at = 0;
  while (at < wire.size()) {
    EXPECT_EQ(uint8_t(wire[at]), 0x81) << "at byte " << at;
    const uint8_t first = uint8_t(wire[at + 1]);
    EXPECT_EQ(first & 0x80, 0) << "a server's frames are not masked";
    size_t length = first & 0x7f, head = 2;
    const size_t digits = length == 126 ? 2 : length == 127 ? 8 : 0;
    if (digits) {
      length = 0;
      for (size_t i = 0; i < digits; ++i) length = length << 8 | uint8_t(wire[at + 2 + i]);
      head += digits;
      EXPECT_GT(length, digits == 2 ? 125u : 65535u) << "a longer length than needed";
    }
    messages.push_back(wire.substr(at + head, length));
    at += head + length;
  }
  EXPECT_EQ(at, wire.size());
  return messages;
}

TEST(SendWhatFits, FramesOfEveryLengthArriveWholeAndInOrderThroughASocketThatFillsUp) {
  asio::io_context io;
  tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
  tcp::socket client{io}, served{io};
  client.connect(acceptor.local_endpoint());
  acceptor.accept(served);

  std::deque<SocketSession::Frame> outbox;
  std::vector<std::string> sent;
  // Each form of the length at its edges, one longer than the socket holds, and more frames
  // than one call gathers.
  for (const size_t length : {1, 125, 126, 65535, 65536, 16 << 20}) {
    sent.push_back(std::string(length, char('a' + sent.size())));
  }
  for (int i = 0; i < 100; ++i) sent.push_back("42[\"line\"," + std::to_string(i) + "]");
  for (const auto& message : sent) outbox.push_back(std::make_shared<const std::string>(message));

  std::string wire;
  size_t sentOfFront = 0;
  bool cutInside = false;  // A frame was left half written at least once.
  std::vector<char> chunk(1 << 16);
  while (!outbox.empty()) {
    ASSERT_FALSE(SendWhatFits(served, outbox, sentOfFront));
    cutInside = cutInside || sentOfFront != 0;
    if (!outbox.empty()) wire.append(chunk.data(), client.read_some(asio::buffer(chunk)));
  }
  EXPECT_TRUE(cutInside);
  EXPECT_EQ(sentOfFront, 0u);
  served.shutdown(tcp::socket::shutdown_send);
  boost::system::error_code end;
  while (!end) wire.append(chunk.data(), client.read_some(asio::buffer(chunk), end));
  EXPECT_EQ(Messages(wire), sent);
}

TEST(SendWhatFits, AGoneClientIsAnErrorAndAFullSocketIsNone) {
  asio::io_context io;
  tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
  tcp::socket client{io}, served{io};
  client.connect(acceptor.local_endpoint());
  acceptor.accept(served);
  std::deque<SocketSession::Frame> outbox;
  size_t sentOfFront = 0;
  const auto big = std::make_shared<const std::string>(1 << 20, 'x');
  for (int i = 0; i < 64; ++i) outbox.push_back(big);
  EXPECT_FALSE(SendWhatFits(served, outbox, sentOfFront));
  EXPECT_FALSE(outbox.empty());  // Nobody reads: the socket filled and the rest waits.

  client.set_option(asio::socket_base::linger{true, 0});
  client.close();  // Reset, not a polite close: the next write fails.
  boost::system::error_code error;
  for (int tries = 0; tries < 100 && !error; ++tries) {
    error = SendWhatFits(served, outbox, sentOfFront);
  }
  EXPECT_TRUE(error);
}

}  // namespace
}  // namespace server::socket_detail
