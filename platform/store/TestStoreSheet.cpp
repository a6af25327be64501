#include "platform/store/TestStoreSheet.h"

#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "engine/text/Markup.h"

namespace platform {

REGISTER_COMPONENT(TestStoreSheet);

// A phone's store names what is bought in the player's language, so ours does too.
void TestStoreSheet::Fill(std::string_view title, bool sale, std::string_view price) {
  using engine::Localisation::HasTerm;
  const std::string name{HasTerm(title) ? engine::Localisation::Translate(title) : title};
  if (sale) {
    txtTitle->SetTerm("TestStore/sale", {{"0", engine::Markup::Escape(name)}});
  } else if (HasTerm(title)) {
    txtTitle->SetTerm(title);
  } else {
    txtTitle->SetText(engine::Markup::Escape(name));
  }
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
