/*
 * Turns a text of keys into a curve and evaluates it at a time. Read checks the words as a whole
 * and lets ReadKey make a key of each; At relies on what Read has ensured, that there is at least
 * one key and that times never go back.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

#include "engine/base/Parse.h"

namespace engine {
namespace {

Curve::Key ReadKey(std::string_view text, float evenTime, const Curve::Reading& reading) {
  const std::vector<std::string_view> fields = Split(text, ":");
  if (fields.empty() || fields.size() > 3) throw BadValue{text, "a key such as 0.4:6"};
  Curve::Key key{.time = evenTime, .ease = reading.ease};
  if (fields.size() > 1) Parse(fields[0], key.time);
  if (fields.size() > 2) Parse(fields[2], key.ease);
  // A lone field is the value; otherwise the time comes first, so "0.4:6:OutBack" has its value in
  // the middle. Fields left out keep the defaults set above.
  const std::string_view value = fields[fields.size() > 1 ? 1 : 0];
  if (reading.value) {
    key.value = reading.value(value);
  } else {
    Parse(value, key.value);
  }
  return key;
}

}  // namespace

Curve Curve::Read(std::string_view text, const Reading& reading) {
  const std::vector<std::string_view> words = Split(text);
  const auto timed = [](std::string_view word) { return word.find(':') != word.npos; };
  const auto timedCount = std::ranges::count_if(words, timed);
  if (words.empty() || (timedCount > 0 && timedCount < std::ssize(words))) {
    throw BadValue{text, "a list of values, with times for all or for none"};
  }
  if (timedCount == 0 && words.size() > 1 && reading.span <= 0) {
    throw BadValue{text, "timed, and there is no duration to spread it over"};
  }

  // The last of a flip-book's pictures needs its share of the time too.
  const float steps = std::max<size_t>(words.size() - (reading.stepped ? 0 : 1), 1);
  Curve curve{.stepped = reading.stepped};
  for (size_t i = 0; i < words.size(); ++i) {
    // Over a span of 2, "0 6 0" gets the times 0, 1 and 2. Stepped, it gets 0, 2/3 and 4/3, which
    // leaves the last value a third of the span.
    curve.keys.push_back(ReadKey(words[i], reading.span * (i / steps), reading));
  }
  // Equal times pass, and make the curve jump there.
  if (!std::ranges::is_sorted(curve.keys, {}, &Key::time)) throw BadValue{text, "in order of time"};
  return curve;
}

float Curve::At(float time) const {
  // Finds the first key strictly later than the time, so the division below never has a zero
  // divisor, even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (stepped || next == keys.end()) return last.value;
  const float t = (time - last.time) / (next->time - last.time);
  // The ease is that of the key ahead: from 0:0 to 0.4:6, time 0.1 is a quarter of the way, 1.5 if
  // linear.
  return Lerp(last.value, next->value, Eased(next->ease, t));
}

}  // namespace engine
