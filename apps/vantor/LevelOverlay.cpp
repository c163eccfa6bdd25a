/*
 * Draws the level window's labels, banner and target art from the messages the board service
 * sends. The constructor builds an overlay canvas and a separate interface camera, then registers
 * monitors whose lambdas call OnMoves, OnTargets, OnFly and OnGameOver. Those handlers update
 * targets_, the shared model behind the count labels and the camera icons, which are kept at the
 * same index. A change of count edits one label, while a new set of targets rebuilds the row and
 * its icons. StartLevel must come before a level's first messages, since it clears what the last
 * level left.
 */
#include "LevelOverlay.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "GemArt.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/PlayServices.h"
#include "presentation/CameraSwitch.h"

namespace Vantor {
namespace {

using namespace platform;

// The labels' look, in design points of the 1080 x 1920 screen.
constexpr float kSideMargin = 40.0f;
constexpr float kTitleTop = 28.0f;
constexpr float kTargetRowTop = 140.0f;
// Slots are centre to centre, so four targets take 920 of the row's 1000 points.
constexpr float kTargetSlot = 230.0f;
// The row ends at 140 + 104 = 244 points, inside the 270 of kTopHeight.
constexpr float kTargetArt = 104.0f;
constexpr int32_t kTitleFont = 64;
constexpr int32_t kCountFont = 60;
constexpr Color kPanel{0.07f, 0.07f, 0.11f, 0.88f};
constexpr Color kBannerPanel{0.09f, 0.09f, 0.15f, 0.96f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kMet{0.55f, 0.95f, 0.55f, 1.0f};
constexpr Color kHint{0.78f, 0.80f, 0.86f, 1.0f};
constexpr std::string_view kPlayAgainHint = "Click or press Enter to play again\nEscape quits";
// Coins arrive in the same messages as targets, so the handlers filter this type out before it can
// reach targets_.
constexpr int32_t kCoinType = static_cast<int32_t>(Const::GemstoneType::Coin);
// The interface camera stands well apart from the board, showing the 1920-point design height at 100 points
// a unit, and draws over the board camera without clearing it.
constexpr Vector3 kInterfacePlace{1000.0f, 0.0f, 0.0f};
constexpr float kInterfaceCameraBack = -10.0f;
constexpr float kInterfaceHalfHeight = 9.6f;
// Must equal the texture size in ArtOf, because PlaceIcons divides by it to scale an icon.
constexpr float kArtPixels = 128.0f;

// A static string, so the text getters can return a reference that outlives the call when a label
// is gone.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

/// A rectangle under `parent`: its anchors, its pivot, its pivot's offset from the anchors and its size.
RectTransform* Place(Transform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 position, Vector2 size) {
  SceneObject* object = SceneObject::CreateWithRect(name);
  auto* rect = static_cast<RectTransform*>(&object->transform());
  rect->SetParent(&parent, false);
  rect->set_anchorMin(anchorMin);
  rect->set_anchorMax(anchorMax);
  rect->set_pivot(pivot);
  // The size is added to the span of the anchors: with anchors from 0 to 1 a size of 0 fills the
  // parent on that axis, and with equal anchors it is the size itself.
  rect->set_sizeDelta(size);
  rect->set_anchoredPosition(position);
  return rect;
}

// Text may overflow its rectangle rather than wrap or be cut. It takes no pointer hits, so a click
// on the banner's words still reaches the banner's button.
Text* MakeText(RectTransform& rect, int32_t size, FontStyle style, TextAnchor alignment, Color color) {
  Text* text = rect.sceneObject().AddComponent<Text>();
  text->set_fontSize(size);
  text->set_fontStyle(style);
  text->set_alignment(alignment);
  text->set_color(color);
  text->set_horizontalOverflow(HorizontalWrapMode::Overflow);
  text->set_verticalOverflow(VerticalWrapMode::Overflow);
  text->set_raycastTarget(false);
  return text;
}

// With `catchesPointer` false the panel is only drawn, and a click goes on to whatever lies behind
// it.
Image* MakePanel(RectTransform& rect, Color color, bool catchesPointer) {
  Image* image = rect.sceneObject().AddComponent<Image>();
  image->set_color(color);
  image->set_raycastTarget(catchesPointer);
  return image;
}

/// A collected piece's art on its way to its label, in the overlay's screen space; it goes when it lands.
class FlyToLabel : public Component {
 public:
  Vector3 from;
  Vector3 to;
  float duration = LevelOverlay::kFlyTime;

 protected:
  void Update() override {
    elapsed_ += Time::deltaTime();
    // The share of the way flown, held at 1 so that a long frame can't overshoot: 0.09 s into a
    // 0.45 s flight gives 0.2. A duration of zero lands on the first update instead of dividing by
    // zero.
    const float k = duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    transform().set_position({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, 0.0f});
    if (k >= 1.0f) Destroy(&sceneObject());
  }

 private:
  float elapsed_ = 0.0f;
};

// Only exactly 1 takes the singular: "1 move", but "0 moves".
std::string Count(int32_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

LevelOverlay::LevelOverlay(std::function<void()> restart) : restart_(std::move(restart)) {
  SceneObject* root = SceneObject::CreateWithRect("LevelOverlay");
  root_ = root;
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->set_sortingOrder(10);
  // Scaled as the board fits the screen: the smaller of width / 1080 and height / 1920, so the whole design
  // screen is always in view.
  CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
  scaler->set_uiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution({1080.0f, 1920.0f});
  scaler->set_screenMatchMode(ScreenMatchMode::Expand);
  root->AddComponent<GraphicRaycaster>();
  canvas->Refresh();

  // Anchored across the whole top edge, so the width of 0 means full width and the strip hangs 270
  // points down.
  Transform& top = *Place(root->transform(), "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kTopHeight});
  MakePanel(static_cast<RectTransform&>(top), kPanel, false);
  levelLabel_ = MakeText(*Place(top, "Level", {0, 1}, {0, 1}, {0, 1}, {kSideMargin, -kTitleTop}, {520, 90}), kTitleFont,
                         FontStyle::Bold, TextAnchor::UpperLeft, kLabel);
  movesLabel_ = MakeText(*Place(top, "Moves", {1, 1}, {1, 1}, {1, 1}, {-kSideMargin, -kTitleTop}, {520, 90}),
                         kTitleFont, FontStyle::Bold, TextAnchor::UpperRight, kLabel);
  targetRow_ =
      &Place(top, "Targets", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kTargetRowTop}, {1000, kTargetArt})->sceneObject();

  // The banner covers the screen, so a click anywhere plays again; its panel stands over the board.
  RectTransform* banner = Place(root->transform(), "Banner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  banner_ = &banner->sceneObject();
  MakePanel(*banner, kDim, true);
  Button* button = banner->sceneObject().AddComponent<Button>();
  // The listener holds `this`, so the button must not outlive the overlay; the destructor destroys
  // it with the root. A click counts only while a banner is up and a restart function was given.
  button->onClick().AddListener(Listener<void()>(ListenerKey("restart"), [this] {
    if (bannerShown_ && restart_) restart_();
  }));
  // Lowered by half the strip's height, 135 points, which centres the panel in the area below the
  // labels.
  RectTransform* panel =
      Place(*banner, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -kTopHeight * 0.5f}, {920, 500});
  MakePanel(*panel, kBannerPanel, false);
  bannerTitle_ = MakeText(*Place(*panel, "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 130}, {880, 120}), 84,
                          FontStyle::Bold, TextAnchor::MiddleCenter, kLabel);
  bannerDetails_ = MakeText(*Place(*panel, "Details", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {880, 80}), 44,
                            FontStyle::Normal, TextAnchor::MiddleCenter, kLabel);
  bannerHint_ = MakeText(*Place(*panel, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {880, 120}), 38,
                         FontStyle::Normal, TextAnchor::MiddleCenter, kHint);
  banner_->SetActive(false);

  SceneObject* master = SceneObject::Create("Canvas - MasterCanvas");
  masterCanvas_ = master;
  master->transform().set_position(kInterfacePlace);
  SceneObject* cameraObject = SceneObject::Create("Camera");
  cameraObject->set_tag("UICamera");
  cameraObject->transform().SetParent(&master->transform(), false);
  cameraObject->transform().set_localPosition({0.0f, 0.0f, kInterfaceCameraBack});
  Camera* camera = cameraObject->AddComponent<Camera>();
  camera->set_orthographicSize(kInterfaceHalfHeight);
  camera->set_depth(1.0f);
  camera->set_clearFlags(CameraClearFlags::Depth);
  interfaceCamera_ = camera;

  // The scripts' HUD takes these monitors over later; until then the labels are the board service's monitors.
  // A service that holds no monitors (a stand-in) is replaced for the overlay's life.
  services_ = dynamic_cast<GemServices*>(PlayServices::Resolve<IGemServices>());
  if (services_ == nullptr) {
    ownServices_ = std::make_shared<GemServices>();
    PlayServices::Container().Register<IGemServices>(ownServices_);
    services_ = ownServices_.get();
  }
  services_->AddMoveNumMonitor([this](int32_t moves) { OnMoves(moves); });
  services_->AddTargetDataMonitor(
      [this](const LevelTargetRecord& targets, int32_t, bool mustReset) { OnTargets(targets, mustReset); });
  // The flight starts at the sum of position and offset; the last argument is not used.
  services_->AddFlyMonitor([this](int32_t type, int32_t left, Vector3 position, Vector3 offset, float) {
    OnFly(type, left, position + offset);
  });
  services_->AddGameOverMonitor([this](int32_t state) { OnGameOver(static_cast<Const::OverState>(state)); });
}

LevelOverlay::~LevelOverlay() {
  // The monitors point here: they go with the overlay, from the service that is still registered.
  if (PlayServices::Resolve<IGemServices>() == services_) {
    services_->ClearMonitor();
    services_->AddFlyMonitor({});
    services_->ClearGameTarget();
    // A service that was there before the overlay stays registered.
    if (ownServices_ != nullptr) PlayServices::Container().Unregister<IGemServices>();
  }
  if (SceneObject* master = masterCanvas_.get()) DestroyImmediate(master);
  // Takes the labels, the banner and any flights with it. This happens before the members are
  // destroyed, so the sprites in art_ are still there while the images that show them go.
  if (SceneObject* root = root_.get()) DestroyImmediate(root);
}

// A landed flight destroys its own object without telling the overlay; its entry stays in flights_
// but tests false, so it isn't counted.
int32_t LevelOverlay::flightsUnderWay() const {
  int32_t count = 0;
  for (const Ref<SceneObject>& flight : flights_)
    if (flight) ++count;
  return count;
}

void LevelOverlay::StartLevel(int32_t level) {
  level_ = level;
  // A negative value marks that no moves message has come yet; OnMoves takes the next one as the
  // starting count.
  startingMoves_ = -1;
  bannerShown_ = false;
  targets_.clear();
  // With targets_ empty this removes the old labels and icons and makes no new ones.
  RebuildTargets();
  // Flights still in the air belong to the last level and would otherwise go on over the new one's
  // labels.
  for (const Ref<SceneObject>& flight : flights_)
    if (SceneObject* art = flight.get()) DestroyImmediate(art);
  flights_.clear();
  if (SceneObject* banner = banner_.get()) banner->SetActive(false);
  if (Text* label = levelLabel_.get()) label->set_text(Format("Level {0}", level));
  set_bannerHint(std::string(kPlayAgainHint));
}

void LevelOverlay::set_bannerHint(std::string hint) {
  if (Text* text = bannerHint_.get()) text->set_text(std::move(hint));
}

void LevelOverlay::OnMoves(int32_t moves) {
  // Kept from the first message only. With 20 at the start and 13 at the end, ShowBanner reports 7
  // moves used.
  if (startingMoves_ < 0) startingMoves_ = moves;
  movesLeft_ = moves;
  if (Text* label = movesLabel_.get()) label->set_text(Count(moves, "move", "moves"));
  PlaceIcons();  // the screen may have changed since the targets were laid out
}

// A reset replaces the whole list, dropping coins and raising negative counts to 0. Without a
// reset only the types named in the message change, and the others keep their counts.
void LevelOverlay::OnTargets(const LevelTargetRecord& targets, bool mustReset) {
  if (mustReset) {
    targets_.clear();
    for (const auto& [type, count] : targets)
      if (type != kCoinType) targets_.push_back({type, std::max(count, 0)});
    RebuildTargets();
    return;
  }
  for (const auto& [type, count] : targets) SetTarget(type, count);
}

void LevelOverlay::OnFly(int32_t type, int32_t left, Vector3 position) {
  // The count is set before the early returns below, so the label is right even when no flight can
  // be shown.
  SetTarget(type, left);
  // The piece's art flies from its place on the board to its label (coins have no label and fly nowhere).
  if (type == kCoinType || ArtIndex(type) < 0) return;
  const Camera* camera = Camera::main();
  SceneObject* root = root_.get();
  if (camera == nullptr || root == nullptr) return;
  const Vector3 from = camera->WorldToScreenPoint(position);
  // A piece whose own view flew it to its icon has left the board camera's screen: it has arrived already.
  if (from.x < 0.0f || from.y < 0.0f || from.x > static_cast<float>(Screen::width()) ||
      from.y > static_cast<float>(Screen::height()))
    return;
  SceneObject* row = targetRow_.get();
  // The art is found by its object name, so this format must match the one in RebuildTargets;
  // PlaceIcons relies on it too.
  const platform::Transform* label = row != nullptr ? row->transform().Find(Format("Target {0}", type)) : nullptr;
  if (label == nullptr) return;
  // On the overlay canvas positions are screen pixels, the same space as `from`, so the flight can
  // move straight between the two.
  const Vector3 to = label->position();
  RectTransform* art = Place(root->transform(), Format("Flight {0}", type), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 0}, {kTargetArt, kTargetArt});
  Image* image = art->sceneObject().AddComponent<Image>();
  image->set_raycastTarget(false);
  image->set_sprite(ArtOf(type));
  // Placed at once, as otherwise the art would stand at the canvas centre until its first update.
  art->set_position({from.x, from.y, 0.0f});
  FlyToLabel* flight = art->sceneObject().AddComponent<FlyToLabel>();
  flight->from = {from.x, from.y, 0.0f};
  flight->to = to;
  // Entries of landed flights are dropped here, which keeps the list from growing through a long
  // level.
  std::erase_if(flights_, [](const Ref<SceneObject>& gone) { return !gone; });
  flights_.emplace_back(&art->sceneObject());
}

int32_t LevelOverlay::ArtIndex(int32_t type) const {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].type == type) return static_cast<int32_t>(i);
  return -1;
}

void LevelOverlay::OnGameOver(Const::OverState state) {
  // Either victory state raises the banner; if both arrive, ShowBanner ignores the second. Other
  // states leave the screen as it is.
  if (state == Const::OverState::VictoryResult || state == Const::OverState::Win) ShowBanner(true);
  if (state == Const::OverState::Lost) ShowBanner(false);
}

int32_t LevelOverlay::targetsLeft() const {
  int32_t left = 0;
  for (const TargetLabel& target : targets_) left += std::max(target.count, 0);
  return left;
}

const std::string& LevelOverlay::levelText() const { return levelLabel_ ? levelLabel_->text() : Empty(); }
const std::string& LevelOverlay::movesText() const { return movesLabel_ ? movesLabel_->text() : Empty(); }
const std::string& LevelOverlay::targetText(size_t index) const {
  if (index >= targetLabels_.size() || !targetLabels_[index]) return Empty();
  return targetLabels_[index]->text();
}
const std::string& LevelOverlay::bannerTitle() const { return bannerTitle_ ? bannerTitle_->text() : Empty(); }
const std::string& LevelOverlay::bannerDetails() const { return bannerDetails_ ? bannerDetails_->text() : Empty(); }

// A known type is changed in place, so layout and icons stay put, and an equal count touches
// nothing. A count below zero is stored as 0, which turns the label to the met colour. An unknown
// type is appended and the whole row is built again.
void LevelOverlay::SetTarget(int32_t type, int32_t count) {
  if (type == kCoinType) return;  // the coin entry carries the reward, not a target to show
  count = std::max(count, 0);
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].type != type) continue;
    if (targets_[i].count == count) return;
    targets_[i].count = count;
    if (i < targetLabels_.size() && targetLabels_[i]) {
      targetLabels_[i]->set_text(std::to_string(count));
      targetLabels_[i]->set_color(count == 0 ? kMet : kLabel);
    }
    return;
  }
  targets_.push_back({type, count});
  RebuildTargets();
}

