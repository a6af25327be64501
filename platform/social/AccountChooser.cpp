#include "platform/social/AccountChooser.h"

#include "engine/text/Label.h"
#include "engine/ui/InputField.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(AccountChooser);

namespace {

/// The stand-in keeps its names short, as the team screens show them.
constexpr int kNameLimit = 24;
/// A code as it is shown, "7K3M-Q9XD-2HRT", or typed with blanks for its dashes or around them,
/// "7k3m - q9xd - 2hrt": the server reads past both. A shorter field would cut the last group
/// off, and the code would be refused as though it were wrong.
constexpr int kCodeLimit = 24;

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void AccountChooser::OnLoaded() {
  newName->characterLimit = kNameLimit;
  newName->submitted.Add(this, [this](const std::string&) { Create(); });
  codeEntry->characterLimit = kCodeLimit;
  codeEntry->submitted.Add(this, [this](const std::string&) { UseCode(); });
}

void AccountChooser::Fill(const std::vector<Account>& accounts) {
  shown = accounts;
  for (int slot = 0; slot < account.Size(); ++slot) {
    const bool used = slot < std::ssize(accounts);
    account[slot]->SetActive(used);
    if (used) txtAccount[slot]->SetText(accounts[slot].name);
  }
  txtNone->SetActive(accounts.empty());
  txtError->SetActive(false);
  if (accounts.empty()) newName->Focus();
}

void AccountChooser::ShowError() {
  waiting = false;
  txtError->SetActive(true);
}

void AccountChooser::ShowCode(const std::string& code) {
  txtCode->SetTerm("AccountChooser/code", {{"CODE", code}});
  txtCode->SetActive(true);
}

void AccountChooser::Pick(int index) {
  if (waiting || index >= std::ssize(shown)) return;
  waiting = true;
  chosen({.id = shown[index].id});
}

void AccountChooser::AskCode(int index) {
  if (index < std::ssize(shown)) codeAsked(shown[index].id);
}

void AccountChooser::Create() {
  const std::string name = Trimmed(newName->Text());
  if (waiting) return;
  if (name.empty()) return newName->Focus();
  waiting = true;
  chosen({.name = name});
}

void AccountChooser::UseCode() {
  const std::string code = Trimmed(codeEntry->Text());
  if (waiting) return;
  if (code.empty()) return codeEntry->Focus();
  waiting = true;
  chosen({.code = code});
}

void AccountChooser::Cancel() {
  if (waiting) return;
  waiting = true;
  Close();
  cancelled();
}

void AccountChooser::Close() {
  SetActive(false);
  GetNode().Destroy();
}

void AccountChooser::Sample() {
  Fill({{"1", "Maya Brook"}, {"2", "Tom Baker"}, {"3", "Ines Gourmet"}});
  // The code as long as the server gives them, so that its line is seen to fit in every language.
  ShowCode("7K3M-Q9XD-2HRT");
}

}  // namespace platform
