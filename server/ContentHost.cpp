/*
 * Maps a request's target to a file below one folder and answers with that file's path, leaving
 * the HTTP server to open and stream it. Serve checks the method, Locate turns the target into a
 * real path or nothing, and ContentTypeOf picks the type from that real path. Whatever Locate
 * turns down gets the same 404.
 */
#include "server/ContentHost.h"

#include <charconv>
#include <optional>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, const char*> kContentTypes[] = {
    {".json", "application/json"}, {".zip", "application/zip"}, {".pdf", "application/pdf"},
    {".png", "image/png"},         {".jpg", "image/jpeg"},
};

const char* ContentTypeOf(const fs::path& file) {
  for (const auto& [extension, type] : kContentTypes) {
    if (file.extension() == extension) return type;
  }
  return "application/octet-stream";
}

/// Nothing if an escape is malformed, or is a zero that would cut the path short.
std::optional<std::string> Unescape(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = text[at];
    if (byte == '%') {
      const std::string_view digits = text.substr(at + 1, 2);
      // Both digits must parse: "%4G" stops after one, and a "%4" at the end has only one.
      if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.begin() + 2)
        return {};
      at += 2;
    }
    if (byte == 0) return {};
    plain += byte;
  }
  return plain;
}

/// The test is made on the real path, so neither ".." nor a link leads out.
std::optional<fs::path> Locate(const fs::path& folder, std::string_view target) {
  const auto path = Unescape(target.substr(0, target.find('?')));
  // Tested after unescaping, so "/%2e%2e/" is caught as "/../". Names that start with a dot, such
  // as "/.git", are turned down too.
  if (!path || !path->starts_with('/') || path->find("/.") != path->npos) return {};
  std::error_code error;
  const fs::path root = canonical(folder, error);
  if (error) return {};
  const fs::path file = fs::canonical(root.string() + *path, error);
  // The empty part adds a closing separator; without it "/srv/host2/a" would pass for a root of
  // "/srv/host".
  const bool inside = !error && file.string().starts_with((root / "").string());
  if (!inside || !is_regular_file(file, error)) return {};
  return file;
}

}  // namespace

Reply ContentHost::Serve(const fs::path& folder, const Request& request) {
  if (request.method != "GET" && request.method != "HEAD") {
    return {.status = 405, .body = "Only GET and HEAD\n"};
  }
  const auto file = Locate(folder, request.target);
  if (!file) return {.status = 404, .body = "Not found\n"};
  return {.contentType = ContentTypeOf(*file), .file = *file};
}

fs::path ContentHost::BuiltInFolder() {
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/mellowbrook/host";
  return exists(installed) ? installed : prefix / "host";
}

// Made absolute once, so a later change of the working directory doesn't move the folder.
ContentHost::ContentHost(const fs::path& folder, const Endpoint& endpoint)
    : HttpServer{endpoint, std::bind_front(Serve, absolute(folder))} {}

}  // namespace server
