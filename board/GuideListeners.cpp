/*
 * Keeps the listening pieces in one vector and hands each guide message down it. Every piece
 * stores its own index, so Listens and Remove need no search. Remove only blanks the slot; Compact
 * closes the gaps later and rewrites the indices. The first Add makes the subscriptions, whose
 * handlers all go through Deliver, and Compact waits until no delivery is running.
 */
#include "board/GuideListeners.h"

#include <cassert>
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
  if (piece == nullptr || Listens(piece) || !piece->IsAlive()) return;
  if (!subscribed_) Subscribe();
  // The size before the push is the index the piece is about to get.
  piece->guideSlot_ = static_cast<int32_t>(raw_.size());
  raw_.push_back(piece);
#ifndef NDEBUG
  refs_.emplace_back(piece);
#endif
}

void GuideListeners::Remove(Gemstone* piece) {
  if (!Listens(piece)) return;
  const auto slot = static_cast<size_t>(piece->guideSlot_);
  raw_[slot] = nullptr;
#ifndef NDEBUG
  refs_[slot].reset();
#endif
  piece->guideSlot_ = -1;
  ++holes_;
  // Compacts once more than half the slots are holes: with 5 slots, 2 holes stay (4 > 5 fails) and
  // 3 are closed (6 > 5).
  if (delivering_ == 0 && holes_ * 2 > static_cast<int32_t>(raw_.size())) Compact();
}

bool GuideListeners::Listens(const Gemstone* piece) {
  if (piece == nullptr || piece->guideSlot_ < 0) return false;
  const auto slot = static_cast<size_t>(piece->guideSlot_);
  // The slot must also point back at this piece; an index alone proves nothing.
  return slot < raw_.size() && raw_[slot] == piece;
}

int32_t GuideListeners::Count() {
  int32_t count = 0;
  for (const Gemstone* piece : raw_) count += piece != nullptr && piece->IsAlive() ? 1 : 0;
  return count;
}

void GuideListeners::Compact() {
  size_t kept = 0;
  for (size_t i = 0; i < raw_.size(); ++i) {
    Gemstone* piece = raw_[i];
    if (piece == nullptr) continue;
    // kept never passes i, so only slots already read are overwritten and the joining order
    // survives.
    raw_[kept] = piece;
#ifndef NDEBUG
    refs_[kept] = refs_[i];
#endif
    piece->guideSlot_ = static_cast<int32_t>(kept);
    ++kept;
  }
  raw_.resize(kept);
#ifndef NDEBUG
  refs_.resize(kept);
#endif
  holes_ = 0;
}

template <typename F>
void GuideListeners::Deliver(const char* channel, F&& call) {
  // A counter, not a flag, because a handler may publish another guide message and nest a
  // delivery.
  ++delivering_;
  // Pieces that join meanwhile stand beyond the count taken now.
  const size_t count = raw_.size();
  for (size_t i = 0; i < count; ++i) {
    // Read by index each round: a handler that adds a piece can reallocate the vector, which would
    // break iterators.
    Gemstone* piece = raw_[i];
#ifndef NDEBUG
    assert((piece != nullptr && piece->IsAlive()) == (refs_[i].get() != nullptr));
    assert(piece == nullptr || !piece->IsAlive() || refs_[i].get() == piece);
#endif
    if (piece == nullptr || !piece->IsAlive()) continue;
    try {
      call(piece);
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(platform::Format("Messenger channel \"{0}\": a handler threw an unknown exception.", channel));
    }
  }
  // Both catches above let the loop reach this line, so the count returns to zero and the
  // outermost delivery closes the holes.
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
      // The lock test keeps a repeated message from raising a piece twice; EndNewItemGuide tests
      // the opposite.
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
