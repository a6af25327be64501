#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/api/Text.h"
#include "server/store/Database.h"

namespace server {
namespace {

/// Each version's statements, oldest first. A version once released is never edited: a change
/// is a new version. "{id}" becomes each database's own generated key.
constexpr std::string_view kVersions[][24] = {
    {
        R"(CREATE TABLE accounts (
             id {id},
             fullname TEXT NOT NULL,
             avatar_id BIGINT NOT NULL DEFAULT 0,
             avatar_url TEXT NOT NULL DEFAULT '',
             avatar_frame BIGINT NOT NULL DEFAULT 1,
             ref_code TEXT NOT NULL DEFAULT '',
             fb_id TEXT UNIQUE,
             stars BIGINT NOT NULL DEFAULT 0,
             level BIGINT NOT NULL DEFAULT 0,
             country TEXT NOT NULL DEFAULT '',
             country_code TEXT NOT NULL DEFAULT '',
             device_name TEXT NOT NULL DEFAULT '',
             last_device TEXT NOT NULL DEFAULT '',
             last_time_sync TEXT NOT NULL DEFAULT '',
             banned TEXT,
             created BIGINT NOT NULL))",
        R"(CREATE TABLE devices (
             device_id TEXT PRIMARY KEY,
             user_id BIGINT NOT NULL REFERENCES accounts (id),
             bound BIGINT NOT NULL))",
        "CREATE INDEX devices_by_user ON devices (user_id)",
        R"(CREATE TABLE saves (
             user_id BIGINT NOT NULL REFERENCES accounts (id),
             store TEXT NOT NULL,
             body TEXT NOT NULL,
             PRIMARY KEY (user_id, store)))",
        R"(CREATE TABLE friends (
             user_id BIGINT NOT NULL REFERENCES accounts (id),
             fb_id TEXT NOT NULL,
             PRIMARY KEY (user_id, fb_id)))",
        R"(CREATE TABLE mail (
             id {id},
             owner_id BIGINT REFERENCES accounts (id),
             title TEXT NOT NULL,
             content TEXT NOT NULL,
             sent_by TEXT NOT NULL,
             email_type BIGINT NOT NULL,
             gift TEXT,
             created BIGINT NOT NULL,
             expires BIGINT))",
        "CREATE INDEX mail_by_owner ON mail (owner_id)",
        R"(CREATE TABLE mail_state (
             mail_id BIGINT NOT NULL REFERENCES mail (id),
             user_id BIGINT NOT NULL REFERENCES accounts (id),
             read_at BIGINT,
             claimed_at BIGINT,
             PRIMARY KEY (mail_id, user_id)))",
        R"(CREATE TABLE teams (
             id {id},
             name TEXT NOT NULL,
             name_key TEXT NOT NULL UNIQUE,
             avatar_id BIGINT NOT NULL,
             type BIGINT NOT NULL,
             description TEXT NOT NULL,
             owner_id BIGINT NOT NULL REFERENCES accounts (id),
             require_star BIGINT NOT NULL,
             country TEXT NOT NULL,
             score BIGINT NOT NULL DEFAULT 0,
             created BIGINT NOT NULL))",
        "CREATE INDEX teams_by_score ON teams (score)",
        R"(CREATE TABLE members (
             user_id BIGINT PRIMARY KEY REFERENCES accounts (id),
             team_id BIGINT NOT NULL REFERENCES teams (id),
             joined BIGINT NOT NULL,
             week BIGINT NOT NULL DEFAULT 0,
             heart_point BIGINT NOT NULL DEFAULT 0,
             boost_point BIGINT NOT NULL DEFAULT 0))",
        "CREATE INDEX members_by_team ON members (team_id)",
        R"(CREATE TABLE join_requests (
             user_id BIGINT PRIMARY KEY REFERENCES accounts (id),
             team_id BIGINT NOT NULL REFERENCES teams (id),
             entry_id BIGINT NOT NULL,
             created BIGINT NOT NULL))",
        R"(CREATE TABLE entries (
             id {id},
             team_id BIGINT NOT NULL,
             request_type BIGINT NOT NULL,
             user_id BIGINT NOT NULL,
             msg TEXT NOT NULL,
             sticker_id BIGINT NOT NULL DEFAULT 0,
             sticker_cate BIGINT NOT NULL DEFAULT 0,
             object_type BIGINT NOT NULL DEFAULT 0,
             accepted_number BIGINT NOT NULL DEFAULT 0,
             accepted_users TEXT NOT NULL DEFAULT '[]',
             time_request BIGINT NOT NULL,
             time_expired BIGINT,
             removed BIGINT NOT NULL DEFAULT 0))",
        "CREATE INDEX entries_by_team ON entries (team_id, id)",
        R"(CREATE TABLE helps (
             entry_id BIGINT NOT NULL REFERENCES entries (id),
             helper_id BIGINT NOT NULL,
             PRIMARY KEY (entry_id, helper_id)))",
        R"(CREATE TABLE cooldowns (
             user_id BIGINT NOT NULL,
             kind TEXT NOT NULL,
             until BIGINT NOT NULL,
             PRIMARY KEY (user_id, kind)))",
        R"(CREATE TABLE social_accounts (
             fb_id TEXT PRIMARY KEY,
             name TEXT NOT NULL,
             device_id TEXT NOT NULL,
             created BIGINT NOT NULL))",
        R"(CREATE TABLE social_tokens (
             token_hash TEXT PRIMARY KEY,
             fb_id TEXT NOT NULL REFERENCES social_accounts (fb_id),
             created BIGINT NOT NULL))",
        R"(CREATE TABLE app_requests (
             id {id},
             from_fb TEXT NOT NULL,
             to_fb TEXT NOT NULL,
             message TEXT NOT NULL,
             title TEXT NOT NULL,
             data TEXT NOT NULL,
             created BIGINT NOT NULL))",
        "CREATE INDEX app_requests_by_recipient ON app_requests (to_fb)",
    },
    {
        // The game's own name for a claim, so that a claim sent again after a lost answer is
        // answered again rather than refused.
        "ALTER TABLE mail_state ADD COLUMN claim_id TEXT",
    },
    {
        // A social account taken to another device with a code that the first one shows. Only
        // the code's digest is kept, and only for minutes.
        R"(CREATE TABLE social_codes (
             code_hash TEXT PRIMARY KEY,
             fb_id TEXT NOT NULL REFERENCES social_accounts (fb_id),
             expires BIGINT NOT NULL))",
        R"(CREATE TABLE social_devices (
             fb_id TEXT NOT NULL REFERENCES social_accounts (fb_id),
             device_id TEXT NOT NULL,
             PRIMARY KEY (fb_id, device_id)))",
    },
    {
        // How often each store was written, which the game compares with what it last heard:
        // a server that lost writes, or was restored from a backup, is behind, and is sent the
        // whole save again.
        "ALTER TABLE saves ADD COLUMN version BIGINT NOT NULL DEFAULT 0",
    },
    {
        // Stars beyond the game's 630 came from saves that claimed them, and made the team
        // scores' sums overflow; the server now keeps a save's stars within the game's range.
        "UPDATE accounts SET stars = 630 WHERE stars > 630",
        "UPDATE accounts SET stars = 0 WHERE stars < 0",
        "UPDATE teams SET score = (SELECT COALESCE(SUM(a.stars), 0) FROM members m "
        "JOIN accounts a ON a.id = m.user_id WHERE m.team_id = teams.id)",
    },
    {
        // What a process that nobody listens in, the operator's command, tells the running
        // servers on SQLite, which has no messages between processes of its own.
        R"(CREATE TABLE notices (
             id {id},
             channel TEXT NOT NULL,
             payload TEXT NOT NULL,
             created BIGINT NOT NULL))",
    },
    {
        // Each device's own name, so that a choice between two saves can say whose the other
        // is; and for a device whose push was refused for another device's newer save while it
        // held progress of its own, that other device: the player chooses between the two.
        "ALTER TABLE devices ADD COLUMN name TEXT NOT NULL DEFAULT ''",
        "ALTER TABLE devices ADD COLUMN choose_against TEXT NOT NULL DEFAULT ''",
    },
    {
        // Team names are kept without the characters that show nothing: see KeyNamesAsShown.
    },
    {
        // Team names are keyed by their case folded in every alphabet: see KeyNamesFolded.
    },
    {
        // Team names are keyed with their blanks trimmed and each run of them one space: see
        // KeyNamesFolded.
    },
    {
        // What one account may keep is capped, the oldest going first past the cap: its friends,
        // its devices on the social network and the network's tokens for each, and the app
        // requests it sends.
        "ALTER TABLE friends ADD COLUMN added BIGINT NOT NULL DEFAULT 0",
        "ALTER TABLE social_devices ADD COLUMN added BIGINT NOT NULL DEFAULT 0",
        "ALTER TABLE social_tokens ADD COLUMN device_id TEXT NOT NULL DEFAULT ''",
        "CREATE INDEX social_tokens_by_account ON social_tokens (fb_id)",
        "CREATE INDEX app_requests_by_sender ON app_requests (from_fb)",
    },
    {
        // Team names are keyed with the compatibility forms of their letters as the letters they
        // show, and a Latin name's Cyrillic and Greek look-alikes as Latin: see KeyNamesFolded.
    },
};

