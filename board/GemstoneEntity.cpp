/*
 * Assembles a board piece from components it owns and ties their lifetime, frames and events to
 * the piece. Init must come before the components are used: it stores the configuration, makes the
 * view and connects two outside event sources to the piece's own bus. Components hear of the board
 * and of life changes through that bus. Removed components wait in a second list while a frame
 * runs, because their code may still be on the stack. Disposal goes through DefaultDispose, which
 * a flag limits to one run, and OnDestroy finally detaches and frees what is left.
 */
#include "board/GemstoneEntity.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/BoardTargetComponent.h"
#include "board/GemstoneTouchComponent.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/EventMgr.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Format;
using platform::Log;

namespace {
constexpr const char* kSeatName = "item";

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is copied into the string and then
  // released with free; on failure the raw mangled name is used, and freeing null does nothing.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::unique_ptr<IHitTargetStrategy> MakeHitTargetStrategy(HitTargetStrategyType type) {
  switch (type) {
    case HitTargetStrategyType::HitSelf: return std::make_unique<HitSelfStrategy>();
    case HitTargetStrategyType::HitMainGemstone: return std::make_unique<HitMainGemstoneStrategy>();
    case HitTargetStrategyType::None: break;
  }
  // None, or a value outside the enum, gives no strategy at all, so users of hitTargetStrategy
  // must expect null.
  return nullptr;
}

// Kills the piece after `delay` on the level's time tasks; at once outside a level.
void KillLater(Gemstone* piece, float delay) {
  if (piece == nullptr) return;
  // The closure holds a Ref instead of the raw pointer: the piece may be gone, or already
  // destroyed by other means, when the delay ends, and then the kill does nothing.
  const platform::Ref<Gemstone> ref(piece);
  auto kill = [ref] {
    if (Gemstone* p = ref.get(); p != nullptr && !p->isDestroy) p->KillSelf();
  };
  if (BoardServices::TimeTasks() == nullptr) {
    kill();
    return;
  }
  piece->WaitTime(delay, std::move(kill));
}
}  // namespace

GemstoneEntity::GemstoneEntity() = default;
GemstoneEntity::~GemstoneEntity() = default;

void GemstoneEntity::Init(const GemstoneConfig& config) {
  config_ = config;
  GemstoneDataModel& model = DataModel();
  model.SetGemstoneConfig(config);
  model.isUnDestroy = config.isUnDestroy;
  // Zero or a negative size means "not configured" and leaves the model's own value in place;
  // width 2 with height 0 changes only the width.
  if (config.width > 0) model.set_FallInWidth(config.width);
  if (config.height > 0) model.set_FallInHeight(config.height);
  checkHitGemstone = config.checkHitGemstone;
  hitTargetStrategy = MakeHitTargetStrategy(config.hitTargetStrategyType);
  set_DamageConfig(config.gemDamageConfig);
  set_damageTarget(config.damageTarget);
  set_CreateDisplayModel(config.ShowDisplay);
  isMainTile_ = GemstoneModelFactory::isMainGemstone(config.tiledId);

  // The check on gemstoneObj_ keeps a repeated Init from hanging a second view on the piece. A
  // template that fails to load leaves it null and the piece goes on without a view.
  if (config.ShowDisplay && !config.GemPrefabName.empty() && !gemstoneObj_) {
    if (const platform::Template* view = GemstoneModelFactory::LoadTemplate(config.GemPrefabName)) {
      platform::Transform* parent = seat();
      // A piece template without the seat node still shows its view, placed directly under the
      // piece.
      gemstoneObj_ = view->Instantiate(parent != nullptr ? parent : &transform());
    }
  }
  // A hit takes its life on the data model's bus; the parts listen on the piece's own.
  if (!bridgesLife_) {
    bridgesLife_ = true;
    model.Event().AddEventListener(GemstoneEventType::LifeChange,
                                   platform::Listener<void(int32_t)>(this, &GemstoneEntity::OnModelLifeChange));
  }
  if (isMainTile_ && !listensBoardInit_) {
    listensBoardInit_ = true;
    Event::EventMgr::Instance().ListenEvent(EventMsg::GemstoneAfterInitFinish,
                                            platform::Listener<void()>(this, &GemstoneEntity::OnBoardInitFinish));
  }
}

void GemstoneEntity::OnBoardInitFinish() { Broadcast(GemstoneEventType::BoardInit); }
// The payload is one int32_t, so a listener for this event on the piece's bus must take exactly
// that type or it is not reached.
void GemstoneEntity::OnModelLifeChange(int32_t life) { Event().Invoke(GemstoneEventType::LifeChange, life); }

GemstoneComponent* GemstoneEntity::AddEntityComponent(std::unique_ptr<GemstoneComponent> component) {
  if (!component) return nullptr;
  GemstoneComponent* raw = component.get();
  // Stored before Attach, so code run while attaching already finds the component through
  // GetEntityComponent. The raw pointer stays valid even if attaching adds more components and the
  // vector grows.
  components_.push_back(std::move(component));
  raw->Attach(this);
  return raw;
}

