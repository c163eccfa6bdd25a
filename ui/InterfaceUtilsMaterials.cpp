// Materials on interface images for InterfaceUtils: grey images, copied and merged textures.

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/RenderNames.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

namespace {

// Blocking and deferred material loaders, held as a pair in one static instance and independent of
// the sprite loaders.
struct MaterialLoaders {
  InterfaceUtils::MaterialLoader load;
  InterfaceUtils::AsyncMaterialLoader loadAsync;
};

MaterialLoaders& Loaders() {
  static MaterialLoaders loaders;
  return loaders;
}

/// The image's material texture when it keeps pixels, else null.
platform::Texture2D* MaterialTexture(platform::Image* image) {
  if (image == nullptr || image->material() == nullptr) return nullptr;
  return dynamic_cast<platform::Texture2D*>(image->material()->GetTexture(platform::RenderNames::MainTexture).get());
}

// Gives null for a missing sprite as well as for a texture that is not a Texture2D, so callers
// need a single check.
const platform::Texture2D* SpriteTexture(const platform::Sprite* sprite) {
  if (sprite == nullptr) return nullptr;
  return dynamic_cast<const platform::Texture2D*>(sprite->texture().get());
}

}  // namespace

void InterfaceUtils::SetMaterialLoaders(MaterialLoader load, AsyncMaterialLoader loadAsync) {
  // Both are overwritten together, so an empty argument switches that way of loading off.
  Loaders() = MaterialLoaders{std::move(load), std::move(loadAsync)};
}

std::shared_ptr<platform::Material> InterfaceUtils::LoadMaterial(const std::string& path) {
  if (path.empty()) return nullptr;
  // Without this check, calling an empty std::function would throw std::bad_function_call.
  if (!Loaders().load) {
    platform::Log::Error("InterfaceUtils: no material loader set; cannot load " + path);
    return nullptr;
  }
  return Loaders().load(path);
}

void InterfaceUtils::LoadMaterialAsync(const std::string& path,
                                       std::function<void(std::shared_ptr<platform::Material>)> arrived) {
  // On an empty path or a missing loader `arrived` is never called, so a caller must not rely on
  // it to finish its work.
  if (path.empty()) return;
  if (!Loaders().loadAsync) {
    platform::Log::Error("InterfaceUtils: no material loader set; cannot load " + path);
    return;
  }
  Loaders().loadAsync(path, std::move(arrived));
}

void InterfaceUtils::SetImageGray(platform::Image* image, bool enable) {
  if (image == nullptr) return;
  if (!enable) {
    // Turning grey off clears the material altogether; a custom material set earlier is not
    // restored.
    image->set_material(nullptr);
    return;
  }
  // If the grey material cannot be loaded, the image keeps its current one.
  if (std::shared_ptr<platform::Material> gray = LoadMaterial(kGrayMaterialPath)) image->set_material(std::move(gray));
}

// Gives the image its own pixel copy in its material. That copy is what the image overloads of
// MergeImage later write to, so merging does not alter the loaded sprite's texture.
void InterfaceUtils::LoadAndCopyTexture(platform::Image* image, const std::string& spritePath) {
  if (image == nullptr || spritePath.empty()) return;
  const platform::Texture2D* source = SpriteTexture(LoadSprite(spritePath));
  if (source == nullptr) return;
  // Tested before the pixels are fetched and before the image is changed, so a failure leaves the
  // image as it was.
  if (!source->isReadable()) {
    platform::Log::Error("InterfaceUtils.LoadAndCopyTexture: the texture of " + spritePath + " is not readable");
    return;
  }
  auto copy = platform::Texture2D::Create(source->name(), source->width(), source->height());
  copy->SetPixels(source->GetPixels());
  copy->Apply();
  // An existing material is kept and only its main texture is replaced, so its other settings
  // survive.
  if (image->material() == nullptr) image->set_material(std::make_shared<platform::Material>());
  image->material()->SetTexture(platform::RenderNames::MainTexture, copy);
}

void InterfaceUtils::ReleaseTexture(platform::Image* image) {
  if (image == nullptr || image->material() == nullptr) return;
  // The material stays on the image, and only its main texture is cleared. A later merge into this
  // image then returns false until a texture is set again.
  if (image->material()->GetTexture(platform::RenderNames::MainTexture) != nullptr)
    image->material()->SetTexture(platform::RenderNames::MainTexture, nullptr);
}

bool InterfaceUtils::MergeImage(platform::Image* baseImage, platform::Image* appendImage, int32_t offsetX,
                                int32_t offsetY) {
  if (baseImage == nullptr || appendImage == nullptr) return false;
  // The two sides come from different places: the base from the image's material, the appended
  // picture from the other image's sprite. An image showing only a sprite therefore cannot serve
  // as the base.
  platform::Texture2D* base = MaterialTexture(baseImage);
  const platform::Texture2D* append = SpriteTexture(appendImage->sprite());
  if (base == nullptr || append == nullptr) return false;
  return MergeImage(base, append, offsetX, offsetY);
}

bool InterfaceUtils::MergeImage(platform::Image* baseImage, const std::string& appendImagePath, int32_t offsetX,
                                int32_t offsetY, float anchorX, float anchorY) {
  platform::Texture2D* base = MaterialTexture(baseImage);
  // Checked first so that no sprite is loaded when there is nothing to merge into.
  if (base == nullptr) return false;
  return MergeImage(base, appendImagePath, offsetX, offsetY, anchorX, anchorY);
}

}  // namespace Vantor
