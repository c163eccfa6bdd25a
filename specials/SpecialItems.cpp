/*
 * Ties the special items to the board in one call: it registers item model classes under their
 * class names, then sets up the rocket layouts, the damage processor factory and the target
 * scanner. No piece is made here; pieces come later, when the factory is asked for a name.
 */
#include "specials/SpecialItems.h"

#include <memory>
#include <string>

#include "assets/EventMsg.h"
#include "board/GemstoneModelFactory.h"
#include "platform/framework/Messenger.h"
#include "play/IGemDamageProcesser.h"
#include "specials/BoardTargetScanner.h"
#include "specials/BombItemModel.h"
#include "specials/DamageTargetSelector.h"
#include "specials/GemDamageProcesser.h"
#include "specials/LightSphereItemModel.h"
#include "specials/PlaneItemModel.h"
#include "specials/RocketAnimation.h"
#include "specials/RocketItemModel.h"
#include "specials/SpecialsTexts.h"
#include "specials/SuperLightSphereItemModel.h"

namespace Vantor {

void RegisterSpecialItems() {
  GemstoneModelFactory::RegisterItemModel<RocketHItemModel>(std::string(SpecialsTexts::RocketHItemModel));
  GemstoneModelFactory::RegisterItemModel<RocketVItemModel>(std::string(SpecialsTexts::RocketVItemModel));
  GemstoneModelFactory::RegisterItemModel<BombItemModel>(std::string(SpecialsTexts::BombItemModel));
  GemstoneModelFactory::RegisterItemModel<PlaneItemModel>(std::string(SpecialsTexts::PlaneItemModel));
  GemstoneModelFactory::RegisterItemModel<LightSphereItemModel>(std::string(SpecialsTexts::LightSphereItemModel));
  GemstoneModelFactory::RegisterItemModel<SuperLightSphereItemModel>(
      std::string(SpecialsTexts::SuperLightSphereItemModel));
  // Every board build starts the planes' shared record of normal-gem targets afresh.
  static platform::Subscription clearNormalTargets;
  // The subscription is a function static, so it outlives the call. The check keeps a repeated
  // call from subscribing a second time while the first subscription is still active.
  if (!clearNormalTargets.IsActive())
    clearNormalTargets = platform::Messenger::Default().Subscribe(std::string(EventMsg::GemstoneInitFinish),
                                                                  [] { DamageTargetSelector::ClearNormalTargets(); });
  RocketAnimation::InitDefaultConfig();
  // Only the recipe is stored: each call of the factory makes a new processor, owned by whoever
  // asked.
  IGemDamageProcesser::SetFactory([] { return std::make_unique<GemDamageProcesser>(); });
  RegisterBoardTargetScanner();
}

}  // namespace Vantor
