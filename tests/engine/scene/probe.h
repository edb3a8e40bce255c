/*
 * Provides a component that logs the calls it gets, and a fixture that turns the log into one
 * comparable string. YAML in the tests sets the probe's fields, through which it can call methods
 * on objects while waking or ending, or throw in a chosen call. Reading the calls also removes
 * them, so each check sees what happened since the last.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/scene/event_list.h"
#include "engine/scene/template.h"
#include "tests/support/app_test.h"

namespace morvane {

// Tells the log of every call that it gets, as "<object> <call>".
struct Probe : Component {
  void Describe(Fields& fields) override {
    // An empty text means that the value passes; other text is the complaint.
    fields.Optional("number", number).Check([this] { return number < 0 ? "is negative" : ""; });
    fields.Optional("other", other);
    fields.Optional("copyOf", copyOf);
    fields.Optional("onAwake", onAwake);
    fields.Optional("onDestroy", onDestroy);
    fields.Optional("throwsIn", throwsIn);
    fields.Method("Note", this, &Probe::Note);
    // Survive is bound to the probe's object rather than to the probe, so content can make the
    // whole object outlast a scene change.
    fields.Method("Survive", &Self(), &SceneObject::KeepAcrossScenes);
  }

  void Note(const std::string& call) {
    Log::Write({LogKind::Plain, "probe", Self().Name() + " " + call});
    // Thrown after the entry is written, so a failing call still shows in the log.
    if (call == throwsIn) throw std::runtime_error("oops");
  }

  void Awake() override {
    Note("wakes");
    // Runs after the note, so whatever the events cause is logged behind "wakes".
    onAwake.Invoke();
  }
  void OnEnable() override { Note("on"); }
  void Start() override { Note("starts"); }
  void Update() override {
    // Logs the first update alone, which keeps the expected strings the same however many frames a
    // test runs.
    if (++updates == 1) Note("updates");
  }
  void FixedUpdate() override { ++physicsSteps; }
  void OnDisable() override { Note("off"); }
  void OnDestroy() override {
    Note("ends");
    onDestroy.Invoke();
  }
  void OnApplicationQuit() override { Note("quits"); }

  int number = 0;
  Ref<Probe> other;
  Template copyOf;
  EventList onAwake;
  EventList onDestroy;
  std::string throwsIn;
  int updates = 0;
  int physicsSteps = 0;
};

class ProbeTest : public AppTest {
 protected:
  // Base constructors run first, so the type is known before a derived fixture launches the app.
  ProbeTest() { app.setup.types.Add<Probe>(); }

  // What the probes have told since this was last asked.
  std::string Calls() {
    std::string calls;
    for (const LogEntry& entry : app.Logged().Entries()) {
      if (entry.tag == "probe") calls += (calls.empty() ? "" : ", ") + entry.text;
    }
    // Removes what was just read. Without this the next call would report it again.
    app.Logged().Take("[probe]");
    return calls;
  }
};

}  // namespace morvane
