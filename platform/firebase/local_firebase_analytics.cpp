/*
 * Imitates Firebase Analytics by writing what it is told to the journal. Everything but consent
 * depends on the collection switch, which has three states: not yet set, off and on. User details
 * are recorded only when it is on, while LogEvent also tells the first two apart, throwing in one
 * and staying quiet in the other.
 */
#include "platform/firebase/local_firebase_analytics.h"

#include "platform/firebase/local_firebase.h"
#include "platform/journal/journal_entry.h"

namespace morvane::platform {
namespace {

constexpr const char* kService = "firebase";
constexpr int kNotStartedErrorCode = 2;

Node ToNode(const std::vector<FirebaseParameter>& parameters) {
  Node map{Node::Kind::Map};
  for (const FirebaseParameter& parameter : parameters) {
    // The visit picks the codec by the type held, so an int64_t 3 and a double 3.0 are each
    // written by their own.
    std::visit([&]<class T>(const T& value) { map.Add(parameter.name, Codec<T>::Write(value)); },
               parameter.value);
  }
  return map;
}

}  // namespace

void LocalFirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  // Thrown before the switch is touched, so a failed call leaves the former state in place.
  if (script.Fails("set_collection")) throw ScriptedFirebaseFailure("set_collection");
  collecting = enabled;
  JournalEntry(kService, "set_collection").With("enabled", enabled).Write();
}

void LocalFirebaseAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consents) {
  JournalEntry entry(kService, "set_consent");
  for (const auto& [type, status] : consents) entry.With(EnumName(type), EnumName(status));
  entry.Write();
}

void LocalFirebaseAnalytics::SetUserId(const std::string& userId) {
  // An unset optional does not equal true, so this drops the call both before the switch is set
  // and while it is off.
  if (collecting == true) JournalEntry(kService, "set_user_id").With("user_id", userId).Write();
}

void LocalFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (collecting == true)
    JournalEntry(kService, "set_user_property").With("name", name).With("value", value).Write();
}

void LocalFirebaseAnalytics::LogEvent(const std::string& name,
                                      const std::vector<FirebaseParameter>& parameters) {
  if (!collecting.has_value())
    throw FirebaseException(kNotStartedErrorCode, "The local Firebase Analytics has not been started");
  // Checked even while collection is off, so a scripted failure reaches the caller there too.
  if (script.Fails("log_event")) throw ScriptedFirebaseFailure("log_event");
  if (*collecting) JournalEntry(kService, name).With("parameters", ToNode(parameters)).Write();
}

}  // namespace morvane::platform
