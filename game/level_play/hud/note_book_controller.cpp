/*
 * Writes a level's hint into the notebook as if by pencil, and lets the player skip the writing or
 * open the notebook again. LevelStartNoteBook wipes the last level's text and starts StartWriting,
 * which fetches the hint, splits it and hands one or two lines to WriteALine. The hint and its
 * lines are kept in levelHintText and words, from which QuitButtonPressed can fill in the whole
 * text at once. Finished or skipped, the writing ends in CloseAfterAWhile.
 */
#include "game/level_play/hud/note_book_controller.h"

#include <ranges>

#include "engine/animation/timeline/playable_director.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/runtime/level_manager.h"
#include "game/level_play/state/event_manager.h"
#include "game/shell/boot/game_data_manager.h"

namespace morvane::game {
namespace {

// It goes through SplitHint like a remote hint and, having no blank, shows as the single line
// "dying well".
constexpr std::string_view kDefaultHint = "dying_well";
constexpr double kCloseDelay = 0.3;

void UnderscoresToBlanks(std::string& text) {
  std::ranges::replace(text, '_', ' ');
}

// An empty text counts as blank too. The characters are taken as unsigned because std::isspace is
// undefined for negative values, which bytes of non-ASCII text may have.
bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void NoteBookController::Describe(Fields& fields) {
  using Notebook = NoteBookController;
  fields.Required("textUpperRawAnimPlayer", textUpperRawAnimPlayer);
  fields.Required("textMidlleRawAnimPlayer", textMidlleRawAnimPlayer);
  fields.Required("textDownRawAnimPlayer", textDownRawAnimPlayer);
  fields.Required("pencilSkeletonHolder", pencilSkeletonHolder);
  fields.Required("panelBg", panelBg);
  fields.Required("writeAlineTimeline", writeAlineTimeline);
  fields.Required("closingNotebookTimeline", closingNotebookTimeline);
  fields.Required("openingNotebookTimeline", openingNotebookTimeline);
  fields.Required("noteBookOpenedIdleTimeline", noteBookOpenedIdleTimeline);
  fields.Required("pencilComingTimeline", pencilComingTimeline);
  fields.Required("noteBookSkeletonHolder", noteBookSkeletonHolder);
  fields.Required("hintTextsHolder", hintTextsHolder);
  fields.Required("exitButton", exitButton);
  fields.Required("openNotebookButton", openNotebookButton);
  fields.Required("noteBookOpenedPos", noteBookOpenedPos);
  fields.Method("QuitButtonPressed", this, &Notebook::QuitButtonPressed);
  fields.Method("OpenNotebookButtonPressed", this, &Notebook::OpenNotebookButtonPressed);
  fields.Method("OnWritingCompleted", this, &Notebook::OnWritingCompleted);
  fields.Method("EndPositionAdjustment", this, &Notebook::EndPositionAdjustment);
}

// Has to run before LevelStartNoteBook, which uses the texts fetched here; run later, it would
// also hide the notebook just opened.
void NoteBookController::Start() {
  textUpperRaw = textUpperRawAnimPlayer->Text();
  textMiddleRaw = textMidlleRawAnimPlayer->Text();
  textDownRaw = textDownRawAnimPlayer->Text();
  for (const Ref<SceneObject>& hidden : {exitButton, hintTextsHolder, pencilSkeletonHolder, panelBg}) {
    hidden->SetActive(false);
  }
  HideNotebook();
  // The pencil's timeline sets the pace, and WriteALine fits the letters to it.
  waitForOneWord = writeAlineTimeline->Duration();
}

void NoteBookController::OnEnable() {
  EventManager::OnLastMoveDone.Add(this, &NoteBookController::OnLastMoveDone);
}

void NoteBookController::OnDisable() {
  EventManager::OnLastMoveDone.RemoveAll(this);
  writingTextRoutine.Stop();
  noteBookOpenedIdleTimeline->Rewind();
}

void NoteBookController::HideNotebook() {
  noteBookSkeletonHolder->SetActive(false);
}

void NoteBookController::LevelStartNoteBook() {
  hintTextsHolder->SetActive(true);
  for (const Ref<UiText>& text : {textUpperRaw, textMiddleRaw, textDownRaw}) text->SetText("");
  // Until the notebook is opened again, a press on quit counts as skipping the writing.
  openButtonPressed = false;
  // Until the new hint has been read, skipping shows no line of the level before.
  words.clear();
  levelHintText.clear();
  noteBookSkeletonHolder->SetActive(true);
  noteBookOpenedIdleTimeline->Restart();
  noteBookSkeletonHolder->SetPosition(noteBookOpenedPos->Position());
  hintTextsHolder->SetPosition(noteBookOpenedPos->Position());
  // Two routines writing at once would fight over the pencil and the lines.
  writingTextRoutine.Stop();
  writingTextRoutine = StartRoutine(StartWriting());
}

Routine NoteBookController::StartWriting() {
  co_await Seconds(0.2f);
  SetWordsFromRemote();
  words = SplitHint(levelHintText);
  pencilSkeletonHolder->SetPosition(textDownRawAnimPlayer->Self().Position());
  pencilSkeletonHolder->SetActive(true);
  pencilComingTimeline->Restart();
  co_await Seconds(0.5f);
  // SplitHint gives no lines for a hint without a blank, so the hint itself goes in the middle.
  if (words.size() < 2) {
    WriteALine(*textMidlleRawAnimPlayer, levelHintText);
    co_return;
  }
  WriteALine(*textUpperRawAnimPlayer, words[0]);
  // The pencil is shared, so the upper line gets its full time before the pencil moves to the
  // lower one.
  co_await Seconds(waitForOneWord);
  WriteALine(*textDownRawAnimPlayer, words[1]);
}

void NoteBookController::SetWordsFromRemote() {
  const LevelManager& manager = *LevelManager::Instance();
  const int level = manager.GetCurrentLeventNumber(manager.currentLevelIndex);
  const ClaimAndNotebookHintConfig* record = GameDataManager::Entries().FindLevelData(level);
  // A level without a record and one whose hint is blank both get the default.
  levelHintText = record && !IsBlank(record->notebookHint) ? record->notebookHint : std::string(kDefaultHint);
}

std::vector<std::string> NoteBookController::SplitHint(std::string& hint) {
  // The hint is changed in place here, and the empty result tells the callers to show it as one
  // line.
  if (hint.find(' ') == std::string::npos) {
    UnderscoresToBlanks(hint);
    return {};
  }
  std::vector<std::string> lines;
  // Splitting comes before the underscores are replaced, or their blanks would part lines too:
  // "look_up the_tree" gives "look up" and "the tree". The parts are copied into strings so that
  // they can be changed.
  for (const std::string_view part : Split(hint, ' ')) lines.emplace_back(part);
  for (std::string& line : lines | std::views::take(2)) UnderscoresToBlanks(line);
  return lines;
}

void NoteBookController::WriteALine(Typewriter& player, const std::string& line) {
  // The extra 1 keeps an empty line from dividing by zero and ends the letters just before the
  // pencil: 9 characters in 2 seconds take 0.2 each and are done after 1.8.
  player.secondsPerCharacter = waitForOneWord / static_cast<float>(line.size() + 1);
  pencilSkeletonHolder->SetPosition(player.Self().Position());
  writeAlineTimeline->Restart();
  player.ShowText(line);
}

// Stopping the routine as well keeps a skipped first line from being followed by the second.
void NoteBookController::StopWriting() {
  writeAlineTimeline->Stop();
  writingTextRoutine.Stop();
  writingTextRoutine = {};
}

void NoteBookController::CloseAfterAWhile() {
  CallAfter(RealSeconds(kCloseDelay), {this, [this] { closingNotebookTimeline->Restart(); }});
}

void NoteBookController::OnWritingCompleted() {
  StopWriting();
  // With the button gone, a late press cannot ask for a second closing.
  if (exitButton->ActiveSelf()) exitButton->SetActive(false);
  CloseAfterAWhile();
}

void NoteBookController::QuitButtonPressed() {
  CloseAfterAWhile();
  // After reopening, the text is already written, so quitting only closes the notebook.
  if (openButtonPressed) return;
  StopWriting();
  if (words.size() < 2) {
    textMidlleRawAnimPlayer->ShowText(levelHintText);
    textMidlleRawAnimPlayer->SkipToEnd();
    return;
  }
  textUpperRawAnimPlayer->ShowText(words[0]);
  // Showing a line starts its letters from the beginning, so the skip has to follow to complete it
  // at once.
  textUpperRawAnimPlayer->SkipToEnd();
  textDownRawAnimPlayer->ShowText(words[1]);
  textDownRawAnimPlayer->SkipToEnd();
}

void NoteBookController::OpenNotebookButtonPressed() {
  openButtonPressed = true;
  openingNotebookTimeline->Self().SetActive(true);
  openingNotebookTimeline->Restart();
}

void NoteBookController::EndPositionAdjustment() {
  tween::Move(*noteBookSkeletonHolder, noteBookOpenedPos->Position(), 0.5f);
}

void NoteBookController::OnLastMoveDone() {
  openNotebookButton->SetActive(false);
}

}  // namespace morvane::game
