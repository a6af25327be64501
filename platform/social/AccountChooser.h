#pragma once

#include <string>
#include <vector>

#include "engine/scene/Bound.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace platform {

/// The social network's own login sheet over the game: the accounts made on this device, one
/// tap each, a name for a new one, and a way out.
class AccountChooser final : public engine::Component {
 public:
  struct Account {
    std::string id;
    std::string name;
  };

  /// Shows the accounts; with none, the sheet opens on the new one.
  void Fill(const std::vector<Account>& accounts);
  /// Tells why the last try failed and lets the player try again.
  void ShowError();
  /// The code that takes an account to another device.
  void ShowCode(const std::string& code);

  /// How the player logs in: to one of the device's accounts, as a new account, or by a code
  /// from another device.
  struct Choice {
    std::string id;
    std::string name;
    std::string code;
  };
  /// Once a choice is made, until `ShowError` lets the player choose again.
  engine::Signal<const Choice&> chosen;
  /// The player asks for the code of an account, to take it to another device.
  engine::Signal<const std::string&> codeAsked;
  /// Once, when the player gives up.
  engine::Signal<> cancelled;

  /// Closes the sheet without a word.
  void Close();

 private:
  void OnLoaded() override;
  void Pick(int index);
  void Create();
  void UseCode();
  void AskCode(int index);
  void Cancel();
  void Sample();

  engine::BoundList<engine::Node> account{this, "account"};
  engine::BoundList<engine::Label> txtAccount{this, "txtAccount"};
  engine::Bound<engine::Node> txtNone{this, "txtNone"};
  engine::Bound<engine::Node> txtError{this, "txtError"};
  engine::Bound<engine::Label> txtCode{this, "txtCode"};
  engine::Bound<engine::InputField> newName{this, "newName"};
  engine::Bound<engine::InputField> codeEntry{this, "codeEntry"};
  engine::Handler onPick{this, "Pick", &AccountChooser::Pick};
  engine::Handler onCreate{this, "Create", &AccountChooser::Create};
  engine::Handler onUseCode{this, "UseCode", &AccountChooser::UseCode};
  engine::Handler onAskCode{this, "AskCode", &AccountChooser::AskCode};
  engine::Handler onCancel{this, "Cancel", &AccountChooser::Cancel};
  engine::Handler onSample{this, "Sample", &AccountChooser::Sample};
  std::vector<Account> shown;
  bool waiting = false;  ///< A choice is on its way; a second tap would log in twice.
};

}  // namespace platform