void GemstoneEntity::RemoveEntityComponent(GemstoneComponent* component) {
  const auto it =
      std::find_if(components_.begin(), components_.end(), [component](const auto& c) { return c.get() == component; });
  // A pointer that is not in the list, such as null or a component removed earlier, is ignored.
  if (it == components_.end()) return;
  // Taken out of the list before Detach and Dispose run, so neither they nor anything they call
  // can look the component up again or remove it twice.
  std::unique_ptr<GemstoneComponent> owned = std::move(*it);
  components_.erase(it);
  owned->Detach();
  owned->Dispose();
  removed_.push_back(std::move(owned));
  // During a frame the component stays in removed_, since its own UpdateFrame may be the caller;
  // UpdateFrame frees it at the end.
  if (updating_ == 0) FlushRemoved();
}

void GemstoneEntity::FlushRemoved() { removed_.clear(); }

// Reached from the templated AddEntityComponent after a constructor threw; nothing has been added
// to the entity at that point.
void GemstoneEntity::LogAddFailure(const std::type_info& type, const char* what) {
  Log::Error(Format(BoardTexts::AddEntityComponentError, TypeName(type), what));
}

void GemstoneEntity::Broadcast(std::string_view eventName) { Event().Invoke(eventName); }
void GemstoneEntity::Broadcast(std::string_view eventName, std::string_view value) {
  // The text is copied into a std::string, the type it travels as, so listeners take std::string
  // by value. A name first listened to without a payload does not receive this form.
  Event().Invoke(eventName, std::string(value));
}

void GemstoneEntity::UpdateFrame(float deltaTime) {
  // The components' frames are their own: a board with an entity piece never counts as at rest.
  CellGridManager::NoteBusy();
  Gemstone::UpdateFrame(deltaTime);
  // The base frame may end the piece, and a destroyed piece gives its components no further frame.
  if (isDestroy) return;
  ++updating_;
  // Last added first; a component may remove itself (or another) meanwhile.
  for (size_t i = components_.size(); i-- > 0;) {
    // A component may remove several others during its frame, which can leave the index past the
    // end of the shortened list.
    if (i >= components_.size()) continue;
    components_[i]->UpdateFrame(deltaTime);
  }
  // The counter allows for nested use: only the outermost frame brings it back to zero and frees
  // the removed components.
  if (--updating_ == 0) FlushRemoved();
}

void GemstoneEntity::OnDispose() {
  // Without the flag nothing happens here, and the kind's own components have to finish the piece.
  if (config_.defaultDisposeFunction) DefaultDispose(true);
}

bool GemstoneEntity::CanSwipe(int32_t toX, int32_t toY) {
  const auto* touch = GetEntityComponent<GemstoneTouchComponent>();
  return touch == nullptr || touch->CanSwipe(toX, toY);
}

bool GemstoneEntity::GetIsTarget() {
  // The component's answer is final: when it says no, the level's targets are not asked as well.
  if (const auto* target = GetEntityComponent<BoardTargetComponent>()) return target->IsTarget();
  return GemstoneHelper::IsLevelTarget(this);
}

void GemstoneEntity::AddChildren(Gemstone* piece) {
  // Null and the entity itself are refused; a piece that was its own child would be its own main
  // piece.
  if (piece == nullptr || piece == this) return;
  piece->DataModel().mainGemstone = GemstoneRef(this);
  BoardVersion::Touch();
  DataModel().childGemstones.emplace_back(piece);
}

void GemstoneEntity::DisposeChildren() {
  // Copied first: a child that dies at once leaves the board while we walk.
  const std::vector<GemstoneRef> children = DataModel().childGemstones;
  for (const GemstoneRef& child : children) {
    Gemstone* piece = child.get();
    if (piece != nullptr && piece != this && !piece->isDestroy) KillLater(piece, 0.0f);
  }
}

void GemstoneEntity::DefaultDispose(bool sendDestroy) {
  // Once per piece: entering Disposed from here comes back through OnDispose.
  if (defaultDisposed_) return;
  // Set before any other step, because the kill below can re-enter through OnDispose, which would
  // otherwise start the disposal again. The first call also decides about PreDestroy: after
  // DefaultDispose(false), a later call with true sends nothing.
  defaultDisposed_ = true;
  NormalDelayKillSelf(0.0f);
  if (isMainTile_) {
    DisposeChildren();
    BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(this));
  }
  if (sendDestroy) Broadcast(GemstoneEventType::PreDestroy);
}

platform::Transform* GemstoneEntity::seat() const {
  platform::Transform* node = transform().Find(kSeatName);
  return node;
}

void GemstoneEntity::OnDestroy() {
  if (listensBoardInit_) {
    listensBoardInit_ = false;
    // Listeners are matched by object and member function, so a freshly built one equal to that of
    // Init removes the registration.
    Event::EventMgr::Instance().UnListenEvent(EventMsg::GemstoneAfterInitFinish,
                                              platform::Listener<void()>(this, &GemstoneEntity::OnBoardInitFinish));
  }
  // Detached last added first, then disposed and freed together.
  ++updating_;
  for (size_t i = components_.size(); i-- > 0;) {
    components_[i]->Detach();
    components_[i]->Dispose();
  }
  components_.clear();
  --updating_;
  FlushRemoved();
  // The base comes last, so components detach while the piece's base part is still intact.
  Gemstone::OnDestroy();
}

}  // namespace Vantor
