/*
 * Renders shadow casters through an extra camera into one square texture, which a projector on the
 * same object reads back through its material. simpleInit stores the sizes and builds both; update
 * then places the pair along the light, and OnPreRender refreshes the texture. Camera and
 * projector material share _RT, so replacing the texture means binding it to both again. disable
 * takes the set down, and a later simpleInit can build it anew.
 */
#include "scene_effects/ShadowUtils.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/ShaderLabs.h"

namespace Vantor {

using platform::Camera;
using platform::RenderTexture;
using platform::SceneObject;

namespace {

std::shared_ptr<RenderTexture> MakeShadowTexture(int32_t size) {
  auto texture = RenderTexture::Create(size, size, 0);
  texture->set_filterMode(platform::FilterMode::Bilinear);
  texture->set_anisoLevel(0);
  return texture;
}

// Returns the name whether or not the shader is registered: a missing one costs a warning, and the
// material is still made from that name.
std::string ShaderName(const char* name) {
  auto shader = ShaderLabs::getShader(name);
  if (shader == nullptr) platform::Log::Warning(std::string("shadows: the shader ") + name + " is not registered");
  return name;
}

}  // namespace

ShadowUtils* ShadowUtils::getInstance() {
  if (instance_ != nullptr) return instance_;
  SceneObject* holder = SceneObject::FindWithTag("MainCamera");
  if (holder == nullptr) return nullptr;
  instance_ = holder->GetComponent<ShadowUtils>();
  if (instance_ == nullptr) instance_ = holder->AddComponent<ShadowUtils>();
  return instance_;
}

// instance_ is a raw pointer, so it must be cleared here or getInstance would hand out a destroyed
// component. The comparison keeps another instance's end from clearing it.
ShadowUtils::~ShadowUtils() {
  if (instance_ == this) instance_ = nullptr;
}

void ShadowUtils::simpleInit(float size, float height) {
  // Stored before the build because getRootObject reads _proSize for the camera and the projector.
  _proSize = size;
  _proHeight = height;
  getRootObject();
  _init = true;
}

SceneObject* ShadowUtils::getRootObject() {
  // The texture comes first, since the camera and the material below both bind it.
  if (_RT == nullptr) _RT = MakeShadowTexture(RTSize);
  if (_GO) return _GO.get();
  SceneObject* object = SceneObject::Create(ProjectorObjectName);
  Camera* camera = object->AddComponent<Camera>();
  // Kept disabled because OnPreRender renders this camera by hand.
  camera->set_enabled(false);
  camera->set_clearFlags(platform::CameraClearFlags::SolidColor);
  camera->set_backgroundColor(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
  camera->set_cullingMask(LayerType::actorShadowLayerMask);
  camera->set_orthographic(true);
  if (_proSize > 0.0f) camera->set_orthographicSize(_proSize);
  camera->set_rect(platform::Rect(0.0f, 0.0f, 1.0f, 1.0f));
  camera->set_farClipPlane(30.0f);
  camera->set_targetTexture(_RT);
  _renderCam = camera;

  _shader = ShaderName(DrawShader);
  _blurMat = std::make_shared<platform::Material>(ShaderName(BlurShader));
  auto material = std::make_shared<platform::Material>(ShaderName(ProjectorShader));
  material->SetTexture(ShadowTex, _RT);
  material->SetColor(TintColor, _color);

  platform::Projector* projector = object->AddComponent<platform::Projector>();
  projector->set_material(material);
  // Read back from the projector, so that setColor and changeRTSize act on the material it
  // reports.
  _mat = projector->material();
  projector->set_orthographic(true);
  projector->set_orthographicSize(_proSize);
  projector->set_farClipPlane(30.0f);
  projector->set_ignoreLayers(~LayerType::sceneLayerMask);
  _projector = projector;
  _GO = object;
  return object;
}

void ShadowUtils::update(platform::Vector3 pos) {
  if (!_GO) return;
  platform::Transform& t = _GO->transform();
  // lightDIR is not normalised: with the default (1, -2, 0.3) and a height of 10 the object stands
  // at pos + (-10, 20, -3), about 22.6 units away, against a far plane of 30.
  t.set_position(pos - lightDIR * _proHeight);
  t.set_rotation(platform::Quaternion::LookRotation(lightDIR));
}

void ShadowUtils::setColor(platform::Color color) {
  // Kept even before the build; getRootObject puts it on the new material.
  _color = color;
  if (_mat) _mat->SetColor(TintColor, color);
}

void ShadowUtils::disable() {
  if (_GO) platform::Destroy(_GO.get());
  _GO.reset();
  _renderCam.reset();
  _projector.reset();
  _shader.clear();
  _mat.reset();
  _blurMat.reset();
  _init = false;
  if (_RT) _RT->Release();
  _RT.reset();
}

void ShadowUtils::changeRTSize(int32_t size) {
  // RTSize is static, so without a texture the new size just waits for the next one to be made.
  RTSize = size;
  if (_RT == nullptr) return;
  _RT->Release();
  _RT = MakeShadowTexture(size);
  if (_renderCam) _renderCam->set_targetTexture(_RT);
  if (_mat) _mat->SetTexture(ShadowTex, _RT);
}

void ShadowUtils::OnPreRender(Camera& camera) {
  (void)camera;
  if (!enableShadow || !_init || !_renderCam) return;
  _renderCam->RenderWithShader(_shader, "");
  if (softShadow && _blurMat) {
    // Pass 0 writes to the temporary and pass 1 writes back, so the result ends in _RT and the
    // projector needs no new binding.
    auto temporary = RenderTexture::GetTemporary(RTSize, RTSize);
    platform::Graphics::Blit(_RT, temporary, *_blurMat, 0);
    platform::Graphics::Blit(temporary, _RT, *_blurMat, 1);
    RenderTexture::ReleaseTemporary(temporary);
  }
}

}  // namespace Vantor
