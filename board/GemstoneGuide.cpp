// The piece's side of the tutorial guide: areas that allow operations, and pieces lifted above the mask.

#include <string>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "board/GuideListeners.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Vector3;
using platform::Vector4;

namespace {
// All four borders belong to the area: x to z are columns, y to w are rows. With (2, 3, 4, 5),
// column 4 in row 5 is inside and column 5 is outside.
bool Inside(const Vector4& area, int32_t column, int32_t row) {
  const auto c = static_cast<float>(column);
  const auto r = static_cast<float>(row);
  return area.x <= c && c <= area.z && area.y <= r && r <= area.w;
}
}  // namespace

void Gemstone::InitGemEventListener() { GuideListeners::Add(this); }

void Gemstone::OnStartGuide(const Vector4& area) {
  isGuideTime = true;
  if (Inside(area, ColumnIndex(), RowIndex())) {
    set_OpType(BoardServices::Guide().GetOperationType());
  } else {
    // Remembers that this piece was blocked, so OnGuideEnd knows to give it back all operations.
    isGuideLock = true;
    set_OpType(OperationType::None);
  }
}

void Gemstone::OnUpGemTier(const Vector4& area) {
  // A piece already lifted is skipped, because GuideMakeTop multiplies the current scale and a
  // second lift would enlarge it again.
  if (!Inside(area, ColumnIndex(), RowIndex()) || isNewGuideLock()) return;
  isUpTier = true;
  GuideMakeTop();
}

void Gemstone::OnGuideEnd() {
  if (isGuideLock) set_OpType(OperationType::AllOp);
  if (isNewGuideLock()) {
    set_isNewGuideLock(false);
    BackToCell();
  }
}

void Gemstone::OnDownGemTier() {
  if (!isUpTier) return;
  set_isNewGuideLock(false);
  BackToCell();
  isUpTier = false;
}

void Gemstone::GuideMakeTop() {
  set_isNewGuideLock(true);
  platform::Camera* board = platform::Camera::main();
  platform::Camera* ui = InterfaceUtils::GetUICamera();
  if (board == nullptr || ui == nullptr) return;  // no cameras (headless): the piece stays where it is
  platform::Transform& t = transform();
  Vector3 viewport = InterfaceUtils::WorldToViewportPoint(t.position());
  viewport.z = 5.0f;
  t.set_position(InterfaceUtils::ViewportToUIWorldPoint(viewport));
  // Keeps the apparent size under the other camera: with a board size of 5 and an interface size
  // of 10, the scale doubles.
  if (board->orthographicSize() > 0.0f)
    t.set_localScale(t.localScale() * (ui->orthographicSize() / board->orthographicSize()));
}

void Gemstone::FinishGuideMakeTop() {
  set_isNewGuideLock(false);
  BackToCell();
}

// The place is worked out from the current column and row, not from a saved position, and the
// scale is reset to one, which undoes the factor of GuideMakeTop.
void Gemstone::BackToCell() {
  transform().set_localPosition(dataModel->GetCellLocalPosition(ColumnIndex(), RowIndex()));
  transform().set_localScale(Vector3::one());
}

}  // namespace Vantor