// Makes the row anew from targets_, so targetLabels_ ends up in the same order. The old icons are
// dropped as well, which is what makes PlaceIcons create and register new ones.
void LevelOverlay::RebuildTargets() {
  SceneObject* row = targetRow_.get();
  if (row == nullptr) return;
  // Runs from the last child down, since removing one shifts the indexes after it. They go
  // immediately because the new objects may reuse their names, and a lookup by name could
  // otherwise find an old one.
  for (int32_t i = row->transform().childCount() - 1; i >= 0; --i)
    DestroyImmediate(&row->transform().GetChild(i)->sceneObject());
  targetLabels_.clear();
  // The targets stand side by side, centred: each its art and, right of it, the count still needed.
  const float first = -static_cast<float>(targets_.size()) * kTargetSlot * 0.5f + kTargetSlot * 0.5f;
  for (size_t i = 0; i < targets_.size(); ++i) {
    const float x = first + static_cast<float>(i) * kTargetSlot;
    const std::string name = Format("Target {0}", targets_[i].type);
    RectTransform* art = Place(row->transform(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                               {x - kTargetArt * 0.55f, 0}, {kTargetArt, kTargetArt});
    Image* image = art->sceneObject().AddComponent<Image>();
    image->set_raycastTarget(false);
    image->set_sprite(ArtOf(targets_[i].type));
    // The pivot is on the left edge, so the count starts 5.2 points right of the slot's centre.
    // The art ends 5.2 points left of it, leaving a gap of 10.4.
    RectTransform* count = Place(row->transform(), name + " count", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f},
                                 {x + kTargetArt * 0.05f, 0}, {kTargetSlot * 0.5f, kTargetArt});
    const int32_t left = targets_[i].count;
    Text* text = MakeText(*count, kCountFont, FontStyle::Bold, TextAnchor::MiddleLeft, left == 0 ? kMet : kLabel);
    text->set_text(std::to_string(left));
    targetLabels_.emplace_back(text);
  }
  for (const Ref<SceneObject>& icon : icons_)
    if (SceneObject* gone = icon.get()) Destroy(gone);
  icons_.clear();
  PlaceIcons();
}

