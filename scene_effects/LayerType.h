#pragma once

#include <cstdint>

namespace Vantor {

/// The named scene layers of the city and kingdom scenes and the masks made of them, read from the
/// engine's layer table by Load (at start, and again after the table changed). A name the table lacks
/// reads as layer -1 and adds nothing to the masks.
struct LayerType {
  static constexpr const char* RoleName = "Role";
  static constexpr const char* HeroName = "Hero";
  static constexpr const char* SceneName = "Scene";
  static constexpr const char* SceneMiscName = "SceneMisc";
  static constexpr const char* WallName = "Wall";
  static constexpr const char* SceneInteractName = "SceneInteract";
  static constexpr const char* SceneObjectName = "SceneObject";
  static constexpr const char* IgnoreMonName = "IgnoreMon";
  static constexpr const char* OverlaySampleName = "OverlaySample";
  static constexpr const char* OverlayName = "Overlay";
  static constexpr const char* DramaName = "Drama";
  static constexpr const char* WaterName = "Water";
  static constexpr const char* LitTriggerName = "LitTrigger";
  static constexpr const char* TestName = "Test";
  static constexpr const char* TriggerName = "Trigger";
  static constexpr const char* UIName = "UI";
  static constexpr const char* _UIName = "_UI";
  static constexpr const char* BuildingName = "CityBuilding";
  static constexpr const char* KingdomName = "KingdomMap";
  static constexpr const char* MapObjectName = "MapObject";

  static inline int32_t ROLE = -1, HERO = -1, SCENE = -1, SCENE_MISC = -1, Wall = -1, SCENE_INTERACT = -1,
                        SCENE_OBJECT = -1, IGNOR_MON = -1, OVERLAY_SAMPLE = -1, OVERLAY = -1, DRAMA = -1, WATER = -1,
                        LIT_TRIGGER = -1, TEST = -1, TRIGGER = -1, UI = -1, _UI = -1, BUILDING = -1, KINGDOM = -1,
                        MAP_OBJECT = -1;
  static constexpr int32_t DEFAULT = 0;

  static inline int32_t testLayerMask = 0, wallLayerMask = 0, overlaySampleLayerMask = 0, sceneTestLayerMask = 0,
                        actorShadowLayerMask = 0, interactObjLayerMask = 0, sceneInteractLayerMask = 0,
                        sceneObjLayerMask = 0, actorLayerMask = 0, waterRefLayerMask = 0, renderMask = 0,
                        sceneLayerMask = 0, GUILayerMask = 0;

  /// Reads every layer and mask from the engine's layer table.
  static void Load();
};

}  // namespace Vantor
