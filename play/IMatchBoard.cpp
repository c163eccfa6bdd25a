/*
 * Keeps one installed board pointer and answers with a static quiet instance while it is null.
 */
#include "play/IMatchBoard.h"

namespace Vantor {

namespace {
IMatchBoard gQuietBoard;
IMatchBoard* gBoard = nullptr;
}  // namespace

IMatchBoard& IMatchBoard::Get() { return gBoard != nullptr ? *gBoard : gQuietBoard; }
void IMatchBoard::Set(IMatchBoard* board) { gBoard = board; }

}  // namespace Vantor
