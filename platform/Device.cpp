/*
 * Describes the machine to the rest of the program: its id, names, memory, language and screen
 * density. Answers come from the operating system, and for the name and language a stored setting
 * takes precedence. The id is the one value that is generated here and then kept.
 */
#include "platform/Device.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/base/Parse.h"
#include "engine/storage/Settings.h"

namespace platform::Device {
namespace {

namespace Settings = engine::Settings;

constexpr float kWidestNearSquare = 1.55f;
constexpr float kPhoneInches = 6;
constexpr float kTabletInches = 10;

// clang-format off
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},    {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},     {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},   {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},     {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"},  {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"nb", "Norwegian"},     {"nl", "Dutch"},
    {"nn", "Norwegian"},  {"pl", "Polish"},    {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},    {"sl", "Slovenian"},     {"sr", "SerboCroatian"},
    {"sv", "Swedish"},    {"th", "Thai"},      {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"C", "English"},    {"POSIX", "English"},
    {"zh_TW", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"}, {"zh", "ChineseSimplified"},
};
// clang-format on

utsname System() {
  // Zeroed first, so that if uname fails the fields read as empty strings.
  utsname system{};
  uname(&system);
  return system;
}

/// Such as "pt_BR.UTF-8".
std::string_view Locale() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

std::string_view LanguageOf(std::string_view locale) {
  // Cuts off encoding and modifier, and, as LANGUAGE may be a list, all but its first entry:
  // "pt_BR.UTF-8" becomes "pt_BR", and "de:en" becomes "de".
  const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@:"));
  const std::string_view bare = withCountry.substr(0, withCountry.find('_'));
  for (const auto& [code, name] : kLanguages) {
    // The first row that matches either form wins, so a code with a country must stand above its
    // bare code in the table. With "zh" first, "zh_TW" would come out as simplified Chinese.
    if (code == withCountry || code == bare) return name;
  }
  return "Unknown";
}

}  // namespace

std::string Id() {
  // The first call creates the id and stores it; later calls return the stored one.
  if (Settings::Get("DeviceId").empty()) Settings::Set("DeviceId", NewGuid());
  return Settings::Get("DeviceId");
}

std::string NewGuid() {
  // Not the game's seeded source: whoever can guess an id can sign in as that device.
  std::random_device random;
  // The fixed 4 marks a random UUID and y carries the variant, which is why y may only become 8,
  // 9, a or b.
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // No hex digit is an x or a y, so a replaced character is not replaced again by the next line.
    if (digit == 'x') digit = "0123456789abcdef"[random() % 16];
    if (digit == 'y') digit = "89ab"[random() % 4];
  }
  return guid;
}

std::string Name() { return Settings::Get("DeviceName", System().nodename); }

std::string Model() {
  std::string line;
  std::getline(std::ifstream{"/sys/class/dmi/id/product_name"}, line);
  const std::string_view model = engine::Trim(line);
  // A missing or unreadable file leaves the line empty and so ends up here as "PC".
  return model.empty() ? "PC" : std::string{model};
}

std::string OperatingSystem() {
  const utsname system = System();
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

// The product is taken in 64 bits before the shift to megabytes: 4,194,304 pages of 4,096 bytes
// give 16,384.
int MemoryMegabytes() { return sysconf(_SC_PHYS_PAGES) * int64_t{sysconf(_SC_PAGESIZE)} >> 20; }

std::string AppVersion() { return MELLOWBROOK_VERSION; }

std::string SystemLanguage() { return Settings::Get("SystemLanguage", LanguageOf(Locale())); }

float Dpi(engine::Vec2 screenSize) {
  const auto [shorter, longer] = std::minmax(screenSize.x, screenSize.y);
  // A 4:3 or 3:2 screen counts as near square, a 16:10 one, at 1.6, does not.
  const bool nearSquare = longer <= shorter * kWidestNearSquare;
  // The physical size is assumed, not measured: 2048 by 1536 has a diagonal of 2560 pixels over 10
  // inches, so 256, while 1920 by 1080 has about 2203 over 6, so about 367.
  return glm::length(screenSize) / (nearSquare ? kTabletInches : kPhoneInches);
}

}  // namespace platform::Device
