/*
 * Holds the untemplated part of FieldSet: its log messages, the exception that Field catches, and
 * the JSON form of references.
 */
#include "platform/scene/Fields.h"

#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {

void FieldSet::ReportError(const std::string& field, const std::string& what) const {
  // The text thrown by Fail completes this sentence: "a number" logs as "field 'speed' is not a
  // number; it keeps its value".
  Log::Error(Format("{0}: field '{1}' is not {2}; it keeps its value", context_, field, what));
}

void FieldSet::ReportClamped(std::string_view field, double value, double limit) const {
  Log::Error(Format("{0}: field '{1}' is {2}, past the limit of {3}; it holds {3}", context_, std::string(field), value,
                    limit));
}

void FieldSet::Fail(const char* expected) { throw std::runtime_error(expected); }

nlohmann::json FieldSet::WriteRef(const Object* target) const {
  // FromJson reads a JSON null back as a cleared reference.
  if (target == nullptr) return nullptr;
  if (writer_) return writer_(target);
  return nlohmann::json{{"ref_id", target->GetInstanceID()}};
}

Object* FieldSet::ReadRef(const nlohmann::json& j) const {
  if (reader_) return reader_(j);
  if (j.is_object() && j.contains("ref_id") && j["ref_id"].is_number_integer())
    return Object::FindByInstanceID(j["ref_id"].get<int32_t>());
  // Fail throws, so this path needs no return value.
  Fail("a reference");
}

}  // namespace Vantor::platform
