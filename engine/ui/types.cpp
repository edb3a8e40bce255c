/*
 * Makes the UI's component types known to a type registry in one call. A new type needs its header
 * included above and its name in the list, since a template argument has to be declared first.
 */
#include "engine/ui/types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/culling.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/markdown_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace morvane {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<Blocker, Button, Canvas, CanvasGroup, Clipper, Culling, Dropdown, MarkdownText, RectTransform,
            SafeArea, ScratchCard, ScrollView, Stack, Toggle, Typewriter, UiImage, UiText>();
}

}  // namespace morvane
