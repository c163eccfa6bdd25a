#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "play/IGemServices.h"
#include "shell/GemServices.h"

namespace Vantor::platform {
class Sprite;
}  // namespace Vantor::platform

namespace Vantor {

/// The level window's own labels, until the scripts' level HUD takes their place: along the top of the screen
/// the level number, the moves left and each target as its gem's art with the count still needed; at the end
/// of the level a banner over the board ("Level complete" or "Out of moves", with the moves used and the
/// targets left) that a click restarts.
///
/// It hears the level controller the way the scripts do, as monitors on the board's service to them
/// (IGemServices): the moves, the target refreshes and flights, and the game over. Each target's art is the
/// target's panel object there, so a collected piece flies from the board to its label. It never reads the
/// board; it uses the registered service, or registers one of its own for its life, and takes its monitors
/// away when it goes. Labels change only when a message changes what they show.
///
/// Collected gems fly to their targets on the interface camera ("Camera" under "Canvas - MasterCanvas", set
/// apart from the board so the board camera never shows it): one target icon per level target stands there
/// under its label, and is the target's panel object on the service.
///
/// Drawn on an overlay canvas that the design screen's fit scales (1080 x 1920 points, the whole design
/// screen always visible), above the world. Make it while an engine runs; it destroys its canvas when it goes.
class LevelOverlay {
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
  ~LevelOverlay();
  LevelOverlay(const LevelOverlay&) = delete;
  LevelOverlay& operator=(const LevelOverlay&) = delete;

  /// A level starts: its number shows, the banner goes, and the next moves message is its starting moves.
  void StartLevel(int32_t level);

  /// How long a collected piece takes to fly to its label, in seconds.
  static constexpr float kFlyTime = 0.45f;

  /// The interface camera the gems' flights end under; the window hands it to the camera switch.
  platform::Camera* interfaceCamera() const { return interfaceCamera_.get(); }

  /// The board's service the labels listen to.
  IGemServices& services() const { return *services_; }
  /// Pieces on their way to a label.
  int32_t flightsUnderWay() const;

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
  void OnTargets(const LevelTargetRecord& targets, bool mustReset);
  void OnFly(int32_t type, int32_t left, platform::Vector3 position);
  void OnGameOver(Const::OverState state);
  /// The index of the target's label, or -1.
  int32_t ArtIndex(int32_t type) const;
  void SetTarget(int32_t type, int32_t count);
  void RebuildTargets();
  /// Puts each target's icon on the interface camera where the screen shows its label.
  void PlaceIcons();
  void ShowBanner(bool won);
  platform::Sprite* ArtOf(int32_t type);

  std::function<void()> restart_;
  std::shared_ptr<GemServices> ownServices_;
  GemServices* services_ = nullptr;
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
  std::vector<platform::Ref<platform::SceneObject>> flights_;
  platform::Ref<platform::SceneObject> masterCanvas_;
  platform::Ref<platform::Camera> interfaceCamera_;
  /// Per target, its icon on the interface camera under the label: the target's panel object.
  std::vector<platform::Ref<platform::SceneObject>> icons_;
  std::map<int32_t, std::unique_ptr<platform::Sprite>> art_;
};

}  // namespace Vantor
