#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {
class Transform;
}

namespace Vantor {

/// Draws the city's building cells as solid diamonds: a cell standing on its bottom-middle point p, w wide
/// and h tall, covers p, (p.x − w/2, p.y + h/2), (p.x, p.y + h) and (p.x + w/2, p.y + h/2).
class DrawRectangleSolid : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kShader = "Unlit/Transparent Colored";
  static constexpr const char* kSortingLayer = "CityBuilding";

  /// Every cell from its bottom-middle point, in one colour.
  void DrawGrid(const std::vector<platform::Vector3>& points, float w, float h, platform::Color colour);
  void DrawGrid(const std::vector<platform::Vector2>& points, float w, float h, platform::Color colour);
  /// One cell at the transform's local position, in `color`.
  void ToDrawRectangleSolid(const platform::Transform* t, float w, float h);
  void setSortOrder(int32_t order);

  void Serialize(platform::FieldSet& fields) override;

  float rectWidth = 1.28f;
  float rectHeight = 0.64f;
  platform::Color color = platform::Color::red();

 protected:
  void Start() override;

 private:
  void Ensure();
};

}  // namespace Vantor
