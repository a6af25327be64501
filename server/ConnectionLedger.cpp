#include "server/ConnectionLedger.h"

#include <sys/resource.h>

#include <algorithm>
#include <set>
#include <unordered_set>

namespace server {

/// The counts, shared with the tickets so that a connection may outlive the server's ledger.
struct LedgerBook {
  using Clock = std::chrono::steady_clock;
  /// What an address sends on the team channel, against its share.
  struct Share {
    double events = 0, bytes = 0;
    Clock::time_point filled{};
  };
  struct Open {
    size_t http = 0, sockets = 0;
    Share share;
  };
  /// A connection that waits, and how to end it.
  struct Waiting {
    Clock::time_point cuttable;  ///< From when it may be cut.
    std::string address;
    bool socket;
    std::function<void()> cut;
  };

  ConnectionCaps caps;
  std::mutex mutex;
  std::unordered_map<std::string, Open> open;
  size_t all = 0;
  uint64_t lastId = 0;
  /// The connections that wait, by id, and in the order in which they may be cut.
  std::unordered_map<uint64_t, Waiting> waiting;
  std::set<std::pair<Clock::time_point, uint64_t>> byCuttable;
  /// Connections cut and counted no more, which have not gone yet.
  std::unordered_set<uint64_t> cut;

  static bool Within(size_t count, size_t cap) { return cap == 0 || count < cap; }

  /// Under the lock.
  void Forget(const std::string& address, bool socket, bool connection) {
    const auto found = open.find(address);
    if (found == open.end()) return;
    --(socket ? found->second.sockets : found->second.http);
    if (connection) --all;
    if (found->second.http == 0 && found->second.sockets == 0) open.erase(found);
  }

  /// Under the lock: it waits no more, if it did.
  void StopWaiting(uint64_t id) {
    const auto found = waiting.find(id);
    if (found == waiting.end()) return;
    byCuttable.erase({found->second.cuttable, id});
    waiting.erase(found);
  }

  void Release(uint64_t id, const std::string& address, bool socket, bool connection) {
    std::lock_guard lock{mutex};
    if (cut.erase(id) > 0) return;
    StopWaiting(id);
    Forget(address, socket, connection);
  }

  /// Under the lock: the connection that may be cut soonest stops counting, and is handed back
  /// to be ended once the lock is let go; nothing if none may be cut yet.
  std::function<void()> CutLongestWaiting() {
    if (byCuttable.empty() || byCuttable.begin()->first > Clock::now()) return {};
    const uint64_t id = byCuttable.begin()->second;
    byCuttable.erase(byCuttable.begin());
    const auto found = waiting.find(id);
    Waiting longest = std::move(found->second);
    waiting.erase(found);
    cut.insert(id);
    Forget(longest.address, longest.socket, true);
    return std::move(longest.cut);
  }

  /// Under the lock: draws on the address's share of the team channel; how long it is owed.
  std::chrono::milliseconds Spend(const std::string& address, size_t bytes, bool event) {
    if (caps.socketsPerAddress == 0) return {};
    const auto found = open.find(address);
    if (found == open.end()) return {};
    const double places = double(caps.socketsPerAddress);
    const ChannelShare& each = caps.sharePerPlace;
    Share& share = found->second.share;
    const auto now = Clock::now();
    if (share.filled == Clock::time_point{}) {
      share = {.events = each.eventsAtOnce * places, .bytes = each.bytesAtOnce * places};
    } else {
      const double seconds = std::chrono::duration<double>(now - share.filled).count();
      share.events = std::min(each.eventsAtOnce * places,
                              share.events + seconds * each.eventsPerSecond * places);
      share.bytes =
          std::min(each.bytesAtOnce * places, share.bytes + seconds * each.bytesPerSecond * places);
    }
    share.filled = now;
    share.events -= event ? 1 : 0;
    share.bytes -= double(bytes);
    const double owed = std::max(-share.events / (each.eventsPerSecond * places),
                                 -share.bytes / (each.bytesPerSecond * places));
    return std::chrono::milliseconds{owed > 0 ? int64_t(owed * 1000) + 1 : 0};
  }
};

namespace {

size_t FromDescriptors() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  const size_t descriptors = limit.rlim_cur;
  // With a limit this low the server is a test's or a player's own: it holds half of it.
  if (descriptors <= 2 * ConnectionLedger::kSpareDescriptors) return descriptors / 2;
  return descriptors - ConnectionLedger::kSpareDescriptors;
}

}  // namespace

