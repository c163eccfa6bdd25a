/*
 * Builds the type names and message texts used when a cast of a boxed value fails.
 */
#include "platform/core/Boxed.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Vantor::platform {

std::string TypeDisplayName(const std::type_info& type) {
  // The names the game's own texts use for the everyday types.
  if (type == typeid(void)) return "null";
  // Matches are exact, so a type outside this list, such as a pointer to one of these, goes on to
  // the demangler.
  if (type == typeid(bool)) return "bool";
  if (type == typeid(int32_t)) return "int";
  if (type == typeid(int64_t)) return "long";
  if (type == typeid(uint32_t)) return "uint";
  if (type == typeid(uint64_t)) return "ulong";
  if (type == typeid(int16_t)) return "short";
  if (type == typeid(uint16_t)) return "ushort";
  if (type == typeid(int8_t)) return "sbyte";
  if (type == typeid(uint8_t)) return "byte";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(std::string)) return "string";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // The text is copied before the buffer is freed, and the raw type name serves when demangling
  // fails. The buffer comes from malloc, hence std::free, which accepts null.
  std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::string CastErrorText(const CastError& error) { return std::string("CastError: ") + error.what(); }

// Unboxing a stored int32_t as std::string reports "Unable to cast object of type 'int' to type
// 'string'."
void Boxed::ThrowCast(const std::type_info& target) const {
  throw CastError("Unable to cast object of type '" + TypeName() + "' to type '" + TypeDisplayName(target) + "'.");
}

}  // namespace Vantor::platform
