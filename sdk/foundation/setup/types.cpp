/*
 * Adds the foundation's configuration classes and its localization types to the type registry it
 * is handed; a new type of either kind has to be listed here as well.
 */
#include "sdk/foundation/setup/types.h"

#include "sdk/foundation/framework/utilities/date_time_utility.h"
#include "sdk/foundation/localization/data_store.h"
#include "sdk/foundation/localization/language_config.h"
#include "sdk/foundation/localization/localized_view.h"
#include "sdk/foundation/logging/logger_config.h"
#include "sdk/foundation/secure_store/cofferly_config.h"

namespace morvane::sdk {

void RegisterFoundationTypes(TypeRegistry& types) {
  types.Add<ClockSyncConfig, CofferlyConfig, LoggerConfig>();
  types.Add<BaseDataStore, LanguageConfig, LocalizedView, RawDataStore>();
}

}  // namespace morvane::sdk
