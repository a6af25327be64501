// Apart from Json.cpp because the parser's header takes seconds to compile.

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "engine/storage/RepeatedNames.h"

namespace engine {
namespace {

/// Copying, dumping and destroying recurse, so a hostile text must not nest without end.
constexpr size_t kMostDepth = 200;

class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Put(nullptr); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(number_integer_t number) override { return Put(number); }
  bool number_unsigned(number_unsigned_t number) override {
    return std::in_range<int64_t>(number) ? Put(number) : Put(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Put(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(size_t) override { return Begin(); }
  bool key(std::string& name) override {
    open.back().names.push_back(std::move(name));
    return true;
  }
  bool end_object() override {
    Container& done = open.back();
    const std::vector<char> stays = FirstPlacesOfNames(done.names, done.items);
    Json::Object members;
    members.reserve(std::count(stays.begin(), stays.end(), 1));
    for (size_t at = 0; at < stays.size(); ++at) {
      if (stays[at]) members.emplace_back(std::move(done.names[at]), std::move(done.items[at]));
    }
    open.pop_back();
    return Put(std::move(members));
  }
  bool start_array(size_t) override { return Begin(); }
  bool end_array() override {
    Json::Array items = std::move(open.back().items);
    open.pop_back();
    return Put(std::move(items));
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();  // "[json.exception.…] parse error at line …"
    throw JsonError{std::string{message.substr(message.find(' ') + 1)}};
  }

  Json result;

 private:
  /// An array's items, or an object's members as read, with their names, repeats and all.
  struct Container {
    std::vector<Json> items;
    std::vector<std::string> names;
  };

  /// Built in its place: GCC takes a moved null for one read uninitialised.
  template <class Value>
  bool Put(Value&& value) {
    if (open.empty()) {
      result = Json(std::forward<Value>(value));
    } else {
      open.back().items.emplace_back(std::forward<Value>(value));
    }
    return true;
  }

  bool Begin() {
    if (open.size() >= kMostDepth) throw JsonError{"the text nests too deeply"};
    open.emplace_back();
    return true;
  }

  std::vector<Container> open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace engine
