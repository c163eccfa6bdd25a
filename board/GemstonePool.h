#pragma once

#include <cstdint>
#include <vector>

#include "assets/Const.h"
#include "foundation/QXPool.h"
#include "platform/core/Ref.h"

namespace Vantor {

class Gemstone;

/// Keeps removed board pieces for reuse, keyed by level tile id, on a scene object of its own that lives for
/// the whole run. Which piece types it manages is decided by IsMgrGemstone, which answers no for every type:
/// no piece ever enters the pool, every piece is made new by the factory and destroyed when it is killed.
/// The pool's paths stay in place for the day a type is managed again.
class GemstonePool : public QXPool<int32_t> {
 public:
  /// Types once meant for pooling; IsMgrGemstone does not read it.
  std::vector<Const::GemstoneType> managerTyps;

  GemstonePool();

  /// Makes the pool on a scene object "GemstonePool" kept across scene loads, unless there is one already.
  /// The start-up state calls it once.
  static void Init();
  /// The pool, or null before Init (or once its object is gone).
  static GemstonePool* Instance();

  /// The piece parked last under the tile id (its pool life restarted), or null. A parked object that is not
  /// a live piece on a scene object leaves the cache and null is returned.
  Gemstone* GetGemstoneByTiledId(int32_t tiledId);
  /// Whether pieces of the type are pooled: never.
  static bool IsMgrGemstone(Const::GemstoneType type);

 protected:
  void OnDestroy() override;
};

}  // namespace Vantor
