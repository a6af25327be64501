/*
 * Checks that cutting, upper-casing and classifying work on whole characters, and that malformed
 * UTF-8 bytes decode to U+FFFD.
 */
#include "engine/base/Unicode.h"

#include <gmock/gmock.h>

namespace engine::Unicode {
namespace {

TEST(Unicode, WorksOnCharactersAndSurvivesMalformedBytes) {
  EXPECT_EQ(Left("ở🍩ก", 2), "ở🍩");
  EXPECT_EQ(ToUpper("phở и"), "PHỞ И");
  EXPECT_EQ(Encode(Decode("a\xFF🍩\xE2")), "a\uFFFD🍩\uFFFD");
  EXPECT_EQ(CategoryOf(U'🍩'), Category::So);
  EXPECT_EQ(CategoryOf(U'\u0301'), Category::Mn);
}

}  // namespace
}  // namespace engine::Unicode
