#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Vantor {

enum class ActionType : int32_t {
  Active = 0,
  DeActive = 1,
  Enable = 2,
  Disable = 3,
  ChangePos = 4,
  ChangeText = 5,
  ChangeImage = 6,
  ActiveCount = 7,
  ChangeScale = 8,
  ChangeColor = 9,
  TextVertical = 10,
  TextAlign = 11,
  FontSize = 12,
};

struct StateData {
  std::string spriteName;
  platform::Vector2 pos;
  platform::Vector2 scale{1.0f, 1.0f};
  std::string idsKey;
  int32_t count = 0;
  platform::Color color = platform::Color::white();
  int32_t fontSize = 14;
  platform::TextAnchor textAnchor = platform::TextAnchor::UpperLeft;
};

struct StateNode {
  platform::Ref<platform::Component> com;
  ActionType actionType = ActionType::Active;
  StateData data;
};

struct NodeAction {
  std::vector<StateNode> nodes;
};

/// Switches an element between numbered looks: each state is a list of actions on components.
class UIStateSwitch : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kOutOfRange = "不要忽略 ！！！ UIStateSwitch 越界 ";

  /// Runs every action of state `index` in order; an index past the states logs and changes nothing.
  void SetState(int32_t index);
  /// The text of node `compIndex` of the current state.
  void SetText(int32_t compIndex, const std::string& value);
  /// The image of node `compIndex` of the current state shows the sprite at `path`.
  void SetImage(int32_t compIndex, const std::string& path, bool isLocalization);
  static void Run(const StateNode& node);

  std::vector<NodeAction> nodeActions;
  int32_t CurState = 0;

 private:
  platform::Component* CurrentNode(int32_t compIndex) const;
};

/// One rectangle's look within a named state.
struct NodeInfo {
  platform::Ref<platform::RectTransform> rectTransform;
  bool enableGoActive = false;
  bool enableAnchoredPosition = false;
  platform::Vector2 anchoredPosition;
  bool enableSize = false;
  platform::Vector2 size;
  bool enableScale = false;
  platform::Vector3 scale{1.0f, 1.0f, 1.0f};
  bool enableColor = false;
  platform::Ref<platform::Graphic> graphic;
  platform::Color color = platform::Color::white();
  bool enableText = false;
  platform::Ref<platform::Text> text;
  platform::TextAnchor alignment = platform::TextAnchor::UpperLeft;
};

/// A named look of a set of rectangles.
class StateInfo {
 public:
  /// An empty state named "NewState".
  StateInfo() : name("NewState") {}
  explicit StateInfo(std::string stateName) : name(std::move(stateName)) {}
  /// A copy of `ins` (its name and a copy of each record); without one, an empty "NewState".
  explicit StateInfo(const StateInfo* ins);

  NodeInfo& AddNodeInfo(platform::RectTransform* rect);
  /// The first record of the rectangle, or a new one when `create`, else null.
  NodeInfo* FindNodeInfo(platform::RectTransform* rect, bool create);
  /// Takes the rectangles' present look into every enabled value that differs from it; false.
  bool ApplyModifiedProperties();
  /// Shows and sets the rectangles (on), or hides them (off).
  void Apply(bool on) const;

  std::string name;
  std::vector<NodeInfo> nodeInfos;
};

/// Keeps named looks and applies one of them.
class UIStateControl : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kMissing = "{0} Not have state {1}";

  UIStateControl();
  void ChangeState(const std::string& stateName);
  void set_State(const std::string& stateName) { ChangeState(stateName); }
  const std::string& State() const { return curState; }
  void RefreshState();
  StateInfo* GetStateInfo(const std::string& stateName);

  std::string curState = "Normal";
  std::vector<StateInfo> allStates;
  bool init = false;
};

}  // namespace Vantor
