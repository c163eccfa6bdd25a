#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Vantor::platform {

/// JSON with members in key order (reading and look-ups).
using Json = nlohmann::json;
/// JSON that keeps members in insertion order: use it wherever member order is written out.
using OrderedJson = nlohmann::ordered_json;

class JsonUtils;
class FlatBufferUtils;

}  // namespace Vantor::platform
