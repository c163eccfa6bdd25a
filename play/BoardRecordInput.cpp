/*
 * Turns player inputs into plain cells and piece types that can be stored, checked and performed
 * again. Inputs hold no pointer to a piece: Replay and Check look up the top piece at the recorded
 * cell each time, so they work on whatever board is live. Check does not run inside Replay; the
 * caller asks it first when the pieces must match.
 */
#include "play/BoardRecordInput.h"

#include <string>

#include <nlohmann/json.hpp>

#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

namespace {

// The piece a player would touch at the cell: the top one, covers included, new fills excluded.
Gemstone* TopPiece(platform::Vector2Int pos) { return CellGridManager::GetGemstone(pos.x, pos.y, false, false); }

int32_t TypeOf(const Gemstone& gem) { return static_cast<int32_t>(gem.gemstoneType()); }

}  // namespace

std::unique_ptr<IBoardInput> IBoardInput::Make(int32_t inputType) {
  // The enum has a fixed underlying type, so casting any stored number is well defined; an unknown
  // one matches no case and ends as null.
  switch (static_cast<BoardInputType>(inputType)) {
    case BoardInputType::Swap: return std::make_unique<SwapInput>();
    case BoardInputType::UseItem: return std::make_unique<UseItemInput>();
  }
  return nullptr;
}

// ---- a swap ----

SwapInput::SwapInput(const Gemstone& gemA, const Gemstone& gemB)
    : PosA{gemA.ColumnIndex(), gemA.RowIndex()},
      PosB{gemB.ColumnIndex(), gemB.RowIndex()},
      TypeA(TypeOf(gemA)),
      TypeB(TypeOf(gemB)) {}

void SwapInput::Replay() const {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  // Only the first cell is resolved to a piece; the second goes in as a target position.
  manager->DoSwap(TopPiece(PosA), PosB.x, PosB.y);
}

bool SwapInput::Check() const {
  const Gemstone* a = TopPiece(PosA);
  const Gemstone* b = TopPiece(PosB);
  return a != nullptr && b != nullptr && TypeOf(*a) == TypeA && TypeOf(*b) == TypeB;
}

// The ordered JSON type keeps the keys in the order they are added here.
nlohmann::ordered_json SwapInput::ToJsonObject() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json[std::string(PlayTexts::SwapPosAX)] = PosA.x;
  json[std::string(PlayTexts::SwapPosAY)] = PosA.y;
  json[std::string(PlayTexts::SwapPosBX)] = PosB.x;
  json[std::string(PlayTexts::SwapPosBY)] = PosB.y;
  json[std::string(PlayTexts::SwapTypeA)] = TypeA;
  json[std::string(PlayTexts::SwapTypeB)] = TypeB;
  return json;
}

void SwapInput::ToByteArray(platform::LittleEndianWriter& out) const {
  // Six values of 4 bytes make the 24 of kByteLength, which the record uses for its sizes.
  // FromByteArray must read them in this same order.
  for (int32_t value : {PosA.x, PosA.y, PosB.x, PosB.y, TypeA, TypeB}) out.Int32(value);
}

// Failure is not reported here: the caller has to ask the reader whether it failed before using
// the fields.
void SwapInput::FromByteArray(platform::LittleEndianReader& in) {
  PosA.x = in.Int32();
  PosA.y = in.Int32();
  PosB.x = in.Int32();
  PosB.y = in.Int32();
  TypeA = in.Int32();
  TypeB = in.Int32();
}

// ---- an item use ----

UseItemInput::UseItemInput(const Gemstone& gem) : Pos{gem.ColumnIndex(), gem.RowIndex()}, Type(TypeOf(gem)) {}

void UseItemInput::Replay() const {
  // The tap goes the player's way, so an armed tool would take it first.
  if (Gemstone* piece = TopPiece(Pos)) BoardServices::GemManager().SelectGemstone(platform::Ref<Gemstone>(piece));
}

bool UseItemInput::Check() const {
  const Gemstone* piece = TopPiece(Pos);
  return piece != nullptr && TypeOf(*piece) == Type;
}

nlohmann::ordered_json UseItemInput::ToJsonObject() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json[std::string(PlayTexts::UseItemPosX)] = Pos.x;
  json[std::string(PlayTexts::UseItemPosY)] = Pos.y;
  json[std::string(PlayTexts::UseItemType)] = Type;
  return json;
}

void UseItemInput::ToByteArray(platform::LittleEndianWriter& out) const {
  // Three values of 4 bytes make 12. This is the shorter input, so its kByteLength also sets the
  // least entry size in the record reader.
  for (int32_t value : {Pos.x, Pos.y, Type}) out.Int32(value);
}

void UseItemInput::FromByteArray(platform::LittleEndianReader& in) {
  Pos.x = in.Int32();
  Pos.y = in.Int32();
  Type = in.Int32();
}

}  // namespace Vantor