/// The first `count` characters of UTF-8 `text`.
std::string Letters(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && seen++ == count) break;
  }
  return text.substr(0, at);
}

constexpr size_t kLongestName = 12;

/// The teams' names as they are keyed now, with the number to try next for each name that has to
/// be told apart: renaming many look-alikes costs one query each, not one for each number tried.
class Names {
 public:
  explicit Names(Session& session) : session{session} {
    for (const auto& row : session.Query("SELECT id, name, name_key FROM teams ORDER BY id")) {
      teams.push_back({row.Int(0), row.Text(1), row.Text(2)});
      owners[row.Text(2)] = row.Int(0);
    }
  }

  struct Team {
    int64_t id;
    std::string name, key;
  };
  std::vector<Team> teams;  ///< In the order they were made, as they were before any renaming.

  /// `team` named `shown` and keyed by it. Where that is another team's name, it is told apart by
  /// a number, as "Bakers 2", which its owner can change.
  void Rename(const Team& team, const std::string& shown) {
    std::string name = shown;
    if (IsTaken(Text::NameKey(name), team.id)) {
      const std::string base = Text::FoldBlanks(shown);
      int& number = next.try_emplace(Text::NameKey(base), 2).first->second;
      do {
        const std::string suffix = " " + std::to_string(number++);
        name = Letters(base, kLongestName - suffix.size()) + suffix;
      } while (IsTaken(Text::NameKey(name), team.id));
    }
    const std::string key = Text::NameKey(name);
    session.Run("UPDATE teams SET name = $1, name_key = $2 WHERE id = $3", {name, key, team.id});
    if (const auto old = owners.find(team.key); old != owners.end() && old->second == team.id) {
      owners.erase(old);
    }
    owners[key] = team.id;
  }

