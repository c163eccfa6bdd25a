#pragma once

namespace Vantor::platform::FrameworkNames {

/// The setting (in the native settings file) that holds the preference store's key: 32 or 64 hexadecimal
/// digits. The key lives only there, never in code.
inline constexpr const char* kPreferencesKeySetting = "framework.preferences-key";

/// What a damaged preference file is renamed to, beside itself: "<file>.damaged-<n>", the first n free.
inline constexpr const char* kDamagedSuffix = ".damaged-";

}  // namespace Vantor::platform::FrameworkNames
