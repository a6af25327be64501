/*
 * Holds the registry that turns a component's name into its factory, and passes a component's own
 * requests on: enabling and removal to Lifecycle, waiting to Routines and Timers.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Lifecycle.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

// A local static, so that it exists by the time static initialisers in other source files register
// their types.
std::map<std::string_view, ComponentFactory>& Types() {
  static std::map<std::string_view, ComponentFactory> types;
  return types;
}

std::string PlainName(const std::type_info& type) {
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  const std::string name = demangled ? demangled : type.name();
  std::free(demangled);
  // Searches for the last colon only up to any '<', so "engine::List<engine::Item>" gives
  // "List<engine::Item>". Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

}  // namespace

std::string_view Component::TypeName() const {
  static std::unordered_map<std::type_index, std::string> names;
  // Entries stay in the map for good, which keeps the returned view valid.
  std::string& name = names[typeid(*this)];
  if (name.empty()) name = PlainName(typeid(*this));
  return name;
}

void Component::SetEnabled(bool wanted) {
  if (std::exchange(enabled, wanted) != wanted) Lifecycle::Get().Refresh(*this);
}

void Component::Remove() { Lifecycle::Get().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Routines::StopAll(*this); }

void Component::StartTimer(std::string_view name, float delay, float period, Action action) {
  Timers::Start(Lifetime(), name, delay, period, std::move(action));
}

bool Component::IsTimerRunning(std::string_view name) const {
  return Timers::IsRunning(Lifetime(), name);
}
void Component::CancelTimer(std::string_view name) { Timers::Cancel(Lifetime(), name); }
void Component::CancelTimers() { Timers::CancelAll(Lifetime()); }

ComponentFactory FindComponentType(std::string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? nullptr : found->second;
}

void AddComponentType(std::string_view name, ComponentFactory factory) {
  // Does not replace an existing entry: the same factory may register twice, another one throws.
  // The map keeps only a view, so the name must outlive it, as a literal does.
  if (Types().emplace(name, factory).first->second != factory) {
    throw std::logic_error{fmt::format("two components are named {}", name)};
  }
}

}  // namespace engine
