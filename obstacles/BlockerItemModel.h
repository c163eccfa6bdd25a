#pragma once

#include <cstdint>
#include <string_view>

#include "assets/Const.h"
#include "board/Gemstone.h"

namespace Vantor {

/// Which of the data model's lives a kind passes on to its piece's bus, where the views listen.
enum class LifeBridge : int32_t {
  All = 0,       // every life
  Positive = 1,  // lives above 0; the kind raises the last one (0) itself when it is destroyed
  None = 2,      // no listener at all
};

/// What a single-cell kind is: its type, lives and flags, and its view.
struct BlockerDef {
  Const::GemstoneType type = Const::GemstoneType::None;
  /// The starting life; 0 keeps the life the piece factory's class table gives the tile.
  int32_t life = 1;
  bool unShuffle = true;
  bool staticItem = false;
  std::string_view templateName;
  /// The view class asked of ObstacleViews; empty for kinds shown by the plain view.
  std::string_view viewName;
  LifeBridge bridge = LifeBridge::All;
};

/// The shared shape of the item-model obstacle kinds: init sets the type and tile, the flags and lives, binds
/// the view only while displays are shown, makes the piece take its own hits one life at a time, and bridges
/// the data model's "LifeChange" to the piece's bus. The kinds say what they are through Def and override
/// the hooks their rules need; the hits themselves are the piece's (Gemstone::Dispose and DisposeByNeighbor).
///
/// The scene owns the piece, like every board piece; the piece owns its view.
class BlockerItemModel : public Gemstone {
 public:
  void init(int32_t tileId) override;
  /// The listener on the data model's "LifeChange".
  void handleLifeChange(int32_t life);
  /// The kinds here are hurt by a neighbouring match unless they say otherwise.
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  /// A "Positive" kind raises the final life on the piece's bus before the base reports the piece.
  void OnDispose() override;
  LifeBridge bridge() const { return bridge_; }

 protected:
  virtual BlockerDef Def(int32_t tileId) const = 0;
  /// Runs between making the view and binding it (a break effect the view must know from the start).
  virtual void BeforeBind() {}
  /// Runs after the view is bound.
  virtual void AfterBind() {}
  /// Binds the kind's view when displays are shown: its own view by name, else the plain one.
  void BindView(const BlockerDef& def);
  /// Makes the piece hit itself and lose one life per hit.
  void UseSelfHits();
  /// Listens to the data model's lives once for the piece's whole life (a pooled piece runs init again).
  void ListenLives();

 private:
  LifeBridge bridge_ = LifeBridge::All;
  bool listening_ = false;
};

}  // namespace Vantor
