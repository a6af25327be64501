#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Web pages and mail. Links are only recorded until `UseSystem` is called, so that no test or tool
/// opens a browser.
namespace platform::Links {

/// What became of a link. The desktop's opener tells only as it ends, which takes a moment; one
/// that is still running after a few seconds has started a browser and waits for it, so the link
/// counts as opened.
class Outcome {
 public:
  enum class State { Waiting, Opened, Failed };
  struct Shared;

  explicit Outcome(State state);
  explicit Outcome(std::shared_ptr<Shared> shared) : shared{std::move(shared)} {}

  State Now() const;
  bool IsKnown() const { return Now() != State::Waiting; }
  bool Opened() const { return Now() == State::Opened; }
  bool Failed() const { return Now() == State::Failed; }

 private:
  std::shared_ptr<Shared> shared;
};

/// Hands links to the desktop for the rest of the run.
void UseSystem();
/// Until then, how the links that follow fare, as a test or the drive wants them to: opened
/// unless told otherwise.
void AnswerRecorded(Outcome::State state);

/// Some addresses come from the network, so any but an http, https or mailto one is refused, and
/// fails at once.
Outcome Open(const std::string& url);
Outcome OpenMail(std::string_view to, std::string_view subject, std::string_view body);

/// Oldest first, refused ones left out.
const std::vector<std::string>& Opened();

}  // namespace platform::Links
