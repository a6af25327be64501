#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

struct LedgerBook;

/// What one address's team channel sockets may send together, for each place on the channel
/// that it may hold: the game sends a few events at its connect and a line now and then, and a
/// household's or an office's games share one address. Past it the server stops reading that
/// address's sockets until the share fills again, so that its frames, however costly, take no
/// more of the server than so many games would.
struct ChannelShare {
  double eventsPerSecond = 0.5, eventsAtOnce = 4;
  double bytesPerSecond = 256, bytesAtOnce = 4096;
};

/// How many connections the server holds open at once. One address may not take the descriptors
/// that every other player needs: a cap of 0 means none.
struct ConnectionCaps {
  /// HTTP connections from one address. A game keeps a few open; a household or an office behind
  /// one address keeps some dozens.
  size_t perAddress = 256;
  /// Team channel connections from one address: one for each game that is running there. A
  /// long-polling session counts as one while it lasts, though it holds a connection only during
  /// its requests.
  size_t socketsPerAddress = 256;
  /// All connections together; 0 takes what the descriptor limit leaves after `kSpareDescriptors`.
  size_t total = 0;
  /// Of `total`, the last connections are kept for addresses that hold fewer than `few`: many
  /// addresses that each hold their share cannot take them, and a player from a new address
  /// still comes in. 0 keeps a tenth.
  size_t keptForFew = 0;
  /// Few enough connections to be a game or two, not a crowd. When even the kept ones are all
  /// taken, such an address's new connection cuts the one that has waited longest for a request.
  size_t few = 8;
  /// How long a connection may take over a request's head, from its start or its last answer.
  /// The game sends a head at once; one that dawdles holds a descriptor for nothing.
  std::chrono::milliseconds headPatience{10'000};
  /// A body that brings nothing new for this long has stalled, and may be cut to make room; one
  /// whose bytes keep coming never is.
  std::chrono::milliseconds bodyStall{3'000};
  /// An address may hold `socketsPerAddress` places, and its sockets may send that many shares.
  ChannelShare sharePerPlace;
};

/// Counts the open connections of each address, for the HTTP server and for the team channel's
/// WebSockets that it hands over. Safe to use from several threads.
class ConnectionLedger {
 public:
  /// Descriptors kept back from the connections for the database, the content and the log.
  static constexpr size_t kSpareDescriptors = 512;
  /// One in so many connections is kept for addresses that hold few, unless the caps say.
  static constexpr size_t kKeptShare = 10;

  explicit ConnectionLedger(ConnectionCaps caps = {});
  ~ConnectionLedger();

  /// One open connection, or a place on the team channel; it is counted until the ticket goes.
  class Ticket {
   public:
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket();

    const std::string& Address() const { return address; }
    std::chrono::milliseconds HeadPatience() const;
    std::chrono::milliseconds BodyStall() const;
    /// Counts the connection as the team channel's from now on; false if the address has all
    /// the channel connections it may, and then it stays as it was.
    bool BecomeSocket();
    /// A place on the team channel for a long-polling session that this connection opens and
    /// that outlives it; nothing if the address has all the places it may.
    std::optional<Ticket> SessionPlace() const;
    /// This connection carries `session`'s place from now on: the two count once, as the team
    /// channel's.
    void TakeOver(Ticket&& session);

    /// The connection waits for a request, or a team channel socket for its login: to make room
    /// for a new address, the ledger may call `cut` on any thread once it has waited `grace`,
    /// which must end the connection soon, and count it no more.
    void Idle(std::function<void()> cut, std::chrono::milliseconds grace = {});
    /// A request came, or the socket logged in: false if the connection was cut as it waited,
    /// and must go.
    bool Busy();

    /// Counts what a team channel socket has read against its address's share; how long the
    /// address's sockets had best read nothing more, 0 while the share lasts.
    std::chrono::milliseconds Spend(size_t bytes, bool event);

   private:
    friend class ConnectionLedger;
    Ticket(std::shared_ptr<LedgerBook> book, std::string address, bool socket, bool connection);

    std::shared_ptr<LedgerBook> book;
    std::string address;
    bool socket;
    bool connection;  ///< False for a session's place, which holds no descriptor.
    uint64_t id = 0;
  };

  /// Nothing if `address` has its share open already, or the server all that it can hold and
  /// none that it may cut for it.
  std::optional<Ticket> Admit(const std::string& address);

  /// The cap on all connections together, as `ConnectionCaps::total` or the descriptors gave it.
  size_t Total() const;
  /// How long a client that was turned away had best wait: by then the connections of its
  /// address that dawdle over a request have been cut.
  std::chrono::seconds RetryAfter() const;

 private:
  std::shared_ptr<LedgerBook> book;
};

}  // namespace server