ConnectionLedger::ConnectionLedger(ConnectionCaps caps) : book{std::make_shared<LedgerBook>()} {
  if (caps.total == 0) caps.total = FromDescriptors();
  if (caps.keptForFew == 0) caps.keptForFew = caps.total / kKeptShare;
  caps.keptForFew = std::min(caps.keptForFew, caps.total);
  book->caps = caps;
}

ConnectionLedger::~ConnectionLedger() = default;

size_t ConnectionLedger::Total() const { return book->caps.total; }

std::chrono::seconds ConnectionLedger::RetryAfter() const {
  const auto patience = std::chrono::ceil<std::chrono::seconds>(book->caps.headPatience);
  return std::max(patience, std::chrono::seconds{1});
}

std::optional<ConnectionLedger::Ticket> ConnectionLedger::Admit(const std::string& address) {
  std::function<void()> cut;
  std::optional<Ticket> ticket;
  {
    std::lock_guard lock{book->mutex};
    const ConnectionCaps& caps = book->caps;
    const auto found = book->open.find(address);
    const LedgerBook::Open open = found == book->open.end() ? LedgerBook::Open{} : found->second;
    if (!LedgerBook::Within(open.http, caps.perAddress)) return {};
    const bool few = open.http + open.sockets < caps.few;
    const bool fits = caps.total == 0 || book->all + caps.keptForFew < caps.total ||
                      (few && book->all < caps.total);
    // Full: a newcomer's connection takes the place of the one that has waited longest for a
    // request, which its client opens again when it has one to send.
    if (!fits && few) cut = book->CutLongestWaiting();
    if (!fits && !cut) return {};
    auto& counts = book->open[address];
    ++counts.http;
    ++book->all;
    ticket.emplace(Ticket{book, address, false, true});
    ticket->id = ++book->lastId;
  }
  if (cut) cut();
  return ticket;
}

ConnectionLedger::Ticket::Ticket(std::shared_ptr<LedgerBook> book, std::string address, bool socket,
                                 bool connection)
    : book{std::move(book)}, address{std::move(address)}, socket{socket}, connection{connection} {}

ConnectionLedger::Ticket::Ticket(Ticket&& other) noexcept
    : book{std::move(other.book)},
      address{std::move(other.address)},
      socket{other.socket},
      connection{other.connection},
      id{other.id} {}

ConnectionLedger::Ticket::~Ticket() {
  if (book) book->Release(id, address, socket, connection);
}

void ConnectionLedger::Ticket::Idle(std::function<void()> cut, std::chrono::milliseconds grace) {
  if (!connection) return;  // A session's place holds no descriptor: cutting it frees none.
  const auto cuttable = LedgerBook::Clock::now() + grace;
  std::lock_guard lock{book->mutex};
  if (book->cut.contains(id)) return;
  book->StopWaiting(id);
  book->waiting.emplace(id, LedgerBook::Waiting{cuttable, address, socket, std::move(cut)});
  book->byCuttable.emplace(cuttable, id);
}

bool ConnectionLedger::Ticket::Busy() {
  std::lock_guard lock{book->mutex};
  if (book->cut.contains(id)) return false;
  book->StopWaiting(id);
  return true;
}

std::chrono::milliseconds ConnectionLedger::Ticket::Spend(size_t bytes, bool event) {
  std::lock_guard lock{book->mutex};
  return book->Spend(address, bytes, event);
}

std::chrono::milliseconds ConnectionLedger::Ticket::HeadPatience() const {
  return book->caps.headPatience;
}

std::chrono::milliseconds ConnectionLedger::Ticket::BodyStall() const {
  return book->caps.bodyStall;
}

bool ConnectionLedger::Ticket::BecomeSocket() {
  if (socket) return true;
  std::lock_guard lock{book->mutex};
  auto& open = book->open[address];
  if (!LedgerBook::Within(open.sockets, book->caps.socketsPerAddress)) return false;
  --open.http;
  ++open.sockets;
  socket = true;
  return true;
}

std::optional<ConnectionLedger::Ticket> ConnectionLedger::Ticket::SessionPlace() const {
  std::lock_guard lock{book->mutex};
  auto& open = book->open[address];
  if (!LedgerBook::Within(open.sockets, book->caps.socketsPerAddress)) return {};
  ++open.sockets;
  return Ticket{book, address, true, false};
}

void ConnectionLedger::Ticket::TakeOver(Ticket&& session) {
  Ticket place{std::move(session)};
  if (socket || place.book != book || place.address != address) return;  // Then it just goes.
  std::lock_guard lock{book->mutex};
  --book->open[address].http;
  socket = true;
  place.book.reset();  // Its place is this connection's now.
}

}  // namespace server