 private:
  bool IsTaken(const std::string& key, int64_t id) const {
    const auto found = owners.find(key);
    return found != owners.end() && found->second != id;
  }

  Session& session;
  std::unordered_map<std::string, int64_t> owners;  ///< Each key kept now, and whose it is.
  std::unordered_map<std::string, int> next;        ///< By the key of the name to number.
};

/// Team names kept before the characters that show nothing were taken out of them: each is kept
/// and keyed as it shows.
void KeyNamesAsShown(Session& session) {
  Names names{session};
  for (const auto& team : names.teams) {
    const std::string shown = Text::WithoutInvisibles(team.name);
    if (shown == team.name || !Text::IsPlain(shown, 3, kLongestName)) continue;
    names.Rename(team, shown);
  }
}

/// Team names keyed before their case was folded beyond A to Z, before their blanks were, or
/// before the compatibility forms and look-alike letters were: "ÉCOLE" and "école", "Bakers" and
/// "Bakers ", or "Bakers" and "Ｂａｋｅｒｓ", were two names then. Where two are one name
/// now, a team that was keyed so already keeps it, and of two that were not, the older.
void KeyNamesFolded(Session& session) {
  Names names{session};
  for (const auto& team : names.teams) {
    if (Text::NameKey(team.name) != team.key) names.Rename(team, team.name);
  }
}

