/*
 * Passes each question about the machine on to the run's installed back end, or to a scripted one
 * if there is none. Only the language and URL calls add logic of their own.
 */
#include "engine/io/device.h"

#include "engine/core/log.h"
#include "engine/io/scripted_io.h"
#include "engine/io/url.h"

namespace morvane {
namespace {

IDevice& Installed() {
  return InstalledOr<IDevice, ScriptedDevice>();
}

bool MayOpen(const std::string& url) {
  const std::string scheme = UrlScheme(url);
  return IsWebUrl(url) || scheme == "mailto" || scheme == "market";
}

}  // namespace

std::string Device::Model() {
  return Installed().Model();
}

std::string Device::OperatingSystem() {
  return Installed().OperatingSystem();
}

std::string Device::SystemLanguage() {
  // "pt_BR.UTF-8" is cut at the underscore and gives "pt", while "C" is cut at once and ends as
  // "en". A name of lower-case letters alone is kept whole.
  const std::string name = Installed().LocaleName();
  // "C" and "POSIX" name no language.
  const std::string code = name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
  return code.empty() ? "en" : code;
}

bool Device::OpenUrl(const std::string& url) {
  if (!MayOpen(url)) {
    Log::Warn("Refused to open {:?}: it is not a web, mail or store address", url);
    return false;
  }
  const bool opened = Installed().OpenUrl(url);
  if (!opened) Log::Warn("Found no program to open {}", url);
  return opened;
}

}  // namespace morvane
