/*
 * Reads or writes the projector's lens settings and layer mask under fixed field names; the
 * material is not among them.
 */
#include "platform/render/Projector.h"

#include "platform/scene/Fields.h"

namespace Vantor::platform {

void Projector::Serialize(FieldSet& fields) {
  fields.Field("nearClipPlane", near_);
  fields.Field("farClipPlane", far_);
  fields.Field("fieldOfView", fieldOfView_);
  fields.Field("aspectRatio", aspectRatio_);
  fields.Field("orthographic", orthographic_);
  fields.Field("orthographicSize", orthographicSize_);
  fields.Field("ignoreLayers", ignoreLayers_);
}

}  // namespace Vantor::platform
