/*
 * Ties the interface toolkit to two moments of the frame. In the input phase a hook refreshes the
 * root canvases and then lets the current event system process the input; when a draw list is
 * built, a registered source refreshes them again and appends the canvas graphics. The constructor
 * sets up both connections and the object's lifetime bounds them. Component registration stands
 * apart from this and needs no InterfaceSystem object.
 */
#include "platform/ui/InterfaceSystem.h"

#include "platform/render/DrawListSources.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasBatches.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RecyclingScroller.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiNames.h"

namespace Vantor::platform {

namespace {

// After the input hook (order 0) has made the frame's touches.
constexpr int32_t kAfterInput = 10;

}  // namespace

InterfaceSystem::InterfaceSystem(const InputState& input)
    : inputHook_(
          FramePhase::Input,
          [&input] {
            // Canvases come first so that the event system tests pointers against this frame's
            // rectangles, not those of the last screen size.
            RefreshCanvases();
            // The current event system is looked up anew each frame, so it may change or be
            // missing; without one the input goes unprocessed here.
            if (EventSystem* events = EventSystem::current()) events->Process(input);
          },
          kAfterInput),
      drawSource_(AddDrawListSource(&InterfaceSystem::AppendDrawItems)) {}

// The handle identifies this object's one draw source, which is why copying is disabled: a copy
// would remove the same source a second time.
InterfaceSystem::~InterfaceSystem() { RemoveDrawListSource(drawSource_); }

// Canvases that are not roots are skipped here; only a root's Refresh is called.
void InterfaceSystem::RefreshCanvases() {
  for (Canvas* canvas : Canvas::allCanvases())
    if (canvas->isRootCanvas()) canvas->Refresh();
}

void InterfaceSystem::AppendDrawItems(DrawList& out) {
  // Screen size or canvas settings may have changed since the input step.
  RefreshCanvases();
  AppendCanvasDrawItems(CollectCanvasGraphics(), out);
}

// The registered name is the key for a type, so changing one breaks templates that use it.
// LayoutGroup itself has no entry: its constructor is protected and needs a direction, which the
// two derived groups supply.
void RegisterInterfaceComponents() {
  ComponentRegistry::Register<Canvas>(UiNames::Canvas);
  ComponentRegistry::Register<CanvasScaler>(UiNames::CanvasScaler);
  ComponentRegistry::Register<CanvasGroup>(UiNames::CanvasGroup);
  ComponentRegistry::Register<GraphicRaycaster>(UiNames::GraphicRaycaster);
  ComponentRegistry::Register<Image>(UiNames::Image);
  ComponentRegistry::Register<RawImage>(UiNames::RawImage);
  ComponentRegistry::Register<Text>(UiNames::Text);
  ComponentRegistry::Register<Button>(UiNames::Button);
  ComponentRegistry::Register<Toggle>(UiNames::Toggle);
  ComponentRegistry::Register<Slider>(UiNames::Slider);
  ComponentRegistry::Register<ScrollRect>(ScrollRect::kTypeName);
  ComponentRegistry::Register<InputField>(InputField::kTypeName);
  ComponentRegistry::Register<RecyclingScroller>(RecyclingScroller::kTypeName);
  ComponentRegistry::Register<RecyclingCellView>(RecyclingCellView::kTypeName);
  ComponentRegistry::Register<HorizontalLayoutGroup>(HorizontalLayoutGroup::kTypeName);
  ComponentRegistry::Register<VerticalLayoutGroup>(VerticalLayoutGroup::kTypeName);
  ComponentRegistry::Register<RectMask>(RectMask::kTypeName);
  ComponentRegistry::Register<EventSystem>(UiNames::EventSystem);
}

}  // namespace Vantor::platform
