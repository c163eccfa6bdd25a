/*
 * Opens one window through WindowsUtils and plays a clip on the screen inside it. Open first
 * installs the clip loader, then requests the window; once that is shown, WindowsUtils calls Play,
 * which finds the ImageVideoPlay component and starts it. At the clip's end a callback dismisses
 * the window.
 */
#include "shell/VideoPopup.h"

#include "assets/GameResourceManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Bundle.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/VideoPlayer.h"
#include "shell/ImageVideoPlay.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace pf = platform;

namespace {

// The window kind shown only in the city, and the band of the windows the scripts open.
constexpr int32_t kInCity = 1;
constexpr int32_t kWindowLayer = 300;

void Play(pf::ScriptWindow* window) {
  pf::Transform* found = window->transform().Find(VideoPopup::kScreenPath);
  auto* video = found != nullptr ? found->sceneObject().GetComponent<ImageVideoPlay>() : nullptr;
  if (video == nullptr) {
    pf::Log::Error(pf::Format("video pop-up: no video screen at {0}", VideoPopup::kScreenPath));
    return;
  }
  // The end callback runs long after this function has returned, and the window may be closed
  // before the clip ends. The reference then reads as empty, or the window as hidden, and no
  // second dismissal follows.
  pf::Ref<pf::ScriptWindow> shown(window);
  video->PlayVideo(
      VideoPopup::kClip, false, true, [] { pf::Log::Info(pf::Format("video pop-up: playing {0}", VideoPopup::kClip)); },
      [shown] {
        // The clip has played once: the pop-up goes.
        if (shown && shown->Visibility()) shown->Dismiss(false);
      });
}

}  // namespace

void VideoPopup::Open() {
  // IsOpen knows the window by its object name, the loading mark by the asset path passed to
  // ShowWindow; the two checks cover different phases of the opening.
  if (IsOpen() || WindowsUtils::IsLoadingWindow(kAsset)) return;
  // Installed before the window is requested, since Play starts the clip as soon as the window is
  // shown.
  UseContentClips();
  WindowsUtils::ShowWindow(kAsset, pf::Bundle{}, false, &Play, kWindowLayer, kInCity);
}

bool VideoPopup::IsOpen() { return WindowsUtils::GetWindowByName(kName) != nullptr; }

std::shared_ptr<pf::VideoClip> VideoPopup::LoadClip(const std::string& url) {
  GameResourceManager* facade = GameResourceManager::instance();
  if (facade == nullptr || !facade->IsVaildResourceKey(url)) return pf::VideoPlayer::ReadClipFile(url);
  const pf::TextAsset* asset = facade->LoadAsset<pf::TextAsset>(url);
  if (asset == nullptr) {
    pf::Log::Error(pf::Format("video pop-up: the clip {0} did not load", url));
    return nullptr;
  }
  return pf::VideoClip::Parse(asset->text(), url);
}

void VideoPopup::UseContentClips() { pf::VideoPlayer::SetUrlLoader(&VideoPopup::LoadClip); }

}  // namespace Vantor
