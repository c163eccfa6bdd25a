/*
 * Sizes and places the sprites of a shutter around its centre, then fills the back with evenly
 * spaced slats. Init looks the parts up by name, and SetSize calls it itself, so it also works
 * before Awake. Each SetSize removes the slats of the call before and builds new ones. Sorting
 * orders stack the bottom at 0, the slats at 1 and the top row at 2.
 */
#include "obstacles/ShutterSpriteScaler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/VariablesComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Ref;
using platform::SpriteRenderer;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kCell = 1.22f;
constexpr float kBottomOverlap = 0.3f;
constexpr float kSlatDepth = 0.01f;

void Place(SpriteRenderer* renderer, Vector2 size, Vector3 at, int32_t order) {
  // A part missing from the template is passed over, and the others are still laid out.
  if (renderer == nullptr) return;
  renderer->set_drawMode(platform::SpriteDrawMode::Sliced);
  renderer->set_size(size);
  renderer->set_sortingOrder(order);
  renderer->transform().set_localPosition(at);
}

}  // namespace

void ShutterSpriteScaler::Register() { platform::ComponentRegistry::Register<ShutterSpriteScaler>("ShutterSpriteScaler"); }

void ShutterSpriteScaler::Init() {
  if (init) return;
  auto* refs = sceneObject().GetComponent<VariablesComponent>();
  if (refs == nullptr) return;
  // Set only once the variables component is found, so a call that came too early can be repeated.
  init = true;
  leftTop = Ref<SpriteRenderer>(refs->Get<SpriteRenderer>("lefttop"));
  rightTop = Ref<SpriteRenderer>(refs->Get<SpriteRenderer>("righttop"));
  bottom = Ref<SpriteRenderer>(refs->Get<SpriteRenderer>("bottom"));
  middle = Ref<SpriteRenderer>(refs->Get<SpriteRenderer>("middle"));
  backTemp = Ref<SpriteRenderer>(refs->Get<SpriteRenderer>("backTemp"));
  backRoot = Ref<platform::SceneObject>(refs->Get<platform::SceneObject>("backRoot"));
}

void ShutterSpriteScaler::SetSize(int32_t width, int32_t height) {
  Init();
  const int32_t w = std::max(2, width);
  const int32_t h = std::max(2, height);
  // The width never falls below two corners plus the middle, 2 * 0.8 + 0.86 = 2.46. Two cells give
  // only 2.44 and are raised to it; three cells give 3.66.
  const float W = std::max(static_cast<float>(w) * kCell, 2.0f * cornerSize.x + middleSize.x);
  const float H = std::max(static_cast<float>(h) * kCell, cornerSize.y + bottomSize.y);

  Place(bottom.get(), {W, H - cornerSize.y + kBottomOverlap}, {0.0f, -H / 2.0f, 0.0f}, 0);
  // Each corner takes half of what the middle leaves. At width 3.66 that is 1.4, centred at -1.13
  // and 1.13, so the corners end where the middle begins, at 0.43 from the centre.
  const float side = (W - middleSize.x) / 2.0f;
  Place(leftTop.get(), {side, cornerSize.y}, {side / 2.0f - W / 2.0f, H / 2.0f, 0.0f}, 2);
  Place(rightTop.get(), {side, cornerSize.y}, {W / 2.0f - side / 2.0f, H / 2.0f, 0.0f}, 2);
  if (SpriteRenderer* top = middle.get()) {
    top->set_sortingOrder(2);
    top->transform().set_localPosition({0.0f, H / 2.0f, 0.0f});
  }

  // The old slats go at once, so the new ones are the only ones counted and drawn.
  for (const Ref<SpriteRenderer>& slat : backSpriteRenderers)
    if (SpriteRenderer* renderer = slat.get()) platform::DestroyImmediate(&renderer->sceneObject());
  backSpriteRenderers.clear();

  SpriteRenderer* source = backTemp.get();
  platform::SceneObject* root = backRoot.get();
  if (source == nullptr || root == nullptr) return;
  const float span = H - paddingTop - paddingBottom;
  // Rounded to the nearest whole number, halves to the even one.
  const int32_t n = static_cast<int32_t>(std::nearbyint(span / backSpace));
  // Stretching the step makes the last slat land exactly on the bottom padding. For four cells H
  // is 4.88 and the span 3.69; 3.69 / 0.28 is about 13.2, so n is 13 and the step about 0.284.
  const float step = n > 0 ? span / static_cast<float>(n) : 0.0f;
  const float slatHeight = source->drawSize().y;
  // n counts the gaps, so there are n + 1 slats: 14 in that example, from y 1.68 down to -2.01.
  for (int32_t i = 0; i <= n; ++i) {
    platform::SceneObject* copy = platform::Instantiate(source->sceneObject(), &root->transform(), false);
    if (copy == nullptr) continue;
    copy->set_name(std::to_string(i + 1));
    copy->SetActive(true);
    auto* renderer = copy->GetComponent<SpriteRenderer>();
    if (renderer == nullptr) continue;
    Place(renderer, {static_cast<float>(w) * kCell, slatHeight},
          {0.0f, H / 2.0f - paddingTop - step * static_cast<float>(i), static_cast<float>(i) * kSlatDepth}, 1);
    backSpriteRenderers.emplace_back(renderer);
  }
}

}  // namespace Vantor