// Creates the icons only when there are none, then positions them on each call. Repeated calls are
// therefore cheap and follow a resized screen without registering the targets again.
void LevelOverlay::PlaceIcons() {
  SceneObject* row = targetRow_.get();
  SceneObject* master = masterCanvas_.get();
  if (row == nullptr || master == nullptr || services_ == nullptr) return;
  if (icons_.empty()) {
    for (const TargetLabel& target : targets_) {
      SceneObject* icon = SceneObject::Create(Format("Target icon {0}", target.type));
      icon->transform().SetParent(&master->transform(), false);
      SpriteRenderer* art = icon->AddComponent<SpriteRenderer>();
      art->set_sprite(ArtOf(target.type));
      icons_.emplace_back(icon);
      // Registered once per icon; later calls move this same object, so the service needs no
      // further word.
      services_->SetGameTarget(target.type, icon);
    }
  }
  // Where the target's collected pieces fly: the label's screen point under the interface camera, at the
  // depth the switched pieces fly at, as large as the label's art.
  const Camera* camera = interfaceCamera_.get();
  if (camera == nullptr) return;
  const float size = camera->pixelsPerUnit() > 0.0f ? 1.0f / camera->pixelsPerUnit() : 0.0f;
  for (size_t i = 0; i < targets_.size() && i < icons_.size(); ++i) {
    const platform::Transform* art = row->transform().Find(Format("Target {0}", targets_[i].type));
    SceneObject* icon = icons_[i].get();
    if (art == nullptr || icon == nullptr) continue;
    const Vector3 pixel = art->position();
    Vector3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, 0.0f});
    // Set after the conversion, which is used only for x and y.
    world.z = CameraSwitch::kInterfaceZ;
    icon->transform().set_position(world);
    // The art's rectangle in screen pixels over the sprite's own size in world units.
    const Vector3 corner = art->TransformPoint({kTargetArt * 0.5f, 0.0f, 0.0f});
    const float pixels = std::fabs(corner.x - pixel.x) * 2.0f;
    // On a screen 1920 pixels high, 104 pixels at 0.01 units each over the sprite's 1.28 units
    // give 0.8125. At 960 pixels the art is 52 pixels at 0.02 units, and the scale is the same.
    const float scale = pixels * size * 100.0f / kArtPixels;
    // A zero scale, as when the camera reports no pixels per unit, leaves the icon's former size.
    if (scale > 0.0f) icon->transform().set_localScale({scale, scale, 1.0f});
  }
}

