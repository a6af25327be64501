// The server's one JSON reader, for everything that a player sends.

#include "engine/storage/RepeatedNames.h"
#include "server/api/Context.h"

namespace server {
namespace {

/// Builds what nlohmann's own reader does, a repeated name keeping its first place and taking its
/// last value, without looking each new name up among those before it: its objects keep their
/// members in a list, so that reader costs n²/2 comparisons for an object of n members.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Put(nullptr); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(number_integer_t number) override { return Put(number); }
  bool number_unsigned(number_unsigned_t number) override { return Put(number); }
  bool number_float(number_float_t number, const string_t&) override { return Put(number); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Begin(); }
  bool key(string_t& name) override {
    open.back().names.push_back(std::move(name));
    return true;
  }
  bool end_object() override {
    Open& done = open.back();
    const std::vector<char> stays = engine::FirstPlacesOfNames(done.names, done.items);
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(std::count(stays.begin(), stays.end(), 1));
    for (size_t at = 0; at < stays.size(); ++at) {
      // The list's own emplace_back: the map's emplace would look the name up again.
      if (stays[at]) members.emplace_back(std::move(done.names[at]), std::move(done.items[at]));
    }
    open.pop_back();
    return Put(std::move(object));
  }
  bool start_array(std::size_t) override { return Begin(); }
  bool end_array() override {
    Json array = Json::array();
    array.get_ref<Json::array_t&>() = std::move(open.back().items);
    open.pop_back();
    return Put(std::move(array));
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
    return false;
  }

  Json result;

 private:
  /// An array's items, or an object's members as read, with their names, repeats and all.
  struct Open {
    std::vector<Json> items;
    std::vector<std::string> names;
  };

  bool Put(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else {
      open.back().items.push_back(std::move(value));
    }
    return true;
  }

  bool Begin() {
    open.emplace_back();
    return true;
  }

  std::vector<Open> open;
};

}  // namespace

Json ParseJson(std::string_view text) {
  if (Text::NestsDeeperThan(text)) return Json(Json::value_t::discarded);
  Builder builder;
  if (!Json::sax_parse(text, &builder)) return Json(Json::value_t::discarded);
  return std::move(builder.result);
}

}  // namespace server
