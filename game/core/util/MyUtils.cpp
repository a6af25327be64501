#include "game/core/util/MyUtils.h"

#include "engine/assets/ImageFile.h"
#include "engine/base/Digest.h"
#include "engine/storage/Files.h"
#include "game/core/Engine.h"
#include "platform/Device.h"

namespace game::MyUtils {
namespace {

// clang-format off
constexpr std::pair<std::string_view, const char*> kLanguageCodes[] = {
    {"Afrikaans", "af"}, {"Arabic", "ar"},     {"Basque", "eu"},     {"Belarusian", "by"},
    {"Bulgarian", "bg"}, {"Catalan", "ca"},    {"Chinese", "zh"},    {"Czech", "cs"},
    {"Danish", "da"},    {"Dutch", "nl"},      {"English", "en"},    {"Estonian", "et"},
    {"Faroese", "fo"},   {"Finnish", "fi"},    {"French", "fr"},     {"German", "de"},
    {"Greek", "el"},     {"Hebrew", "iw"},     {"Hungarian", "hu"},  {"Icelandic", "is"},
    {"Indonesian", "in"}, {"Italian", "it"},   {"Japanese", "ja"},   {"Korean", "ko"},
    {"Latvian", "lv"},   {"Lithuanian", "lt"}, {"Norwegian", "no"},  {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Romanian", "ro"},  {"Russian", "ru"},    {"SerboCroatian", "sh"},
    {"Slovak", "sk"},    {"Slovenian", "sl"},  {"Spanish", "es"},    {"Swedish", "sv"},
    {"Thai", "th"},      {"Turkish", "tr"},    {"Ukrainian", "uk"},  {"Vietnamese", "vi"},
};
// clang-format on

std::filesystem::path ImagePath(std::string_view filename) {
  return Files::DataFolder() / "CachedImages" / filename;
}

}  // namespace

void CacheImage(const Bitmap& image, std::string_view url) {
  const std::filesystem::path file = SaveTextureToFile(image, Md5Sum(url));
  Log::Info("Cache image from: {} To file: {}", url, file.string());
}

std::optional<Bitmap> LoadImageCache(std::string_view url) {
  const std::string key = Md5Sum(url);
  Log::Info("Load image cache: {} from file: {}", url, ImagePath(key).string());
  return GetTextureFromFile(key);
}

std::filesystem::path SaveTextureToFile(const Bitmap& image, std::string_view filename) {
  std::filesystem::path file = ImagePath(filename);
  Files::Write(file, EncodePng(image));
  Log::Info("Save image to file: {}", file.string());
  return file;
}

std::optional<Bitmap> GetTextureFromFile(std::string_view filename) {
  const std::filesystem::path file = ImagePath(filename);
  if (const auto bytes = Files::Read(file)) return DecodeImage(*bytes);
  Log::Info("Get image from file: {}", file.string());
  return std::nullopt;
}

std::string Md5Sum(std::string_view text) { return Md5(text); }

std::filesystem::path GetWriteableDirectory() { return Files::DataFolder() / "Data"; }

std::filesystem::path GetFilePath(std::string_view fileName) {
  return GetWriteableDirectory() / fileName;
}

bool IsFileExist(std::string_view fileName) {
  return std::filesystem::is_regular_file(GetFilePath(fileName));
}

// These two leave the text out of the log, since there is no telling what it holds.

void SaveStringToFile(std::string_view data, std::string_view fileName) {
  Log::Info("Save string to file: {}", GetFilePath(fileName).string());
  Files::Write(GetFilePath(fileName), data);
}

std::optional<std::string> ReadStringFromFile(std::string_view fileName) {
  Log::Info("Read string from file: {}", GetFilePath(fileName).string());
  return Files::Read(GetFilePath(fileName));
}

std::string GetLanguageCode() {
  const std::string language = platform::Device::SystemLanguage();
  for (const auto& [name, code] : kLanguageCodes) {
    if (name == language) return code;
  }
  return "en";
}

}  // namespace game::MyUtils
