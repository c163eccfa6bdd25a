/*
 * Fills a rectangular area with copies of a template and spaces them along one axis. RefreshLayout
 * drives the whole cycle through the shared list currentItems: CreateItems appends to it,
 * UpdateLayout reads its size to work out the gaps, and ClearItems empties it. CreateItems does
 * not clear first, so calling it twice on its own doubles the items.
 */
#include "ui/ListArea.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor {

namespace pf = platform;

void ListArea::Register() { pf::ComponentRegistry::Register<ListArea>(kTypeName); }

void ListAreaBase::Serialize(pf::FieldSet& fields) {
  fields.Field("listItemTemplate", listItemTemplate);
  fields.Field("itemSize", itemSize);
  fields.Field("itemCount", itemCount);
  fields.Field("horizontal", horizontal);
  fields.Field("padding", padding);
  fields.Field("areaSize", areaSize);
  fields.Field("areaColor", areaColor);
  fields.Field("borderColor", borderColor);
  fields.Field("showArea", showArea);
  fields.Field("showItems", showItems);
}

void ListAreaBase::RefreshLayout() {
  ClearItems();
  CreateItems();
  UpdateLayout();
  UpdateAreaCorners();
}

void ListAreaBase::ClearItems() {
  for (const pf::Ref<pf::SceneObject>& item : currentItems)
    if (item) pf::DestroyImmediate(item.get());
  currentItems.clear();
}

void ListAreaBase::CreateItems() {
  if (!listItemTemplate || itemCount <= 0 || !showItems) return;
  const std::string name = listItemTemplate->name();
  for (int32_t i = 0; i < itemCount; ++i) {
    pf::SceneObject* copy = pf::Instantiate(*listItemTemplate, &transform(), false);
    // A failed copy is skipped, so the list can be shorter than itemCount; the names still follow
    // i.
    if (copy == nullptr) continue;
    copy->set_name(pf::Format("{0}_{1}", name, i + 1));
    copy->SetActive(true);
    currentItems.emplace_back(copy);
  }
}

void ListAreaBase::UpdateLayout() {
  const auto n = static_cast<float>(currentItems.size());
  if (currentItems.empty()) return;
  const float length = (horizontal ? areaSize.x : areaSize.y) * (1.0f - padding);
  const float size = horizontal ? itemSize.x : itemSize.y;
  // With the default area 10 wide, padding 0.1 and three items of size 1, length is 9 and gap is
  // (9 - 3) / 4 = 1.5, which puts the items at -2.5, 0 and 2.5. Items longer in total than the
  // length give a negative gap and overlap.
  const float gap = (length - size * n) / (n + 1.0f);
  for (size_t i = 0; i < currentItems.size(); ++i) {
    // An item destroyed elsewhere still counts in n, so its place stays open and the others keep
    // theirs.
    if (!currentItems[i]) continue;
    const float at = static_cast<float>(i);
    const float position = gap * (at + 1.0f) - length / 2.0f + (at + 0.5f) * size;
    currentItems[i]->transform().set_localPosition(horizontal ? pf::Vector3(position, 0.0f, 0.0f)
                                                              : pf::Vector3(0.0f, position, 0.0f));
  }
}

void ListAreaBase::UpdateAreaCorners() {
  // Only the world position enters here; rotation and scale do not turn or stretch the corners.
  const pf::Vector3 p = transform().position();
  const float w = areaSize.x / 2.0f, h = areaSize.y / 2.0f;
  areaCorners = {pf::Vector3(p.x - w, p.y + h, p.z), pf::Vector3(p.x + w, p.y + h, p.z),
                 pf::Vector3(p.x + w, p.y - h, p.z), pf::Vector3(p.x - w, p.y - h, p.z)};
}

pf::SceneObject* ListAreaBase::GetItem(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= currentItems.size()) return nullptr;
  return currentItems[static_cast<size_t>(index)].get();
}

void ListAreaBase::OnDisable() { ClearItems(); }

}  // namespace Vantor
