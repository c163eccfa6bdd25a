// The piece's side of the tutorial guide: areas that allow operations, and pieces lifted above the mask.

#include <string>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Messenger;
using platform::Ref;
using platform::Vector3;
using platform::Vector4;

namespace {
bool Inside(const Vector4& area, int32_t column, int32_t row) {
  const auto c = static_cast<float>(column);
  const auto r = static_cast<float>(row);
  return area.x <= c && c <= area.z && area.y <= r && r <= area.w;
}
bool Missing(const std::optional<platform::Subscription>& s) { return !s || !s->IsActive(); }
}  // namespace

void Gemstone::InitGemEventListener() {
  Messenger& messenger = Messenger::Default();
  const Ref<Gemstone> self(this);
  const Ref<platform::Object> owner(this);
  // Guide areas are (first column, first row, last column, last row); item guides name a piece type by number.
  if (Missing(subscription1))
    subscription1 = messenger.Subscribe<Vector4>(std::string(BoardTexts::StartGuide), owner, [self](const Vector4& a) {
      if (Gemstone* p = self.get()) p->OnStartGuide(a);
    });
  if (Missing(subscription2))
    subscription2 = messenger.Subscribe<Vector4>(std::string(BoardTexts::UpGemTier), owner, [self](const Vector4& a) {
      if (Gemstone* p = self.get()) p->OnUpGemTier(a);
    });
  if (Missing(subscription3))
    subscription3 = messenger.Subscribe<int32_t>(std::string(BoardTexts::NewItemGuide), owner, [self](int32_t type) {
      Gemstone* p = self.get();
      if (p != nullptr && static_cast<int32_t>(p->gemstoneType()) == type && !p->isNewGuideLock()) p->GuideMakeTop();
    });
  if (Missing(subscription4))
    subscription4 = messenger.Subscribe<int32_t>(std::string(BoardTexts::EndNewItemGuide), owner, [self](int32_t type) {
      Gemstone* p = self.get();
      if (p != nullptr && static_cast<int32_t>(p->gemstoneType()) == type && p->isNewGuideLock())
        p->FinishGuideMakeTop();
    });
  if (Missing(subscription5))
    subscription5 = messenger.Subscribe(std::string(BoardTexts::GuideEnd), owner, [self] {
      if (Gemstone* p = self.get()) p->OnGuideEnd();
    });
  if (Missing(subscription6))
    subscription6 = messenger.Subscribe(std::string(BoardTexts::DownGemTier), owner, [self] {
      if (Gemstone* p = self.get()) p->OnDownGemTier();
    });
}

void Gemstone::OnStartGuide(const Vector4& area) {
  isGuideTime = true;
  if (Inside(area, ColumnIndex(), RowIndex())) {
    set_OpType(BoardServices::Guide().GetOperationType());
  } else {
    isGuideLock = true;
    set_OpType(OperationType::None);
  }
}

void Gemstone::OnUpGemTier(const Vector4& area) {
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
  if (board->orthographicSize() > 0.0f)
    t.set_localScale(t.localScale() * (ui->orthographicSize() / board->orthographicSize()));
}

void Gemstone::FinishGuideMakeTop() {
  set_isNewGuideLock(false);
  BackToCell();
}

void Gemstone::BackToCell() {
  transform().set_localPosition(dataModel->GetCellLocalPosition(ColumnIndex(), RowIndex()));
  transform().set_localScale(Vector3::one());
}

}  // namespace Vantor
