#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Zip.h"

namespace tools {

/// Content that is opened only while it is needed.
struct BundleRule {
  std::string_view name;
  bool shipped;  ///< The others are downloaded.

  /// Where the bundle goes in the build folder.
  std::string Path() const;
};

/// The bundle of a source file or folder such as "art/res2/food"; null for loose content.
const BundleRule* BundleOf(std::string_view source);

std::string ZipBytes(const engine::Zip::Entries& entries);

}  // namespace tools
