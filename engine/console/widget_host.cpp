/*
 * Runs a Dear ImGui context of its own on the engine's events, clock and screen. Events wait in a
 * queue until `RunFrame`, which refreshes the font if needed, feeds input, lets the caller build
 * the widgets and renders them to draw data. `Draw` turns that data into the engine's triangles
 * and needs a frame to have been run before. The widgets measure from the top left in
 * density-independent units, the engine from the bottom left in pixels, so positions are converted
 * both ways.
 */
#include "engine/console/widget_host.h"

#include <imgui.h>

#include <array>
#include <filesystem>

#include "engine/core/time.h"
#include "engine/graphics/screen.h"

namespace morvane {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontSize = 15;
// Dear ImGui requires a frame time above zero, which a frame without elapsed time would not give.
constexpr float kShortestFrame = 1e-4f;

constexpr std::array<std::pair<ImGuiKey, Key>, 10> kKeys = {{
    {ImGuiKey_Enter, Key::Enter},
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
}};

// Roomy enough for a finger, in the game's colours.
void ApplyStyle(ImGuiStyle& style) {
  style.FramePadding = {8, 6};
  style.ItemSpacing = {8, 5};
  style.FrameRounding = 5;
  style.ScrollbarSize = 22;
  style.WindowBorderSize = 0;

  const auto paint = [&style](std::initializer_list<ImGuiCol> parts, Color color) {
    for (const ImGuiCol part : parts) style.Colors[part] = {color.r, color.g, color.b, color.a};
  };
  paint({ImGuiCol_WindowBg}, Color::Hex(0x24132A, 0.95f));
  paint({ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_FrameBg}, Color::Hex(0x4C3C60));
  paint({ImGuiCol_Header}, Color::Hex(0x6D46A3));
  paint({ImGuiCol_Button}, Color::Hex(0x1E8C92));
  paint({ImGuiCol_CheckMark}, Color::Hex(0xFFD23F));
}

void PointAt(ImGuiIO& io, Vec2 pixel) {
  // Flips and scales: at density 2 on a screen 800 pixels high, y = 700 becomes 50 from the top.
  io.MousePos = {pixel.x / Screen::Density(), (Screen::Size().y - pixel.y) / Screen::Density()};
}

// Tells whether the event pressed or released something, which the widgets must see before the next one.
bool Feed(ImGuiIO& io, const InputEvent& event) {
  if (const auto* moved = std::get_if<FingerMoved>(&event)) {
    PointAt(io, moved->position);
    return false;
  }
  if (const auto* wheel = std::get_if<WheelTurned>(&event)) {
    // Added up, since several turns of the wheel may arrive before the next frame.
    io.MouseWheel += wheel->notches.y;
    return false;
  }
  if (const auto* pressed = std::get_if<FingerPressed>(&event)) {
    PointAt(io, pressed->position);
    io.MouseDown[0] = true;
  } else if (const auto* typed = std::get_if<TextTyped>(&event)) {
    io.AddInputCharactersUTF8(typed->text.c_str());
  } else if (const auto* key = std::get_if<KeyChanged>(&event)) {
    // The state is stored under the engine's own key number; the key map filled in by the
    // constructor lets Dear ImGui find it there.
    io.KeysDown[static_cast<int>(key->key)] = key->isDown;
    if (key->key == Key::Shift) io.KeyShift = key->isDown;
    if (key->key == Key::Control) io.KeyCtrl = key->isDown;
  } else {
    // Reached by a lifted finger and by the loss of focus; the latter also tells Dear ImGui to let
    // go of held keys.
    io.MouseDown[0] = false;
    if (std::holds_alternative<FocusLost>(event)) io.AddFocusEvent(false);
  }
  return true;
}

Vertex ToVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, 1 - vertex.uv.y}, {color.x, color.y, color.z, color.w}};
}

}  // namespace

WidgetHost::WidgetHost() : context(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  // Keeps Dear ImGui from writing its settings file to the working directory.
  io.IniFilename = nullptr;
  for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
  ApplyStyle(ImGui::GetStyle());
}

