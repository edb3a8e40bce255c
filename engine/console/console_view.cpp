/*
 * Connects the debug console to the frame and to the input. An interceptor, set while the view is
 * enabled, sees events before the game does: it toggles the console or queues them for the widget
 * host. `Update` then runs the page and `Draw` shows its result, both only while the console is
 * open.
 */
#include "engine/console/console_view.h"

#include "engine/console/console_page.h"
#include "engine/console/debug_console.h"
#include "engine/console/widget_host.h"
#include "engine/input/input.h"

namespace morvane {

ConsoleView::ConsoleView() {
  pass = DrawPass::Debug;
}

ConsoleView::~ConsoleView() = default;

void ConsoleView::Draw(DrawList& list) {
  // The console can be open before the first `Update` has made the host.
  if (host && DebugConsole::IsOpen()) host->Draw(list);
}

void ConsoleView::OnEnable() {
  Input::SetInterceptor([this](const InputEvent& event) { return Intercept(event); });
}

void ConsoleView::OnDisable() {
  Input::SetInterceptor(nullptr);
}

void ConsoleView::Update() {
  if (!DebugConsole::IsOpen()) return;
  if (!host) host = std::make_unique<WidgetHost>();
  host->RunFrame(&ShowConsolePage);
}

bool ConsoleView::Intercept(const InputEvent& event) {
  const bool open = DebugConsole::IsOpen();
  const auto* key = std::get_if<KeyChanged>(&event);
  // F1 toggles, while Escape only closes, so with the console shut Escape still reaches the game.
  if (key && key->isDown && (key->key == Key::F1 || (open && key->key == Key::Escape))) {
    DebugConsole::SetOpen(!open);
    // Otherwise a key or finger held during the switch would still count as down when the widgets
    // next run.
    if (host) host->ReleaseInput();
    return true;
  }
  if (!open) return false;
  if (host) host->Post(event);

  // What began in the game before the console opened must still end there.
  return (key && key->isDown) || std::holds_alternative<FingerPressed>(event) ||
         std::holds_alternative<WheelTurned>(event) || std::holds_alternative<TextTyped>(event);
}

}  // namespace morvane
