#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_text.h"
#include "tests/game/support/game_test.h"

namespace morvane::game {
namespace {

// Where the HUD and its popups put things, from the narrowest screen to the widest.
class LayoutTest : public GameTest {
 protected:
  static Rect AreaOf(std::string_view path) {
    const Ref<SceneObject> object = Scenes::FindObject(path, Search::All);
    if (!object) throw std::runtime_error(fmt::format("No {}", path));
    if (const auto image = object->Get<UiImage>()) return image->ScreenArea();
    return object->Get<UiText>()->ScreenArea();
  }
};

TEST_F(LayoutTest, TheTitleTheCoffinAndTheCloseButtonsKeepTheirRoom) {
  for (const glm::ivec2 size : {glm::ivec2{450, 1050}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
    SCOPED_TRACE(size.x);
    AtLaunch([size] { Screen::Resize(size); });
    ResumeAt(99);
    LaunchToLevel();

    // With every button of the top bar on show, the title fits between them.
    for (const char* button : {"TopBar/Notebook", "TopBar/HintPlace/Hint"}) {
      Scenes::FindObject(button, Search::All)->SetActive(true);
    }
    app.RunFor(0.1);
    const Ref<UiText> title = Scenes::FindObject("TopBar/Title")->Get<UiText>();
    EXPECT_EQ(title->GetText(), "Level 100");
    EXPECT_FALSE(title->Overflows());
    for (const char* button :
         {"TopBar/Home", "TopBar/Settings", "TopBar/Notebook", "TopBar/HintPlace/Hint"}) {
      EXPECT_FALSE(title->ScreenArea().Overlaps(AreaOf(button))) << button;
    }

    // The settings' close button stays in from the screen's edge.
    player.Press("TopBar/Settings");
    app.RunFor(1);
    const Rect close = AreaOf("Settings/Panel/Panel/Header/Close");
    EXPECT_LE(close.max.x, static_cast<float>(size.x) * 0.97f);
    player.Press("Settings/Panel/Panel/Header/Close");
    app.RunFor(1);

    // The coffin stands above its message's title.
    Scenes::FindObject("Hud/CoffinMessage", Search::All)->SetActive(true);
    Scenes::FindObject("Hud/CoffinMessage/Panel/ImageAndText", Search::All)->SetActive(true);
    app.RunFor(0.1);
    EXPECT_FALSE(
        AreaOf("CoffinMessage/Panel/Lid").Overlaps(AreaOf("CoffinMessage/Panel/ImageAndText/Title")));
    Scenes::FindObject("Hud/CoffinMessage")->SetActive(false);
  }
}

// The offer's Play and the map's Play centre their label with the mark beside it, or the label alone.
TEST_F(LayoutTest, APlayButtonCentresWhatItShows) {
  ResumeAt(3);
  LaunchToLevel();
  Scenes::FindObject("Hud/SpecialPopUp", Search::All)->SetActive(true);
  app.RunFor(1);
  const Ref<SceneObject> mark = Scenes::FindObject("SpecialPopUp/Panel/Body/Play/AdMark", Search::All);
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked);
    mark->SetActive(marked);
    app.RunFor(0.1);
    const Rect button = AreaOf("SpecialPopUp/Panel/Body/Play");
    Rect shown = AreaOf("SpecialPopUp/Panel/Body/Play/Label");
    if (marked) {
      const Rect picture = AreaOf("SpecialPopUp/Panel/Body/Play/AdMark");
      EXPECT_FALSE(picture.Overlaps(shown));
      shown = {glm::min(shown.min, picture.min), glm::max(shown.max, picture.max)};
    }
    EXPECT_NEAR(shown.Center().x, button.Center().x, 1);
  }
}

}  // namespace
}  // namespace morvane::game
