/*
 * Holds one spelling for each board message, so the code that sends a message and the code that
 * waits for it can share a constant instead of repeating a literal. The struct has no state and
 * sends nothing: the channel is chosen where a name is used. The values are compile-time views of
 * string literals, valid for the whole run, and each one repeats its constant's name exactly.
 */
#pragma once

#include <string_view>

namespace Vantor {

/// The board's message names. "MoveStepFinish", "MoveChangeIdle" and "GemstoneAfterInitFinish" go through
/// the named event manager; the others travel on the messenger ("SeedBoxOutFinish", "BellBagItemFinish" and
/// "WizardHatItemFinish" with the item's number appended).
struct EventMsg {
  static constexpr std::string_view OneDamageStart = "OneDamageStart";
  static constexpr std::string_view OneDamageEnd = "OneDamageEnd";
  static constexpr std::string_view DropLampChangeColor = "DropLampChangeColor";
  static constexpr std::string_view GemstoneInitFinish = "GemstoneInitFinish";
  static constexpr std::string_view GemstoneAfterInitFinish = "GemstoneAfterInitFinish";
  static constexpr std::string_view MoveStepFinish = "MoveStepFinish";
  static constexpr std::string_view MoveChangeIdle = "MoveChangeIdle";
  static constexpr std::string_view LuaGemstoneInitFinish = "LuaGemstoneInitFinish";
  // With the number joined on, item 12 gives "SeedBoxOutFinish12"; sender and listener must build
  // the same full text, since the bare name is a different string. Copy the view into a
  // std::string before appending.
  static constexpr std::string_view SeedBoxOutFinish = "SeedBoxOutFinish";
  static constexpr std::string_view KillAllClawCrane = "KillAllClawCrane";
  static constexpr std::string_view MatchKillGemstone = "MatchKillGemstone";
  static constexpr std::string_view GemstoneRemoveFromBoard = "GemstoneRemoveFromBoard";
  // The exact spelling is the message's identity, so change a value only together with any place
  // that writes the text out.
  static constexpr std::string_view CombomItemTrigger = "CombomItemTrigger";
  static constexpr std::string_view ItemSwap = "ItemSwap";
  static constexpr std::string_view OnRemoveMathGroup = "OnRemoveMathGroup";
  static constexpr std::string_view BellBagItemFinish = "BellBagItemFinish";
  static constexpr std::string_view WizardHatItemFinish = "WizardHatItemFinish";
  static constexpr std::string_view DealSpecialItem = "DealSpecialItem";
  static constexpr std::string_view CollectBookActivity = "CollectBookActivity";
  static constexpr std::string_view CollectPlaneActivity = "CollectPlaneActivity";
  static constexpr std::string_view StartDrop = "StartDrop";
  static constexpr std::string_view EndDrop = "EndDrop";
  static constexpr std::string_view MailTargetFinish = "MailTargetFinish";
  static constexpr std::string_view MailClose = "MailClose";
  static constexpr std::string_view KillAllCandyJar = "KillAllCandyJar";
  static constexpr std::string_view ALLGemIdle = "ALLGemIdle";
  static constexpr std::string_view ExpandJelly = "ExpandJelly";
  static constexpr std::string_view MoveNumChange = "MoveNumChange";
  static constexpr std::string_view ChainDispose = "ChainDispose";
  static constexpr std::string_view GameLastStep = "GameLastStep";
  static constexpr std::string_view LevelTargetFinish = "LevelTargetFinish";
};

}  // namespace Vantor
