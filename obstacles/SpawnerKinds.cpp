#include "obstacles/SpawnerKinds.h"

#include <memory>
#include <string>

#include "board/GemstoneModelFactory.h"
#include "obstacles/CollectorItemModels.h"
#include "obstacles/SpawnItemMgr.h"
#include "obstacles/SpawnerItemModels.h"
#include "obstacles/SpawnerTexts.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

namespace T = SpawnerTexts;

void RegisterSpawnerKinds() {
  using F = GemstoneModelFactory;
  F::RegisterItemModel<BellBagItemModel>(std::string(T::BellBagItemModel));
  F::RegisterItemModel<WizardHatItemModel>(std::string(T::WizardHatItemModel));
  F::RegisterItemModel<SeedBoxItemModel>(std::string(T::SeedBoxItemModel));
  F::RegisterItemModel<CandyJarItemModel>(std::string(T::CandyJarItemModel));
  F::RegisterItemModel<ClawCraneItemModel>(std::string(T::ClawCraneItemModel));
  F::RegisterItemModel<MaillBoxItemModel>(std::string(T::MaillBoxItemModel));
  SpecialItemMgrMakers::SetSpawnerMaker([](Const::GemstoneType type) { return std::make_unique<SpawnItemMgr>(type); });
  SpecialItemMgrMakers::Register(T::MailBoxItemMgr,
                                 [](const SpecialItemMgrArgs&) { return std::make_unique<MailBoxItemMgr>(); });
  // The seed boxes keep no manager: a new level only forgets the cells its balls held.
  SpecialItemMgrMakers::Register(T::SeedBoxGrassMgr, [](const SpecialItemMgrArgs&) {
    SeedBoxGrassMgr::GetInstance().CleanData();
    return std::unique_ptr<BaseSpecialItemMgr>();
  });
}

}  // namespace Vantor
