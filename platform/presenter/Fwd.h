/*
 * Declares the presenter types by name, so that headers can point to them without including their
 * definitions.
 */
#pragma once

namespace Vantor::platform {

struct DrawColor;
struct DrawRect;
struct DrawPoint;
struct DrawPlacement;
struct SortKey;
struct DrawItem;
class DrawList;
class TextureCache;
class PlaceholderArt;
class SoftwareCanvas;
struct PresenterEvent;
class Presenter;
class NullPresenter;
class SdlWindowPresenter;

}  // namespace Vantor::platform
