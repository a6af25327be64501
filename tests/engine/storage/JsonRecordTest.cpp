/*
 * Reads a small record out of JSON, as a value in a map with integer keys, and writes it back, so
 * that one comparison covers both directions; texts of the wrong shape must throw.
 */
#include "engine/storage/JsonRecord.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Flavour { Plain, Berry };

struct Donut {
  int price = 4;
  Flavour flavour{};
  bool iced = false;
  std::vector<std::string> toppings;
  JSON_FIELDS(price, flavour, iced, toppings)
};

using Menu = std::map<int, Donut>;

TEST(JsonRecord, AbsentFieldsKeepTheirDefaultsAndStrangersAreDropped) {
  // The null price counts as absent and stays 4, `size` is no field and vanishes, and the output
  // follows the order in JSON_FIELDS, not the input's.
  const auto menu = FromJson<Menu>(
      Json::Parse(R"({"7":{"toppings":["nuts"],"size":2,"iced":true,"flavour":1,"price":null}})"));
  EXPECT_EQ(ToJson(menu).Dump(),
            R"({"7":{"price":4,"flavour":1,"iced":true,"toppings":["nuts"]}})");
}

TEST(JsonRecord, AWrongShapeThrowsAndSaysWhere) {
  for (const char* text : {"[]", "null", R"({"x":{}})", R"({"1":3})", R"({"1":{"toppings":{}}})"}) {
    EXPECT_THROW(FromJson<Menu>(Json::Parse(text)), JsonError) << text;
  }
  EXPECT_THAT([] { FromJson<Menu>(Json::Parse(R"({"7":{"price":"4"}})")); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith(R"("7": "price": )")));
}

}  // namespace
}  // namespace engine
