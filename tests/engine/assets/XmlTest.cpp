/*
 * Expands small XML snippets and compares the ids of the resulting elements, or the place named in
 * the error.
 */
#include "engine/assets/Xml.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string Ids(std::string_view children) {
  std::string ids;
  const std::string file = "<Root>\n" + std::string{children} + "</Root>";
  for (const XmlElement& child : ExpandXml(ParseXml(file, "a.xml")).children) {
    ids += child.Get<std::string>("id") + ";";
  }
  return ids;
}

TEST(Xml, EachRepeatsWithVariablesArithmeticAndConditions) {
  // For n = 2 the sum is (2 - 1) * 2.5 = 2.5, paired with the second k, b.
  EXPECT_EQ(Ids(R"x(<Each n="1..3" k="a b c"><A id="{k}{(n - 1) * 2.5}"/></Each>)x"),
            "a0;b2.5;c5;");
  // With a comma in the list, items split there and keep their spaces.
  EXPECT_EQ(Ids(R"(<Each p="1 2, 3 4"><A id="{p}"/></Each>)"), "1 2;3 4;");
  EXPECT_EQ(Ids(R"(<Each n="1..3"><A id="{n}" if="{n >= 2}"/></Each>)"), "2;3;");
  EXPECT_EQ(Ids(R"(<Each k="coin gem"><A id="{k}" if="{k != gem}"/></Each>)"), "coin;");
}

TEST(Xml, AMistakeNamesItsFileAndLine) {
  for (const char* broken :
       {"<A id='{typo}'/>", "<A/>", "<A id='1'></B>", "<Each a='1 2' b='1'/>"}) {
    EXPECT_THAT([&] { Ids(broken); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("a.xml:2: ")))
        << broken;
  }
}

}  // namespace
}  // namespace engine
