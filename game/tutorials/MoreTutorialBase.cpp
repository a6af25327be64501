/*
 * Runs the tutorials that game events start, pairing a script routine from the catalogue with its
 * row of words and positions. InitStep checks that the script is due and loads its row before it
 * queues a run; the script then calls ShowStep for the steps it wants, in its own order, and
 * Complete when the lesson counts as learned.
 */
#include "game/tutorials/MoreTutorialBase.h"

#include "engine/base/Enum.h"
#include "engine/scene/Camera.h"
#include "engine/text/Phrase.h"
#include "game/core/EventDispatcher.h"
#include "game/core/setting/Tutorials.h"
#include "game/data/tables/TableFile.h"
#include "game/tutorials/scripts/Catalogue.h"

namespace game {
namespace {

/// A row of the table.
struct MyArray {
  std::string Type;
  std::vector<game::StepTutorial> StepTutorial;

  JSON_FIELDS(Type, StepTutorial)
};

/// Empty, and a problem, if the table has too few steps for it.
std::vector<StepTutorial> LoadTutorials(const ScriptEntry& entry) {
  using Rows = std::vector<MyArray>;
  std::vector<StepTutorial> steps;
  ConnectDB::ReadTable<Rows>("MoreTutorialGP", [&](const Rows& rows) {
    const auto row = std::ranges::find(rows, EnumName(entry.type), &MyArray::Type);
    // A row that is longer than the script needs passes; a shorter or absent one leaves `steps`
    // empty, and InitStep then returns false.
    ConnectDB::Require(row != rows.end() && std::ssize(row->StepTutorial) >= entry.steps,
                       fmt::format("{} steps of {}", entry.steps, EnumName(entry.type)));
    steps = row->StepTutorial;
  });
  return steps;
}

}  // namespace

bool MoreTutorialBase::InitStep(TypeMoreTutorial type) {
  const ScriptEntry* entry = FindScript(type);
  if (!entry || !TutorialManage::Instance || !entry->IsDue()) return false;
  std::vector<StepTutorial> row = LoadTutorials(*entry);
  return !row.empty() && Start<MoreTutorialBase>(std::string{EnumName(type)}, *entry, row);
}

void MoreTutorialBase::Prepare(const ScriptEntry& script, std::vector<StepTutorial> row) {
  // Kept as a pointer, so the catalogue's entry must outlive the run.
  entry = &script;
  steps = std::move(row);
  EventDispatcher::AddListener(EventName::EventTutDecorate, this, &MoreTutorialBase::SellectOption);
}

bool MoreTutorialBase::IsDue() const { return entry->IsDue(); }

Routine MoreTutorialBase::Play() { return entry->script(this); }

void MoreTutorialBase::Complete() const { GameSetting::SetTutorial(entry->flag); }

engine::Phrase MoreTutorialBase::WordsOf(int step) const {
  return engine::Phrase{steps.at(step).Text};
}

// Not a coroutine itself: the speech is set and the words from Say are used up when it is called,
// not when the result is awaited.
Routine MoreTutorialBase::ShowStep(int step, Cue cue) {
  const StepTutorial& row = steps.at(step);
  speech.reset();
  if (ownWords || row.ShowConverstion == 1) {
    const Vec2 position = Vec2{row.converPosx, row.converPosy} * kUnitsPerWorld;
    speech = {ownWords ? *ownWords : WordsOf(step), position, row.dir};
  }
  ownWords.reset();
  cue.secondScale = {row.ScaleTarget1x, row.ScaleTarget1y};
  // The row's scale multiplies the first marker's and replaces the second's: a cue scale of 1.5
  // and a row scale of 2 give 3 and 2.
  cue.scale *= cue.secondScale;
  return Show(cue);
}

}  // namespace game
