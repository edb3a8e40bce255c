/*
 * Awake hands the scratch card a callback and the share that has to be rubbed off, then shows the
 * cover. When the card calls back, the cover is hidden and the events set in the content run.
 */
#include "game/level_play/drawing/eraser_object.h"

#include "engine/content/fields.h"

namespace morvane::game {

void EraserObject::Describe(Fields& fields) {
  fields.Required("ScratchCardManager", scratchCardManager);
  fields.Required("EraseProgress", eraseProgress);
  fields.Optional("OnCompleteAdditional", onCompleteAdditional);
  fields.Optional("erasedValueForComplete", erasedValueForComplete).Check([this] {
    return erasedValueForComplete < 1 ? "" : "no card can be erased by more than all of it";
  });
  fields.Method("Enable", this, &EraserObject::Enable);
  fields.Method("Disable", this, &EraserObject::Disable);
  fields.Method("Revive", this, &EraserObject::Revive);
}

void EraserObject::Awake() {
  eraseProgress->SetErasing({this, &EraserObject::DoOnComplete}, erasedValueForComplete);
  Enable();
}

void EraserObject::DoOnComplete() {
  // Set before the events run, so that a listener that asks IsErased already gets true.
  isErased = true;
  Disable();
  onCompleteAdditional.Invoke();
}

}  // namespace morvane::game
