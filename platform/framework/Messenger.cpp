#include "platform/framework/Messenger.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {

namespace detail {

struct MessengerSlot {
  MessengerChannel* channel = nullptr;  // null once the messenger is gone
  std::type_index type = typeid(void);
  bool anyPayload = false;
  std::function<void(const void*)> call;
  bool hasOwner = false;
  Ref<Object> owner;
  bool active = true;

  bool Live() const { return active && (!hasOwner || owner); }
};

struct MessengerChannel {
  std::string name;
  std::vector<std::shared_ptr<MessengerSlot>> slots;
};

}  // namespace detail

namespace {

using detail::MessengerChannel;
using detail::MessengerSlot;

void EndSlot(MessengerSlot& slot) {
  if (!slot.active) return;
  slot.active = false;
  MessengerChannel* channel = slot.channel;
  slot.channel = nullptr;
  if (channel == nullptr) return;
  auto& slots = channel->slots;
  for (auto it = slots.begin(); it != slots.end(); ++it) {
    if (it->get() != &slot) continue;
    // Keep the slot alive past the erase: its handler's captures may dispose other subscriptions when they go.
    std::shared_ptr<MessengerSlot> keep = std::move(*it);
    slots.erase(it);
    return;
  }
}

}  // namespace

struct Messenger::Core {
  // Look-ups only, never iterated where order matters; a channel stays once created so its address is stable.
  std::unordered_map<std::string, std::unique_ptr<MessengerChannel>> channels;

  ~Core() {
    // Cut every slot loose first, so a handler's captures that dispose subscriptions while being destroyed
    // find nothing to touch.
    std::vector<std::shared_ptr<MessengerSlot>> all;
    for (auto& [name, channel] : channels) {
      for (auto& slot : channel->slots) {
        slot->active = false;
        slot->channel = nullptr;
        all.push_back(std::move(slot));
      }
      channel->slots.clear();
    }
    all.clear();
  }
};

void Subscription::Dispose() {
  if (auto slot = slot_.lock()) EndSlot(*slot);
  slot_.reset();
}

bool Subscription::IsActive() const {
  auto slot = slot_.lock();
  return slot && slot->channel != nullptr && slot->Live();
}

Messenger::Messenger() : core_(std::make_shared<Core>()) {}
Messenger::~Messenger() = default;

Messenger& Messenger::Default() {
  static Messenger instance;
  return instance;
}

Messenger::SlotInit Messenger::AnySlot(std::function<void()> handler) {
  SlotInit init;
  init.anyPayload = true;
  init.call = [h = std::move(handler)](const void*) { h(); };
  return init;
}

Subscription Messenger::Subscribe(const std::string& channel, std::function<void()> handler) {
  return Add(channel, AnySlot(std::move(handler)), Ref<Object>(), false);
}

Subscription Messenger::Subscribe(const std::string& channel, Ref<Object> owner, std::function<void()> handler) {
  return Add(channel, AnySlot(std::move(handler)), std::move(owner), true);
}

Subscription Messenger::Add(const std::string& channel, SlotInit init, Ref<Object> owner, bool hasOwner) {
  if (hasOwner && !owner) return Subscription();  // its owner is already gone: nothing to call, ever
  auto& entry = core_->channels[channel];
  if (!entry) {
    entry = std::make_unique<MessengerChannel>();
    entry->name = channel;
  }
  auto slot = std::make_shared<MessengerSlot>();
  slot->channel = entry.get();
  slot->type = init.type;
  slot->anyPayload = init.anyPayload;
  slot->call = std::move(init.call);
  slot->hasOwner = hasOwner;
  slot->owner = std::move(owner);
  entry->slots.push_back(slot);
  return Subscription(slot);
}

void Messenger::Publish(const std::string& channel) { Deliver(channel, typeid(void), nullptr); }

void Messenger::Deliver(const std::string& channel, std::type_index type, const void* payload) {
  // Holding the core keeps every channel alive even if a handler destroys this messenger.
  const std::shared_ptr<Core> core = core_;
  auto it = core->channels.find(channel);
  if (it == core->channels.end()) return;
  // The delivery keeps the list it started with; subscriptions added meanwhile wait for the next publish. A
  // channel of a few slots keeps that list on the stack.
  const std::vector<std::shared_ptr<MessengerSlot>>& slots = it->second->slots;
  constexpr size_t kFew = 8;
  std::array<std::shared_ptr<MessengerSlot>, kFew> few;
  std::vector<std::shared_ptr<MessengerSlot>> many;
  std::span<const std::shared_ptr<MessengerSlot>> snapshot;
  if (slots.size() <= kFew) {
    std::copy(slots.begin(), slots.end(), few.begin());
    snapshot = std::span<const std::shared_ptr<MessengerSlot>>(few.data(), slots.size());
  } else {
    many = slots;
    snapshot = many;
  }
  // The copies end first to last, as a list's would.
  struct ReleaseInOrder {
    std::array<std::shared_ptr<MessengerSlot>, kFew>& few;
    ~ReleaseInOrder() {
      for (auto& slot : few) slot.reset();
    }
  } release{few};
  for (const auto& slot : snapshot) {
    if (!slot->active) continue;
    if (slot->hasOwner && !slot->owner) {
      EndSlot(*slot);
      continue;
    }
    if (!slot->anyPayload && slot->type != type) {
      Log::Error(Format("Messenger channel \"{0}\": the payload is not of the type its handler takes; handler skipped.",
                        channel));
      continue;
    }
    try {
      slot->call(payload);
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception(Format("Messenger channel \"{0}\": a handler threw an unknown exception.", channel));
    }
  }
}

int32_t Messenger::Count(const std::string& channel) const {
  auto it = core_->channels.find(channel);
  if (it == core_->channels.end()) return 0;
  int32_t count = 0;
  for (const auto& slot : it->second->slots) count += slot->Live() ? 1 : 0;
  return count;
}

}  // namespace Vantor::platform
