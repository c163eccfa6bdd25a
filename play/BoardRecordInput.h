#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/LittleEndian.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;

/// The kind of one recorded input, as the record file stores it.
enum class BoardInputType : int32_t { Swap = 1, UseItem = 2 };

/// One recorded input of a move: it can be performed again on the live board, checked against it, and
/// written as JSON or as the record file's 32-bit integers.
class IBoardInput {
 public:
  virtual ~IBoardInput() = default;
  virtual BoardInputType GetInputType() const = 0;
  /// Performs the input on the live board through the level controller, as the player did.
  virtual void Replay() const = 0;
  /// The live board still holds the recorded pieces at the input's cells.
  virtual bool Check() const = 0;
  virtual nlohmann::ordered_json ToJsonObject() const = 0;
  /// The fields as little-endian 32-bit integers, without a length.
  virtual void ToByteArray(platform::LittleEndianWriter& out) const = 0;
  virtual void FromByteArray(platform::LittleEndianReader& in) = 0;
  virtual int32_t GetByteLength() const = 0;

  /// A new input of the stored kind, or null for a kind the file format does not know.
  static std::unique_ptr<IBoardInput> Make(int32_t inputType);
};

/// A swap: the dragged piece's cell and the cell it went to, with the two pieces' types.
class SwapInput final : public IBoardInput {
 public:
  static constexpr int32_t kByteLength = 24;
  SwapInput() = default;
  SwapInput(const Gemstone& gemA, const Gemstone& gemB);

  BoardInputType GetInputType() const override { return BoardInputType::Swap; }
  void Replay() const override;
  bool Check() const override;
  nlohmann::ordered_json ToJsonObject() const override;
  void ToByteArray(platform::LittleEndianWriter& out) const override;
  void FromByteArray(platform::LittleEndianReader& in) override;
  int32_t GetByteLength() const override { return kByteLength; }

  platform::Vector2Int PosA;
  platform::Vector2Int PosB;
  int32_t TypeA = 0;
  int32_t TypeB = 0;
};

/// A tap on a special item: its cell and type.
class UseItemInput final : public IBoardInput {
 public:
  static constexpr int32_t kByteLength = 12;
  UseItemInput() = default;
  explicit UseItemInput(const Gemstone& gem);

  BoardInputType GetInputType() const override { return BoardInputType::UseItem; }
  void Replay() const override;
  bool Check() const override;
  nlohmann::ordered_json ToJsonObject() const override;
  void ToByteArray(platform::LittleEndianWriter& out) const override;
  void FromByteArray(platform::LittleEndianReader& in) override;
  int32_t GetByteLength() const override { return kByteLength; }

  platform::Vector2Int Pos;
  int32_t Type = 0;
};

}  // namespace Vantor
