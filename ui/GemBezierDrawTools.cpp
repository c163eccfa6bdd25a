/*
 * Samples a quadratic curve into the object's LineRenderer, which Start adds when there is none.
 * drawLines replaces the line's points from the current fields, so it has to be called again after
 * a field changes.
 */
#include "ui/GemBezierDrawTools.h"

#include <cmath>

#include "foundation/Bezier.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void GemBezierDrawTools::Register() { platform::ComponentRegistry::Register<GemBezierDrawTools>("GemBezierDrawTools"); }

void GemBezierDrawTools::Start() {
  // A renderer that is already there keeps its own colours, width and space setting.
  if (sceneObject().GetComponent<platform::LineRenderer>() != nullptr) return;
  auto* line = sceneObject().AddComponent<platform::LineRenderer>();
  line->set_colors({1, 1, 0, 0.5f}, {0, 1, 1, 0.5f});
  line->set_widthMultiplier(0.1f);
  // Positions are then read in object space, which is why drawLines subtracts localPosition.
  line->set_useWorldSpace(false);
}

void GemBezierDrawTools::drawLines() {
  auto* line = sceneObject().GetComponent<platform::LineRenderer>();
  if (line == nullptr) return;
  // A time of 1 gives ceil(60.24) = 61 points at parameters 0 to 60/61, so the line ends just
  // before endPos. A zero or negative time gives n = 0, which skips the loop and its division and
  // sets an empty line.
  const float count = std::ceil(time / kFrameTime);
  const int32_t n = count > 0.0f ? int32_t(count) : 0;
  const platform::Vector3 local = transform().localPosition();
  std::vector<platform::Vector3> points;
  points.reserve(size_t(n));
  for (int32_t i = 0; i < n; ++i)
    points.push_back(Bezier::BezierCurve3(startPos, p1, endPos, float(i) / float(n)) - local);
  line->SetPositions(points);
}

void GemBezierDrawTools::Serialize(platform::FieldSet& fields) {
  fields.Field("startPos", startPos);
  fields.Field("endPos", endPos);
  fields.Field("p1", p1);
  fields.Field("p2", p2);
  fields.Field("time", time);
}

}  // namespace Vantor
