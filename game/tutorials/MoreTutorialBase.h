#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonFields.h"
#include "game/core/Lessons.h"
#include "game/tutorials/TutorialRunner.h"

namespace game {

struct ScriptEntry;

/// What the guide says in one step, and from where: a step of the table "MoreTutorialGP".
struct StepTutorial {
  int ShowConverstion = 0;
  float converPosx = 0, converPosy = 0;  ///< In world units from the middle of the screen.
  std::string Text;                      ///< A term.
  float dir = 0;
  float ScaleTarget1x = 0, ScaleTarget1y = 0;

  JSON_FIELDS(ShowConverstion, converPosx, converPosy, Text, dir, ScaleTarget1x, ScaleTarget1y)
};

/// Plays a tutorial that an event in the game starts. Its script is a routine in scripts/, and its
/// words are its row of the table.
class MoreTutorialBase final : public TutorialRunner {
 public:
  /// Starts it, or queues it behind the one that is playing. False if it will not play: it is done,
  /// it does not apply, its screens are missing or it has given up before.
  static bool InitStep(TypeMoreTutorial type);

  /// `Show`, with the words and the marker's scale of that step of its row.
  Routine ShowStep(int step, Cue cue);
  /// Replaces the words of the next step that is shown.
  void Say(engine::Phrase words) { ownWords = std::move(words); }
  engine::Phrase WordsOf(int step) const;
  /// Sets its completion flag. The script may go on.
  void Complete() const;

  /// How often the decoration screens have reported a pick.
  int picks = 0;

 private:
  friend class TutorialRunner;
  void Prepare(const ScriptEntry& script, std::vector<StepTutorial> row);
  Routine Play() override;
  bool IsDue() const override;
  void SellectOption() { ++picks; }

  const ScriptEntry* entry = nullptr;
  std::vector<StepTutorial> steps;
  std::optional<engine::Phrase> ownWords;
};

}  // namespace game
