#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace Vantor {

/// The network client as the level's player-data syncs see it: it queues one game message for the game server.
/// The online code registers its client in PlayServices; without one a sync logs a warning and sends nothing.
class IGameMessagePost {
 public:
  virtual ~IGameMessagePost() = default;
  /// Queues the game message `messageId` with its parameters (a JSON object, members in the order written).
  virtual void HttpPost(std::string_view messageId, const nlohmann::ordered_json& params) = 0;
};

}  // namespace Vantor
