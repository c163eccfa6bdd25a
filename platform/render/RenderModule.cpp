/*
 * Ties component type names to C++ classes in the ComponentRegistry, in one function that keeps no
 * state of its own. Each line pairs a name with the class given as the template argument, so a new
 * component needs its header included here and a line of its own.
 */
#include "platform/render/RenderModule.h"

#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LODGroup.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/ComponentRegistry.h"

namespace Vantor::platform {

void RegisterRenderComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
  ComponentRegistry::Register<SpriteMask>("SpriteMask");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<TextMesh>("TextMesh");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
  // The last three take their names from the class's own kTypeName, so changing that constant
  // changes the registered name too.
  ComponentRegistry::Register<LODGroup>(LODGroup::kTypeName);
  ComponentRegistry::Register<MeshFilter>(MeshFilter::kTypeName);
  ComponentRegistry::Register<Projector>(Projector::kTypeName);
}

}  // namespace Vantor::platform
