/*
 * Reads, unpacks and writes zip archives through libzip, with all their files held in memory as a
 * sorted map from path to bytes. Read puts the entries through its checks in turn and throws at
 * the first that fails; Extract touches the disk only once Read has returned. Write takes its
 * order from the map and uses a fixed date and fixed attributes, so these do not vary between
 * runs. An Archive discards pending changes when an exception unwinds it.
 */
#include "engine/storage/Zip.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "engine/base/Background.h"
#include "engine/storage/Files.h"

namespace engine::Zip {
namespace {

namespace fs = std::filesystem;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_int64_t kMostEntries = 20'000;
constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;  // 1980/01/01
constexpr zip_uint32_t kPlainFileAttributes = (S_IFREG | 0644u) << 16;

Archive Open(const fs::path& file, int flags) {
  int code = 0;
  Archive archive{zip_open(file.c_str(), flags, &code), zip_discard};
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The text belongs to the error, so it is copied into a string before zip_error_fini frees it.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw Error{fmt::format("{}: {}", file.filename().string(), reason)};
}

[[noreturn]] void Refuse(std::string_view path, std::string_view reason) {
  throw Error{fmt::format("The archive is refused: \"{}\" {}", path, reason)};
}

/// Only plain relative paths pass, so that a caller's filter sees the path that will be written.
bool StaysInside(std::string_view path) {
  if (path.ends_with('/')) path.remove_suffix(1);
  // The slashes around the path let one search catch a part at its start, middle or end: "../a"
  // becomes "/../a/", "/a" becomes "//a/" and an empty path becomes "//". A name such as "a..b"
  // still passes.
  const std::string framed = fmt::format("/{}/", path);
  for (const char* forbidden : {"//", "/./", "/../", "\\", ":"}) {
    if (framed.find(forbidden) != framed.npos) return false;
  }
  return true;
}

bool IsFileOrFolder(zip_t* archive, zip_uint64_t index) {
  zip_uint32_t attributes = 0;
  zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
  const mode_t type = attributes >> 16 & S_IFMT;
  // A type of 0 means that the archive's writer recorded no Unix mode, which is common outside
  // Unix.
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

// Allocates the size that the entry claims, so the caller has to hold it against its limit first.
std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file{
      zip_fopen_index(archive, entry.index, 0), zip_fclose};
  std::string bytes(entry.size, '\0');
  char beyond = 0;  // Reading past the end tests the checksum, and that the size was no lie.
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    Refuse(entry.name, "is damaged");
  }
  return bytes;
}

void RefuseFilesInsideFiles(const Entries& entries) {
  for (const auto& [path, bytes] : entries) {
    // Searches for "a/" and does not just look at the next key, since other names can sort in
    // between: "a", "a.txt", "a/b".
    const auto next = entries.lower_bound(path + '/');
    if (next != entries.end() && next->first.starts_with(path + '/')) {
      Refuse(path, "is both a file and a folder");
    }
  }
}

void AddEntry(zip_t* archive, const std::string& path, const std::string& bytes) {
  // The last 0 leaves the bytes with the caller. libzip reads them as late as zip_close, so they
  // must stay alive and unchanged until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // Only a successful zip_file_add takes over the source.
    zip_source_free(source);
    throw Error{fmt::format("{}: {}", path, zip_strerror(archive))};
  }
  const bool packedAlready = path.ends_with(".png") || path.ends_with(".ogg");
  zip_set_file_compression(archive, index, packedAlready ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
  zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kPlainFileAttributes);
}

}  // namespace

Entries Read(const fs::path& file, const Rules& rules) {
  const Archive archive = Open(file, ZIP_RDONLY);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMostEntries) Refuse(file.filename().string(), "has too many entries");
  Entries entries;
  uint64_t room = rules.mostBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) < 0) throw Error{zip_strerror(&*archive)};
    const std::string_view path = entry.name;
    if (!StaysInside(path)) Refuse(path, "leaves the folder");
    if (!IsFileOrFolder(archive.get(), index)) Refuse(path, "is a link or a special file");
    // Folder entries reach neither the filter nor the result, so an empty folder is not unpacked.
    if (path.ends_with('/')) continue;
    if (rules.allows && !rules.allows(path)) Refuse(path, "does not belong in it");
    // Counting down cannot overflow, as a sum of claimed sizes could. With 100 bytes of room,
    // files of 60 and 40 pass and one more byte is refused.
    if (entry.size > room) Refuse(path, "unpacks beyond the size limit");
    room -= entry.size;
    if (!entries.emplace(path, ReadEntry(archive.get(), entry)).second) Refuse(path, "comes twice");
  }
  RefuseFilesInsideFiles(entries);
  return entries;
}

std::vector<std::string> Extract(const fs::path& archive, const fs::path& folder,
                                 const Rules& rules) {
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : Read(archive, rules)) {
    Files::Write(folder / path, bytes);
    paths.push_back(path);
  }
  return paths;
}

void ExtractInBackground(fs::path archive, fs::path folder, Rules rules,
                         std::function<void(const std::string&)> done) {
  Background::Run([=] { Extract(archive, folder, rules); }, std::move(done));
}

void Write(const fs::path& file, const Entries& entries) {
  if (entries.empty()) {  // libzip would delete the file rather than write an empty directory.
    return Files::Write(file, "PK\5\6" + std::string(18, '\0'));
  }
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  Archive archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
  for (const auto& [path, bytes] : entries) AddEntry(archive.get(), path, bytes);
  // A failed zip_close leaves the archive open, so its message can still be read, and the deleter
  // then discards it.
  if (zip_close(archive.get()) < 0) {
    throw Error{fmt::format("{}: {}", file.filename().string(), zip_strerror(archive.get()))};
  }
  std::ignore = archive.release();  // Closing freed it.
}

}  // namespace engine::Zip
