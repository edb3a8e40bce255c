#include "tools/playtest/sight.h"

#include <algorithm>
#include <optional>

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_text.h"
#include "game/level_play/hud/in_game_ui_manager.h"
#include "game/level_play/win/in_sight.h"
#include "game/level_play/win/win_glow.h"

namespace morvane::playtest {
namespace {

// Less than this many pixels is an outline's touch, not a thing hidden.
constexpr float kSlack = 3;
// Fainter than this is not seen.
constexpr float kFaintest = 0.05f;
// Seconds for which a prop that flies past a button may hide it or be hidden by it.
constexpr double kQuickestCrossing = 0.5;

// A part of the HUD, below the HUD's own object.
struct HudPart {
  const char* path;
  const char* name;
};

constexpr HudPart kTopBar[] = {
    {"Safe/TopBar/Home", "the home button"},
    {"Safe/TopBar/Settings", "the settings button"},
    {"Safe/TopBar/HintPlace/Hint", "the hint button"},
    {"Safe/TopBar/Notebook", "the notebook button"},
};

// At rest a prop keeps clear of the title as well, which holds no button to be crossed under in play.
constexpr HudPart kTopBarAtRest[] = {
    kTopBar[0], kTopBar[1], kTopBar[2], kTopBar[3], {"Safe/TopBar/Title", "the title"},
};

constexpr HudPart kEndPage[] = {
    {"EndPage/Safe/TitlePlace/Title", "the end page's title"},
    {"SoulBar/Safe/Bar", "the soul bar"},
    {"EndPage/Safe/Buttons/Next", "the next button"},
    {"EndPage/Safe/Buttons/Replay", "the replay button"},
    {"EndPage/Safe/Promos/Big", "the promotion card"},
    {"EndPage/Safe/Promos/Small", "the small promotion card"},
};

// One picture of a prop as drawn, by its upright box in screen pixels, and placed for a look at its pixels.
struct Piece {
  Rect area;
  PlacedImage picture;
};

// Something drawn, by its upright box in screen pixels. A prop has the pictures that it draws: one for a
// sprite, each part for a skeleton. A part of the HUD has none, and is all of its box.
struct Seen {
  std::string name;
  Rect area;
  std::vector<Piece> pieces;
  const Renderer* renderer = nullptr;
};

// Pixels of a picture to the world unit, for telling where it is opaque.
constexpr float kSamplesPerUnit = 25;

std::string SizeText() {
  return fmt::format("at {}x{}", Screen::Width(), Screen::Height());
}

Rect Join(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  const Rect both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  if (both.max.x - both.min.x <= kSlack || both.max.y - both.min.y <= kSlack) return std::nullopt;
  return both;
}

bool IsBelow(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
    if (at == &root) return true;
  }
  return false;
}

// Each picture that a renderer of the world shows now, on the screen.
std::vector<Piece> DrawnPieces(const Renderer& renderer) {
  if (!renderer.Enabled() || renderer.pass != DrawPass::World) return {};
  std::vector<PlacedImage> pictures;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&renderer)) {
    if (!sprite->image || sprite->color.a * sprite->dye.a < kFaintest) return {};
    Mat4 toWorld = sprite->Self().LocalToWorld();
    if (sprite->flipX) toWorld[0] = -toWorld[0];
    if (sprite->flipY) toWorld[1] = -toWorld[1];
    pictures.push_back({sprite->image, toWorld});
  } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&renderer)) {
    if (skeleton->GetColor().a < kFaintest) return {};
    pictures = skeleton->Shown();
  }
  const View view = View::Current();
  std::vector<Piece> pieces;
  for (PlacedImage& picture : pictures) {
    const Rect area = picture.image.Bounds();
    std::optional<Rect> pixels;
    for (const Vec2 corner :
         {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
      const Vec2 point = view.WorldToScreen(Project(picture.toWorld, corner));
      pixels = pixels ? Join(*pixels, {point, point}) : Rect{point, point};
    }
    pieces.push_back({*pixels, std::move(picture)});
  }
  return pieces;
}

// The box around all of them.
std::optional<Rect> AllOf(std::span<const Piece> pieces) {
  std::optional<Rect> all;
  for (const Piece& piece : pieces) all = all ? Join(*all, piece.area) : piece.area;
  return all;
}

