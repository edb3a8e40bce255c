/*
 * Reads and writes stored values by key, passing `whenAbsent` along as the fallback; a type not
 * instantiated at the end fails to link.
 */
#include "sdk/ads/stored_property.h"

#include "sdk/ads/kestrane.h"
#include "sdk/foundation/secure_store/cofferly.h"

namespace morvane::sdk {

template <class T>
T StoredProperty<T>::Get() const {
  return Kestrane::Cofferly().Get(key, whenAbsent);
}

template <class T>
void StoredProperty<T>::Set(T value) const {
  Kestrane::Cofferly().Set(key, value);
}

template struct StoredProperty<bool>;
template struct StoredProperty<int>;
template struct StoredProperty<double>;

}  // namespace morvane::sdk
