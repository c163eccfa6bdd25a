// The mirrored image: the sprite's part and its reflections, corner by corner, on a 200 x 100 rectangle
// centred on its pivot (x −100..100, y −50..50).

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"
#include "ui/MirrorImage.h"

namespace Vantor {
namespace {

namespace pf = platform;
using Corners = std::array<pf::Vector2, 4>;  // bottom-left, bottom-right, top-right, top-left of the source

class MirrorImageTest : public pf::SceneTest {};

TEST_F(MirrorImageTest, EachMirrorTypeReflectsTheSpritesPart) {
  pf::SceneObject* object = pf::SceneObject::CreateWithRect("Frame");
  dynamic_cast<pf::RectTransform*>(&object->transform())->set_sizeDelta({200.0f, 100.0f});
  auto* image = object->AddComponent<MirrorImage>();
  struct Case {
    MirrorImage::MirrorType type;
    std::vector<Corners> quads;
  } cases[] = {
      {MirrorImage::MirrorType::Horizontal,
       {{{{-100, -50}, {0, -50}, {0, 50}, {-100, 50}}}, {{{100, -50}, {0, -50}, {0, 50}, {100, 50}}}}},
      {MirrorImage::MirrorType::Vertical,
       {{{{-100, 0}, {100, 0}, {100, 50}, {-100, 50}}}, {{{-100, 0}, {100, 0}, {100, -50}, {-100, -50}}}}},
      {MirrorImage::MirrorType::Quarter,
       {{{{-100, 0}, {0, 0}, {0, 50}, {-100, 50}}},
        {{{100, 0}, {0, 0}, {0, 50}, {100, 50}}},
        {{{-100, 0}, {0, 0}, {0, -50}, {-100, -50}}},
        {{{100, 0}, {0, 0}, {0, -50}, {100, -50}}}}},
  };
  for (const Case& c : cases) {
    image->set_mirrorType(c.type);
    std::vector<Corners> got;
    for (const pf::UiQuad& quad : image->quads(1.0f)) got.push_back(quad.corners);
    EXPECT_EQ(c.quads, got) << static_cast<int>(c.type);
  }
}

}  // namespace
}  // namespace Vantor
