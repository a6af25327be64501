/*
 * Turns a price into grouped digits and a currency code into the symbol shown with it. Both work
 * from their arguments and a constant table alone, so they can be called in any order.
 */
#include "game/store/IAPControler.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

// The texts of the store's prices, as every shop shows them.

namespace game {
namespace {

// Each code takes three letters and one blank, the stride that GetCurrencySymbol steps by; a
// longer code or a double blank would shift those after it.
struct Symbol {
  std::string_view codes;  ///< Blank-separated.
  std::string_view symbol;
};

// What a player sees in front of a price. A code that is not here is shown as itself.
constexpr Symbol kSymbols[] = {
    {"ARS AUD BND CAD CLP COP MXN NZD SGD USD", "$"},
    {"CNY JPY", "¥"},
    {"EEK NOK SEK", "kr"},
    {"DKK ISK", "kr."},
    {"BYR RUB", "р."},
    {"CSD RSD", "Din."},
    {"INR NPR", "\u0930\u0941"},
    {"DZD", "DZD"},
    {"ETB", "ETB"},
    {"MOP", "MOP"},
    {"RWF", "RWF"},
    {"XOF", "XOF"},
    {"ALL", "Lek"},
    {"AMD", "դր."},
    {"AZN", "man."},
    {"BAM", "KM"},
    {"BDT", "৳"},
    {"BGN", "лв."},
    {"BOB", "$b"},
    {"BRL", "R$"},
    {"BZD", "BZ$"},
    {"CHF", "fr."},
    {"CRC", "₡"},
    {"CZK", "Kč"},
    {"DOP", "RD$"},
    {"EUR", "€"},
    {"GBP", "£"},
    {"GEL", "Lari"},
    {"GTQ", "Q"},
    {"HKD", "HK$"},
    {"HNL", "L."},
    {"HRK", "kn"},
    {"HUF", "Ft"},
    {"IDR", "Rp"},
    {"ILS", "₪"},
    {"JMD", "J$"},
    {"KES", "S"},
    {"KGS", "сом"},
    {"KHR", "៛"},
    {"KRW", "₩"},
    {"KZT", "Т"},
    {"LAK", "₭"},
    {"LKR", "\u0dbb\u0dd4."},
    {"LTL", "Lt"},
    {"LVL", "Ls"},
    {"MKD", "ден."},
    {"MNT", "₮"},
    {"MVR", "\u0783."},
    {"MYR", "RM"},
    {"NIO", "N"},
    {"PAB", "B/."},
    {"PEN", "S/."},
    {"PHP", "PhP"},
    {"PKR", "Rs"},
    {"PLN", "zł"},
    {"PYG", "Gs"},
    {"RON", "lei"},
    {"THB", "฿"},
    {"TJS", "т.р."},
    {"TMT", "m."},
    {"TRY", "TL"},
    {"TTD", "TT$"},
    {"TWD", "NT$"},
    {"UAH", "₴"},
    {"UYU", "$U"},
    {"UZS", "so'm"},
    {"VEF", "Bs. F."},
    {"VND", "₫"},
    {"ZAR", "R"},
    {"ZWL", "Z$"},
    // Two Arabic letters, each with a full stop, then a right-to-left mark and a blank.
    {"AED", "\u062f.\u0625.\u200f"},
    {"BHD", "\u062f.\u0628.\u200f "},
    {"EGP", "\u062c.\u0645.\u200f "},
    {"IQD", "\u062f.\u0639.\u200f "},
    {"JOD", "\u062f.\u0627.\u200f "},
    {"KWD", "\u062f.\u0643.\u200f "},
    {"LBP", "\u0644.\u0644.\u200f "},
    {"LYD", "\u062f.\u0644.\u200f "},
    {"MAD", "\u062f.\u0645.\u200f "},
    {"OMR", "\u0631.\u0639.\u200f "},
    {"QAR", "\u0631.\u0642.\u200f "},
    {"SAR", "\u0631.\u0633.\u200f "},
    {"SYP", "\u0644.\u0633.\u200f "},
    {"TND", "\u062f.\u062a.\u200f "},
    {"YER", "\u0631.\u064a.\u200f "},
    {"AFN", "\u060b "},
    {"IRR", "\u0631\u064a\u0627\u0644 "},
};

}  // namespace

/// "{0:#,##0.00}" for a price with cents, "{0:0,0}" for a whole one: 5 reads "05".
std::string IAPControler::FormatPrice(double price) {
  // Cents count as soon as the price differs from its whole part, before rounding: 4.999 has cents
  // and reads "5.00".
  const double whole = std::trunc(price);
  const bool hasCents = whole != price;
  std::string digits = hasCents ? fmt::format("{:.2f}", price) : fmt::format("{:02.0f}", whole);
  // The index just past the whole digits: two decimals and their point take the last three
  // characters, so "1234567.50" gives 7.
  const size_t point = hasCents ? digits.size() - 3 : digits.size();
  const size_t first = digits.starts_with('-') ? 1 : 0;
  // Commas go in from the right, so the places still to come do not move: "1234567.50" gets one at
  // 4, then at 1, and reads "1,234,567.50". The strict comparison, counted from behind a minus
  // sign, keeps a comma from leading: "-123" stays as it is.
  for (size_t at = point; at > first + 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::string IAPControler::GetCurrencySymbol(const std::string& code) {
  for (const Symbol& entry : kSymbols) {
    for (size_t at = 0; at < entry.codes.size(); at += 4) {
      // The match is exact, case included, so "usd" falls through and comes back as "usd". In "ARS
      // AUD BND" the second step compares "AUD", at 4.
      if (entry.codes.substr(at, 3) == code) return std::string{entry.symbol};
    }
  }
  return code;
}

}  // namespace game
