/*
 * Forward declarations that let pointers and references to these types compile without their full
 * headers.
 */
#pragma once

namespace Vantor::platform {

struct CipherResult;
class Base64;
class Md5;
class DesCbc;
class Aes128Ecb;
class AesGcm;
class SecureRandom;
class Hex;

}  // namespace Vantor::platform