WidgetHost::~WidgetHost() {
  ImGui::DestroyContext(context);
}

void WidgetHost::ReleaseInput() {
  // Replaces the whole queue, so earlier presses are never fed. The event itself takes effect in
  // the next frame that is run.
  pending = {FocusLost{}};
}

void WidgetHost::RunFrame(const std::function<void()>& showWidgets) {
  ImGui::SetCurrentContext(context);
  // Must come before `NewFrame`, which needs a built font. The density starts at 0, so the first
  // frame gets here too.
  if (fontDensity != Screen::Density()) BuildFont();
  ImGuiIO& io = ImGui::GetIO();
  const Vec2 size = Screen::Size() / Screen::Density();
  io.DisplaySize = {size.x, size.y};
  io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
  FeedInput();

  ImGui::NewFrame();
  showWidgets();
  ImGui::Render();
}

void WidgetHost::Draw(DrawList& list) const {
  ImGui::SetCurrentContext(context);
  // The inverse of `PointAt`: at density 2 and height 800, a widget's y = 50 lands on 700.
  Mat4 toScreen(Screen::Density());
  toScreen[1][1] = -Screen::Density();
  toScreen[3] = {0, Screen::Size().y, 0, 1};

  const ImDrawData& frame = *ImGui::GetDrawData();
  for (const ImDrawList* layer : std::span(frame.CmdLists, frame.CmdListsCount)) {
    std::vector<Vertex> vertices(layer->VtxBuffer.size());
    std::ranges::transform(layer->VtxBuffer, vertices.begin(), &ToVertex);
    const std::vector<int> indices(layer->IdxBuffer.begin(), layer->IdxBuffer.end());
    for (const ImDrawCmd& command : layer->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // The clip rectangle holds left, top, right, bottom. As y is flipped, the bottom edge gives
      // the smaller y and goes into the first corner.
      list.SetClip(Rect{Project(toScreen, {clip.x, clip.w}), Project(toScreen, {clip.z, clip.y})});
      // Indices count from the start of the layer's vertices, so all of these are passed while the
      // indices are cut to the command's share.
      list.AddTriangles(font, toScreen, vertices,
                        std::span(indices).subspan(command.IdxOffset, command.ElemCount));
    }
  }
}

void WidgetHost::FeedInput() {
  // Stops after the first press, release or typed text, which is still removed from the queue. A
  // tap whose two events came together is thus spread over two frames; fed at once, it would leave
  // the button up and go unnoticed.
  for (bool mustBeSeen = false; !mustBeSeen && !pending.empty(); pending.pop_front()) {
    mustBeSeen = Feed(ImGui::GetIO(), pending.front());
  }
}

// At the screen's real resolution, so that the letters are sharp. Without the file, the library's own serves.
void WidgetHost::BuildFont() {
  fontDensity = Screen::Density();
  ImGuiIO& io = ImGui::GetIO();
  // Drops the font of the previous density, or each change would add another to the atlas.
  io.Fonts->Clear();
  ImFontConfig config;
  config.SizePixels = std::ceil(kFontSize * fontDensity);
  if (std::filesystem::exists(kFontFile)) {
    io.Fonts->AddFontFromFileTTF(kFontFile, config.SizePixels);
  } else {
    io.Fonts->AddFontDefault(&config);
  }
  // Undoes the enlargement in the layout: at density 1.5 the font is built at 23 pixels and scaled
  // by 15/23, so it still measures 15 units.
  io.FontGlobalScale = kFontSize / config.SizePixels;

  unsigned char* coverage = nullptr;
  glm::ivec2 size;
  // Builds the atlas and returns a pointer into it, which the atlas owns; the pixels are copied
  // out below.
  io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
  Bitmap bitmap(size);
  for (Pixel& pixel : bitmap.pixels) {
    const uint8_t value = *coverage++;
    pixel = {value, value, value, value};
  }
  font = MakeTexture(std::move(bitmap));
}

}  // namespace morvane
