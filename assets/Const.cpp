/*
 * Turns the X-lists of Const.h into tables of number and name pairs, which EnumEntries hands out
 * per enumeration. EnumName walks such a table from the front to the first equal number, and
 * IsEnumMember and EnumToString rest on EnumName, so declaration order decides between two names
 * for one number. A new enumeration needs its list, a traits line in the header and a
 * specialization here, or its lookups fail to link.
 */
#include "assets/Const.h"

namespace Vantor {

// The stringized name is a literal that lives as long as the program, so the view stored in the
// entry never dangles.
#define VANTOR_CONST_ENUM_ENTRY(name, value) EnumEntry{value, #name},

template <>
std::span<const EnumEntry> EnumEntries<Const::GameWinType>() {
  // The array has to be static: the returned span only points at it and would dangle with a plain
  // local.
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GAME_WIN_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GameState>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GAME_STATE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GameType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GAME_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GameRunType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GAME_RUN_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::OverState>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_OVER_STATE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::tokenType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_TOKEN_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::SwipeType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_SWIPE_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::PatternType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_PATTERN_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::DirectionType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_DIRECTION_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::Direction>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_DIRECTION(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::MatchType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_MATCH_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::ComboType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_COMBO_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::Trigger>() {
  // Numbers start at -1, so they are no index into the table: None sits at index 0 and Unknown,
  // number 0, at index 1.
  static constexpr EnumEntry entries[] = {VANTOR_CONST_TRIGGER(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GemstoneType>() {
  // Number and index part ways after Glass, 46: ClawCrane is number 48 at index 47. Look up by
  // value, not by position.
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GEMSTONE_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::TiledId>() {
  // The list is not sorted by number (Plane, 10, follows PurpleGrass, 19), so a binary search
  // would miss entries. For 207 the walk stops at DirectionUpToRight and does not reach Bell.
  static constexpr EnumEntry entries[] = {VANTOR_CONST_TILED_ID(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GemCollectType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GEM_COLLECT_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::PropsId>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_PROPS_ID(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::RewardTarget>() {
  // Red 4, Plane 8 and Coin 21 equal their GemstoneType numbers, but from 1001 up the two differ:
  // 1001 is Star here and Bucket there.
  static constexpr EnumEntry entries[] = {VANTOR_CONST_REWARD_TARGET(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GemDamageType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GEM_DAMAGE_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GemDamageGridType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GEM_DAMAGE_GRID_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::GridFreezeType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_GRID_FREEZE_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::ItemGeneralType>() {
  static constexpr EnumEntry entries[] = {VANTOR_CONST_ITEM_GENERAL_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

template <>
std::span<const EnumEntry> EnumEntries<Const::ColorType>() {
  // Compared with MatchType, 1 and 3 are exchanged: Red is 1 and Blue 3 here. A plain cast between
  // the two would swap red and blue while the other colours stay right.
  static constexpr EnumEntry entries[] = {VANTOR_CONST_COLOR_TYPE(VANTOR_CONST_ENUM_ENTRY)};
  return entries;
}

#undef VANTOR_CONST_ENUM_ENTRY

}  // namespace Vantor
