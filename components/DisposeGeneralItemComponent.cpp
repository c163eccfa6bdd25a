/*
 * Answers a piece's Dispose event by handing the piece's cell to the level manager, which does the
 * work on the board. The component itself only holds two settings and checks them when the event
 * comes. The factory callback registered at the end creates the component on a piece and fills
 * both settings from the assembly entry.
 */
#include "components/DisposeGeneralItemComponent.h"

#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "platform/core/Log.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using IG = Const::ItemGeneralType;

namespace {

constexpr const char* kUnsupported = "不支持的生成逻辑";
constexpr const char* kNothingGiven = "没有指定生成数据";

}  // namespace

DisposeGeneralItemComponent::~DisposeGeneralItemComponent() = default;

void DisposeGeneralItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &DisposeGeneralItemComponent::OnDispose));
  // Remembers whether an entity was there at attach, so that OnDetach takes the listener off only
  // in that case.
  listening_ = gemstoneEntity != nullptr;
}

void DisposeGeneralItemComponent::OnDetach() {
  if (listening_)
    RemoveEventListener(GemstoneEventType::Dispose,
                        platform::Listener<void()>(this, &DisposeGeneralItemComponent::OnDispose));
  listening_ = false;
}

void DisposeGeneralItemComponent::OnDispose() {
  // Checked first, so that a setting left at None is logged as missing data and not as an
  // unsupported pair.
  if (generalType == IG::None || generalGemstoneType == GT::None) {
    platform::Log::Error(kNothingGiven);
    return;
  }
  // One pair alone gets past this line. Single, although the factory accepts it by name, ends here
  // with an error.
  if (generalType != IG::NineSquare || generalGemstoneType != GT::PurpleGrass) {
    platform::Log::Error(kUnsupported);
    return;
  }
  GemManager* level = GemManager::Instance();
  if (level == nullptr || gemstoneEntity == nullptr) return;
  const int32_t c = gemstoneEntity->ColumnIndex(), r = gemstoneEntity->RowIndex();
  level->HandleFlowerDestory(c, r);
  level->killFlowerAddPurpleGrass(c, r);
}

void RegisterDisposeGeneralItemComponent() {
  GemstoneModelFactory::RegisterComponent(
      "DisposeGeneralItemComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        auto* general = piece.AddEntityComponent<DisposeGeneralItemComponent>();
        if (general == nullptr) return nullptr;
        // A missing key, an unknown name or a value that is neither string nor integer leaves
        // None, which shows up only later, as the error in OnDispose.
        IG type = IG::None;
        if (const auto it = entry.settings.find("GeneralType"); it != entry.settings.end()) {
          if (it->is_string()) {
            const std::string name = it->get<std::string>();
            if (name == "Single") type = IG::Single;
            if (name == "NineSquare") type = IG::NineSquare;
          } else if (it->is_number_integer()) {
            type = static_cast<IG>(it->get<int32_t>());
          }
        }
        general->set_GeneralType(type);
        general->set_GeneralGemstoneType(static_cast<GT>(entry.settings.value("GeneralGemstoneType", 0)));
        return general;
      });
}

}  // namespace Vantor
