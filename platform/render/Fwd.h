/*
 * Declares the render types by name, so that headers which only point or refer to them need not
 * include their definitions.
 */
#pragma once

namespace Vantor::platform {

class Texture;
class Sprite;
class SpriteAtlas;
class SortingLayers;
struct SortingLayer;
class Material;
class Renderer;
class SpriteRenderer;
class SpriteMask;
class MeshRenderer;
class LineRenderer;
struct Gradient;
class TextMesh;
class ParticleSystem;
class ParticleSystemRenderer;
class Camera;
class BoxCollider2D;
class ColliderPicker;
struct RenderItem;
struct RenderSortKey;

}  // namespace Vantor::platform
