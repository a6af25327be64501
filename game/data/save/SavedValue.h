#pragma once

#include <optional>
#include <string>

#include "engine/storage/Json.h"

/// Reading one saved value of a known kind. A save may have been damaged or edited, and a server
/// may write a number as a text, so what comes near the kind is brought into it.
namespace game::SavedValue {

/// How a value read.
enum class Read {
  Exactly,
  Mended,   ///< It came near: a number as a text, a fraction.
  Nothing,  ///< No value of the kind can be made of it, such as a number beyond its range.
};

/// A fraction loses what follows the point.
Read AsInt(const engine::Json& saved, int& value);
Read AsFloat(const engine::Json& saved, float& value);
/// Null is the empty text. Anything else that is no text reads as its JSON.
Read AsText(const engine::Json& saved, std::string& value);

inline Read As(const engine::Json& saved, int& value) { return AsInt(saved, value); }
inline Read As(const engine::Json& saved, float& value) { return AsFloat(saved, value); }
inline Read As(const engine::Json& saved, std::string& value) { return AsText(saved, value); }

}  // namespace game::SavedValue
