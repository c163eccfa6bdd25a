#pragma once

// What the scripts hold of the plain objects a level owns: a piece's data model, its event bus and its view
// live and die with the piece, the cells with the board, the board with the level controller. A script may
// keep a value longer than its target, so it never holds the object itself but a handle that finds it again
// at each call (the piece through its weak Ref, a cell by its column and row, the board as the current one,
// a result through its level);
// a call on a handle whose target is gone is a script error, never a dangling pointer.
//
// Via<Handle>(&T::member) turns a member function (or a data member, read) into a callable on the handle.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/GameAutoRun.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEvent.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemResult.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor::script_handles {

inline constexpr const char* kGone = "the {0} of this handle is gone";

struct PieceData {
  platform::Ref<Gemstone> piece;
  GemstoneDataModel& Target() const {
    if (!piece) throw platform::NullReferenceError(platform::Format(kGone, "piece"));
    return piece->DataModel();
  }
  bool operator==(const PieceData& other) const { return piece.get() == other.piece.get(); }
};

struct PieceEvent {
  platform::Ref<Gemstone> piece;
  GemstoneEvent& Target() const {
    if (!piece) throw platform::NullReferenceError(platform::Format(kGone, "piece"));
    return piece->Event();
  }
  bool operator==(const PieceEvent& other) const { return piece.get() == other.piece.get(); }
};

struct PieceView {
  platform::Ref<Gemstone> piece;
  BaseDisplayModel& Target() const {
    auto* view = piece ? dynamic_cast<BaseDisplayModel*>(piece->DisplayModel()) : nullptr;
    if (view == nullptr) throw platform::NullReferenceError(platform::Format(kGone, "view"));
    return *view;
  }
  bool operator==(const PieceView& other) const { return piece.get() == other.piece.get(); }
};

struct Cell {
  int32_t column = 0;
  int32_t row = 0;
  CellGridInfo& Target() const {
    CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
    if (cell == nullptr) throw platform::NullReferenceError(platform::Format(kGone, "cell"));
    return *cell;
  }
  bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
};

struct Board {
  GemController& Target() const {
    GemController* board = GemController::Instance();
    if (board == nullptr) throw platform::NullReferenceError(platform::Format(kGone, "board"));
    return *board;
  }
  bool operator==(const Board&) const { return true; }
};

/// The automatic player, as the one in use now.
struct AutoRun {
  GameAutoRun& Target() const {
    auto* player = dynamic_cast<GameAutoRun*>(IGameAutoRun::Get());
    if (player == nullptr) throw platform::NullReferenceError(platform::Format(kGone, "automatic player"));
    return *player;
  }
  bool operator==(const AutoRun&) const { return true; }
};

/// A level's result record: the running level's own (found through the level controller's Ref), or a copy
/// handed to a script with a monitor's call.
struct Result {
  platform::Ref<GemManager> level;
  std::shared_ptr<GemResult> copy;
  GemResult& Target() const {
    if (copy) return *copy;
    if (!level) throw platform::NullReferenceError(platform::Format(kGone, "level"));
    return level->GetGemResult();
  }
  bool operator==(const Result& other) const { return &Target() == &other.Target(); }
};

/// The handle of a cell, or none when there is no cell.
inline std::optional<Cell> CellOf(const CellGridInfo* cell) {
  if (cell == nullptr) return std::nullopt;
  return Cell{cell->ColumnIndex(), cell->RowIndex()};
}

template <typename H, typename M>
struct ViaImpl;

template <typename H, typename T, typename R, typename... A>
struct ViaImpl<H, R (T::*)(A...)> {
  static auto Make(R (T::*m)(A...)) {
    return [m](const H& h, A... args) -> R { return (h.Target().*m)(std::forward<A>(args)...); };
  }
};

template <typename H, typename T, typename R, typename... A>
struct ViaImpl<H, R (T::*)(A...) const> {
  static auto Make(R (T::*m)(A...) const) {
    return [m](const H& h, A... args) -> R { return (h.Target().*m)(std::forward<A>(args)...); };
  }
};

template <typename H, typename M>
auto Via(M member) {
  if constexpr (std::is_member_object_pointer_v<M>) {
    return [member](const H& h) { return h.Target().*member; };
  } else {
    return ViaImpl<H, M>::Make(member);
  }
}

/// Writes a data member through the handle.
template <typename H, typename T, typename V>
auto ViaSet(V T::*member) {
  return [member](const H& h, V value) { h.Target().*member = std::move(value); };
}

}  // namespace Vantor::script_handles
