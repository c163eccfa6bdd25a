/*
 * Builds a sprite atlas from JSON and serves its sprites by name. Parse turns text into a
 * document, FromJson checks the atlas-wide members and then reads the sprites one at a time, and
 * Add takes ownership and indexes each by name. Faults in the atlas-wide members give null, while
 * a faulty sprite entry is logged and costs at most that sprite.
 */
#include "platform/render/SpriteAtlas.h"

#include <climits>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {
namespace {

// May have filled part of out before it fails, so after false the caller must drop or reset the
// values.
bool ReadFloats(const nlohmann::json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
  set_name(std::move(name));
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view context) {
  std::string error;
  const auto document = JsonUtils::TryParse(text, &error);
  if (!document) {
    Log::Error(Format("Sprite atlas {0} is not valid JSON: {1}", std::string(context), error));
    return nullptr;
  }
  return FromJson(*document, context);
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& document, std::string_view context) {
  const std::string where(context);
  if (!document.is_object() || !document.contains("sprites") || !document["sprites"].is_array()) {
    Log::Error(Format("Sprite atlas {0} has no sprite list", where));
    return nullptr;
  }
  // A member of the wrong kind refuses the whole atlas: a half-read atlas would hand out wrong sprites.
  const auto wrongKind = [&](const char* key, const char* kind) {
    // Logs and hands back null in one step, so each check below can return its result directly.
    Log::Error(Format("Sprite atlas {0}: \"{1}\" is not {2}", where, key, kind));
    return nullptr;
  };
  const auto member = [&](const char* key) { return JsonUtils::Find(document, key); };
  const nlohmann::json* nameValue = member("name");
  if (nameValue && !nameValue->is_string()) return wrongKind("name", "a text");
  const std::string name = nameValue ? nameValue->get<std::string>() : where;
  const nlohmann::json* textureValue = member("texture");
  if (textureValue && !textureValue->is_string()) return wrongKind("texture", "a text");
  int32_t size[2] = {0, 0};
  const char* sizeKeys[2] = {"width", "height"};
  for (int i = 0; i < 2; ++i) {
    const nlohmann::json* value = member(sizeKeys[i]);
    if (value == nullptr) continue;
    // Read as 64 bits first so that the range can be tested before narrowing: 3000000000 is
    // refused here instead of wrapping to a negative size.
    if (!value->is_number_integer() || value->get<int64_t>() < 0 || value->get<int64_t>() > INT32_MAX)
      return wrongKind(sizeKeys[i], "a whole number of pixels");
    size[i] = value->get<int32_t>();
  }
  std::shared_ptr<Texture> texture;
  // A width or height left out counts as 0, and then Sprite::Create refuses sprites of any real
  // size cut from this texture. With no texture named at all the pointer stays null and that check
  // does not apply.
  if (textureValue) texture = Texture::Create(textureValue->get<std::string>(), size[0], size[1]);
  float atlasPpu = 100.0f;
  if (const nlohmann::json* ppu = member("pixelsPerUnit")) {
    if (!ppu->is_number()) return wrongKind("pixelsPerUnit", "a number");
    // The value is not range-checked here; Sprite::Create throws on a scale that is not positive,
    // which skips each sprite that uses it.
    atlasPpu = ppu->get<float>();
  }

  auto atlas = std::make_unique<SpriteAtlas>(name, texture);
  size_t index = 0;
  for (const auto& entry : document["sprites"]) {
    const size_t at = index++;
    float rect[4];
    // The tests run left to right, so a member is known to exist before it is indexed; indexing a
    // missing key of a const document is undefined.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("rect") ||
        !ReadFloats(entry["rect"], rect, 4)) {
      Log::Error(Format("Sprite atlas {0}: sprite entry {1} needs a name and a rect of four numbers", where, at));
      continue;
    }
    float pivot[2] = {0.5f, 0.5f};
    if (entry.contains("pivot") && !ReadFloats(entry["pivot"], pivot, 2)) {
      Log::Error(
          Format("Sprite atlas {0}: sprite {1} has a broken pivot; centred", where, entry["name"].get<std::string>()));
      // Both parts are reset because a failed read may have stored the first: [0.2, "x"] leaves
      // 0.2 behind.
      pivot[0] = pivot[1] = 0.5f;
    }
    float ppu = atlasPpu;
    // A sprite's own scale wins over the atlas's; one that is not a number is passed over without
    // a log.
    if (entry.contains("pixelsPerUnit") && entry["pixelsPerUnit"].is_number())
      ppu = entry["pixelsPerUnit"].get<float>();
    // Placeholder art comes one picture a file: a sprite may name a texture of its own, as large as its rect.
    std::shared_ptr<Texture> own = texture;
    // The size includes the rectangle's offset so that the rectangle fits inside: (10, 20, 64, 32)
    // gives a texture of 74 by 52.
    if (entry.contains("texture") && entry["texture"].is_string())
      own = Texture::Create(entry["texture"].get<std::string>(), static_cast<int32_t>(rect[0] + rect[2]),
                            static_cast<int32_t>(rect[1] + rect[3]));
    // Catching per sprite lets the rest of the atlas load when Sprite::Create refuses one.
    try {
      auto sprite = Sprite::Create(own, Rect(rect[0], rect[1], rect[2], rect[3]), {pivot[0], pivot[1]}, ppu,
                                   entry["name"].get<std::string>());
      float border[4];
      // A border that is not four numbers is ignored, and the sprite is kept with its default
      // border.
      if (entry.contains("border") && ReadFloats(entry["border"], border, 4))
        sprite->set_border({border[0], border[1], border[2], border[3]});
      atlas->Add(std::move(sprite));
    } catch (const std::exception& error) {
      Log::Error(Format("Sprite atlas {0}: sprite {1} skipped: {2}", where, entry["name"].get<std::string>(),
                        std::string(error.what())));
    }
  }
  return atlas;
}

// The atlas takes the sprite in any case: when the name is already there, the new sprite is
// destroyed on return and the first one stays.
Sprite* SpriteAtlas::Add(std::unique_ptr<Sprite> sprite) {
  if (sprite == nullptr) return nullptr;
  if (byName_.contains(sprite->name())) {
    Log::Warning(Format("Sprite atlas {0} already has a sprite named {1}", name(), sprite->name()));
    return nullptr;
  }
  // Taken before the move empties the pointer. The sprite itself stays put on the heap when
  // sprites_ grows, so the pointers in byName_ remain valid.
  Sprite* raw = sprite.get();
  // The key is the name at this moment; renaming the sprite later does not change what GetSprite
  // finds it by.
  byName_.emplace(raw->name(), raw);
  sprites_.push_back(std::move(sprite));
  return raw;
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

// In the order added. The atlas still owns the sprites, so the pointers must not outlive it.
std::vector<Sprite*> SpriteAtlas::GetSprites() const {
  std::vector<Sprite*> out;
  out.reserve(sprites_.size());
  for (const auto& s : sprites_) out.push_back(s.get());
  return out;
}

}  // namespace Vantor::platform
