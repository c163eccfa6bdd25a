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
  // While a delivery on the channel runs, an ended slot stays in the list (no longer active) and is dropped
  // when the outermost delivery ends: a delivery walks the list itself, up to the length it started with.
  int32_t delivering = 0;
  bool holes = false;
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
  if (channel->delivering > 0) {
    channel->holes = true;
    return;
  }
  auto& slots = channel->slots;
  for (auto it = slots.begin(); it != slots.end(); ++it) {
    if (it->get() != &slot) continue;
    // Keep the slot alive past the erase: its handler's captures may dispose other subscriptions when they go.
    std::shared_ptr<MessengerSlot> keep = std::move(*it);
    slots.erase(it);
    return;
  }
}

// Drops the slots ended during the deliveries that just ended. They leave the list first and are let go after,
// first to last: letting one go may end other subscriptions (its handler's captures), which then find a list
// without holes.
void DropEnded(MessengerChannel& channel) {
  channel.holes = false;
  std::vector<std::shared_ptr<MessengerSlot>> ended;
  auto& slots = channel.slots;
  size_t kept = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]->active) {
      ended.push_back(std::move(slots[i]));
      continue;
    }
    if (kept != i) slots[kept] = std::move(slots[i]);
    ++kept;
  }
  slots.resize(kept);
  for (auto& slot : ended) slot.reset();
}

}  // namespace

struct Messenger::Core {
  // Look-ups only, never iterated where order matters; a channel stays once created so its address is stable.
  std::unordered_map<std::string, std::unique_ptr<MessengerChannel>> channels;
  // The channels published on lately, by a small hash of the name, asked before the map: a level publishes on
  // a few channels many times.
  std::array<MessengerChannel*, 16> recent{};

  static size_t RecentSlot(const std::string& name) {
    const size_t n = name.size();
    if (n == 0) return 0;
    return (n * 7 + static_cast<unsigned char>(name[0]) * 3 + static_cast<unsigned char>(name[n - 1])) & 15;
  }

  // The channel of the name, made (without subscriptions) when there is none yet, so that a channel nobody
  // hears is also found among the recent ones.
  MessengerChannel& Find(const std::string& name) {
    MessengerChannel*& slot = recent[RecentSlot(name)];
    if (slot != nullptr && slot->name == name) return *slot;
    auto& entry = channels[name];
    if (!entry) {
      entry = std::make_unique<MessengerChannel>();
      entry->name = name;
    }
    slot = entry.get();
    return *slot;
  }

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
  MessengerChannel& target = core_->Find(channel);
  // The delivery keeps the list it started with: subscriptions added meanwhile (at the end) wait for the next
  // publish, and ended ones stay in place, skipped, until the outermost delivery ends.
  const size_t count = target.slots.size();
  if (count == 0) return;
  // Holding the core keeps every channel alive even if a handler destroys this messenger.
  const std::shared_ptr<Core> core = core_;
  ++target.delivering;
  struct DeliveryEnd {
    MessengerChannel& channel;
    ~DeliveryEnd() {
      if (--channel.delivering == 0 && channel.holes) DropEnded(channel);
    }
  } end{target};
  for (size_t i = 0; i < count && i < target.slots.size(); ++i) {
    MessengerSlot* slot = target.slots[i].get();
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
