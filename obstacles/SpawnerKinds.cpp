#include "obstacles/SpawnerKinds.h"

#include <memory>
#include <string>

#include "board/GemstoneModelFactory.h"
#include "obstacles/BirdItemModels.h"
#include "obstacles/CollectorItemModels.h"
#include "obstacles/PokerItemModels.h"
#include "obstacles/SpawnItemMgr.h"
#include "obstacles/SpawnerItemModels.h"
#include "obstacles/SpawnerTexts.h"
#include "obstacles/WheelItemModel.h"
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
  F::RegisterItemModel<BirdItemModel>("BirdItemModel");
  F::RegisterItemModel<BirdBoxItemModel>("BirdBoxItemModel");
  F::RegisterItemModel<WheelItemModel>("WheelItemModel");
  F::RegisterItemModel<PokerBigItemModel>("PokerBigItemModel");
  F::RegisterItemModel<PokerSmallItemModel>("PokerSmallItemModel");
  SpecialItemMgrMakers::Register("PokerItemMgr",
                                 [](const SpecialItemMgrArgs&) { return std::make_unique<PokerItemMgr>(); });
  // The exit table serves one level: every level set-up starts it afresh (a level without snails or wizards
  // would otherwise aim with the points of the one before), and a level with them fills it.
  SpecialItemMgrMakers::RegisterLevelSetUp("PlaneBirdTargetMgr", [] { PlaneBirdTargetMgr::GetInstance().Reset(); });
  SpecialItemMgrMakers::Register("PlaneBirdTargetMgr", [](const SpecialItemMgrArgs&) {
    PlaneBirdTargetMgr::GetInstance().SetIsHasBird(true);
    return std::unique_ptr<BaseSpecialItemMgr>();
  });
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
