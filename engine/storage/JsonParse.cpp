// Apart from Json.cpp because the parser's header takes seconds to compile.

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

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

  bool start_object(size_t) override { return Begin(Json::Object{}); }
  bool key(std::string& name) override {
    open.back().name = std::move(name);
    return true;
  }
  bool end_object() override { return End(); }
  bool start_array(size_t) override { return Begin(Json::Array{}); }
  bool end_array() override { return End(); }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();  // "[json.exception.…] parse error at line …"
    throw JsonError{std::string{message.substr(message.find(' ') + 1)}};
  }

  Json result;

 private:
  struct Container {
    Json value;
    std::string name;  ///< Of the member being read.
  };

  bool Put(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (Container& parent = open.back(); parent.value.IsObject()) {
      parent.value.Set(parent.name, std::move(value));
    } else {
      parent.value.Add(std::move(value));
    }
    return true;
  }

  bool Begin(Json empty) {
    if (open.size() >= kMostDepth) throw JsonError{"the text nests too deeply"};
    open.push_back({std::move(empty)});
    return true;
  }

  bool End() {
    Json finished = std::move(open.back().value);
    open.pop_back();
    return Put(std::move(finished));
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
