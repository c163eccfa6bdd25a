// A button's click sound: the set clip, else the named one, and silence at an effect volume of 0.

#include <gtest/gtest.h>

#include <memory>

#include "assets/GameSetting.h"
#include "assets/SoundFxManager.h"
#include "platform/audio/AudioHook.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "support/SceneFixture.h"
#include "shell/SFXPlayer.h"

namespace Vantor {
namespace {

namespace pf = platform;

class SFXPlayerTest : public pf::SceneTest {
 protected:
  SFXPlayerTest() {
    // The raw pointer is taken before the move because the audio system then owns the backend;
    // null_ may be used only while audio_ lives.
    auto backend = std::make_unique<pf::NullAudioBackend>();
    null_ = backend.get();
    audio_ = std::make_unique<pf::AudioSystem>(std::move(backend));
    audio_->clips().Register("Common/click", 0.25f);
    audio_->clips().Register("Common/pop", 0.25f);
    hook_ = pf::InstallAudio(engine(), *audio_);
    SoundFxManager::Instance().SetAudioSystem(audio_.get());
    pf::SceneObject* object = pf::SceneObject::CreateWithRect("Button");
    button_ = object->AddComponent<pf::Button>();
    player_ = object->AddComponent<SFXPlayer>();
  }
  ~SFXPlayerTest() override {
    // The sound manager was handed a raw pointer to audio_, so it is disposed before that member
    // is destroyed. The volume is static and would otherwise stay at the test's last value for
    // later tests.
    SoundFxManager::Dispose();
    GameSetting::sound_fx_vol = 1.0f;
    engine().RemoveHook(hook_);
  }

  pf::NullAudioBackend* null_ = nullptr;
  std::unique_ptr<pf::AudioSystem> audio_;
  int32_t hook_ = 0;
  pf::Button* button_ = nullptr;
  SFXPlayer* player_ = nullptr;
};

TEST_F(SFXPlayerTest, AClickPlaysTheClipOrTheNamedOneAndNothingWhenMuted) {
  player_->AudioName = "Common/click";
  Step();
  button_->onClick().Invoke();
  EXPECT_EQ(1u, null_->soundingCount());
  // The clip lasts 0.25 s, so a step of 0.5 s outlasts it; a looping sound would still be counted.
  Step(0.5f);
  EXPECT_EQ(0u, null_->soundingCount()) << "once";

  GameSetting::sound_fx_vol = 0.0f;
  button_->onClick().Invoke();
  EXPECT_EQ(0u, null_->soundingCount());

  // The name now matches no registered clip, so the one sound counted can only come from
  // AudioClip.
  GameSetting::sound_fx_vol = 0.5f;
  player_->AudioClip = "Common/pop";
  player_->AudioName = "missing";
  button_->onClick().Invoke();
  EXPECT_EQ(1u, null_->soundingCount()) << "the set clip wins over the name";
}

}  // namespace
}  // namespace Vantor
