#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Fields.h"

namespace Vantor {

/// An effect's material list in a template: the shader named once ("<name>Shader") and each material's main
/// colour ("<name>": [[r, g, b, a], ...]); our presenter draws only the main colour of a material.
inline void SerializeMaterials(platform::FieldSet& fields, std::string_view name,
                               std::vector<platform::Material>& list) {
  std::string shader = list.empty() ? std::string() : list.front().shader();
  std::vector<platform::Color> colors;
  for (const platform::Material& material : list) colors.push_back(material.color());
  fields.Field(std::string(name) + "Shader", shader);
  fields.Field(name, colors);
  if (!fields.reading()) return;
  list.clear();
  for (const platform::Color& color : colors) {
    platform::Material material(shader);
    material.set_color(color);
    list.push_back(std::move(material));
  }
}

}  // namespace Vantor
