/*
 * Keeps one program-wide maker of plain views in a function-local static, built on first use, and
 * calls it on request.
 */
#include "board/IDisplayModel.h"

namespace Vantor {
namespace {

IDisplayModel::Maker& plainMaker() {
  static IDisplayModel::Maker maker;
  return maker;
}

}  // namespace

void IDisplayModel::SetPlainMaker(Maker maker) { plainMaker() = std::move(maker); }

std::unique_ptr<IDisplayModel> IDisplayModel::MakePlain() { return plainMaker() ? plainMaker()() : nullptr; }

}  // namespace Vantor
