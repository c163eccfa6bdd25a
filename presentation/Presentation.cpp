/*
 * Connects the presentation code to the platform: one function registers component types, view
 * makers and the sprite resolver, the other loads clip documents into the animation library.
 * Registration works by name, so templates and piece kinds can ask for a class without this code
 * knowing who uses it. Clip loading depends on the asset system and its default package being up,
 * and does nothing otherwise.
 */
#include "presentation/Presentation.h"

#include <memory>
#include <string>

#include "board/IDisplayModel.h"
#include "foundation/AnimationEventHelper.h"
#include "foundation/AutoDestoy.h"
#include "foundation/EffectObj.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/TextAsset.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/BirdDisplayModels.h"
#include "presentation/BlockerDisplayModels.h"
#include "presentation/BrokenComBase.h"
#include "presentation/CameraSwitch.h"
#include "presentation/CommonDisplayComponent.h"
#include "presentation/CoverDisplayModels.h"
#include "presentation/DiamondCabinetDisplayComponent.h"
#include "presentation/DisplayActions.h"
#include "presentation/EffectLoaderBase.h"
#include "presentation/FishDisplayComponents.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/GemReplaceEffectBase.h"
#include "presentation/GroupedBlockerViews.h"
#include "presentation/PokerDisplayModels.h"
#include "presentation/GrassJellyDisplayModels.h"
#include "presentation/MachineDisplayComponents.h"
#include "presentation/TwoByTwoViews.h"
#include "presentation/RootedMachineDisplayModels.h"
#include "presentation/CameraDisplayComponent.h"
#include "presentation/TotemDisplayComponent.h"
#include "presentation/MortarDisplayComponent.h"
#include "presentation/SwallowerDisplayComponents.h"
#include "presentation/RayComponent.h"
#include "presentation/SpawnerDisplayModels.h"
#include "presentation/ViewAssets.h"
#include "presentation/WheelDisplayModel.h"

namespace Vantor {
namespace {

constexpr const char* kClipTag = "clip";

// The folder is cut off before the dot is looked for, so a dot in a folder name can't be taken for
// an extension: "a.b/gem" gives "gem". Only the last extension goes ("gem.clip.json" gives
// "gem.clip"), and a name that merely starts with a dot is kept whole.
std::string Stem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

// A new family of views or components has to be added here, or its name stays unknown to the
// registries.
void RegisterPresentation() {
  using platform::ComponentRegistry;
  platform::RegisterRenderComponents();
  platform::AnimationSystem::RegisterComponents();
  platform::Physics2D::RegisterComponents();
  EffectObj::Register();
  AutoDestoy::Register();
  AnimationEventHelper::Register();
  VariablesComponent::Register();
  // The string is the name that templates use, independent of the C++ class name; changing it
  // breaks the templates that carry the old one.
  ComponentRegistry::Register<EffectLoader>("EffectLoader");
  ComponentRegistry::Register<GemBrokeEffect>("GemBrokeEffect");
  ComponentRegistry::Register<GemReplaceEffect>("GemReplaceEffect");
  ComponentRegistry::Register<BrokenCom>("BrokenCom");
  ComponentRegistry::Register<RayComponent>("RayComponent");
  ComponentRegistry::Register<CameraSwitch>("CameraSwitch");
  ComponentRegistry::Register<AnimatorCallback>("AnimatorCallback");
  RegisterDisplayActions();
  CommonDisplayComponent::Register();
  DiamondCabinetDisplayComponent::Register();
  RegisterFishViews();
  RegisterBlockerViews();
  RegisterCoverViews();
  RegisterGroupedBlockerViews();
  RegisterGrassJellyViews();
  RegisterSpawnerViews();
  RegisterBirdViews();
  RegisterWheelView();
  RegisterPokerViews();
  RegisterRootedMachineViews();
  RegisterMachineDisplayComponents();
  RegisterTwoByTwoViews();
  CameratemDisplayComponent::Register();
  TotemItemDisplayComponent::Register();
  MortarItemDisplayComponent::Register();
  RegisterSwallowerViews();
  // The maker builds a new view on each call and hands its ownership to the caller.
  IDisplayModel::SetPlainMaker([] { return std::make_unique<BaseDisplayModel>(); });
  // Templates name their sprites by asset key ("<atlas>[<sprite>]"): they come through the views' loader.
  platform::SpriteRenderer::SetSpriteResolver(
      [](std::string_view name) { return ViewAssets::LoadSprite(std::string(name)); });
}

// The count covers documents that parsed, not assets found: three tagged assets of which one fails
// to parse return 2.
int32_t LoadViewClips() {
  // Checked first, so the default package is asked for only once the asset system is up.
  if (!platform::AssetSystem::isInitialized()) return 0;
  std::shared_ptr<platform::AssetPackage> package = platform::AssetSystem::DefaultPackage();
  if (!package) return 0;
  int32_t added = 0;
  for (const platform::AssetInfo& info : package->GetAssetInfos(kClipTag)) {
    std::shared_ptr<platform::AssetHandle> handle = package->LoadAssetSync(info);
    // A failed load and an asset that isn't text both end up as null here, and so as no clips
    // below.
    const auto* text = handle ? handle->GetAssetObject<platform::TextAsset>() : nullptr;
    auto clips = text != nullptr ? platform::AnimationClipSet::Parse(text->text(), info.assetPath) : nullptr;
    // The release comes after parsing, because the text belongs to the loaded asset, and before
    // the check below, so that a document that failed to parse gives its handle back too.
    if (handle) handle->Release();
    if (!clips) continue;
    // The key is the file name without folder or extension, so two documents of the same name in
    // different folders would be added under one key.
    platform::AnimationLibrary::AddClipSet(Stem(info.assetPath), std::move(clips));
    ++added;
  }
  return added;
}

}  // namespace Vantor
