#include "BoardCamera.h"

#include <algorithm>

#include "assets/GlobalDefine.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"

namespace Vantor {

using platform::Vector3;

void FrameBoard(platform::Camera& camera, const GemController& controller, float topDesignPoints) {
  const platform::SceneObject* board = controller.CheckBoard();
  const int32_t columns = controller.ColumnNum(), rows = controller.RowNum();
  if (board == nullptr || columns <= 0 || rows <= 0) return;
  const float width = static_cast<float>(platform::Screen::width());
  const float height = static_cast<float>(platform::Screen::height());
  if (!(width > 0.0f) || !(height > 0.0f)) return;

  // The cells' middle where the board comes to rest: the controller rests the board centred on its root
  // (to a few hundredths of a unit) at its resting height; only its entry slides it in from the side.
  const float pitch = GlobalDefine::GridSize;
  const float middleRow = controller.NormalCheckBordYPos() + GemstoneDataModel::RowToPosition(0) +
                          static_cast<float>(rows - 1) * pitch * 0.5f;
  const platform::Transform* root = board->transform().parent();
  const Vector3 middle =
      root != nullptr ? root->TransformPoint({0.0f, middleRow, 0.0f}) : Vector3(0.0f, middleRow, 0.0f);
  const float scale = root != nullptr ? std::max(root->lossyScale().x, 0.01f) : 1.0f;

  const float margin = pitch / 3.0f;
  const float boardWidth = (static_cast<float>(columns) * pitch + 2.0f * margin) * scale;
  const float boardHeight = (static_cast<float>(rows) * pitch + 2.0f * margin) * scale;
  const float top = std::min(topDesignPoints * GlobalDefine::ScreenPixelsPerDesignPoint(width, height), height * 0.5f);
  const float pixelsPerUnit = std::min(width / boardWidth, (height - top) / boardHeight);
  camera.set_orthographic(true);
  camera.set_orthographicSize(height * 0.5f / pixelsPerUnit);
  // The board's middle lands in the middle of the screen below the labels: half the labels' height below the
  // screen's middle.
  camera.transform().set_position({middle.x, middle.y + top * 0.5f / pixelsPerUnit, -10.0f});
}

}  // namespace Vantor
