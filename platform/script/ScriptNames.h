#pragma once

#include <string_view>

namespace Vantor::platform::ScriptNames {

/// Every log line that comes from a script (print, errors) starts with this.
inline constexpr std::string_view kLogPrefix = "LUA▲▲▲";
/// The global under which a state's service container is reachable.
inline constexpr const char* kServicesGlobal = "Services";
/// The chunk name a script text gets when its caller gives none.
inline constexpr std::string_view kDefaultChunk = "chunk";

inline constexpr std::string_view kTracebackHeader = "\nstack traceback:";
inline constexpr std::string_view kDeadReference = "script reference used after its script state was reset or closed";
inline constexpr std::string_view kNotAFunction = "script value called is not a function";
inline constexpr std::string_view kResetInCall = "ScriptState: Reset refused while a script call is running";
inline constexpr std::string_view kReadOnlyEnum = "enum {0} is read-only";
inline constexpr std::string_view kNoSetter = "{0} has no writable member '{1}'";
inline constexpr std::string_view kNoConstructor = "{0} cannot be constructed from scripts";
inline constexpr std::string_view kNotBound = "type {0} is not bound to scripts";
inline constexpr std::string_view kBoundTwice = "script name '{0}' is bound twice";
inline constexpr std::string_view kBaseFirst = "the base class of {0} must be bound before it";
inline constexpr std::string_view kServiceGone = "the service {0} of this handle is no longer registered";
inline constexpr std::string_view kBadArgument = "bad argument #{0} to '{1}' ({2})";
inline constexpr std::string_view kBadSelf = "calling '{0}' on bad self ({1})";
inline constexpr std::string_view kBadResult = "the script returned {0}";
inline constexpr std::string_view kBadField = "script table field '{0}': {1}";
inline constexpr std::string_view kNoModule = "no module '{0}' in the script loaders";
/// The name in argument errors of a C++ callback handed to scripts as a function.
inline constexpr const char* kCallbackName = "callback";
inline constexpr std::string_view kReleasedCallback = "callback called after it was released";
inline constexpr std::string_view kLoadModuleFailed = "error loading module '{0}' from a script loader:\n\t{1}";

}  // namespace Vantor::platform::ScriptNames
