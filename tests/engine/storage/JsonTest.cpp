/*
 * Parses, edits and dumps JSON, comparing whole dumped texts where it can, so that member order
 * and number form are checked along with the values.
 */
#include "engine/storage/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace testing;

TEST(Json, ACompactTextComesBackUnchanged) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an integer must not pass through
  // one.
  const std::string text =
      R"({"z":[[],{},[1,-2.5,3.0]],"a":{"{":null,"ok":true},"s":"é\"\\\n\u0001[","n":9007199254740993})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, MembersKeepTheirPlaceAndFloatsTheirShortForm) {
  Json json = Json::Object{{"b", 1}, {"gone", 2}, {"a", 0.1f}};
  // E2 82 begins a three-byte character that never ends; each stray byte becomes a U+FFFD of its
  // own.
  json.Set("b", "cut \xE2\x82");
  json.Ensure("list").Add(NAN);
  json.Remove("gone");
  // Looking up absent members gives null at any depth and adds nothing: "absent" is not in the
  // dump.
  EXPECT_TRUE(json["absent"][3]["deeper"].IsNull());
  EXPECT_EQ(json.Dump(), "{\"b\":\"cut \uFFFD\uFFFD\",\"a\":0.1,\"list\":[null]}");
}

TEST(Json, ARepeatedNameKeepsItsFirstPlaceAndTakesItsLastValueInObjectsOfAnySize) {
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3,"c":{"x":1,"x":[2]},"b":4})").Dump(),
            R"({"a":3,"b":4,"c":{"x":[2]}})");
  // Past a few members the names are sorted to find repeats, rather than looked through.
  std::string text = "{", expected = "{";
  // Names run down from 39, so sorted output would fail. The first twenty come again below: "39"
  // goes from 0 to 40, while "19" keeps 20.
  for (int i = 0; i < 40; ++i) {
    text += "\"" + std::to_string(39 - i) + "\":" + std::to_string(i) + ",";
    expected +=
        (i ? ",\"" : "\"") + std::to_string(39 - i) + "\":" + std::to_string(i < 20 ? i + 40 : i);
  }
  for (int i = 0; i < 20; ++i)
    text += "\"" + std::to_string(39 - i) + "\":" + std::to_string(i + 40) + ",";
  text.back() = '}';
  EXPECT_EQ(Json::Parse(text).Dump(), expected + "}");
}

TEST(Json, AValueOfTheWrongKindOrSizeThrows) {
  // 4294967296 is 2^32, one more than 32 bits hold.
  for (const char* text : {"\"1\"", "1.5", "4294967296", "1e300", "null", "true"}) {
    EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
  }
  EXPECT_EQ(Json::Parse("3.0").AsInt(), 3);
}

TEST(Json, BadTextIsRefusedWithItsLine) {
  EXPECT_THAT([] { Json::Parse("{\n\"a\": }"); }, ThrowsMessage<JsonError>(HasSubstr("line 2")));
  const std::string bottomless = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : {std::string{}, std::string{"{} x"}, bottomless}) {
    EXPECT_FALSE(Json::TryParse(text));
  }
}

}  // namespace
}  // namespace engine
