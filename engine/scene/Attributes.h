#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Parse.h"

namespace engine {

/// The fields of a component that a template can set and that a copy keeps. A field can be of any
/// type that has a `Parse` overload.
class Attributes {
 public:
  struct Field {
    std::string_view name;
    void* value;
    void (*parse)(std::string_view text, void* value);
    void (*copy)(const void* from, void* to);
  };

  template <class T>
  Attributes& Add(std::string_view name, T& value) {
    fields.push_back({name, &value, &ParseInto<T>, &CopyInto<T>});
    return *this;
  }

  std::vector<Field> fields;

 private:
  template <class T>
  static void ParseInto(std::string_view text, void* value) {
    Parse(text, *static_cast<T*>(value));
  }

  template <class T>
  static void CopyInto(const void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
};

}  // namespace engine
