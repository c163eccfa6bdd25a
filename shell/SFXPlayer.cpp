/*
 * Ties a button's click to a one-shot sound: Start finds the button on the same scene object and
 * subscribes Play, which picks the clip and hands it to the sound manager.
 */
#include "shell/SFXPlayer.h"

#include "assets/GameSetting.h"
#include "assets/SoundFxManager.h"
#include "platform/core/Listener.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace pf = platform;

void SFXPlayer::Register() { pf::ComponentRegistry::Register<SFXPlayer>(kTypeName); }

void SFXPlayer::Serialize(pf::FieldSet& fields) {
  fields.Field("AudioName", AudioName);
  fields.Field("AudioClip", AudioClip);
}

void SFXPlayer::Start() {
  button_ = pf::Ref<pf::Button>(sceneObject().GetComponent<pf::Button>());
  if (button_)
    button_->onClick().AddListener(pf::Listener<void()>(pf::ListenerKey(this, "SFXPlayer"), [this] { Play(); }));
}

void SFXPlayer::Play() {
  // The volume is read at each call, so a changed setting counts from the next click.
  if (GameSetting::sound_fx_vol <= 0.0f) return;
  const std::string& clip = AudioClip.empty() ? AudioName : AudioClip;
  if (clip.empty()) return;
  SoundFxManager::Instance().PlaySound(clip);
}

}  // namespace Vantor
