/*
 * Declares the script types by name only, enough for pointers and references; creating one or
 * using its members needs the full definition.
 */
#pragma once

namespace Vantor::platform {

class ScriptRef;
class ScriptValue;
class ScriptTable;
class ScriptFunction;
template <typename R>
struct ScriptResult;
class ScriptState;
struct ScriptStateDef;
class ScriptRegistry;
struct ScriptClassInfo;
template <typename T>
class ScriptClass;
template <typename E>
class ScriptEnum;
class ScriptThunk;

}  // namespace Vantor::platform
