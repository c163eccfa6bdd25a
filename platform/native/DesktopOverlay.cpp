/*
 * Draws the desktop ad panel and notification toasts over the game and turns touches on them into
 * clicks. Two paths run each frame: the input hook passes new touches to the ad network or the
 * notifications, and the draw source turns their current state into quads and lines of text. Both
 * look the backend up afresh and keep no copy of its state. Drawing and hit testing share
 * ToastBoxAt and the same reversed index, so a touch finds the toast that is seen there.
 */
#include "platform/native/DesktopOverlay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Format.h"
#include "platform/input/InputState.h"
#include "platform/native/DesktopAdNetwork.h"
#include "platform/native/DesktopNotifications.h"
#include "platform/native/NativeBackend.h"
#include "platform/presenter/FontLibrary.h"
#include "platform/presenter/TextTextures.h"
#include "platform/render/DrawListSources.h"
#include "platform/runtime/Screen.h"

namespace Vantor::platform {
namespace {

constexpr const char* kAdTitle = "Rewarded ad";
constexpr const char* kAdHint = "Closes in {0} s, or click to close";
constexpr int32_t kInputOrder = 100;  // after the touches of the frame are read
// A dark panel that hides the game; light toasts that stand out on a dark board.
constexpr DrawColor kPanelColor{0.03f, 0.03f, 0.06f, 0.94f};
constexpr DrawColor kPanelTextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr DrawColor kToastColor{0.95f, 0.95f, 0.97f, 0.97f};
constexpr DrawColor kToastTitleColor{0.08f, 0.08f, 0.12f, 1.0f};
constexpr DrawColor kToastTextColor{0.25f, 0.25f, 0.3f, 1.0f};

// Above every canvas and camera: drawn last.
SortKey TopKey(int32_t order) {
  // The overlay's items tie on depth and layer, so the order number alone decides which of them
  // covers which.
  SortKey key;
  key.cameraDepth = std::numeric_limits<float>::infinity();
  key.layerOrder = std::numeric_limits<int32_t>::max();
  key.orderInLayer = order;
  return key;
}

void AddQuad(DrawList& out, float x, float y, float width, float height, DrawColor color, int32_t order) {
  DrawItem& item = out.Add();
  item.placement = {x, y, width, height, 0.0f, 0.0f, 0.0f};
  item.color = color;
  item.key = TopKey(order);
}

// One line of text whose left edge (or centre, when centred) and bottom sit at (x, y).
void AddLine(DrawList& out, const std::string& text, int32_t pixelSize, float x, float y, bool centred, DrawColor color,
             int32_t order) {
  // Empty text adds no item. The caller has still used up an order number, which only leaves a gap
  // in the sequence.
  if (text.empty()) return;
  const auto font = FontLibrary::kDefaultFont;
  const FontLibrary::Size size = FontLibrary::MeasureLine(font, pixelSize, text);
  const float width = float(size.width), height = float(size.height);
  DrawItem& item = out.Add();
  item.texture = TextTextureName(font, pixelSize, text);
  item.color = color;
  item.placement = {centred ? x - width * 0.5f : x, y, width, height, 0.0f, 0.0f, 0.0f};
  item.key = TopKey(order);
}

struct ToastBox {
  float x, y, width, height;
};

// Scales text with the screen but keeps it readable on small ones: at fraction 0.022 and least 12,
// a height of 1000 gives 22, while 400 gives 9 and is raised to 12.
int32_t TextSize(float height, float fraction, int32_t least) {
  return std::max(least, int32_t(std::lround(height * fraction)));
}

// Index 0 is the topmost box, and y grows upwards. On a 500 by 1000 screen the margin is 20 and a
// box is 70.4 high, so box 0 spans y 909.6 to 980 and box 1 spans 829.2 to 899.6, with a gap of 10
// between them.
ToastBox ToastBoxAt(size_t index, float width, float height) {
  const float margin = std::max(8.0f, height * 0.02f);
  const float boxHeight = float(TextSize(height, 0.022f, 12)) * 3.2f;
  const float top = height - margin - float(index) * (boxHeight + margin * 0.5f);
  return {width * 0.05f, top - boxHeight, width * 0.9f, boxHeight};
}

}  // namespace

DesktopOverlay::DesktopOverlay(const InputState& input)
    : input_(input),
      inputHook_(
          FramePhase::Input, [this] { OnInput(); }, kInputOrder) {
  // The source captures nothing and asks NativeBridge at each draw, so a backend swapped in later
  // is picked up and a missing one draws nothing.
  drawSource_ = AddDrawListSource([](DrawList& out) {
    DesktopNativeBackend* desktop = NativeBridge::desktop();
    if (desktop == nullptr) return;
    AppendItems(&desktop->desktopAds(), &desktop->desktopNotifications(), float(Screen::width()),
                float(Screen::height()), out);
  });
}

// The draw source is registered by number and has to be removed by hand; the input hook is a
// ScopedHook member and goes by itself.
DesktopOverlay::~DesktopOverlay() { RemoveDrawListSource(drawSource_); }

void DesktopOverlay::AppendItems(const DesktopAdNetwork* ads, const DesktopNotifications* notifications, float width,
                                 float height, DrawList& out) {
  // Counts up across all items, so each text lies over its own box and the ad panel, added last,
  // covers the toasts.
  int32_t order = 0;
  if (notifications != nullptr) {
    // Newest on top of the pile, at the top of the screen.
    const auto& toasts = notifications->toasts();
    const int32_t titleSize = TextSize(height, 0.022f, 12);
    for (size_t i = 0; i < toasts.size(); ++i) {
      // The list runs oldest first and the pile newest first: of three toasts, box 0 shows index 2
      // and box 2 shows index 0.
      const auto& toast = toasts[toasts.size() - 1 - i];
      const ToastBox box = ToastBoxAt(i, width, height);
      AddQuad(out, box.x, box.y, box.width, box.height, kToastColor, order++);
      const float pad = float(titleSize) * 0.6f;
      AddLine(out, toast.title, titleSize, box.x + pad, box.y + box.height * 0.52f, false, kToastTitleColor, order++);
      AddLine(out, toast.text, int32_t(float(titleSize) * 0.85f), box.x + pad, box.y + box.height * 0.12f, false,
              kToastTextColor, order++);
    }
  }
  if (ads != nullptr && ads->isShowing()) {
    AddQuad(out, 0.0f, 0.0f, width, height, kPanelColor, order++);
    AddLine(out, kAdTitle, TextSize(height, 0.05f, 16), width * 0.5f, height * 0.55f, true, kPanelTextColor, order++);
    // Rounded up and held at 1 or more, so 3.2 seconds left reads as 4 and the hint does not show
    // 0 while the panel is still open.
    const int32_t secondsLeft = std::max(1, int32_t(std::ceil(ads->secondsLeft())));
    AddLine(out, Format(kAdHint, secondsLeft), TextSize(height, 0.025f, 12), width * 0.5f, height * 0.45f, true,
            kPanelTextColor, order++);
  }
}

std::optional<size_t> DesktopOverlay::ToastAt(const DesktopNotifications& notifications, float width, float height,
                                              Vector2 point) {
  const auto& toasts = notifications.toasts();
  for (size_t i = 0; i < toasts.size(); ++i) {
    const ToastBox box = ToastBoxAt(i, width, height);
    // Edges count as hits. Boxes do not overlap, so the first match is the only one, and a touch
    // in the gap between two finds nothing.
    if (point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y && point.y <= box.y + box.height)
      return toasts.size() - 1 - i;
  }
  return std::nullopt;
}

void DesktopOverlay::OnInput() {
  DesktopNativeBackend* desktop = NativeBridge::desktop();
  if (desktop == nullptr) return;
  for (const Touch& touch : input_.touches()) {
    // Only the start of a touch counts; a finger held down would otherwise click again on every
    // frame.
    if (touch.phase != TouchPhase::Began) continue;
    if (desktop->desktopAds().isShowing()) {
      // Closes the panel at once, so a second touch that begins in the same frame is already
      // tested against the toasts.
      desktop->desktopAds().Click();
      continue;
    }
    auto& notifications = desktop->desktopNotifications();
    // Looked up anew for each touch, because ClickToast removes an entry and shifts the indices
    // after it.
    if (auto index = ToastAt(notifications, float(Screen::width()), float(Screen::height()), touch.position))
      notifications.ClickToast(*index);
  }
}

}  // namespace Vantor::platform
