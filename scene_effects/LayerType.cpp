/*
 * Looks up the scene's layers by name and combines them into bit masks. Load fills the layer
 * numbers first and builds the masks from them, all in static fields that other code reads
 * directly. Until it has run, the named layers are -1 and the masks 0, so users have to check a
 * layer before shifting by it.
 */
#include "scene_effects/LayerType.h"

#include <initializer_list>

#include "platform/physics/LayerMask.h"

namespace Vantor {
namespace {

// Expects layers of 0 or more; the callers below filter out -1. The bits are joined as unsigned,
// and a mask holding bit 31 comes back negative.
int32_t Bits(std::initializer_list<int32_t> layers) {
  uint32_t mask = 0;
  for (int32_t layer : layers) mask |= static_cast<uint32_t>(platform::LayerMask::Bit(layer));
  return static_cast<int32_t>(mask);
}

}  // namespace

// Every value is assigned afresh, so a repeated call leaves nothing of the previous table behind.
void LayerType::Load() {
  using platform::LayerMask;
  ROLE = LayerMask::NameToLayer(RoleName);
  HERO = LayerMask::NameToLayer(HeroName);
  SCENE = LayerMask::NameToLayer(SceneName);
  SCENE_MISC = LayerMask::NameToLayer(SceneMiscName);
  Wall = LayerMask::NameToLayer(WallName);
  SCENE_INTERACT = LayerMask::NameToLayer(SceneInteractName);
  SCENE_OBJECT = LayerMask::NameToLayer(SceneObjectName);
  IGNOR_MON = LayerMask::NameToLayer(IgnoreMonName);
  OVERLAY_SAMPLE = LayerMask::NameToLayer(OverlaySampleName);
  OVERLAY = LayerMask::NameToLayer(OverlayName);
  DRAMA = LayerMask::NameToLayer(DramaName);
  WATER = LayerMask::NameToLayer(WaterName);
  LIT_TRIGGER = LayerMask::NameToLayer(LitTriggerName);
  TEST = LayerMask::NameToLayer(TestName);
  TRIGGER = LayerMask::NameToLayer(TriggerName);
  UI = LayerMask::NameToLayer(UIName);
  _UI = LayerMask::NameToLayer(_UIName);
  BUILDING = LayerMask::NameToLayer(BuildingName);
  KINGDOM = LayerMask::NameToLayer(KingdomName);
  MAP_OBJECT = LayerMask::NameToLayer(MapObjectName);

  // A layer the table lacks adds nothing to a mask.
  auto known = [](int32_t layer) { return layer < 0 ? 0 : Bits({layer}); };
  auto of = [&](std::initializer_list<int32_t> layers) {
    int32_t mask = 0;
    // If SCENE were 8 and WATER missing, {SCENE, WATER} would give just bit 8.
    for (int32_t layer : layers) mask |= known(layer);
    return mask;
  };
  testLayerMask = of({TEST});
  wallLayerMask = of({Wall});
  overlaySampleLayerMask = of({OVERLAY_SAMPLE});
  sceneTestLayerMask = of({SCENE, TEST});
  actorShadowLayerMask = of({ROLE, HERO, DRAMA});
  interactObjLayerMask = of({ROLE, IGNOR_MON});
  sceneInteractLayerMask = of({SCENE, SCENE_INTERACT, WATER});
  sceneObjLayerMask = of({SCENE_OBJECT});
  actorLayerMask = of({ROLE, HERO, IGNOR_MON});
  waterRefLayerMask = of({ROLE, HERO, IGNOR_MON, SCENE, SCENE_MISC, SCENE_INTERACT});
  // DEFAULT is the fixed layer 0, not looked up, so this mask has bit 0 even with an empty table.
  renderMask = of({ROLE, HERO, IGNOR_MON, SCENE, SCENE_MISC, DRAMA, SCENE_OBJECT, SCENE_INTERACT, WATER, DEFAULT});
  sceneLayerMask = of({SCENE, SCENE_MISC});
  GUILayerMask = of({UI, _UI});
}

}  // namespace Vantor
