#pragma once

#include <memory>
#include <string>

#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceSystem.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {

// A headless scene (1080 x 1920 screen) with the input hooked in, the interface system, and an event system.
// Overlay canvases put canvas units on screen pixels one to one, so positions below are screen pixels.
class InterfaceTest : public SceneTest {
 protected:
  InterfaceTest() {
    RegisterRenderComponents();
    RegisterInterfaceComponents();
    SortingLayers::Reset();
    InstallInput(engine(), input_);
    interface_ = std::make_unique<InterfaceSystem>(input_);
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  ~InterfaceTest() override {
    interface_.reset();
    SortingLayers::Reset();
  }

  // An overlay canvas that takes the pointer.
  Canvas* MakeCanvas(const std::string& name, int32_t sortingOrder = 0) {
    SceneObject* object = SceneObject::CreateWithRect(name);
    Canvas* canvas = object->AddComponent<Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    object->AddComponent<GraphicRaycaster>();
    return canvas;
  }
  // A rectangle under `parent`, centred on `center` (screen pixels from the bottom-left corner for an
  // overlay canvas at scale 1).
  static RectTransform* MakeRect(const std::string& name, Component& parent, Vector2 center, Vector2 size) {
    SceneObject* object = SceneObject::CreateWithRect(name);
    auto* rect = static_cast<RectTransform*>(&object->transform());
    rect->SetParent(&parent.transform(), false);
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({0, 0});
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(center);
    return rect;
  }
  // A button with an image, centred on `center`; its clicks append its name to clicks_.
  Button* MakeButton(const std::string& name, Component& parent, Vector2 center, Vector2 size = {200, 100}) {
    RectTransform* rect = MakeRect(name, parent, center, size);
    rect->sceneObject().AddComponent<Image>();
    Button* button = rect->sceneObject().AddComponent<Button>();
    button->onClick().AddListener(Listener<void()>(ListenerKey(name), [this, name] { clicks_ += name + ";"; }));
    return button;
  }

  void Press(Vector2 at) {
    input_.Push(InputEvent::MouseDown(at));
    Step();
  }
  void Move(Vector2 to) {
    input_.Push(InputEvent::MouseMove(to));
    Step();
  }
  void Release(Vector2 at) {
    input_.Push(InputEvent::MouseUp(at));
    Step();
  }
  void Click(Vector2 at) {
    Press(at);
    Release(at);
  }

  InputState input_;
  std::unique_ptr<InterfaceSystem> interface_;
  std::string clicks_;
};

}  // namespace Vantor::platform
