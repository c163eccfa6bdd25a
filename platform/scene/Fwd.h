/*
 * Forward declares the scene types, enough for pointers and references to them.
 */
#pragma once

namespace Vantor::platform {

class Component;
class FieldSet;
class RectTransform;
class Scene;
class SceneObject;
class Template;
class Transform;
class World;

}  // namespace Vantor::platform
