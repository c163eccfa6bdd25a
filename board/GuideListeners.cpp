#include "board/GuideListeners.h"

#include <exception>
#include <string>

#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"

namespace Vantor {

using platform::Log;
using platform::Vector4;

void GuideListeners::Add(Gemstone* piece) {
  if (piece == nullptr || Listens(piece) || !GemstoneRef(piece)) return;
  Subscribe();
  piece->guideSlot_ = static_cast<int32_t>(pieces_.size());
  pieces_.emplace_back(piece);
  raw_.push_back(piece);
}

void GuideListeners::Remove(Gemstone* piece) {
  if (!Listens(piece)) return;
  const auto slot = static_cast<size_t>(piece->guideSlot_);
  pieces_[slot].reset();
  raw_[slot] = nullptr;
  piece->guideSlot_ = -1;
  ++holes_;
  if (delivering_ == 0 && holes_ * 2 > static_cast<int32_t>(raw_.size())) Compact();
}

bool GuideListeners::Listens(const Gemstone* piece) {
  if (piece == nullptr || piece->guideSlot_ < 0) return false;
  const auto slot = static_cast<size_t>(piece->guideSlot_);
  return slot < raw_.size() && raw_[slot] == piece;
}

int32_t GuideListeners::Count() {
  int32_t count = 0;
  for (const GemstoneRef& piece : pieces_) count += piece ? 1 : 0;
  return count;
}

void GuideListeners::Compact() {
  size_t kept = 0;
  for (size_t i = 0; i < raw_.size(); ++i) {
    if (raw_[i] == nullptr) continue;
    raw_[kept] = raw_[i];
    pieces_[kept] = pieces_[i];
    raw_[kept]->guideSlot_ = static_cast<int32_t>(kept);
    ++kept;
  }
  raw_.resize(kept);
  pieces_.resize(kept);
  holes_ = 0;
}

template <typename F>
void GuideListeners::Deliver(const char* channel, F&& call) {
  ++delivering_;
  // Pieces that join meanwhile stand beyond the count taken now.
  const size_t count = pieces_.size();
  for (size_t i = 0; i < count; ++i) {
    Gemstone* piece = pieces_[i].get();
    if (piece == nullptr) continue;
    try {
      call(piece);
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(platform::Format("Messenger channel \"{0}\": a handler threw an unknown exception.", channel));
    }
  }
  if (--delivering_ == 0 && holes_ > 0) Compact();
}

void GuideListeners::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  platform::Messenger& messenger = platform::Messenger::Default();
  // Guide areas are (first column, first row, last column, last row); item guides name a piece type by number.
  messenger.Subscribe<Vector4>(std::string(BoardTexts::StartGuide), [](const Vector4& area) {
    Deliver(BoardTexts::StartGuide.data(), [&](Gemstone* p) { p->OnStartGuide(area); });
  });
  messenger.Subscribe<Vector4>(std::string(BoardTexts::UpGemTier), [](const Vector4& area) {
    Deliver(BoardTexts::UpGemTier.data(), [&](Gemstone* p) { p->OnUpGemTier(area); });
  });
  messenger.Subscribe<int32_t>(std::string(BoardTexts::NewItemGuide), [](int32_t type) {
    Deliver(BoardTexts::NewItemGuide.data(), [&](Gemstone* p) {
      if (static_cast<int32_t>(p->gemstoneType()) == type && !p->isNewGuideLock()) p->GuideMakeTop();
    });
  });
  messenger.Subscribe<int32_t>(std::string(BoardTexts::EndNewItemGuide), [](int32_t type) {
    Deliver(BoardTexts::EndNewItemGuide.data(), [&](Gemstone* p) {
      if (static_cast<int32_t>(p->gemstoneType()) == type && p->isNewGuideLock()) p->FinishGuideMakeTop();
    });
  });
  messenger.Subscribe(std::string(BoardTexts::GuideEnd), [] {
    Deliver(BoardTexts::GuideEnd.data(), [](Gemstone* p) { p->OnGuideEnd(); });
  });
  messenger.Subscribe(std::string(BoardTexts::DownGemTier), [] {
    Deliver(BoardTexts::DownGemTier.data(), [](Gemstone* p) { p->OnDownGemTier(); });
  });
}

}  // namespace Vantor
