#pragma once

#include <cstdint>
#include <vector>

#ifndef NDEBUG
#include "board/GemstoneRef.h"
#endif

namespace Vantor {

class Gemstone;

/// The pieces that hear the tutorial guide's six messages ("StartGuide", "UpGemTier", "NewItemGuide",
/// "EndNewItemGuide", "GuideEnd", "DownGemTier"). The board holds one subscription per message for all of
/// them instead of six per piece, and hands each message to the listed pieces as the messenger would have:
/// in the order they joined, a piece that joins during a delivery first hears the next one, a piece that
/// leaves (or is destroyed) during a delivery is not called if its turn had not come, and a handler that
/// throws is logged while the others still run.
class GuideListeners {
 public:
  GuideListeners() = delete;

  /// Lists a live piece at the end; nothing when it is listed already.
  static void Add(Gemstone* piece);
  /// Takes the piece off the list; nothing when it is not listed.
  static void Remove(Gemstone* piece);
  static bool Listens(const Gemstone* piece);
  /// The pieces listed and still alive.
  static int32_t Count();

 private:
  static void Subscribe();
  template <typename F>
  static void Deliver(const char* channel, F&& call);
  static void Compact();

  // The listed pieces in joining order; a piece that left reads as null until the list is compacted (never
  // during a delivery). Each piece keeps its index (Gemstone::guideSlot_). A piece takes itself off before
  // its memory goes, so every pointer here is a piece that still exists; one destroyed meanwhile reads as
  // not alive (a piece keeps one handle for its whole life).
  static inline std::vector<Gemstone*> raw_;
#ifndef NDEBUG
  // Test builds keep a handle beside each pointer, to check that "alive" reads as the handle would.
  static inline std::vector<GemstoneRef> refs_;
#endif
  static inline int32_t holes_ = 0;
  static inline int32_t delivering_ = 0;
  static inline bool subscribed_ = false;
};

}  // namespace Vantor
