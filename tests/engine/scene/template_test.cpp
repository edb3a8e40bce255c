/*
 * Exercises templates: YAML documents that can extend one another and be copied into the scene any
 * number of times. The fixture writes a shared person document, and the tests write further files
 * beside it before using them. Faulty content must throw an error that leads to its file, line and
 * field, while the content check finds further problems without creating anything that wakes.
 */
#include "engine/scene/content_check.h"
#include "tests/engine/scene/probe.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Has a required reference, so leaving it out of the content is an error.
struct Needy : Component {
  void Describe(Fields& fields) override { fields.Required("probe", probe); }
  Ref<Probe> probe;
};

class TemplateTest : public ProbeTest {
 protected:
  TemplateTest() {
    app.setup.types.Add<Needy>();
    // Replaces the list of folders, so documents come from the files written here.
    app.setup.contentFolders = {content.Path()};
    WriteContent("person.yaml", "Probe: {number: 1, other: Soul}\nchildren:\n  Soul: {Probe: {}}\n  Hat: {}");
    app.Launch();
  }
};

TEST_F(TemplateTest, ExtendsAndOverridesAndEachCopyRefersToItself) {
  WriteContent("room.yaml", R"(
    children:
      Cook: {extends: person, Probe: {number: 2}, children: {Hat: ~, Pan: {}}}
      Guest: {extends: person}
      Hammer: {Needy: {probe: Guest/Soul}})");
  const Ref<SceneObject> first = Template("room").Instantiate();
  const Ref<SceneObject> second = Template("room").Instantiate();

  for (const Ref<SceneObject>& room : {first, second}) {
    const auto probeAt = [&](const char* path) { return room->FindChild(path)->Get<Probe>(); };
    EXPECT_EQ(probeAt("Cook")->number, 2);
    EXPECT_EQ(probeAt("Guest")->number, 1);
    // Paths are resolved within each copy, so two rooms made from one document do not refer to
    // each other's people.
    EXPECT_EQ(probeAt("Cook")->other, probeAt("Cook/Soul"));
    EXPECT_EQ(room->GetInChildren<Needy>()->probe, probeAt("Guest/Soul"));
    EXPECT_FALSE(room->FindChild("Cook/Hat"));
    // Soul keeps index 0 and, with Hat gone, Pan comes next at 1.
    EXPECT_EQ(room->FindChild("Cook/Pan")->SiblingIndex(), 1);
  }
}

TEST_F(TemplateTest, InstantiatesLaterUnlessTheParentHasGone) {
  const Ref<Probe> probe = Spawn("Probe: {copyOf: {extends: person, name: Twin, at: [1, 0]}}")->Get<Probe>();
  const Ref<SceneObject> parent = Spawn("at: [0, 2]");
  const auto made = probe->copyOf.InstantiateAsync(parent);
  const auto missing = Template("nobody").InstantiateAsync();
  // Nothing is made until the app steps.
  EXPECT_EQ(parent->ChildCount(), 0);
  app.Step();
  // The template's own place (1, 0) is relative to the parent at (0, 2), which gives (1, 2).
  EXPECT_EQ(made.Result()->Position(), Vec3(1, 2, 0));
  EXPECT_EQ(made.Result()->Name(), "Twin");
  // A missing document makes the task fail instead of throwing from the call.
  EXPECT_TRUE(missing.Failed());

  Task<Ref<SceneObject>> orphan;
  // Asks for the copy and destroys its parent within the same frame, so the parent is gone by the
  // time the copy is due.
  CallAfter(NextFrame(), [&] {
    orphan = Template("person").InstantiateAsync(parent);
    parent->Destroy();
  });
  app.Step(2);
  EXPECT_TRUE(orphan.Failed());
}

TEST_F(TemplateTest, BrokenContentNamesFileLineAndField) {
  WriteContent("loop.yaml", "\nextends: bad");
  WriteContent("flawed.yaml", "\n\nProbe: {number: x}");
  const std::pair<const char*, const char*> cases[] = {
      {"at: [1, 2\nb: 3", "bad.yaml:2: "},
      {"name: A\nSprte: {}", "bad.yaml:2: Sprte: no such component"},
      {"name: A\nsize: 3", "bad.yaml:2: size: no such field"},
      {"at: [0, 0]\nat: [1, 1]", "bad.yaml:2: at: given twice"},
      {"Probe:\n  number: 1\n  colour: red", "bad.yaml:3: Probe.colour: no such field"},
      {"Probe:\n  number: 1.5", "bad.yaml:2: Probe.number: expected a whole number, found \"1.5\""},
      {"children:\n  A:\n    Needy: {}", "bad.yaml:3: Needy.probe: is required"},
      {"Needy: {probe: Ghost}", "bad.yaml:1: Needy.probe: no object \"Ghost\""},
      {"Needy: {probe: .}", "bad.yaml:1: Needy.probe: \".\" has no Probe"},
      {"Probe:\n  onAwake:\n    - {call: Explode}", "bad.yaml:3: Probe.onAwake: \".\" has no method Explode"},
      {"Probe:\n  onAwake: [{call: Note}]", "bad.yaml:2: Probe.onAwake: the method needs an argument"},
      {"\nextends: nobody", "bad.yaml:2: extends: no document \"nobody\""},
      {"extends: loop", "loop.yaml:2: extends: a cycle: bad -> loop -> bad"},
      {"children: {A: {extends: bad}}", "bad.yaml:1: extends: a cycle"},
      {"extends: flawed", "flawed.yaml:3: Probe.number: "},
  };
  for (const auto& [yaml, message] : cases) {
    // Every case overwrites the same file and launches again before using it, so each one meets
    // its own text.
    WriteContent("bad.yaml", yaml);
    app.Launch();
    EXPECT_THAT([] { Template("bad").Instantiate(); }, ThrowsMessage<ContentError>(HasSubstr(message)))
        << yaml;
    // Content is refused before anything wakes, so no half-made object has run code.
    EXPECT_EQ(Calls(), "");
  }
}

TEST_F(TemplateTest, TheContentCheckFindsWhatALaunchLetsPass) {
  // Lacks the required reference but is abstract, so the check must not report it. The level that
  // extends it fills the gap.
  WriteContent("base.yaml", "{abstract: true, Needy: {}}");
  WriteContent("level.yaml", "extends: base\nNeedy: {probe: .}\nProbe:\n  number: -1\n  copyOf: nobody");
  // Neither the negative number nor the unknown template stops instantiation. Both are left for
  // the check to find.
  EXPECT_TRUE(Template("level").Instantiate());
  Calls();

  std::vector<std::string> problems;
  for (const CheckedDocument& document : CheckContent()) {
    for (const Problem& problem : document.problems) problems.push_back(problem.ToString());
  }

  EXPECT_THAT(problems, testing::ElementsAre("level.yaml:4: Probe.number: is negative",
                                             "level.yaml:5: Probe.copyOf: no template \"nobody\""));
  // Checking documents must not wake the components in them.
  EXPECT_EQ(Calls(), "");
}

}  // namespace
}  // namespace morvane
