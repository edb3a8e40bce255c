/*
 * Builds a text report from the settings, the config and the state of the units, and shows it on a
 * page that is created on first use. The report is a snapshot and changes when the debugger is
 * asked for again.
 */
#include "engine/scene/scene_object.h"
#include "platform/max/local_max.h"

// The debugger page of `LocalMax`.
namespace morvane::platform {
namespace {

std::string Line(std::string_view name, std::string_view value) {
  // The value is escaped, so that markup inside a user id shows as plain text.
  return fmt::format("{}: {}\n", name, EscapeRichText(value.empty() ? "not set" : value));
}

}  // namespace

void LocalMax::ShowMediationDebugger() {
  if (!debuggerPage) {
    const Ref<SceneObject> page = Config().debugger.Instantiate();
    page->KeepAcrossScenes();
    debuggerPage = page->Get<MediationDebuggerPage>();
  }
  debuggerPage->SetReport(DebuggerReport());
}

std::string LocalMax::DebuggerReport() const {
  const Told settings = WhatItWasTold();
  std::string report = "<b>Local mediation, test ads only</b>\n";
  report += Line("State", IsInitialized() ? "started" : "not started");
  report += Line("User", settings.userId);
  report += Line("Consent", settings.hasUserConsent ? (*settings.hasUserConsent ? "given" : "refused") : "");
  report += Line("Sound", settings.muted ? "muted" : "on");

  // Goes through the configured units, so one that was requested but is not in the config does not
  // appear.
  for (const auto& [adUnitId, rules] : Config().units) {
    const auto unit = units.find(adUnitId);
    // Later tests override earlier ones: a visible banner that is loading its next ad reads "on
    // the screen".
    const char* state = unit != units.end() && unit->second.loading.Running() ? "loading" : "idle";
    if (IsReady(adUnitId)) state = "loaded";
    if (IsOnScreen(adUnitId)) state = "on the screen";
    report += fmt::format("\n<b>{}</b>: {}\n{:.0f}% fill, {} s, from ${}\n", EscapeRichText(adUnitId), state,
                          rules.fill * 100, rules.latency, rules.revenue);
  }
  return report;
}

}  // namespace morvane::platform
