#pragma once

#include <cstdint>

#include "board/BoardVersion.h"
#include "play/HintManagerAdapter.h"
#include "play/IHintManager.h"

namespace Vantor {

/// The hint search the board build ran last, and the board it found: the level start's own search of the
/// same board by the same searcher finds the same hints, so the start leaves it out while the board holds.
/// The board holds while its stamp and the fill points' stamp hold (every write the search reads moves the
/// board's stamp; the fill points say which cells spawn). Only the real search is remembered: a stand-in
/// may count its searches.
class BuildHintSearch {
 public:
  BuildHintSearch() = delete;

  /// The build searched the board with `hints` (checking the swaps of matches too).
  static void Ran(IHintManager* hints) {
    searcher_ = dynamic_cast<HintManagerAdapter*>(hints);
    board_ = BoardVersion::Board();
    fill_ = BoardVersion::Fill();
  }
  /// Nothing searched yet: the next level start searches.
  static void Forget() { searcher_ = nullptr; }
  /// Whether `hints` found the board as it stands now in the build's search.
  static bool Holds(const IHintManager* hints) {
    return searcher_ != nullptr && searcher_ == hints && board_ == BoardVersion::Board() &&
           fill_ == BoardVersion::Fill();
  }

 private:
  static inline const IHintManager* searcher_ = nullptr;
  static inline uint64_t board_ = 0;
  static inline uint64_t fill_ = 0;
};

}  // namespace Vantor
