#include "tools/drive/model/Disk.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Files.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

/// SQLite's journal: a header, then frames of a header and a page each.
constexpr size_t kJournalHeader = 32, kFrameHeader = 24;

/// The members that a damage of "one member" picks among: what a purchase, a win and a claim
/// write, and what the sync keeps of its own.
constexpr const char* kMembers[] = {"cr_i",       "world1_i",         "cr_s", "lvlstg_world1_i",
                                    "MailClaims", "SyncStoreVersions"};

/// What a byte of a member's text becomes: the damages that a disk or a torn write leave.
constexpr char kDamages[] = {'#', '\0', '"', '}'};

void FlipByte(const fs::path& file, size_t at) {
  auto bytes = engine::Files::Read(file);
  if (!bytes || bytes->empty()) return;
  (*bytes)[at % bytes->size()] ^= 0x5a;
  engine::Files::Write(file, *bytes);
}

size_t PageSizeOf(const std::string& journal) {
  if (journal.size() < kJournalHeader) return 0;
  const auto byte = [&](size_t at) {
    return static_cast<size_t>(static_cast<unsigned char>(journal[at]));
  };
  return byte(8) << 24 | byte(9) << 16 | byte(10) << 8 | byte(11);
}

void DamageJournal(const fs::path& journal, Step::Hit hit, uint64_t salt) {
  auto bytes = engine::Files::Read(journal);
  if (!bytes || bytes->size() <= kJournalHeader) return;
  const size_t page = PageSizeOf(*bytes);
  const size_t frame = kFrameHeader + page;
  const size_t frames = page ? (bytes->size() - kJournalHeader) / frame : 0;
  switch (hit) {
    case Step::JournalHeader:
      FlipByte(journal, salt % kJournalHeader);
      return;
    case Step::JournalMiddle:
      if (frames == 0) return;
      FlipByte(journal, kJournalHeader + (salt % frames) * frame + kFrameHeader + salt % page);
      return;
    case Step::JournalTail:
      if (frames == 0) return;
      bytes->resize(bytes->size() - 1 - salt % (frame - 1));
      engine::Files::Write(journal, *bytes);
      return;
    default:
      return;
  }
}

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

/// A save's file opened beneath the game, to be damaged; none where there is no file to open.
Db OpenToDamage(const fs::path& save) {
  if (!fs::exists(save)) return nullptr;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 5000);
  return Db{db};
}

/// Changes one byte of a member's text, or deletes the member, in the save's own file.
void DamageMember(const fs::path& save, const std::string& key, uint64_t salt, bool mayDelete) {
  const Db owned = OpenToDamage(save);
  if (!owned) return;
  sqlite3* db = owned.get();
  sqlite3_stmt* read = nullptr;
  std::string text;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT CAST(value AS BLOB) FROM prefs WHERE key = ?", -1, &read,
                         nullptr) == SQLITE_OK) {
    sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(read) == SQLITE_ROW) {
      found = true;
      const auto* blob = static_cast<const char*>(sqlite3_column_blob(read, 0));
      text.assign(blob ? blob : "", static_cast<size_t>(sqlite3_column_bytes(read, 0)));
    }
  }
  sqlite3_finalize(read);
  if (found) {
    sqlite3_stmt* write = nullptr;
    if (mayDelete && salt % 3 == 0) {
      sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &write, nullptr);
      sqlite3_bind_text(write, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    } else {
      if (text.empty()) text = "{";
      const char damage = kDamages[(salt / 3) % std::size(kDamages)];
      // The closing brace is the one that goes when a write is torn.
      const size_t at = damage == '}' ? text.size() - 1 : (salt / 12) % text.size();
      text[at] = damage == '}' ? ' ' : damage;
      sqlite3_prepare_v2(db, "UPDATE prefs SET value = ? WHERE key = ?", -1, &write, nullptr);
      sqlite3_bind_text(write, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(write, 2, key.c_str(), -1, SQLITE_TRANSIENT);
    }
    sqlite3_step(write);
    sqlite3_finalize(write);
  }
}

