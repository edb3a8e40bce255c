#pragma once

#include <string>
#include <vector>

#include "game/level_play/state/scene_singleton.h"

namespace morvane {
class PlayableDirector;
class Typewriter;
class UiText;
}  // namespace morvane

namespace morvane::game {

// The notebook that opens as a normal level starts: a pencil writes the level's hint in one or two lines, and
// the player may skip it, or open the notebook again until the level locks for a move.
class NoteBookController final : public MonoSingleton<NoteBookController> {
 public:
  void Describe(Fields& fields) override;

  void LevelStartNoteBook();

  // For a level that has no notebook.
  void HideNotebook();

  void QuitButtonPressed();
  void OpenNotebookButtonPressed();
  void OnWritingCompleted();
  void EndPositionAdjustment();

  // A blank parts the two lines and an underscore stands for a blank within one.
  static std::vector<std::string> SplitHint(std::string& hint);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine StartWriting();
  void SetWordsFromRemote();
  void WriteALine(Typewriter& player, const std::string& line);
  void StopWriting();
  void CloseAfterAWhile();
  void OnLastMoveDone();

  Ref<Typewriter> textUpperRawAnimPlayer;
  Ref<Typewriter> textMidlleRawAnimPlayer;
  Ref<Typewriter> textDownRawAnimPlayer;
  Ref<UiText> textDownRaw;
  Ref<UiText> textUpperRaw;
  Ref<UiText> textMiddleRaw;
  Ref<SceneObject> pencilSkeletonHolder;
  Ref<SceneObject> panelBg;
  Ref<PlayableDirector> writeAlineTimeline;
  Ref<PlayableDirector> closingNotebookTimeline;
  Ref<PlayableDirector> openingNotebookTimeline;
  Ref<PlayableDirector> noteBookOpenedIdleTimeline;
  Ref<PlayableDirector> pencilComingTimeline;
  Ref<SceneObject> noteBookSkeletonHolder;
  Ref<SceneObject> hintTextsHolder;
  Ref<SceneObject> exitButton;
  Ref<SceneObject> openNotebookButton;
  Ref<SceneObject> noteBookOpenedPos;

  float waitForOneWord = 0;  // The time to write one line.
  RoutineHandle writingTextRoutine;
  std::string levelHintText;
  bool openButtonPressed = false;
  std::vector<std::string> words;
};

}  // namespace morvane::game
