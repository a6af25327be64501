#pragma once

/// Inside a struct, lists the fields that are its JSON members, in the order they are written.
/// `FromJson` and `ToJson` of JsonRecord.h both work from this one list.
#define JSON_FIELDS(...)                      \
  template <class Visitor>                    \
  void VisitFields(Visitor&& visitor) {       \
    visitor(#__VA_ARGS__, __VA_ARGS__);       \
  }                                           \
  template <class Visitor>                    \
  void VisitFields(Visitor&& visitor) const { \
    visitor(#__VA_ARGS__, __VA_ARGS__);       \
  }
