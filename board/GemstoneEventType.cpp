/*
 * Expands the header's event list into a constant table of field names and stored texts, and hands
 * out a view of it.
 */
#include "board/GemstoneEventType.h"

#include <array>

namespace Vantor {

namespace {
#define VANTOR_GEMSTONE_EVENT_ENTRY(field, text) GemstoneEventType::Entry{#field, GemstoneEventType::field},
constexpr std::array kEntries = {VANTOR_GEMSTONE_EVENT_TYPE(VANTOR_GEMSTONE_EVENT_ENTRY)};
#undef VANTOR_GEMSTONE_EVENT_ENTRY
}  // namespace

std::span<const GemstoneEventType::Entry> GemstoneEventType::Entries() { return kEntries; }

}  // namespace Vantor
