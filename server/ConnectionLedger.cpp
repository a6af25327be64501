#include "server/ConnectionLedger.h"

#include <sys/resource.h>

#include <algorithm>

namespace server {

/// The counts, shared with the tickets so that a connection may outlive the server's ledger.
struct LedgerBook {
  struct Open {
    size_t http = 0, sockets = 0;
  };

  ConnectionCaps caps;
  std::mutex mutex;
  std::unordered_map<std::string, Open> open;
  size_t all = 0;

  static bool Within(size_t count, size_t cap) { return cap == 0 || count < cap; }

  void Release(const std::string& address, bool socket, bool connection) {
    std::lock_guard lock{mutex};
    const auto found = open.find(address);
    if (found == open.end()) return;
    --(socket ? found->second.sockets : found->second.http);
    if (connection) --all;
    if (found->second.http == 0 && found->second.sockets == 0) open.erase(found);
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
  book->caps = caps;
}

ConnectionLedger::~ConnectionLedger() = default;

size_t ConnectionLedger::Total() const { return book->caps.total; }

std::chrono::seconds ConnectionLedger::RetryAfter() const {
  const auto patience = std::chrono::ceil<std::chrono::seconds>(book->caps.headPatience);
  return std::max(patience, std::chrono::seconds{1});
}

std::optional<ConnectionLedger::Ticket> ConnectionLedger::Admit(const std::string& address) {
  std::lock_guard lock{book->mutex};
  if (!LedgerBook::Within(book->all, book->caps.total)) return {};
  auto& open = book->open[address];
  if (!LedgerBook::Within(open.http, book->caps.perAddress)) {
    if (open.http == 0 && open.sockets == 0) book->open.erase(address);
    return {};
  }
  ++open.http;
  ++book->all;
  return Ticket{book, address, false, true};
}

ConnectionLedger::Ticket::Ticket(std::shared_ptr<LedgerBook> book, std::string address, bool socket,
                                 bool connection)
    : book{std::move(book)}, address{std::move(address)}, socket{socket}, connection{connection} {}

ConnectionLedger::Ticket::Ticket(Ticket&& other) noexcept
    : book{std::move(other.book)},
      address{std::move(other.address)},
      socket{other.socket},
      connection{other.connection} {}

ConnectionLedger::Ticket::~Ticket() {
  if (book) book->Release(address, socket, connection);
}

std::chrono::milliseconds ConnectionLedger::Ticket::HeadPatience() const {
  return book->caps.headPatience;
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
