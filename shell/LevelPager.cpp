/*
 * Lays level numbers out as buttons in pages of nine and hands a clicked number to the window's
 * script. Open requests the window; its callback adds the component, records it behind Open_() and
 * calls Build, which copies pages, buttons and indicator dots from templates inside the window.
 * Build also links both directions of paging: a dot's click goes through TurnTo to the page
 * control, and the control's OnPageChanged goes to ShowPage, which sets the dots. TurnTo and
 * LevelAt work from what Build stored, so before it they do nothing or return 0.
 */
#include "shell/LevelPager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "platform/assets/AssetInfo.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/framework/Bundle.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/script/ScriptRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/WindowsUtils.h"
#include "ui/PageControl.h"

namespace Vantor {

namespace pf = platform;
using pf::Log;

namespace {

constexpr int32_t kInCity = 1;
constexpr int32_t kCityLayer = 300;
constexpr const char* kLevelTag = "level";
constexpr const char* kLabelPath = "Label";
// Levels the player has passed, the player's own, and those ahead.
const pf::Color kPassed{0.2f, 0.55f, 0.3f, 1.0f};
const pf::Color kCurrent{0.85f, 0.6f, 0.1f, 1.0f};
const pf::Color kAhead{0.25f, 0.3f, 0.55f, 1.0f};

// A function-local static, so the reference is made at the first call and not during static
// initialization.
pf::Ref<LevelPager>& Open_() {
  static pf::Ref<LevelPager> open;
  return open;
}

/// The number of a level file "…/<number>.bytes"; none for a named level.
std::optional<int32_t> LevelNumber(const std::string& path) {
  // "a/b/12.bytes" has its last slash at 3, so the stem starts at 4, ends before the dot at 6 and
  // reads "12". Without a slash the stem starts at 0; without a dot it runs to the end.
  const size_t slash = path.find_last_of('/');
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find('.', start);
  const std::string_view stem(path.data() + start, (dot == std::string::npos ? path.size() : dot) - start);
  int32_t number = 0;
  // from_chars stops at the first character that is no digit without reporting an error, so only
  // the comparison of `end` refuses "12a". An empty stem or a number too large for int32_t sets
  // `error`; 0 and negative numbers fail the last test.
  const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
  if (error != std::errc() || end != stem.data() + stem.size() || number <= 0) return std::nullopt;
  return number;
}

// Null for a null object and for one whose transform is no rectangle; Build then leaves that copy
// where it was made.
pf::RectTransform* RectOf(pf::SceneObject* object) {
  return object != nullptr ? dynamic_cast<pf::RectTransform*>(&object->transform()) : nullptr;
}

}  // namespace

std::vector<int32_t> LevelPager::BuiltInLevels() {
  std::vector<int32_t> levels;
  if (!pf::AssetSystem::isInitialized()) return levels;
  std::shared_ptr<pf::AssetPackage> package = pf::AssetSystem::DefaultPackage();
  if (!package) return levels;
  for (const pf::AssetInfo& info : package->GetAssetInfos(kLevelTag))
    if (auto number = LevelNumber(info.assetPath)) levels.push_back(*number);
  // unique drops only neighbouring duplicates, so the sort has to come first. The pages also take
  // their order from it.
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  return levels;
}

void LevelPager::Open() {
  if (WindowsUtils::GetWindowByName(kName) != nullptr) return;
  WindowsUtils::ShowWindow(
      kAsset, pf::Bundle(), false,
      [](pf::ScriptWindow* window) {
        // Without a window there is nothing to attach to, and the request ends here.
        if (window == nullptr) return;
        auto* pager = window->sceneObject().AddComponent<LevelPager>();
        // Recorded before Build runs, so Current() already answers while the pages are being made.
        Open_() = pf::Ref<LevelPager>(pager);
        IUserDataService* player = PlayServices::Resolve<IUserDataService>();
        // Without a player data service the pager takes the player to be on level 1.
        pager->Build(BuiltInLevels(), player != nullptr ? player->GetLevel() : 1);
      },
      kCityLayer, kInCity);
}

LevelPager* LevelPager::Current() { return Open_().get(); }

void LevelPager::OnDestroy() {
  // Cleared only while it still points to this pager, so a late destruction cannot drop the
  // reference to a newer one.
  if (Open_().get() == this) Open_() = pf::Ref<LevelPager>();
}

void LevelPager::Build(const std::vector<int32_t>& levels, int32_t playerLevel) {
  pf::Transform* pagesAt = transform().Find(kPagesPath);
  pf::Transform* contentAt = transform().Find(kContentPath);
  pf::Transform* indicators = transform().Find(kIndicatorsPath);
  pf::Transform* pageTemplate = transform().Find(kPageTemplatePath);
  pf::Transform* levelTemplate = transform().Find(kLevelTemplatePath);
  pf::Transform* dotTemplate = transform().Find(kDotTemplatePath);
  auto* pages = pagesAt != nullptr ? pagesAt->sceneObject().GetComponent<PageControl>() : nullptr;
  auto* scroll = pagesAt != nullptr ? pagesAt->sceneObject().GetComponent<pf::ScrollRect>() : nullptr;
  auto* content = dynamic_cast<pf::RectTransform*>(contentAt);
  // Every part is checked before anything is copied or stored, so an incomplete window gets an
  // error in the log and no half-built pages.
  if (pages == nullptr || scroll == nullptr || content == nullptr || pageTemplate == nullptr ||
      levelTemplate == nullptr || dotTemplate == nullptr || indicators == nullptr) {
    Log::Error("level pager: the window lacks its pages, templates or indicators");
    return;
  }
  pages_ = pf::Ref<PageControl>(pages);
  levels_ = levels;
  // Rounds up: 9 levels give 17 / 9 = 1 page, 10 give 18 / 9 = 2. No levels give 8 / 9 = 0, raised
  // to one empty page.
  pageCount_ = std::max<int32_t>(1, (static_cast<int32_t>(levels.size()) + kPerPage - 1) / kPerPage);
  // Taken by value before the content is widened below; when there is no viewport, the content's
  // own size at this moment is the page size.
  const pf::Rect view = scroll->viewport() != nullptr ? scroll->viewport()->rect() : content->rect();

  // The listeners hold this reference and test it before each call, so a click or page change that
  // arrives after the pager has gone does nothing.
  pf::Ref<LevelPager> self(this);
  for (int32_t page = 0; page < pageCount_; ++page) {
    pf::SceneObject* made = pf::Instantiate(pageTemplate->sceneObject(), content);
    made->set_name("Page" + std::to_string(page + 1));
    made->SetActive(true);
    if (pf::RectTransform* rect = RectOf(made)) {
      // Page i stands i view widths along the content.
      rect->set_anchorMin({0.0f, 1.0f});
      // With both anchors on the same point, sizeDelta is the size itself and the position counts
      // from the content's top left corner. At a view width of 1000, page 2 starts at x = 2000.
      rect->set_anchorMax({0.0f, 1.0f});
      rect->set_pivot({0.0f, 1.0f});
      rect->set_sizeDelta({view.width, view.height});
      rect->set_anchoredPosition({view.width * static_cast<float>(page), 0.0f});
    }
    for (int32_t slot = 0; slot < kPerPage; ++slot) {
      const size_t index = static_cast<size_t>(page * kPerPage + slot);
      // Ends the last page early: with 20 levels, page 2 fills slots 0 and 1 (indices 18 and 19)
      // and stops at index 20.
      if (index >= levels.size()) break;
      const int32_t level = levels[index];
      pf::SceneObject* button = pf::Instantiate(levelTemplate->sceneObject(), &made->transform());
      button->set_name("Level" + std::to_string(level));
      button->SetActive(true);
      if (pf::RectTransform* rect = RectOf(button)) {
        // Cells are placed around the page's centre, with y growing upwards. Slot 0 is column 0,
        // row 0 at (-280, 280); slot 5 is column 2, row 1 at (280, 0).
        const int32_t column = slot % kColumns, row = slot / kColumns;
        rect->set_anchorMin({0.5f, 0.5f});
        rect->set_anchorMax({0.5f, 0.5f});
        rect->set_anchoredPosition(
            {static_cast<float>(column - 1) * kCellStep, static_cast<float>(1 - row) * kCellStep});
      }
      if (pf::Transform* label = button->transform().Find(kLabelPath))
        if (auto* text = label->sceneObject().GetComponent<pf::Text>()) text->set_text(std::to_string(level));
      if (auto* image = button->GetComponent<pf::Image>())
        image->set_color(level < playerLevel ? kPassed : level == playerLevel ? kCurrent : kAhead);
      if (auto* click = button->GetComponent<pf::Button>())
        click->onClick().AddListener(pf::Listener<void()>(pf::ListenerKey(button, "LevelPager.pick"), [self, level] {
          if (self) self->Pick(level);
        }));
    }
    // ShowPage and Indicators match a dot to its page by child index alone, so the dots must be
    // made in page order and no other child may stand before them.
    pf::SceneObject* dot = pf::Instantiate(dotTemplate->sceneObject(), indicators);
    dot->set_name("Dot" + std::to_string(page + 1));
    dot->SetActive(true);
    // A click on a page's indicator turns to that page.
    if (auto* toggle = dot->GetComponent<pf::Toggle>())
      toggle->onValueChanged().AddListener(
          pf::Listener<void(bool)>(pf::ListenerKey(dot, "LevelPager.turn"), [self, page](bool) {
            // The toggle's new value is ignored: a click that switches the dot off still means "go
            // to this page", and TurnTo puts the dot right again.
            if (self) self->TurnTo(page);
          }));
    // Centres the row of dots, 60 apart: three pages give x = -60, 0 and 60, two give -30 and 30.
    if (pf::RectTransform* rect = RectOf(dot))
      rect->set_anchoredPosition(
          {(static_cast<float>(page) - static_cast<float>(pageCount_ - 1) / 2.0f) * 60.0f, 0.0f});
  }
  content->SetSizeWithCurrentAnchors(pf::RectAxis::Horizontal, view.width * static_cast<float>(pageCount_));
  content->SetSizeWithCurrentAnchors(pf::RectAxis::Vertical, view.height);
  pages->toggleList = pf::Ref<pf::Transform>(indicators);
  pages->OnPageChanged = [self](int32_t page) {
    if (self) self->ShowPage(page);
  };
  // Comes after the pages, the content size, the indicator list and the callback are set, so the
  // control updates against the finished layout.
  pages->UpdatePage();

  // Position in the list, not the level number, decides the page: a player level found at index 13
  // opens page 13 / 9 = 1.
  int32_t start = 0;
  if (auto at = std::find(levels.begin(), levels.end(), playerLevel); at != levels.end())
    start = static_cast<int32_t>(at - levels.begin()) / kPerPage;
  pages->pageTo(start);
  // Sets the dots directly, so they are right even if turning to the start page reported no
  // change.
  ShowPage(pages->GetCurrentPageIndex());
}

// The dots are set from the control's own index and not from `page`, so a page the control does
// not turn to never lights a dot.
void LevelPager::TurnTo(int32_t page) {
  if (!pages_) return;
  if (page != pages_->GetCurrentPageIndex()) pages_->pageTo(page);
  // A click on the page's own indicator leaves it on.
  ShowPage(pages_->GetCurrentPageIndex());
}

void LevelPager::ShowPage(int32_t page) {
  pf::Transform* indicators = transform().Find(kIndicatorsPath);
  if (indicators == nullptr) return;
  // Set without notifying, because a notification would run the dot's listener, which calls TurnTo
  // and so ShowPage again.
  for (int32_t i = 0; i < indicators->childCount(); ++i)
    if (auto* toggle = indicators->GetChild(i)->sceneObject().GetComponent<pf::Toggle>())
      toggle->SetIsOnWithoutNotify(i == page);
}

int32_t LevelPager::LevelAt(int32_t page, int32_t slot) const {
  if (page < 0 || slot < 0 || slot >= kPerPage) return 0;
  // Page 1, slot 2 is index 11. A page past the end gives an index beyond the list and so 0, like
  // an empty slot on the last page.
  const size_t index = static_cast<size_t>(page * kPerPage + slot);
  return index < levels_.size() ? levels_[index] : 0;
}

std::vector<bool> LevelPager::Indicators() const {
  std::vector<bool> on;
  pf::Transform* indicators = transform().Find(kIndicatorsPath);
  if (indicators == nullptr) return on;
  for (int32_t i = 0; i < indicators->childCount(); ++i) {
    auto* toggle = indicators->GetChild(i)->sceneObject().GetComponent<pf::Toggle>();
    // A child without a toggle still adds an entry, false, so that positions in the result keep
    // matching the pages.
    on.push_back(toggle != nullptr && toggle->isOn());
  }
  return on;
}

bool LevelPager::Pick(int32_t level) {
  auto* window = sceneObject().GetComponent<pf::ScriptWindow>();
  // The cast is unchecked: the window's scriptObject has to hold a ScriptTable. A null one stays
  // null and is caught below.
  auto instance =
      window != nullptr ? std::static_pointer_cast<pf::ScriptTable>(window->script().scriptObject) : nullptr;
  auto taker =
      instance != nullptr && instance->IsAlive() ? instance->TryGet<pf::ScriptFunction>(kPickFunction) : std::nullopt;
  if (!taker.has_value() || !taker->IsAlive()) {
    Log::Error(
        pf::Format("level pager: the window's script has no {0}; level {1} is not started", kPickFunction, level));
    return false;
  }
  Log::Info(pf::Format("level pager: level {0} picked", level));
  // The script's table goes first, as the self of a Lua method call. The true returned below says
  // that the function was called, not that a level started.
  taker->Call(*instance, level);
  return true;
}

}  // namespace Vantor