// Each part of the HUD that shows something now, with all that it shows.
std::vector<Seen> HudShown(std::span<const HudPart> parts) {
  const auto hud = game::InGameUIManager::Instance();
  if (!hud) return {};
  std::vector<std::pair<Ref<SceneObject>, std::optional<Rect>>> roots;
  for (const HudPart& part : parts) roots.emplace_back(hud->Self().FindChild(part.path), std::nullopt);

  for (Canvas* canvas : Canvas::InDrawingOrder()) {
    canvas->Visit([&](UiElement& element, const UiState& state) {
      const auto* graphic = dynamic_cast<const Graphic*>(&element);
      if (!graphic || state.tint.a * graphic->GetColor().a < kFaintest) return;
      std::optional<Rect> area = element.ScreenArea();
      if (const auto* text = dynamic_cast<const UiText*>(graphic)) {
        const std::optional<Rect> ink = text->InkArea();
        area = ink ? std::optional(element.ScreenAreaOf(*ink)) : std::nullopt;
      }
      if (!area) return;
      area = Rect{glm::max(area->min, state.clip.min), glm::min(area->max, state.clip.max)};
      if (area->Width() <= 0 || area->Height() <= 0) return;
      for (auto& [root, shown] : roots) {
        if (root && IsBelow(element.Self(), *root)) shown = shown ? Join(*shown, *area) : *area;
      }
    });
  }
  std::vector<Seen> seen;
  for (size_t i = 0; i < roots.size(); ++i) {
    if (roots[i].second) seen.push_back({parts[i].name, *roots[i].second});
  }
  return seen;
}

std::vector<const SceneObject*> Victims(const game::LevelController& level) {
  std::vector<const SceneObject*> victims;
  for (const Ref<SceneObject>& soul : level.targetSouls) {
    if (soul && soul->Parent() && std::ranges::count(victims, soul->Parent().Get()) == 0)
      victims.push_back(soul->Parent().Get());
  }
  return victims;
}

bool IsOfVictim(const SceneObject& object, const std::vector<const SceneObject*>& victims) {
  return std::ranges::any_of(victims, [&](const SceneObject* victim) { return IsBelow(object, *victim); });
}

// The victim's body as drawn: its own pictures, without its soul.
std::optional<Rect> BodyOf(const SceneObject& victim, const game::LevelController& level) {
  std::optional<Rect> body;
  for (const Ref<Renderer>& renderer : victim.GetAllInChildren<Renderer>()) {
    const bool isSoul = std::ranges::any_of(level.targetSouls, [&](const Ref<SceneObject>& soul) {
      return soul && IsBelow(renderer->Self(), *soul);
    });
    if (isSoul) continue;
    if (const std::optional<Rect> pixels = AllOf(DrawnPieces(*renderer))) {
      body = body ? Join(*body, *pixels) : *pixels;
    }
  }
  return body;
}

// Whether the picture shows an opaque pixel in that part of the screen. Its box alone overstates a thin or
// slanting picture, such as a lamp on its cord.
bool ShowsIn(const PlacedImage& placed, const Rect& pixels) {
  const Rect box = placed.image.Bounds();
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(box.Size() * kSamplesPerUnit)), glm::ivec2(1));
  const Bitmap picture = placed.image.Rasterise(size);
  if (picture.Empty()) return true;
  const View view = View::Current();
  const Mat4 toLocal = glm::inverse(placed.toWorld);
  for (float y = pixels.min.y + 0.5f; y < pixels.max.y; y += 2) {
    for (float x = pixels.min.x + 0.5f; x < pixels.max.x; x += 2) {
      const Vec2 local = Project(toLocal, view.ScreenToWorld({x, y}));
      const int column = static_cast<int>((local.x - box.min.x) / box.Width() * size.x);
      const int row = static_cast<int>((box.max.y - local.y) / box.Height() * size.y);
      if (column < 0 || row < 0 || column >= size.x || row >= size.y) continue;
      if (picture.At(column, row).a > 96) return true;
    }
  }
  return false;
}

std::string Sides(const Rect& area, const Rect& screen) {
  std::vector<std::string> sides;
  if (area.min.x < screen.min.x - kSlack)
    sides.push_back(fmt::format("left by {:.0f}", screen.min.x - area.min.x));
  if (area.max.x > screen.max.x + kSlack)
    sides.push_back(fmt::format("right by {:.0f}", area.max.x - screen.max.x));
  if (area.max.y > screen.max.y + kSlack)
    sides.push_back(fmt::format("top by {:.0f}", area.max.y - screen.max.y));
  if (area.min.y < screen.min.y - kSlack)
    sides.push_back(fmt::format("bottom by {:.0f}", screen.min.y - area.min.y));
  std::string text;
  for (const std::string& side : sides) text += (text.empty() ? "" : ", ") + side;
  return text;
}

// Each drawn thing of the level that is not its backdrop, nor one that `skip` passes over. What spans the
// screen is a part of the room, like a night that falls over it.
template <class Skip>
std::vector<Seen> Props(const game::LevelController& level, Skip skip) {
  std::vector<Seen> props;
  for (const Ref<Renderer>& renderer : level.Self().GetAllInChildren<Renderer>()) {
    if (level.levelBG && IsBelow(renderer->Self(), level.levelBG->Self())) continue;
    if (skip(*renderer)) continue;
    std::vector<Piece> pieces = DrawnPieces(*renderer);
    const std::optional<Rect> pixels = AllOf(pieces);
    if (pixels && pixels->Width() < Screen::Size().x)
      props.push_back({renderer->Self().Name(), *pixels, std::move(pieces), renderer.Get()});
  }
  return props;
}

