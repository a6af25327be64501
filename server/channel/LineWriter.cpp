#include "server/channel/LineWriter.h"

#include "server/store/Database.h"

namespace server {
namespace {

/// Lines in one transaction at most: enough to share a commit among a busy second's lines, few
/// enough that a group's transaction stays short for the other writers.
constexpr size_t kMostInGroup = 256;

}  // namespace

LineWriter::LineWriter(Database& database, Store store, Kept kept, Refused refused)
    : database{database},
      store{std::move(store)},
      kept{std::move(kept)},
      refused{std::move(refused)} {
  thread = std::thread{[this] { Run(); }};
}

LineWriter::~LineWriter() {
  {
    std::lock_guard lock{mutex};
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void LineWriter::Add(Line line) {
  bool first = false;
  {
    std::lock_guard lock{mutex};
    first = waiting.empty();
    waiting.push_back(std::move(line));
  }
  // While the writer is busy with a group, the lines that come meanwhile wait for the next one
  // and need no wake of their own.
  if (first) wake.notify_one();
}

void LineWriter::Run() {
  std::vector<Line> group;
  for (;;) {
    {
      std::unique_lock lock{mutex};
      wake.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (waiting.empty()) return;  // Stopping, with nothing left.
      if (waiting.size() <= kMostInGroup) {
        group.swap(waiting);
      } else {
        const auto end = waiting.begin() + kMostInGroup;
        group.assign(std::make_move_iterator(waiting.begin()), std::make_move_iterator(end));
        waiting.erase(waiting.begin(), end);
      }
    }
    Write(group);
    group.clear();
  }
}

void LineWriter::Commit(const Line* lines, size_t count) {
  database.Transact([&](Session& session) {
    outcomes.assign(count, {});  // Afresh at each try.
    for (size_t i = 0; i < count; ++i) outcomes[i] = store(session, lines[i]);
  });
  // The kept lines go out together, so that each loop hears once of them all; a refusal is
  // answered in its place among them.
  keptRun.clear();
  for (size_t i = 0; i < count; ++i) {
    if (outcomes[i].kept) {
      keptRun.push_back({&lines[i], &outcomes[i].text});
      continue;
    }
    if (!keptRun.empty()) kept(keptRun);
    keptRun.clear();
    refused(lines[i], outcomes[i].text);
  }
  if (!keptRun.empty()) kept(keptRun);
}

void LineWriter::Write(std::vector<Line>& lines) {
  try {
    Commit(lines.data(), lines.size());
    return;
  } catch (const StoreUnavailable&) {
    for (const Line& line : lines) refused(line, "try_again_later");
    return;
  } catch (const std::exception&) {
    if (lines.size() == 1) {
      refused(lines.front(), "server_error");
      return;
    }
  }
  // One line that fails must not take its group with it: each goes again alone.
  for (const Line& line : lines) {
    try {
      Commit(&line, 1);
    } catch (const StoreUnavailable&) {
      refused(line, "try_again_later");
    } catch (const std::exception&) {
      refused(line, "server_error");
    }
  }
}

}  // namespace server
