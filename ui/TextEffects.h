#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexHelper.h"

namespace Vantor {

/// Bends every glyph quad of a mesh round a circle of `radius` whose top touches the text: a glyph at
/// x turns by spaceCoff·x / radius. Radius 0 or fewer than four vertices leave the mesh alone.
void BendRound(platform::VertexHelper& vh, float radius, float spaceCoff);

/// Text bent round a circle.
class TextCircle : public platform::MeshModifier {
 public:
  static void Register();
  void ModifyMesh(platform::VertexHelper& vh) override;
  void Serialize(platform::FieldSet& fields) override;

  int32_t radius = 100;
  float spaceCoff = 1.0f;
};

enum class GradientDirection : int32_t { Horizontal = 0, Vertical = 1, LeftUpToRightDown = 2, LeftDownToRightUp = 3 };

/// Corner colours on every glyph, with an optional shadow copy drawn under the text.
class TextGradient : public platform::MeshModifier {
 public:
  static void Register();
  void ModifyMesh(platform::VertexHelper& vh) override;
  void Serialize(platform::FieldSet& fields) override;

  platform::Color32 topColor{255, 255, 255, 255};
  platform::Color32 bottomColor{0, 0, 0, 255};
  GradientDirection gradientDirection = GradientDirection::Vertical;
  bool useEffect = false;
  platform::Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  platform::Vector2 effectDistance{1.0f, -1.0f};

 private:
  std::vector<platform::UIVertex> stream_;
};

/// A marquee: a text too long for its place scrolls left in two copies, the first label placed for a right
/// pivot (its text starts at the left edge). A short text shows the first label alone where it stood at first.
class TextCarousel : public platform::Component {
 public:
  static void Register();
  void SetText(const std::string& str);
  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::Text> Txt1, Txt2;
  int32_t strLen = 14;
  float strWidth = -1.0f;
  float speed = 500.0f;
  bool isCarousel = false;
  float offset = 0.0f, target = 0.0f;

 protected:
  void Update() override;

 private:
  bool restKept_ = false;
  platform::Vector2 restPosition_;
};

enum class TitleStyle : int32_t { None = 0, ScaleAnimate = 1 };

/// A title on text-mesh labels: its characters stand on a ring and pop in one after another.
class TextMeshTitle : public platform::Component {
 public:
  static void Register();
  /// The pop-in scale of character `index` at elapsed time `t`.
  static float CharacterScale(float t, int32_t index);

  void SetText(const std::string& text, TitleStyle style);
  void set_text(const std::string& text) { SetText(text, TitleStyle::None); }
  void Serialize(platform::FieldSet& fields) override;

  float circelRadius = 0.0f;
  TitleStyle currentStyle = TitleStyle::None;
  float currentTime = 0.0f;
  float maxTime = 0.0f;
  bool animate = false;
  std::vector<platform::Ref<platform::Text>> textMeshProUGUIs;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend class TextMeshTitleHook;
  void Layout(platform::VertexHelper& vh) const;
  void Step();
};

/// The pre-render hook of a text-mesh label: the title's ring and pop-in.
class TextMeshTitleHook : public platform::MeshModifier {
 public:
  void ModifyMesh(platform::VertexHelper& vh) override;
  platform::Ref<TextMeshTitle> title;
};

/// A blend flash on a sprite renderer below it: "_Blend" of its own "UI/SpriteColor" material runs from
/// StartBlend to EndBlend in BlendTime (and back with Reverse).
class BlendFlash : public platform::Component {
 public:
  static constexpr const char* kShader = "UI/SpriteColor";
  static constexpr const char* kBlend = "_Blend";

  void Play(std::function<void()> action);
  /// The blend value after `runTime` seconds of a run.
  float BlendAt(float runTime) const;
  void Serialize(platform::FieldSet& fields) override;

  float StartBlend = 0.0f, EndBlend = 1.0f, BlendTime = 0.2f;
  bool Reverse = true, PlayAuto = true;
  bool state = false;
  float runTime = 0.0f;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  /// Writes the value to the target's material.
  virtual void Apply(float blend) = 0;
  virtual void MakeMaterial() = 0;

 private:
  std::function<void()> afterPlayFunc_;
  bool started_ = false;
};

class SpriteRenderColor : public BlendFlash {
 public:
  static void Register();
  platform::Ref<platform::SpriteRenderer> target;

 protected:
  void Apply(float blend) override;
  void MakeMaterial() override;
};

class UIImageColor : public BlendFlash {
 public:
  static void Register();

 protected:
  void Apply(float blend) override;
  void MakeMaterial() override;

 private:
  std::shared_ptr<platform::Material> material_;
};

/// Labels that take their localized words at creation.
class WordText : public platform::Component {
 public:
  struct WordObj {
    platform::Ref<platform::Text> text;
    std::string wordID;
  };
  static void Register();
  /// Where words come from (the shell hands over its word table); none gives empty words.
  static void SetWordSource(std::function<std::string(const std::string&)> source);
  static std::string GetWord(const std::string& id);

  std::vector<WordObj> wordList;

 protected:
  void Awake() override;
};

}  // namespace Vantor
