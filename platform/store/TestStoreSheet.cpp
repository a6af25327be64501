#include "platform/store/TestStoreSheet.h"

#include "engine/text/Label.h"

namespace platform {

REGISTER_COMPONENT(TestStoreSheet);

void TestStoreSheet::Fill(std::string_view title, std::string_view price) {
  txtTitle->SetText(title);
  txtPrice->SetText(price);
}

void TestStoreSheet::End(bool bought) {
  if (over) return;  // A second tap in the frame of the first.
  over = true;
  SetActive(false);
  GetNode().Destroy();
  ended(bought);
}

}  // namespace platform
