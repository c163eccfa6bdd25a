#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextureFormats.h"

namespace Vantor {

/// Device identity and graphics-format reports.
class DeviceUtil {
 public:
  /// One network interface as the system lists it.
  struct NetworkInterface {
    std::string name;
    std::vector<uint8_t> hardwareAddress;  // empty when it has none (loopback, tunnels)
  };

  /// The 60 characters GetRandomUUID draws from: digits, and letters without 'l' and 'O', which read
  /// too much like '1' and '0'.
  static constexpr std::string_view kUUIDChars = "0123456789abcdefghijkmnopqrstuvwxyzABCDEFGHIJKLMNPQRSTUVWXYZ";

  /// The device's unique id, as the native layer gives it.
  static std::string GetDeviceID();
  /// `size` characters of kUUIDChars drawn by a generator seeded with the millisecond (0 to 999) of the
  /// current time: calls within the same millisecond value give the same text. Not unique; nothing that
  /// must be unique may use it. A size below 1 gives "".
  static std::string GetRandomUUID(int32_t size);
  /// The first interface's hardware address as upper-case hexadecimal without separators: the interface
  /// named "en0", or else the first with an address; "" when there is none.
  static std::string GetMacAddress();
  /// The rule of GetMacAddress over a given list, in its order.
  static std::string PickMacAddress(const std::vector<NetworkInterface>& interfaces);
  /// The system's network interfaces in the order it lists them, each once. An all-zero address counts
  /// as none.
  static std::vector<NetworkInterface> ListNetworkInterfaces();

  static double GetScreenScaleFactor() { return 1.0; }
  static float GetPhoneScore() { return 100.0f; }

  static bool IsSupportedTextureFormat(platform::TextureFormat format);
  /// One "<usage>.<format>,True|False\n" line for every graphics format, in declared order.
  static std::string GetSupportedGraphicsFormatInfo(platform::FormatUsage usage);
  /// "SupportRT.<format>,True|False\n" for every render texture format.
  static std::string GetSupportedRenderTextureFormatInfo();
  /// "BlendingOnRT.<format>,True|False\n" for every render texture format.
  static std::string GetSupportedBlendingOnRenderTextureFormatInfo();
  /// "SupportTex.<format>,True|False\n" for every texture format.
  static std::string GetSupportedTextureFormatInfo();

  /// Lists the network interfaces and discards the list.
  static void Test();
};

}  // namespace Vantor
