/*
 * Gathers the Register calls of the interface components in one function, so a single call makes
 * them all known to the component registry.
 */
#include "ui/InterfaceComponents.h"

#include "ui/BlurEffectCtrl.h"
#include "ui/BonePhysic.h"
#include "ui/ButtonController.h"
#include "ui/CameraCommonBuffer.h"
#include "ui/CameraFollow.h"
#include "ui/DoBezierTween.h"
#include "ui/DrawHalfCycle.h"
#include "ui/DrawRectangleSolid.h"
#include "ui/EffectControl.h"
#include "ui/EmptyImage.h"
#include "ui/GemBezierDrawTools.h"
#include "ui/GroupDataList.h"
#include "ui/InputComponents.h"
#include "ui/InputFieldMobile.h"
#include "ui/InputTypeCtrl.h"
#include "ui/ItemObj.h"
#include "ui/LineRendererExt.h"
#include "ui/ListArea.h"
#include "ui/LoopClip.h"
#include "ui/MirrorImage.h"
#include "ui/PageControl.h"
#include "ui/QXListView.h"
#include "ui/RecycleScrollList.h"
#include "ui/SelectBtn.h"
#include "ui/SkeletonEventHelper.h"
#include "ui/TextEffects.h"
#include "ui/TimeText.h"
#include "ui/TimelineDirector.h"
#include "ui/UIEventFilter.h"
#include "ui/UIInfiniteTable.h"
#include "ui/UIStateSwitch.h"
#include "ui/WordShowEffect.h"

namespace Vantor {

// A new component needs its include above and a line here; the calls pass nothing to one another.
void RegisterInterfaceComponents() {
  BlurEffectCtrl::Register();
  BlurEffectCtrl3D::Register();
  BonePhysic::Register();
  CameraCommonBuffer::Register();
  CameraFollow::Register();
  GrabTextureInstance::Register();
  DoBezierTween::Register();
  DrawHalfCycle::Register();
  DrawRectangleSolid::Register();
  EffectControl::Register();
  GemBezierDrawTools::Register();
  LineRendererExt::Register();
  LoopClip::Register();
  ListArea::Register();
  PageControl::Register();
  SelectBtn::Register();
  SelectGroup::Register();
  ItemObj::Register();
  // Works on the platform's InputField, which is not registered in this list.
  InputTypeCtrl::Register();
  ButtonController::Register();
  QXListView::Register();
  EmptyImage::Register();
  // Holds references only, yet needs its entry like the others to be created by name.
  GroupDataList::Register();
  UIInfiniteTable::Register();
  RecycleScrollCellView::Register();
  RecycleScrollList::Register();
  MirrorImage::Register();
  // Polls the on-screen keyboard itself and does not use an InputField.
  InputFieldMobile::Register();
  SkeletonEventHelper::Register();
  TimeText::Register();
  WordShowEffect::Register();
  TextCircle::Register();
  TextGradient::Register();
  TextCarousel::Register();
  TextMeshTitle::Register();
  SpriteRenderColor::Register();
  UIImageColor::Register();
  WordText::Register();
  TimelineAnimator::Register();
  TimelineDirector::Register();
  // This and the next five are the components of ui/InputComponents.h. UIEvent from the same
  // header is a plain class, so it has no entry.
  InputCtrl::Register();
  GestureLuaBridge::Register();
  ScaleByTwoFinger::Register();
  EventTriggerListener::Register();
  FullScreenTouchBlock::Register();
  // Finds its fields by the type name "InputField", so such fields must be registered under
  // exactly that name.
  InputNavigator::Register();
  UIStateSwitch::Register();
  UIStateControl::Register();
  UIEventFilter::Register();
}

}  // namespace Vantor
