/*
 * Builds the replaceable helpers of the level play: the hint manager, match finder, target
 * scanner, damage processor and estimate board. Each interface keeps one factory in a static slot;
 * SetFactory fills the slot and Create asks it first. When the slot is empty, or the factory
 * returns null, Create makes a built-in implementation, so the caller owns a real object either
 * way. A factory has to be registered before the Create call it should serve, because objects
 * already made are not replaced.
 */
#include <utility>

#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/HintManagerAdapter.h"
#include "play/IBoardTargetScanner.h"
#include "play/IGemDamageProcesser.h"
#include "play/IHintManager.h"
#include "play/IMatchFinder.h"
#include "play/MatchFinderAdapter.h"

namespace Vantor {

namespace {
// The slot is a static inside a function, so it is built at the first call. Another source file
// may therefore call SetFactory from its own static initialiser without depending on the order in
// which files are initialised.
IHintManager::Factory& HintFactory() {
  static IHintManager::Factory factory;
  return factory;
}
IMatchFinder::Factory& MatchFactory() {
  static IMatchFinder::Factory factory;
  return factory;
}
IBoardTargetScanner::Factory& ScannerFactory() {
  static IBoardTargetScanner::Factory factory;
  return factory;
}
IGemDamageProcesser::Factory& DamageFactory() {
  static IGemDamageProcesser::Factory factory;
  return factory;
}
}  // namespace

// Setting an empty factory brings the built-in HintManagerAdapter back for later calls.
void IHintManager::SetFactory(Factory factory) { HintFactory() = std::move(factory); }
std::unique_ptr<IHintManager> IHintManager::Create(platform::SceneObject* hintItem) {
  if (HintFactory())
    if (auto made = HintFactory()(hintItem)) return made;
  return std::make_unique<HintManagerAdapter>(hintItem);
}

void IMatchFinder::SetFactory(Factory factory) { MatchFactory() = std::move(factory); }
std::unique_ptr<IMatchFinder> IMatchFinder::Create() {
  if (MatchFactory())
    if (auto made = MatchFactory()()) return made;
  return std::make_unique<MatchFinderAdapter>();
}

void IBoardTargetScanner::SetFactory(Factory factory) { ScannerFactory() = std::move(factory); }
// Create gives an object with or without a factory, so its result does not tell whether a scanner
// was registered; a caller that needs to know asks here.
bool IBoardTargetScanner::HasFactory() { return static_cast<bool>(ScannerFactory()); }
std::unique_ptr<IBoardTargetScanner> IBoardTargetScanner::Create() {
  if (ScannerFactory())
    if (auto made = ScannerFactory()()) return made;
  // The interface class itself is the fallback here, so it has to stay concrete: a pure virtual
  // method added to it would stop this line compiling.
  return std::make_unique<IBoardTargetScanner>();
}

namespace {
// Until the damage processor is registered: each piece goes to the board controller's neighbour removal.
class NeighbourRemovalProcesser final : public IGemDamageProcesser {
 public:
  Const::GemDamageType DamageType() const override { return damageType_; }
  // Stored only to be read back; ApplyDamage does not look at it.
  void set_DamageType(Const::GemDamageType type) override { damageType_ = type; }
  // Source and damage type stay as they were last set, so a reused processor needs SetDamageSource
  // again when the source changes.
  void Reset() override {}
  void SetDamageSource(Gemstone* source) override { source_ = GemstoneRef(source); }
  // Both flags are ignored in this version of the processor. The result is false for a null piece
  // or when there is no board controller, and otherwise whatever the board's neighbour removal
  // answers.
  bool ApplyDamage(Gemstone* gemstone, bool, bool) override {
    GemController* board = GemController::Instance();
    return gemstone != nullptr && board != nullptr && board->RemoveGemstoneByNeighbor(gemstone, source_.get());
  }

 private:
  Const::GemDamageType damageType_ = static_cast<Const::GemDamageType>(0);
  GemstoneRef source_;
};
}  // namespace

void IGemDamageProcesser::SetFactory(Factory factory) { DamageFactory() = std::move(factory); }
std::unique_ptr<IGemDamageProcesser> IGemDamageProcesser::Create() {
  if (DamageFactory())
    if (auto made = DamageFactory()()) return made;
  return std::make_unique<NeighbourRemovalProcesser>();
}

}  // namespace Vantor

#include "play/EstimateBoard.h"
#include "play/IEstimateBoard.h"

namespace Vantor {

namespace {
IEstimateBoard::Factory& EstimateFactory() {
  static IEstimateBoard::Factory factory;
  return factory;
}
}  // namespace

void IEstimateBoard::SetFactory(Factory factory) { EstimateFactory() = std::move(factory); }
std::unique_ptr<IEstimateBoard> IEstimateBoard::Create() {
  if (EstimateFactory())
    if (auto made = EstimateFactory()()) return made;
  return std::make_unique<EstimateBoard>();
}

}  // namespace Vantor
