#include "specials/SpecialItems.h"

#include <memory>
#include <string>

#include "board/GemstoneModelFactory.h"
#include "play/IGemDamageProcesser.h"
#include "specials/BoardTargetScanner.h"
#include "specials/BombItemModel.h"
#include "specials/GemDamageProcesser.h"
#include "specials/RocketAnimation.h"
#include "specials/RocketItemModel.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

void RegisterSpecialItems() {
  GemstoneModelFactory::RegisterItemModel<RocketHItemModel>(std::string(SpecialsTexts::RocketHItemModel));
  GemstoneModelFactory::RegisterItemModel<RocketVItemModel>(std::string(SpecialsTexts::RocketVItemModel));
  GemstoneModelFactory::RegisterItemModel<BombItemModel>(std::string(SpecialsTexts::BombItemModel));
  RocketAnimation::InitDefaultConfig();
  IGemDamageProcesser::SetFactory([] { return std::make_unique<GemDamageProcesser>(); });
  RegisterBoardTargetScanner();
}

}  // namespace Vantor