/// What a version does beyond its statements, where SQL alone cannot say it.
constexpr std::pair<int64_t, void (*)(Session&)> kSteps[] = {
    {8, KeyNamesAsShown}, {9, KeyNamesFolded}, {10, KeyNamesFolded}, {12, KeyNamesFolded}};

std::string Dialect(std::string_view statement, std::string_view dialect) {
  std::string text{statement};
  const std::string_view key = dialect == "sqlite"
                                   ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                   : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
  for (size_t at; (at = text.find("{id}")) != text.npos;) text.replace(at, 4, key);
  return text;
}

/// What a statement adds, for a check that it is there: a table, an index, or a table's column.
struct Addition {
  enum Kind { kTable, kIndex, kColumn } kind;
  std::string table, name;

  std::string Describe() const {
    return kind == kColumn ? "the column " + table + "." + name
                           : (kind == kTable ? "the table " : "the index ") + name;
  }
};

std::optional<Addition> AdditionOf(std::string_view statement) {
  std::vector<std::string> words;
  for (size_t at = 0; at < statement.size() && words.size() < 6;) {
    const size_t from = statement.find_first_not_of(" \n(", at);
    if (from == statement.npos) break;
    at = std::min(statement.find_first_of(" \n(", from), statement.size());
    words.emplace_back(statement.substr(from, at - from));
  }
  const auto starts = [&](std::initializer_list<std::string_view> head) {
    return words.size() >= head.size() + 1 && std::equal(head.begin(), head.end(), words.begin());
  };
  if (starts({"CREATE", "TABLE"})) return Addition{Addition::kTable, words[2], words[2]};
  if (starts({"CREATE", "INDEX"})) return Addition{Addition::kIndex, "", words[2]};
  if (starts({"ALTER", "TABLE"}) && words.size() >= 6 && words[3] == "ADD" &&
      words[4] == "COLUMN") {
    return Addition{Addition::kColumn, words[2], words[5]};
  }
  return {};  // Changes to rows, which leave nothing to look for.
}

bool IsThere(Session& session, const Addition& addition, std::string_view dialect) {
  const bool sqlite = dialect == "sqlite";
  switch (addition.kind) {
    case Addition::kTable:
      return session
          .One(sqlite ? "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = $1"
                      : "SELECT 1 FROM information_schema.tables WHERE table_schema = "
                        "current_schema() AND table_name = $1",
               {addition.name})
          .has_value();
    case Addition::kIndex:
      return session
          .One(sqlite ? "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = $1"
                      : "SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND "
                        "indexname = $1",
               {addition.name})
          .has_value();
    case Addition::kColumn:
      return session
          .One(sqlite ? "SELECT 1 FROM pragma_table_info($1) WHERE name = $2"
                      : "SELECT 1 FROM information_schema.columns WHERE table_schema = "
                        "current_schema() AND table_name = $1 AND column_name = $2",
               {addition.table, addition.name})
          .has_value();
  }
  return false;
}

/// The columns that a CREATE TABLE statement makes, each with its definition as written; what
/// it says of keys and constraints of the whole table is left out.
std::vector<std::pair<std::string, std::string>> ColumnsOf(std::string_view statement) {
  std::vector<std::pair<std::string, std::string>> columns;
  const size_t open = statement.find('('), close = statement.rfind(')');
  if (open == statement.npos || close == statement.npos || close <= open) return columns;
  const std::string_view body = statement.substr(open + 1, close - open - 1);
  int depth = 0;
  size_t from = 0;
  const auto take = [&](size_t to) {
    std::string_view part = body.substr(from, to - from);
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) {
      part.remove_prefix(1);
    }
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) {
      part.remove_suffix(1);
    }
    const std::string_view name = part.substr(0, part.find_first_of(" \n"));
    for (const std::string_view keyword : {"PRIMARY", "UNIQUE", "FOREIGN", "CHECK"}) {
      if (name == keyword) return;
    }
    if (!name.empty()) columns.emplace_back(std::string{name}, std::string{part});
  };
  for (size_t at = 0; at < body.size(); ++at) {
    if (body[at] == '(') ++depth;
    if (body[at] == ')') --depth;
    if (body[at] == ',' && depth == 0) {
      take(at);
      from = at + 1;
    }
  }
  take(body.size());
  return columns;
}

