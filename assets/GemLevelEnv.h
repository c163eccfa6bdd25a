#pragma once

namespace Vantor {

/// The per-level switches, one record per level controller. The controller turns the first three on whenever
/// a level is selected outside an automatic run, and sets ExcessiveFill from the level-start parameter
/// "excessive_fill"; refill and item placement read them.
struct GemLevelEnv {
  bool ButlerGiftState = true;
  bool BoosterState = true;
  bool SuperBallState = true;
  bool ExcessiveFill = false;
};

}  // namespace Vantor
