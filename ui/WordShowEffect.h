#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/VertexHelper.h"

namespace Vantor {

enum class WordEffect : int32_t { NULL_ = 0, WHOLE_WORD = 1, LEFT_TO_RIGHT = 2 };

/// How a reveal shows the glyphs up to the current one. The mesh is read as a triangle stream of six
/// vertices a glyph and rebuilt; glyphs count from 0, the word index from 1.
class WordAlphaEffectBase {
 public:
  WordAlphaEffectBase(int32_t wordUpdateTimes, float alphaOffset)
      : _wordUpdateTimes(wordUpdateTimes), _alphaOffset(alphaOffset) {}
  virtual ~WordAlphaEffectBase() = default;

  virtual void ModifyMesh(platform::VertexHelper& vh, int32_t currentWordIndex, int32_t updateNum);

 protected:
  /// Emits one glyph's six stream vertices.
  virtual void AddVert(platform::VertexHelper& vh, const platform::UIVertex* glyph);
  virtual void AddTriangle(platform::VertexHelper& vh, int32_t start);
  virtual void SetColor(std::vector<platform::UIVertex>& verts, int32_t currentWordIndex, int32_t updateNum) = 0;
  /// How many glyphs are emitted.
  virtual int32_t EmittedGlyphs(int32_t glyphs, int32_t currentWordIndex) const;
  static void SetAlpha(platform::UIVertex& v, float alpha);

  int32_t _wordUpdateTimes;
  float _alphaOffset;
};

/// All glyphs, as they are.
class NullEffect : public WordAlphaEffectBase {
 public:
  using WordAlphaEffectBase::WordAlphaEffectBase;

 protected:
  void SetColor(std::vector<platform::UIVertex>&, int32_t, int32_t) override {}
  int32_t EmittedGlyphs(int32_t glyphs, int32_t) const override { return glyphs; }
};

/// The current glyph fades in whole.
class ChangeWholeWordAlpha : public WordAlphaEffectBase {
 public:
  using WordAlphaEffectBase::WordAlphaEffectBase;

 protected:
  void SetColor(std::vector<platform::UIVertex>& verts, int32_t currentWordIndex, int32_t updateNum) override;
};

/// The current glyph fades in from its left edge: each glyph gets a middle column of vertices.
class LeftToRightAlpha : public WordAlphaEffectBase {
 public:
  using WordAlphaEffectBase::WordAlphaEffectBase;

 protected:
  void AddVert(platform::VertexHelper& vh, const platform::UIVertex* glyph) override;
  void AddTriangle(platform::VertexHelper& vh, int32_t start) override;
  void SetColor(std::vector<platform::UIVertex>& verts, int32_t currentWordIndex, int32_t updateNum) override;
};

/// Reveals the text of the label on its object glyph by glyph. Each `UpdateMeshTime` one step: the current
/// glyph takes 1 / wordUpdateTimes more alpha, and after wordUpdateTimes steps the next glyph begins.
/// A changed text restarts the reveal.
class WordShowEffect : public platform::MeshModifier {
 public:
  static void Register();

  void Run();
  /// Jumps to the end: the next step finishes.
  void Stop();
  /// Throws ArgumentError for a mode out of range.
  void ChangeEffectMode(WordEffect mode);
  /// Stops, then sets the label's text after `delayTime` seconds (which restarts the reveal).
  void ChangeContent(std::string content, float delayTime);
  void AddCompleteListener(std::function<void()> action) { _onComplete = std::move(action); }
  bool IsRunning() const { return IsRunning_; }

  void ModifyMesh(platform::VertexHelper& vh) override;
  void Serialize(platform::FieldSet& fields) override;

  float EachEffectTime = 0.5f;
  float UpdateMeshTime = 0.1f;
  WordEffect WordEffectMode = WordEffect::WHOLE_WORD;

  int32_t currentWordIndex() const { return _currentWordIndex; }
  int32_t updateNum() const { return _updateNum; }
  int32_t wordUpdateTimes() const { return _wordUpdateTimes; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Init();
  int32_t CharacterCount() const;
  void MarkDirty();

  int32_t _currentWordIndex = 1;
  float _updateWordTime = 0.0f;
  bool IsRunning_ = false;
  int32_t _updateNum = 0;
  std::string _oldText;
  int32_t _wordUpdateTimes = 5;
  float _alphaOffset = 0.2f;
  std::unique_ptr<WordAlphaEffectBase> _wordAlphaEffect;
  std::function<void()> _onComplete;
  /// Pending ChangeContent waits: a newer call outdates the older.
  int32_t contentGeneration_ = 0;
  std::string pendingContent_;
  float pendingDelay_ = -1.0f;
};

}  // namespace Vantor
