#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneComponent.h"
#include "board/GemstoneConfig.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// A piece assembled from components (the newer item kinds). It owns its components, keeps its tile kind's
/// configuration, and tells the components its events on its own bus. The factory adds it to a template copy,
/// calls Init, adds the kind's components and broadcasts "GemstoneInitFinish".
///
/// The scene owns the entity; keep a Ref, not the pointer. When its scene object is destroyed every component
/// is detached and disposed.
class GemstoneEntity : public Gemstone {
 public:
  GemstoneEntity();
  ~GemstoneEntity() override;
  GemstoneEntity* AsEntity() override { return this; }

  /// Copies the configuration into the piece's data and keeps it; passes the data model's "LifeChange" on to
  /// the piece's own bus; makes the hit-target strategy; with
  /// ShowDisplay, copies the kind's view template under the "item" node; on a main tile, turns the board's
  /// "GemstoneAfterInitFinish" into this piece's "BoardInit".
  void Init(const GemstoneConfig& config);

  /// Creates a T, appends and attaches it. A constructor that throws is logged with
  /// "AddEntityComponent {0} error: {1}" and gives null.
  template <typename T>
  T* AddEntityComponent() {
    static_assert(std::is_base_of_v<GemstoneComponent, T>, "T must be a GemstoneComponent");
    std::unique_ptr<T> component;
    try {
      component = std::make_unique<T>();
    } catch (const std::exception& error) {
      LogAddFailure(typeid(T), error.what());
      return nullptr;
    }
    T* raw = component.get();
    AddEntityComponent(std::move(component));
    return raw;
  }
  /// Appends and attaches a component made elsewhere (the kinds registered with the factory); null is ignored.
  GemstoneComponent* AddEntityComponent(std::unique_ptr<GemstoneComponent> component);
  /// Detaches and disposes the component. Safe from the component's own frame or event handler: it is freed
  /// once the entity's frame is over.
  void RemoveEntityComponent(GemstoneComponent* component);

  /// The first component whose class is exactly T; when none is, the first of a class derived from T.
  template <typename T>
  T* GetEntityComponent() const {
    for (const auto& c : components_)
      if (c && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// The components in the order they were added.
  const std::vector<std::unique_ptr<GemstoneComponent>>& Components() const { return components_; }

  /// Raises the event on the piece's own bus, without a payload or with a text.
  void Broadcast(std::string_view eventName);
  void Broadcast(std::string_view eventName, std::string_view value);

  template <typename... Args>
  void AddEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener) {
    Event().AddEventListener(name, listener);
  }
  template <typename... Args>
  void RemoveEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener) {
    Event().RemoveEventListener(name, listener);
  }

  /// The piece's frame work, then the components from the last added to the first.
  void UpdateFrame(float deltaTime) override;
  /// With the default disposal the entity finishes itself (DefaultDispose); otherwise the kind does.
  void OnDispose() override;
  /// A piece with a board target component answers through it; any other, by the level's open targets.
  bool GetIsTarget() override;
  /// A piece with a touch component answers by the component's swipe rule; any other allows the swipe.
  bool CanSwipe(int32_t toX, int32_t toY) override;

  /// The piece gets this entity as its main piece and dies with it.
  void AddChildren(Gemstone* piece);
  /// Kills every child piece still alive, each with a delay of 0.
  void DisposeChildren();
  /// The delayed kill; on the main cell the children die too and the piece is counted with hitCellItem; then
  /// "PreDestroy" when asked.
  void DefaultDispose(bool sendDestroy);

  const GemstoneConfig& gemstoneConfig() const { return config_; }
  GemstoneConfig& gemstoneConfig() { return config_; }
  /// The copied view template, or null (no display, or a template that could not be loaded).
  platform::SceneObject* gemstoneObj() const { return gemstoneObj_.get(); }
  /// The piece's "item" node, under which the view hangs; null when the piece template has none.
  platform::Transform* seat() const;
  bool isMainTile() const { return isMainTile_; }

 protected:
  void OnDestroy() override;

 private:
  void OnBoardInitFinish();
  void OnModelLifeChange(int32_t life);
  void FlushRemoved();
  static void LogAddFailure(const std::type_info& type, const char* what);

  GemstoneConfig config_;
  std::vector<std::unique_ptr<GemstoneComponent>> components_;
  std::vector<std::unique_ptr<GemstoneComponent>> removed_;
  platform::Ref<platform::SceneObject> gemstoneObj_;
  bool isMainTile_ = false;
  bool listensBoardInit_ = false;
  bool bridgesLife_ = false;
  bool defaultDisposed_ = false;
  int32_t updating_ = 0;
};

template <typename... Args>
void GemstoneComponent::AddEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener) {
  if (gemstoneEntity != nullptr) gemstoneEntity->AddEventListener(name, listener);
}
template <typename... Args>
void GemstoneComponent::RemoveEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener) {
  if (gemstoneEntity != nullptr) gemstoneEntity->RemoveEventListener(name, listener);
}

}  // namespace Vantor
