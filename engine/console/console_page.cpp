/*
 * Draws the debug console as one full-screen Dear ImGui window and carries out the edits and
 * presses of that frame. Each category becomes a collapsible section, and each row is dispatched
 * on its content to a button, an editor or plain text. No value is kept here between frames: it is
 * read through the row's getter, offered to the widget, and handed to the setter if the widget
 * reports a change.
 */
#include "engine/console/console_page.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/console/debug_console.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace morvane {
namespace {

constexpr float kValueColumn = 0.55f;
constexpr ImGuiInputTextFlags kOnEnter = ImGuiInputTextFlags_EnterReturnsTrue;

// Each shows the value, and tells whether the tester has changed it.
bool Edit(bool& value) {
  return ImGui::Checkbox("##value", &value);
}

bool Edit(int& value) {
  return ImGui::InputInt("##value", &value);
}

bool Edit(float& value) {
  // Steps of zero leave out the plus and minus buttons.
  return ImGui::InputFloat("##value", &value, 0, 0, "%g");
}

bool Edit(double& value) {
  return ImGui::InputDouble("##value", &value, 0, 0, "%g");
}

bool Edit(std::string& value) {
  // Reports the text on Enter or when the field is left after an edit, so the setter does not run
  // for every letter typed.
  return ImGui::InputText("##value", &value, kOnEnter) || ImGui::IsItemDeactivatedAfterEdit();
}

void ShowName(const std::string& name) {
  const float valueStart = ImGui::GetWindowContentRegionMax().x * kValueColumn;
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(name.c_str());
  // A name that reaches into the value column keeps its line to itself, and the value goes below.
  // In a region that ends at 400, values start at 220.
  if (ImGui::GetItemRectMax().x < valueStart) ImGui::SameLine(valueStart);
  ImGui::SetNextItemWidth(-1);
}

void ShowReadOnly(const std::string& text) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_CheckMark));
  // Passed as an argument and not as the format, so that a percent sign in the text is shown as it
  // is.
  ImGui::TextWrapped("%s", text.c_str());
  ImGui::PopStyleColor();
}

void ShowRow(const std::string& name, const ConsoleAction& action) {
  if (ImGui::Button(name.c_str(), {-1, 0})) Guarded(nullptr, action);
}

// A getter that throws is asked again in every frame, so it is answered on the spot and not in the log.
template <class T>
void ShowRow(const std::string& name, const ConsoleValue<T>& row) {
  ShowName(name);
  T value{};
  try {
    value = row.get();
  } catch (...) {
    return ShowReadOnly(MessageOf(std::current_exception()));
  }
  // The getter has succeeded by now, so a row without a setter shows its value in the same way as
  // a failure's message.
  if (!row.set) return ShowReadOnly(fmt::to_string(value));
  if (Edit(value)) Guarded(nullptr, [&] { row.set(value); });
}

void ShowCategory(const ConsoleCategory& category) {
  if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
  ImGui::PushID(category.name.c_str());
  for (size_t i = 0; i < category.rows.size(); ++i) {
    const ConsoleRow& row = category.rows[i];
    // All editors share the label "##value", and rows may share a name, so the index is what tells
    // their widgets apart. The category's name above does the same between sections.
    ImGui::PushID(static_cast<int>(i));
    std::visit([&row](const auto& content) { ShowRow(row.name, content); }, row.content);
    ImGui::PopID();
  }
  ImGui::PopID();
  ImGui::Spacing();
}

}  // namespace

void ShowConsolePage() {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  bool open = true;
  if (ImGui::Begin("Debug console (F1)", &open,
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) {
    // The list is a copy that lives until the loop ends, so a button may add or hide rows while it
    // is being walked.
    for (const ConsoleCategory& category : DebugConsole::Categories()) ShowCategory(category);
  }
  // Dear ImGui wants `End` after every `Begin`, even one that returned false.
  ImGui::End();
  if (!open) DebugConsole::SetOpen(false);
}

}  // namespace morvane
