/*
 * Ties an interface element to the guide: on waking it subscribes to the raise and lower topics
 * and registers under its key, and on destruction it undoes both. The topics are shared by the
 * nodes, so each handler compares the key first.
 */
#include "shell/GuideNode.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "play/IGuideService.h"
#include "play/PlayServices.h"
#include "shell/GuideTexts.h"

namespace Vantor {

namespace T = GuideTexts;

IGuideService* GuideNodeBase::Service() { return PlayServices::Resolve<IGuideService>(); }

void GuideNodeBase::Awake() {
  auto& messenger = platform::Messenger::Default();
  up_ = messenger.Subscribe<std::string>(std::string(T::UIGuideNodeUp), platform::Ref<platform::Object>(this),
                                         [this](const std::string& key) { OnNodeUp(key); });
  down_ = messenger.Subscribe<std::string>(std::string(T::UIGuideNodeDown), platform::Ref<platform::Object>(this),
                                           [this](const std::string& key) { OnNodeDown(key); });
  Register();
}

// The service calls this too when a key is taken; Register then calls AddGuideNode again, and the
// two alternate until a free key is found.
void GuideNodeBase::SetGuideKey(const std::string& key) {
  guideKey_ = key;
  Register();
}

void GuideNodeBase::Register() {
  // A node without a key yet waits for SetGuideKey; an empty key would only clash with the others.
  if (guideKey_.empty()) return;
  if (IGuideService* service = Service()) service->AddGuideNode(guideKey_, this);
}

void GuideNodeBase::OnDestroy() {
  if (IGuideService* service = Service(); service != nullptr && !guideKey_.empty()) service->RemoveGuideNode(guideKey_);
  up_.Dispose();
  down_.Dispose();
}

void GuideNodeBase::OnNodeUp(const std::string& key) {
  if (key != guideKey_) return;
  platform::Canvas* canvas = sceneObject().GetComponent<platform::Canvas>();
  if (canvas == nullptr) canvas = sceneObject().AddComponent<platform::Canvas>();
  if (canvas == nullptr) return;
  // Set only once a canvas exists, so a lower message without an earlier raise leaves the
  // element's own canvas untouched.
  hasCanvas_ = true;
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(kRaisedOrder);
}

void GuideNodeBase::OnNodeDown(const std::string& key) {
  if (key != guideKey_ || !hasCanvas_) return;
  platform::Canvas* canvas = sceneObject().GetComponent<platform::Canvas>();
  if (canvas == nullptr) return;
  // The search starts at the parent so that the node's own canvas is not taken for the parent
  // canvas. A parent canvas at order 20 gives 21, none gives 1.
  platform::Transform* parent = sceneObject().transform().parent();
  platform::Canvas* parentCanvas =
      parent != nullptr ? parent->sceneObject().GetComponentInParent<platform::Canvas>() : nullptr;
  canvas->set_sortingOrder((parentCanvas != nullptr ? parentCanvas->sortingOrder() : 0) + 1);
}

}  // namespace Vantor
