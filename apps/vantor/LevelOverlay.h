#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "play/IGemServices.h"

namespace Vantor::platform {
class Sprite;
}  // namespace Vantor::platform

namespace Vantor {

/// The level window's own labels, until the scripts' level HUD takes their place: along the top of the screen
/// the level number, the moves left and each target as its gem's art with the count still needed; at the end
/// of the level a banner over the board ("Level complete" or "Out of moves", with the moves used and the
/// targets left) that a click restarts.
///
/// It hears the level controller the way the scripts do, as the board's service to them (IGemServices): the
/// moves callback, the target refreshes and flights, and the game over. It never reads the board, and it is
/// registered as that service for its life, so the HUD of the scripts replaces it without a change to the
/// level play. Labels change only when a message changes what they show.
///
/// Drawn on an overlay canvas that the design screen's fit scales (1080 x 1920 points, the whole design
/// screen always visible), above the world. Make it while an engine runs; it destroys its canvas when it goes.
class LevelOverlay : public IGemServices {
 public:
  /// The height of the labels along the top, in design points: the board stands below them.
  static constexpr float kTopHeight = 270.0f;

  struct TargetLabel {
    int32_t type = 0;
    int32_t count = 0;
    bool operator==(const TargetLabel&) const = default;
  };

  /// `restart` runs when the player clicks the banner.
  explicit LevelOverlay(std::function<void()> restart);
  ~LevelOverlay() override;
  LevelOverlay(const LevelOverlay&) = delete;
  LevelOverlay& operator=(const LevelOverlay&) = delete;

  /// A level starts: its number shows, the banner goes, and the next moves message is its starting moves.
  void StartLevel(int32_t level);

  // The board's service to the scripts.
  void RefreshTargetData(const LevelTargetRecord& targets, bool mustReset) override;
  void GameState(int32_t code) override;
  void GameOver(Const::OverState state) override;
  void ClearGameTarget() override {}
  void ReceiveCoinReward(const GemResult& result) override { (void)result; }
  void DoFly(int32_t type, int32_t left, platform::Vector3 position, platform::Vector3 offset, float delay) override;

  // What the labels show.
  int32_t level() const { return level_; }
  int32_t movesLeft() const { return movesLeft_; }
  const std::vector<TargetLabel>& targets() const { return targets_; }
  /// The sum of the target counts still needed.
  int32_t targetsLeft() const;
  bool bannerShown() const { return bannerShown_; }
  /// How many times a banner was raised since the overlay was made.
  int32_t bannersRaised() const { return bannersRaised_; }
  const std::string& levelText() const;
  const std::string& movesText() const;
  /// The count label of the target at `index`, as shown.
  const std::string& targetText(size_t index) const;
  const std::string& bannerTitle() const;
  const std::string& bannerDetails() const;
  /// The banner's last line, which says what a click does; each level start puts the usual one back.
  void set_bannerHint(std::string hint);

 private:
  void OnMoves(int32_t moves);
  void SetTarget(int32_t type, int32_t count);
  void RebuildTargets();
  void ShowBanner(bool won);
  platform::Sprite* ArtOf(int32_t type);

  std::function<void()> restart_;
  int32_t level_ = 0;
  int32_t movesLeft_ = 0;
  int32_t startingMoves_ = -1;
  std::vector<TargetLabel> targets_;
  bool bannerShown_ = false;
  int32_t bannersRaised_ = 0;

  platform::Ref<platform::SceneObject> root_;
  platform::Ref<platform::SceneObject> targetRow_;
  platform::Ref<platform::SceneObject> banner_;
  platform::Ref<platform::Text> levelLabel_;
  platform::Ref<platform::Text> movesLabel_;
  platform::Ref<platform::Text> bannerTitle_;
  platform::Ref<platform::Text> bannerDetails_;
  platform::Ref<platform::Text> bannerHint_;
  std::vector<platform::Ref<platform::Text>> targetLabels_;
  std::map<int32_t, std::unique_ptr<platform::Sprite>> art_;
};

}  // namespace Vantor
