#include "tools/bake/Bundles.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "engine/base/Parse.h"

namespace tools {
namespace {

constexpr BundleRule kBundles[] = {
    {"res2", true},  {"res3", true},  {"res4", true},  {"res5", false},
    {"res6", false}, {"res7", false}, {"map2", false}, {"decorate2", false},
};
constexpr std::string_view kBundledKinds[] = {"art",       "skeletons", "templates",
                                              "particles", "animators", "sound"};

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error{"cannot write a zip archive"};
}

void Add(zip_t* archive, const File& file) {
  constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;
  zip_source_t* source = zip_source_buffer(archive, file.bytes.data(), file.bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, file.path.c_str(), source, ZIP_FL_ENC_UTF_8);
  Require(index >= 0);
  // Pages and sounds, which are nearly all of a bundle, are compressed already.
  zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  zip_file_set_dostime(archive, index, 0, kFirstDosDate, 0);
}

}  // namespace

std::string BundleRule::Path() const {
  return std::string{shipped ? "content/bundles/" : "downloads/"}.append(name);
}

const BundleRule* BundleOf(std::string_view source) {
  const std::vector<std::string_view> folders = engine::Split(source, "/");
  if (folders.size() < 2 || std::ranges::count(kBundledKinds, folders[0]) == 0) return nullptr;
  const BundleRule* rule = std::ranges::find(kBundles, folders[1], &BundleRule::name);
  return rule == std::end(kBundles) ? nullptr : rule;
}

std::string Zip(std::span<const File> files) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer{
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
  zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
  Require(archive);
  zip_source_keep(buffer.get());  // Closing the archive would free it.
  for (const File& file : files) Add(archive, file);
  Require(zip_close(archive) == 0);

  zip_stat_t stat;
  Require(zip_source_stat(buffer.get(), &stat) == 0 && zip_source_open(buffer.get()) == 0);
  std::string bytes(stat.size, '\0');
  Require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace tools
