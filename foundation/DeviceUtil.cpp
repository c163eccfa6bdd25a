#include "foundation/DeviceUtil.h"

#include <algorithm>

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>

#include "foundation/SubtractiveRandom.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/native/NativeSdk.h"

namespace Vantor {
namespace {

using platform::Format;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string Hex(const std::vector<uint8_t>& bytes) { return platform::ToHex(bytes, true); }

}  // namespace

std::string DeviceUtil::GetDeviceID() { return platform::NativeSdk::GetDeviceUUID(); }

std::string DeviceUtil::GetRandomUUID(int32_t size) {
  if (size < 1) return {};
  // Local time and UTC differ by whole minutes, so the millisecond is the same in both.
  const int64_t now = platform::Clock::NowUtcMs();
  const auto millisecond = static_cast<int32_t>(((now % 1000) + 1000) % 1000);
  SubtractiveRandom random(millisecond);
  std::string out;
  out.reserve(static_cast<size_t>(size));
  for (int32_t i = 0; i < size; ++i) {
    out += kUUIDChars[static_cast<size_t>(random.NextInt(0, static_cast<int32_t>(kUUIDChars.size())))];
  }
  return out;
}

std::string DeviceUtil::PickMacAddress(const std::vector<NetworkInterface>& interfaces) {
  for (const auto& item : interfaces) {
    std::string address = Hex(item.hardwareAddress);
    if (item.name == "en0" || !address.empty()) return address;
  }
  return {};
}

std::vector<DeviceUtil::NetworkInterface> DeviceUtil::ListNetworkInterfaces() {
  std::vector<NetworkInterface> out;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return out;
  // The system gives one entry per interface and address family; the link-layer entry carries the
  // hardware address.
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_name == nullptr) continue;
    auto known = std::find_if(out.begin(), out.end(), [&](const auto& item) { return item.name == entry->ifa_name; });
    if (known == out.end()) {
      out.push_back({entry->ifa_name, {}});
      known = out.end() - 1;
    }
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    const size_t length = std::min<size_t>(link->sll_halen, sizeof(link->sll_addr));
    std::vector<uint8_t> address(link->sll_addr, link->sll_addr + length);
    if (std::all_of(address.begin(), address.end(), [](uint8_t b) { return b == 0; })) address.clear();
    known->hardwareAddress = std::move(address);
  }
  ::freeifaddrs(list);
  return out;
}

std::string DeviceUtil::GetMacAddress() { return PickMacAddress(ListNetworkInterfaces()); }

bool DeviceUtil::IsSupportedTextureFormat(platform::TextureFormat format) {
  return platform::SupportsTextureFormat(format);
}

std::string DeviceUtil::GetSupportedGraphicsFormatInfo(platform::FormatUsage usage) {
  std::string out;
  const std::string_view usageName = platform::FormatUsageName(usage);
  for (const auto& info : platform::kGraphicsFormats) {
    out +=
        Format("{0}.{1},{2}\n", usageName, info.name, TrueFalse(platform::SupportsGraphicsFormat(info.format, usage)));
  }
  return out;
}

std::string DeviceUtil::GetSupportedRenderTextureFormatInfo() {
  std::string out;
  for (const auto& info : platform::kRenderTextureFormats)
    out += Format("SupportRT.{0},{1}\n", info.name, TrueFalse(info.supported));
  return out;
}

std::string DeviceUtil::GetSupportedBlendingOnRenderTextureFormatInfo() {
  std::string out;
  for (const auto& info : platform::kRenderTextureFormats)
    out += Format("BlendingOnRT.{0},{1}\n", info.name, TrueFalse(info.blending));
  return out;
}

std::string DeviceUtil::GetSupportedTextureFormatInfo() {
  std::string out;
  for (const auto& info : platform::kTextureFormats)
    out += Format("SupportTex.{0},{1}\n", info.name, TrueFalse(info.supported));
  return out;
}

void DeviceUtil::Test() { (void)ListNetworkInterfaces(); }

}  // namespace Vantor
