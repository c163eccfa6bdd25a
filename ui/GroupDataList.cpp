/*
 * Registers the component under its type name and hands its kind tag and two reference lists to
 * the field set under the members' own names.
 */
#include "ui/GroupDataList.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

void GroupDataList::Register() { platform::ComponentRegistry::Register<GroupDataList>(kTypeName); }

void GroupDataList::Serialize(platform::FieldSet& fields) {
  fields.Field("componentType", componentType);
  fields.Field("Datas", Datas);
  fields.Field("SceneObjects", SceneObjects);
}

}  // namespace Vantor