/// Changes the `salt`-th digit of the ledger's fold (its member "~") into the next, so that the
/// ledger still parses and only the row's digest tells.
void DamageFold(const fs::path& save, uint64_t salt) {
  const Db owned = OpenToDamage(save);
  if (!owned) return;
  sqlite3* db = owned.get();
  sqlite3_stmt* read = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'IAP_TRANSACTIONS'", -1, &read,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(read) == SQLITE_ROW) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
  }
  sqlite3_finalize(read);
  const size_t fold = text.find("\"~\":");
  std::vector<size_t> digits;
  for (size_t at = fold == std::string::npos ? text.size() : fold; at < text.size(); ++at) {
    if (text[at] >= '0' && text[at] <= '9') digits.push_back(at);
  }
  if (!digits.empty()) {
    char& digit = text[digits[salt % digits.size()]];
    digit = static_cast<char>('0' + (digit - '0' + 1) % 10);
    sqlite3_stmt* write = nullptr;
    sqlite3_prepare_v2(db, "UPDATE prefs SET value = ? WHERE key = 'IAP_TRANSACTIONS'", -1, &write,
                       nullptr);
    sqlite3_bind_text(write, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_step(write);
    sqlite3_finalize(write);
  }
}

/// A save from before the rows had digests: the column dropped, the values as they stand.
void ToOldForm(const fs::path& save) {
  if (const Db db = OpenToDamage(save)) {
    sqlite3_exec(db.get(), "ALTER TABLE prefs DROP COLUMN digest", nullptr, nullptr, nullptr);
  }
}

/// The members that a damage in the good copy picks among: those of one member, the ledger and
/// the acknowledged copy.
std::string AnyMember(uint64_t salt) {
  constexpr size_t kMore = std::size(kMembers) + 2;
  const size_t pick = salt % kMore;
  if (pick < std::size(kMembers)) return kMembers[pick];
  return pick == std::size(kMembers) ? "IAP_TRANSACTIONS" : "SyncAcknowledged";
}

}  // namespace

void Damage(const fs::path& saveFolder, Step::Hit hit, uint64_t salt) {
  const fs::path save = saveFolder / "save.db", good = saveFolder / "save.good.db";
  const fs::path journal = saveFolder / "save.db-wal";
  switch (hit) {
    case Step::SaveFile:
      fs::remove(save);
      return;
    case Step::GoodCopy:
      fs::remove(good);
      return;
    case Step::BothFiles:
      for (const fs::path& file : {save, good, journal, saveFolder / "save.db-shm"})
        fs::remove(file);
      return;
    case Step::JournalHeader:
    case Step::JournalMiddle:
    case Step::JournalTail:
      DamageJournal(journal, hit, salt);
      return;
    case Step::Member:
      DamageMember(save, kMembers[salt % std::size(kMembers)], salt / std::size(kMembers), false);
      return;
    case Step::Ledger:
      DamageMember(save, "IAP_TRANSACTIONS", salt, false);
      return;
    case Step::Acknowledged:
      DamageMember(save, "SyncAcknowledged", salt, true);
      return;
    case Step::GoodMember:
      DamageMember(good, AnyMember(salt), salt / 8, false);
      return;
    case Step::BothMember:
      DamageMember(save, AnyMember(salt), salt / 8, false);
      DamageMember(good, AnyMember(salt), salt / 8, false);
      return;
    case Step::OldForm:
      for (const fs::path& file : {save, good}) ToOldForm(file);
      return;
    case Step::Fold:
      DamageFold(save, salt);
      return;
    case Step::Record:
      DamageMember(save, "SyncPaidSince", salt, true);
      return;
    case Step::RecordBoth:
      DamageMember(save, "SyncPaidSince", salt, false);
      DamageMember(good, "SyncPaidSince", salt, false);
      return;
    case Step::LedgerBoth:
      DamageMember(save, "IAP_TRANSACTIONS", salt, false);
      DamageMember(good, "IAP_TRANSACTIONS", salt, false);
      return;
    case Step::LedgerAndRecord:
      DamageMember(save, "IAP_TRANSACTIONS", salt, false);
      DamageMember(save, "SyncPaidSince", salt / 5, false);
      return;
    case Step::kAllHits:
      return;
  }
}

}  // namespace tools