void LevelOverlay::ShowBanner(bool won) {
  // The first result stands until StartLevel clears the flag, so a later message can't change the
  // title or raise the count again.
  if (bannerShown_) return;
  bannerShown_ = true;
  ++bannersRaised_;
  // Moves granted during play can leave more than the start, so the difference is held at 0. If no
  // moves message came, the banner reads 0 of 0.
  const int32_t used = startingMoves_ >= 0 ? std::max(startingMoves_ - movesLeft_, 0) : 0;
  const int32_t left = targetsLeft();
  if (Text* title = bannerTitle_.get()) title->set_text(won ? "Level complete" : "Out of moves");
  if (Text* details = bannerDetails_.get())
    details->set_text(Format("{0} of {1} moves used, {2}", used, std::max(startingMoves_, 0),
                             Count(left, "target left", "targets left")));
  if (SceneObject* banner = banner_.get()) banner->SetActive(true);
  Log::Info(Format("level window: level {0} {1}, {2} of {3} moves used, {4} targets left", level_, won ? "won" : "lost",
                   used, std::max(startingMoves_, 0), left));
}

// Makes a type's sprite on first use and keeps it in art_ for the overlay's life, so the plain
// pointer stays valid across rebuilds. A type without a named art gets the shared fallback, still
// cached under its own type.
Sprite* LevelOverlay::ArtOf(int32_t type) {
  auto it = art_.find(type);
  if (it != art_.end()) return it->second.get();
  std::string_view name = GemArtName(static_cast<Const::GemstoneType>(type));
  if (name.empty()) name = kOtherPieceArt;
  const std::string art(name);
  auto sprite = Sprite::Create(Texture::Create(art, 128, 128), Rect(0, 0, 128, 128), {0.5f, 0.5f}, 100.0f, art);
  Sprite* made = sprite.get();
  art_.emplace(type, std::move(sprite));
  return made;
}

}  // namespace Vantor
