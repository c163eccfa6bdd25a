#pragma once

// The names of the events a piece raises on its own bus (GemstoneEvent). Item models, display models and
// entity components listen by these texts, so a text is fixed for good. Three events travel under a text other
// than their field's name (SwipeStart is "DragStart", PlaneFlyStart is "PlantFlyStart", WheelRotate is
// "WheelStopRotate"): listeners and senders both go through the field, never a literal.

#include <span>
#include <string_view>

// clang-format off
// (field, stored text) in declaration order.
#define VANTOR_GEMSTONE_EVENT_TYPE(X) \
  X(BoardInit, "BoardInit") X(BuletGiftAdd, "BuletGiftAdd") X(WizardHatNewStone, "WizardHatNewStone") \
  X(LifeChange, "LifeChange") X(HitCountChange, "HitCountChange") X(BeHit, "BeHit") X(Dispose, "Dispose") \
  X(PreDestroy, "PreDestroy") X(Destroy, "Destroy") X(TouchStart, "TouchStart") X(TouchEnd, "TouchEnd") \
  X(SwipeStart, "DragStart") X(SwipeBack, "SwipeBack") X(SwipeBlock, "SwipeBlock") \
  X(PlayBrokeEffect, "PlayBrokeEffect") X(DisplayEvent, "DisplayEvent") X(DisplayForceEvent, "DisplayForceEvent") \
  X(StopDisplayEventAction, "StopDisplayEventAction") X(GemstoneInitFinish, "GemstoneInitFinish") \
  X(ItemGemstoneInitIdle, "ItemGemstoneInitIdle") X(ItemGemstoneIdle, "ItemGemstoneIdle") \
  X(ItemDispose, "ItemDispose") X(LoopHit, "LoopHit") X(SizeChange, "SizeChange") \
  X(CollectGemstone, "CollectGemstone") X(ReachFallInTarget, "ReachFallInTarget") X(GeneralFinish, "GeneralFinish") \
  X(CollectFinish, "CollectFinish") X(ItemSpeicalCollect, "ItemSpeicalCollect") X(RocketTrigger, "RocketTrigger") \
  X(BombBombTrigger, "BombBombTrigger") X(BombBombPreTrigger, "BombBombPreTrigger") X(BombTrigger, "BombTrigger") \
  X(BombRocketTrigger, "BombRocketTrigger") X(PlaneFlyStart, "PlantFlyStart") X(PlaneStartHit, "PlaneStartHit") \
  X(PlaneCrossDamage, "PlaneCrossDamage") X(StartFall, "StartFall") X(StopFall, "StopFall") \
  X(EnterIdle, "EnterIdle") X(Shake, "Shake") X(ExplosiveBoxPreTrigger, "ExplosiveBoxPreTrigger") \
  X(ExplosiveBoxTrigger, "ExplosiveBoxTrigger") X(DisposeFly, "DisposeFly") X(SpecialFly, "SpecialFly") \
  X(FlyFinish, "FlyFinish") X(LightLightPreTrigger, "LightLightPreTrigger") \
  X(LightLightTrigger, "LightLightTrigger") X(LightTrigger, "LightTrigger") X(LightExplode, "LightExplode") \
  X(LightRayTarget, "LightRayTarget") X(GrassPlaySpreadAni, "GrassPlaySpreadAni") \
  X(GrassSwitchToBall, "GrassSwitchToBall") X(GrassPlaySingleSpreadAni, "GrassPlaySingleSpreadAni") \
  X(PositionUpdate, "PositionUpdate") X(NeighborDispose, "NeighborDispose") X(NeighborGeneral, "NeighborGeneral") \
  X(NeighborLifeChange, "NeighborLifeChange") X(ReachTween, "ReachTween") X(UpdateOrder, "UpdateOrder") \
  X(UpdateMask, "UpdateMask") X(BulldozerLaunchTheRocket, "BulldozerLaunchTheRocket") \
  X(BulldozerUpdateTargetNum, "BulldozerUpdateTargetNum") X(DropLampChangeColor, "DropLampChangeColor") \
  X(PackageStateChange, "PackageStateChange") X(UpdateShow, "UpdateShow") \
  X(ShrewmouseItemChangeState, "ShrewmouseItemChangeState") X(SeedBoxGenerateFinish, "SeedBoxGenerateFinish") \
  X(SpawnFinish, "SpawnFinish") X(WheelRotate, "WheelStopRotate") X(WheelDispose, "WheelDispose") \
  X(GemstoneNew, "GemstoneNew") X(JamMacheineDispose, "JamMacheineDispose") \
  X(CrusherInitDisplay, "CrusherInitDisplay") X(ColorLifeUpdate, "ColorLifeUpdate") \
  X(CameraLockFinish, "CameraLockFinish") X(CameraLockCancel, "CameraLockCancel") \
  X(CameraUpdateTarget, "CameraUpdateTarget") X(CameraLockReleaseItem, "CameraLockReleaseItem") \
  X(BoxingRocket, "BoxingRocket") X(TotemRayHit, "TotemRayHit") X(TotemRayLengthUpdate, "TotemRayLengthUpdate") \
  X(TotemShot, "TotemShot") X(TotemArrowDisappear, "TotemArrowDisappear") X(TotemArrowHit, "TotemArrowHit") \
  X(WizardStateUpdate, "WizardStateUpdate") X(WizardReleaseLock, "WizardReleaseLock") \
  X(WizardNewLock, "WizardNewLock") X(WizardLockUpdate, "WizardLockUpdate") \
  X(WizardLockDispose, "WizardLockDispose") X(WizardFallinUpdate, "WizardFallinUpdate") \
  X(MortarStartFire, "MortarStartFire") X(MortarFire, "MortarFire") \
  X(DiamondCabinetSuperRewardUpdate, "DiamondCabinetSuperRewardUpdate") X(DiamondCabinetHit, "DiamondCabinetHit") \
  X(FishDamage, "FishDamage") X(DinosaurEat, "DinosaurEat") X(BatteryCollect, "BatteryCollect") \
  X(BatteryCollectInit, "BatteryCollectInit") X(BatteryCollectUpdate, "BatteryCollectUpdate") \
  X(BatteryFly, "BatteryFly")
// clang-format on

namespace Vantor {

class GemstoneEventType {
 public:
  GemstoneEventType() = delete;

#define VANTOR_GEMSTONE_EVENT_FIELD(field, text) static constexpr std::string_view field = text;
  VANTOR_GEMSTONE_EVENT_TYPE(VANTOR_GEMSTONE_EVENT_FIELD)
#undef VANTOR_GEMSTONE_EVENT_FIELD

  /// One event name: the field and the text it travels under.
  struct Entry {
    std::string_view field;
    std::string_view text;
  };

  /// Every event name in declaration order (scripts and tools list them by index).
  static std::span<const Entry> Entries();
};

}  // namespace Vantor
