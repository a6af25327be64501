#include <string>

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

/// Team `id` named `shown` and keyed by it. Where that is another team's name, it is told apart
/// by a number, as "Bakers 2", which its owner can change.
void Rename(Session& session, int64_t id, const std::string& shown) {
  const auto taken = [&](const std::string& name) {
    return session
        .One("SELECT 1 FROM teams WHERE name_key = $1 AND id <> $2", {Text::NameKey(name), id})
        .has_value();
  };
  std::string name = shown;
  for (int number = 2; taken(name); ++number) {
    const std::string suffix = " " + std::to_string(number);
    name = Letters(shown, kLongestName - suffix.size()) + suffix;
  }
  session.Run("UPDATE teams SET name = $1, name_key = $2 WHERE id = $3",
              {name, Text::NameKey(name), id});
}

/// Team names kept before the characters that show nothing were taken out of them: each is kept
/// and keyed as it shows.
void KeyNamesAsShown(Session& session) {
  for (const auto& row : session.Query("SELECT id, name FROM teams ORDER BY id")) {
    const std::string shown = Text::WithoutInvisibles(row.Text(1));
    if (shown == row.Text(1) || !Text::IsPlain(shown, 3, kLongestName)) continue;
    Rename(session, row.Int(0), shown);
  }
}

/// Team names keyed before their case was folded beyond A to Z: "ÉCOLE" and "école" were two
/// names then. Where two are one name now, a team that was keyed so already keeps it, and of two
/// that were not, the older.
void KeyNamesFolded(Session& session) {
  for (const auto& row : session.Query("SELECT id, name, name_key FROM teams ORDER BY id")) {
    if (Text::NameKey(row.Text(1)) != row.Text(2)) Rename(session, row.Int(0), row.Text(1));
  }
}

/// What a version does beyond its statements, where SQL alone cannot say it.
constexpr std::pair<int64_t, void (*)(Session&)> kSteps[] = {{8, KeyNamesAsShown},
                                                             {9, KeyNamesFolded}};

std::string Dialect(std::string_view statement, std::string_view dialect) {
  std::string text{statement};
  const std::string_view key = dialect == "sqlite"
                                   ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                   : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
  for (size_t at; (at = text.find("{id}")) != text.npos;) text.replace(at, 4, key);
  return text;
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
      if (row && row->Int(0) >= version) return;
      for (const std::string_view statement : kVersions[version - 1]) {
        if (!statement.empty()) session.Run(Dialect(statement, dialect));
      }
      for (const auto& [at, step] : kSteps) {
        if (at == version) step(session);
      }
      session.Run("INSERT INTO schema_version (version) VALUES ($1)", {version});
    });
  }
}

}  // namespace server
