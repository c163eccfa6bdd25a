/*
 * Forward declarations let headers name interface types by pointer or reference without including
 * their full definitions.
 */
#pragma once

namespace Vantor::platform {

class Canvas;
class CanvasScaler;
class CanvasGroup;
class Graphic;
class Image;
class RawImage;
class Text;
class Selectable;
class Button;
class Toggle;
class Slider;
class GraphicRaycaster;
class EventSystem;
class InterfaceSystem;
struct UiQuad;
struct PointerEventData;
struct RaycastResult;

}  // namespace Vantor::platform
