#include "ui/UIStateSwitch.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/InterfaceUtils.h"
#include "ui/TextEffects.h"

namespace Vantor {

using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

namespace {
// Values closer than this count as unchanged (a squared difference).
constexpr float kUnchanged = 9.9999994e-11f;

RectTransform* RectOf(platform::Component& c) { return dynamic_cast<RectTransform*>(&c.transform()); }
}  // namespace

void UIStateSwitch::Register() { platform::ComponentRegistry::Register<UIStateSwitch>("UIStateSwitch"); }

void UIStateSwitch::Run(const StateNode& node) {
  platform::Component* com = node.com.get();
  if (com == nullptr) return;
  const StateData& d = node.data;
  switch (node.actionType) {
    case ActionType::Active: com->sceneObject().SetActive(true); break;
    case ActionType::DeActive: com->sceneObject().SetActive(false); break;
    case ActionType::Enable: com->set_enabled(true); break;
    case ActionType::Disable: com->set_enabled(false); break;
    case ActionType::ChangePos:
      if (RectTransform* rect = RectOf(*com)) rect->set_anchoredPosition(d.pos);
      break;
    case ActionType::ChangeText:
      if (auto* text = dynamic_cast<platform::Text*>(com)) text->set_text(WordText::GetWord(d.idsKey));
      break;
    case ActionType::ChangeImage:
      if (auto* image = dynamic_cast<platform::Image*>(com)) {
        platform::Sprite* sprite = InterfaceUtils::LoadSprite(d.spriteName);
        image->set_sprite(sprite);
        image->set_overrideSprite(sprite);
      }
      break;
    case ActionType::ActiveCount: {
      platform::Transform& t = com->transform();
      for (int32_t i = 0; i < t.childCount(); ++i) t.GetChild(i)->sceneObject().SetActive(i < d.count);
      break;
    }
    case ActionType::ChangeScale: com->transform().set_localScale({d.scale.x, d.scale.y, 0.0f}); break;
    case ActionType::ChangeColor:
      if (auto* graphic = dynamic_cast<platform::Graphic*>(com)) graphic->set_color(d.color);
      break;
    case ActionType::TextVertical:
      if (RectTransform* rect = RectOf(*com)) {
        const Vector2 size = rect->sizeDelta();
        rect->set_sizeDelta({size.y, size.x});
        rect->set_localRotation(platform::Quaternion::Euler(Vector3{0.0f, 0.0f, -90.0f}));
      }
      break;
    case ActionType::TextAlign:
      if (auto* text = dynamic_cast<platform::Text*>(com)) text->set_alignment(d.textAnchor);
      break;
    case ActionType::FontSize:
      if (auto* text = dynamic_cast<platform::Text*>(com)) text->set_fontSize(d.fontSize);
      break;
  }
}

void UIStateSwitch::SetState(int32_t index) {
  if (index < 0 || index >= int32_t(nodeActions.size())) {
    platform::Log::Error(std::string(kOutOfRange) + sceneObject().name());
    return;
  }
  for (const StateNode& node : nodeActions[size_t(index)].nodes) Run(node);
  CurState = index;
}

platform::Component* UIStateSwitch::CurrentNode(int32_t compIndex) const {
  if (CurState < 0 || CurState >= int32_t(nodeActions.size())) return nullptr;
  const auto& nodes = nodeActions[size_t(CurState)].nodes;
  if (compIndex < 0 || compIndex >= int32_t(nodes.size())) return nullptr;
  return nodes[size_t(compIndex)].com.get();
}

void UIStateSwitch::SetText(int32_t compIndex, const std::string& value) {
  if (auto* text = dynamic_cast<platform::Text*>(CurrentNode(compIndex))) text->set_text(value);
}

void UIStateSwitch::SetImage(int32_t compIndex, const std::string& path, bool isLocalization) {
  (void)isLocalization;
  if (auto* image = dynamic_cast<platform::Image*>(CurrentNode(compIndex))) {
    platform::Sprite* sprite = InterfaceUtils::LoadSprite(path);
    image->set_sprite(sprite);
    image->set_overrideSprite(sprite);
  }
}

StateInfo::StateInfo(const StateInfo* ins) : name(ins != nullptr ? ins->name : "NewState") {
  if (ins != nullptr) nodeInfos = ins->nodeInfos;
}

NodeInfo& StateInfo::AddNodeInfo(RectTransform* rect) {
  NodeInfo info;
  info.rectTransform = platform::Ref<RectTransform>(rect);
  nodeInfos.push_back(info);
  return nodeInfos.back();
}

NodeInfo* StateInfo::FindNodeInfo(RectTransform* rect, bool create) {
  for (NodeInfo& info : nodeInfos)
    if (info.rectTransform.get() == rect && rect != nullptr) return &info;
  return create ? &AddNodeInfo(rect) : nullptr;
}

bool StateInfo::ApplyModifiedProperties() {
  auto differs2 = [](Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() >= kUnchanged; };
  for (NodeInfo& info : nodeInfos) {
    RectTransform* rect = info.rectTransform.get();
    if (rect == nullptr) continue;
    if (info.enableAnchoredPosition && differs2(info.anchoredPosition, rect->anchoredPosition()))
      info.anchoredPosition = rect->anchoredPosition();
    const Vector2 size{rect->rect().width, rect->rect().height};
    if (info.enableSize && differs2(info.size, size)) info.size = size;
    if (info.enableScale && (info.scale - rect->localScale()).sqrMagnitude() >= kUnchanged)
      info.scale = rect->localScale();
    if (info.enableColor)
      if (platform::Graphic* graphic = info.graphic.get()) {
        const platform::Color c = graphic->color();
        const platform::Vector4 d{info.color.r - c.r, info.color.g - c.g, info.color.b - c.b, info.color.a - c.a};
        if (d.sqrMagnitude() >= kUnchanged) info.color = c;
      }
    if (info.enableText)
      if (platform::Text* text = info.text.get(); text != nullptr && text->alignment() != info.alignment)
        info.alignment = text->alignment();
  }
  return false;
}

void StateInfo::Apply(bool on) const {
  for (const NodeInfo& info : nodeInfos) {
    RectTransform* rect = info.rectTransform.get();
    if (rect == nullptr) continue;
    rect->sceneObject().SetActive(on && info.enableGoActive);
    if (!on) continue;
    if (info.enableAnchoredPosition) rect->set_anchoredPosition(info.anchoredPosition);
    if (info.enableScale) rect->set_localScale(info.scale);
    if (info.enableSize) {
      rect->SetSizeWithCurrentAnchors(platform::RectAxis::Horizontal, info.size.x);
      rect->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, info.size.y);
    }
    if (info.enableColor)
      if (platform::Graphic* graphic = info.graphic.get()) graphic->set_color(info.color);
    if (info.enableText)
      if (platform::Text* text = info.text.get()) text->set_alignment(info.alignment);
  }
}

void UIStateControl::Register() { platform::ComponentRegistry::Register<UIStateControl>("UIStateControl"); }

UIStateControl::UIStateControl() {
  allStates.emplace_back(std::string("Normal"));
  allStates.emplace_back(std::string("Select"));
}

void UIStateControl::ChangeState(const std::string& stateName) {
  if (stateName == curState && init) return;
  curState = stateName;
  RefreshState();
  init = true;
}

void UIStateControl::RefreshState() {
  const StateInfo* current = nullptr;
  for (const StateInfo& state : allStates) {
    if (state.name != curState)
      state.Apply(false);
    else
      current = &state;  // the last of that name
  }
  if (current == nullptr) {
    platform::Log::Warning(platform::Format(kMissing, sceneObject().name(), curState));
    return;
  }
  current->Apply(true);
}

StateInfo* UIStateControl::GetStateInfo(const std::string& stateName) {
  for (StateInfo& state : allStates)
    if (state.name == stateName) return &state;
  return nullptr;
}

}  // namespace Vantor
