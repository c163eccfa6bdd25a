/*
 * Declares two physics classes so that pointers to them need no full definition.
 */
#pragma once

namespace Vantor::platform {

class Rigidbody2D;
class Physics2D;

}  // namespace Vantor::platform