// Where the prop shows under that part of the HUD, if it does: the box around where its pictures do.
std::optional<Rect> Under(const Seen& prop, const Seen& part) {
  if (!Overlap(prop.area, part.area)) return std::nullopt;
  std::optional<Rect> under;
  for (const Piece& piece : prop.pieces) {
    const std::optional<Rect> both = Overlap(piece.area, part.area);
    if (both && ShowsIn(piece.picture, *both)) under = under ? Join(*under, *both) : *both;
  }
  return under;
}

void AddCrossings(std::span<const Seen> props, std::span<const Seen> hud, const char* when,
                  std::vector<std::string>& problems) {
  for (const Seen& prop : props) {
    for (const Seen& part : hud) {
      if (const std::optional<Rect> both = Under(prop, part)) {
        problems.push_back(fmt::format("{} {}, {} lies under {} ({:.0f}x{:.0f} px)", when, SizeText(),
                                       prop.name, part.name, both->Width(), both->Height()));
      }
    }
  }
}

}  // namespace

std::vector<std::string> LookAtRest(const game::LevelController& level) {
  std::vector<std::string> problems;
  const std::vector<Seen> props = Props(level, [](const Renderer&) { return false; });
  AddCrossings(props, HudShown(kTopBarAtRest), "At rest", problems);
  return problems;
}

void CrossingWatch::Look() {
  if (!level) return;
  size = SizeText();
  const double now = Time::Real();
  const std::vector<Seen> hud = HudShown(kTopBar);
  std::vector<std::pair<const Renderer*, std::string>> under;
  for (const Seen& prop : Props(*level, [](const Renderer&) { return false; })) {
    for (const Seen& part : hud) {
      if (!Under(prop, part)) continue;
      Stay& stay = stays[{prop.renderer, part.name}];
      if (stay.prop.empty()) {
        stay.prop = prop.name;
        stay.button = part.name;
      }
      if (!stay.since) stay.since = now;
      stay.longest = std::max(stay.longest, now - *stay.since);
      under.emplace_back(prop.renderer, part.name);
    }
  }
  for (auto& [key, stay] : stays) {
    if (std::ranges::count(under, key) == 0) stay.since.reset();
  }
}

std::vector<std::string> CrossingWatch::Lingering() const {
  std::vector<std::string> problems;
  for (const auto& [key, stay] : stays) {
    if (stay.longest > kQuickestCrossing) {
      problems.push_back(fmt::format("During play {}, {} lies under {} for {:.2f} s", size, stay.prop,
                                     stay.button, stay.longest));
    }
  }
  return problems;
}

std::vector<std::string> LookAtEndPage(const game::LevelController& level) {
  std::vector<std::string> problems;
  const std::vector<Seen> page = HudShown(kEndPage);
  const Rect screen = Screen::Bounds();
  std::vector<const SceneObject*> victims = Victims(level);
  // What did for them is held to the same rules, where the level keeps it in sight.
  for (const Ref<game::InSight>& kept : level.Self().GetAllInChildren<game::InSight>())
    victims.push_back(&kept->Self());
  for (const SceneObject* victim : victims) {
    const std::optional<Rect> body = BodyOf(*victim, level);
    if (!body) {
      problems.push_back(fmt::format("On the end page {}, {} is not to be seen", SizeText(), victim->Name()));
      continue;
    }
    if (const std::string sides = Sides(*body, screen); !sides.empty()) {
      problems.push_back(fmt::format("On the end page {}, {} leaves the screen ({} of its {:.0f}x{:.0f} px)",
                                     SizeText(), victim->Name(), sides, body->Width(), body->Height()));
    }
    for (const Seen& part : page) {
      if (const std::optional<Rect> both = Overlap(*body, part.area)) {
        problems.push_back(fmt::format("On the end page {}, {} covers {} ({:.0f}x{:.0f} px)", SizeText(),
                                       part.name, victim->Name(), both->Width(), both->Height()));
      }
    }
  }

  // What sank into the dusk is the room now; what stays lit must keep out of the page's way.
  const auto glow = Scenes::Find<game::WinGlow>();
  const int dusk = glow ? glow->DuskOrder() : 0;
  const std::vector<Seen> lit = Props(level, [&](const Renderer& renderer) {
    return renderer.order <= dusk || IsOfVictim(renderer.Self(), victims);
  });
  AddCrossings(lit, page, "On the end page", problems);
  return problems;
}

}  // namespace morvane::playtest
