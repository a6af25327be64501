#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {

/// Thrown on using a `Ref` whose object is gone. The engine records it as a problem.
struct DeadReference : std::logic_error {
  DeadReference() : std::logic_error{"used an object that is absent or destroyed"} {}
};

/// Tells whether an object still exists, without keeping it alive or knowing its type.
class Life {
 public:
  Life() = default;
  explicit operator bool() const { return *cell == generation; }
  auto operator<=>(const Life&) const = default;

  /// For callbacks that belong to no object.
  static Life Forever() { return {&kNoCell, kNoCell}; }

 private:
  friend class Object;
  Life(const uint32_t* cell, uint32_t generation) : cell{cell}, generation{generation} {}

  // Cells are recycled but never freed; an object's death moves its cell on by one.
  static constexpr uint32_t kNoCell = 1;
  const uint32_t* cell = &kNoCell;
  uint32_t generation = 0;
};

/// Anything that a `Ref` can point at. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Life Lifetime() const { return {cell, *cell}; }

 private:
  uint32_t* cell;
};

/// A weak handle: it tests false once its object is gone, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object{object}, life{object ? object->Lifetime() : Life{}} {}
  Ref(T& object) : Ref{&object} {}
  Ref(T* object, Life life) : object{object}, life{life} {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : object{other.Get()}, life{other.Lifetime()} {}

  /// Null when the object is gone.
  T* Get() const { return life ? object : nullptr; }
  Life Lifetime() const { return life; }
  explicit operator bool() const { return static_cast<bool>(life); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life) throw DeadReference{};
    return object;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object = nullptr;
  Life life;
};

}  // namespace engine