/// A column of a table there already, made by a build whose first table had none: where its
/// definition lets rows be without it, it is added as a later version would; otherwise the
/// database cannot be served as it is.
void AddMissingColumns(Session& session, std::string_view statement, const std::string& table,
                       int64_t version, std::string_view dialect) {
  for (const auto& [name, definition] : ColumnsOf(statement)) {
    if (IsThere(session, {Addition::kColumn, table, name}, dialect)) continue;
    const bool addable = definition.find("{id}") == definition.npos &&
                         definition.find("PRIMARY KEY") == definition.npos &&
                         definition.find("UNIQUE") == definition.npos &&
                         (definition.find("NOT NULL") == definition.npos ||
                          definition.find("DEFAULT") != definition.npos);
    if (!addable) {
      throw std::runtime_error{"The database says its schema is at version " +
                               std::to_string(version) + " or later, but it lacks the column " +
                               table + "." + name +
                               ", which cannot be added to the rows it holds. Restore a backup, "
                               "or move its data to a new database."};
    }
    session.Run("ALTER TABLE " + table + " ADD COLUMN " + definition);
    std::cerr << "The database said its schema was at version " << version
              << " or later, but it lacked the column " << table << "." << name << ": added it.\n";
  }
}

/// Runs what a version adds that the database lacks. A version that the database says it has is
/// checked all the same: a database whose version was written by a build that numbered its steps
/// otherwise would else be served, and fail at the first request that reads what it lacks. So
/// what is missing is added, as the version would have; and a version run anew finds what it adds
/// there already, which it keeps.
void AddWhatIsMissing(Session& session, int64_t version, bool claimed, std::string_view dialect) {
  for (const std::string_view statement : kVersions[version - 1]) {
    if (statement.empty()) continue;
    const auto addition = AdditionOf(statement);
    if (addition && claimed && addition->kind == Addition::kTable &&
        IsThere(session, *addition, dialect)) {
      AddMissingColumns(session, statement, addition->name, version, dialect);
      continue;
    }
    if (addition ? IsThere(session, *addition, dialect) : claimed) continue;
    try {
      session.Run(Dialect(statement, dialect));
    } catch (const std::exception& error) {
      if (!claimed) throw;
      throw std::runtime_error{"The database says its schema is at version " +
                               std::to_string(version) + " or later, but it lacks " +
                               addition->Describe() + ", which cannot be added (" + error.what() +
                               "). Restore a backup, or move its data to a new database."};
    }
    if (claimed) {
      std::cerr << "The database said its schema was at version " << version
                << " or later, but it lacked " << addition->Describe() << ": added it.\n";
    }
  }
}

}  // namespace

void Migrate(Database& database, std::string_view dialect) {
  // Several servers may start at once on one PostgreSQL: a lock held to each commit lets one
  // migrate while the others wait, then find the work done.
  const auto exclusively = [&](Session& session) {
    if (dialect == "postgresql") session.Query("SELECT pg_advisory_xact_lock(7305)");
  };
  database.Transact([&](Session& session) {
    exclusively(session);
    session.Run("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
  });
  for (int64_t version = 1; version <= int64_t(std::size(kVersions)); ++version) {
    database.Transact([&](Session& session) {
      exclusively(session);
      const auto row = session.One("SELECT max(version) FROM schema_version");
      const bool claimed = row && !row->IsNull(0) && row->Int(0) >= version;
      AddWhatIsMissing(session, version, claimed, dialect);
      if (claimed) return;
      for (const auto& [at, step] : kSteps) {
        if (at == version) step(session);
      }
      session.Run("INSERT INTO schema_version (version) VALUES ($1)", {version});
    });
  }
}

}  // namespace server
