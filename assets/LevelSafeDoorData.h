#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Vantor {

/// The working record of one safe door: the piece types it collects, a count for each, and its area.
class LevelSafeDoorData {
 public:
  LevelSafeDoorData() = default;
  LevelSafeDoorData(std::vector<int32_t> colorId, std::vector<int32_t> target, int32_t id, int32_t order,
                    int32_t cellCount, int32_t width, int32_t height, int32_t minX, int32_t minY)
      : colorId_(std::move(colorId)),
        target_(std::move(target)),
        id_(id),
        order_(order),
        cellCount_(cellCount),
        width_(width),
        height_(height),
        minX_(minX),
        minY_(minY) {}

  // A file may hold fewer counts than colours; an index past either array reads 0 instead of failing.
  int32_t ColorId(int32_t i) const { return At(colorId_, i); }
  int32_t Target(int32_t i) const { return At(target_, i); }
  int32_t ColorIdLength() const { return static_cast<int32_t>(colorId_.size()); }
  const std::vector<int32_t>& GetColorIdArray() const { return colorId_; }
  const std::vector<int32_t>& GetTargetArray() const { return target_; }

  int32_t Id() const { return id_; }
  void set_Id(int32_t v) { id_ = v; }
  int32_t Order() const { return order_; }
  void set_Order(int32_t v) { order_ = v; }
  int32_t CellCount() const { return cellCount_; }
  void set_CellCount(int32_t v) { cellCount_ = v; }
  int32_t Width() const { return width_; }
  void set_Width(int32_t v) { width_ = v; }
  int32_t Height() const { return height_; }
  void set_Height(int32_t v) { height_ = v; }
  int32_t MinX() const { return minX_; }
  void set_MinX(int32_t v) { minX_ = v; }
  int32_t MinY() const { return minY_; }
  void set_MinY(int32_t v) { minY_ = v; }

  bool operator==(const LevelSafeDoorData&) const = default;

 private:
  static int32_t At(const std::vector<int32_t>& values, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0;
  }

  std::vector<int32_t> colorId_;
  std::vector<int32_t> target_;
  int32_t id_ = 0;
  int32_t order_ = 0;
  int32_t cellCount_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t minX_ = 0;
  int32_t minY_ = 0;
  int32_t reserved_ = 0;  // the record carries one more value that is always 0
};

}  // namespace Vantor
