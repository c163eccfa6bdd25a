#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DeviceUtil.h"
#include "platform/native/NativeSdk.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::FormatUsage;
using platform::TextureFormat;

class DeviceUtilTest : public platform::SceneTest {
 protected:
  DeviceUtilTest() { platform::NativeSdk::Reset(); }
  ~DeviceUtilTest() override { platform::NativeSdk::Reset(); }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

TEST_F(DeviceUtilTest, DeviceIdComesFromTheNativeLayer) {
  const std::string id = DeviceUtil::GetDeviceID();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(DeviceUtil::GetDeviceID(), id);
  platform::NativeSdk::SetConfigValue("native.device-id", "bench-phone");
  EXPECT_EQ(DeviceUtil::GetDeviceID(), "bench-phone");
}

TEST_F(DeviceUtilTest, RandomUUIDRepeatsWithinTheSameMillisecondValue) {
  EXPECT_EQ(DeviceUtil::kUUIDChars.size(), 60u);
  clock_.Set(1767225600123);
  const std::string first = DeviceUtil::GetRandomUUID(32);
  ASSERT_EQ(first.size(), 32u);
  for (char c : first) EXPECT_NE(DeviceUtil::kUUIDChars.find(c), std::string_view::npos) << c;
  EXPECT_EQ(DeviceUtil::GetRandomUUID(32), first);
  clock_.Advance(5000);  // another second, the same millisecond value
  EXPECT_EQ(DeviceUtil::GetRandomUUID(32), first);
  clock_.Advance(1);
  EXPECT_NE(DeviceUtil::GetRandomUUID(32), first);
  EXPECT_EQ(DeviceUtil::GetRandomUUID(0), "");
  EXPECT_EQ(DeviceUtil::GetRandomUUID(-4), "");
}

TEST_F(DeviceUtilTest, MacAddressRule) {
  using Nic = DeviceUtil::NetworkInterface;
  const std::vector<uint8_t> mac = {0x02, 0x42, 0xAC, 0x11, 0x00, 0x0F};
  EXPECT_EQ(DeviceUtil::PickMacAddress({Nic{"lo", {}}, Nic{"eth0", mac}, Nic{"eth1", {1, 2, 3, 4, 5, 6}}}),
            "0242AC11000F");
  EXPECT_EQ(DeviceUtil::PickMacAddress({Nic{"lo", {}}, Nic{"en0", {}}, Nic{"eth0", mac}}), "");  // en0 ends the walk
  EXPECT_EQ(DeviceUtil::PickMacAddress({Nic{"lo", {}}}), "");
  EXPECT_EQ(DeviceUtil::PickMacAddress({}), "");

  // The system's own list: loopback has no hardware address, and what comes back is hexadecimal.
  for (const auto& nic : DeviceUtil::ListNetworkInterfaces()) {
    if (nic.name == "lo") {
      EXPECT_TRUE(nic.hardwareAddress.empty());
    }
  }
  const std::string address = DeviceUtil::GetMacAddress();
  EXPECT_EQ(address.find_first_not_of("0123456789ABCDEF"), std::string::npos) << address;
  DeviceUtil::Test();
}

TEST_F(DeviceUtilTest, FormatReportsListEveryFormatInOrder) {
  EXPECT_TRUE(DeviceUtil::IsSupportedTextureFormat(TextureFormat::RGBA32));
  EXPECT_FALSE(DeviceUtil::IsSupportedTextureFormat(TextureFormat::ASTC_4x4));
  EXPECT_EQ(DeviceUtil::GetScreenScaleFactor(), 1.0);
  EXPECT_EQ(DeviceUtil::GetPhoneScore(), 100.0f);

  const auto tex = Lines(DeviceUtil::GetSupportedTextureFormatInfo());
  ASSERT_EQ(tex.size(), platform::kTextureFormats.size());
  EXPECT_EQ(tex.front(), "SupportTex.Alpha8,True");
  EXPECT_EQ(tex.back(), "SupportTex.PVRTC_RGBA4,False");

  const auto rt = Lines(DeviceUtil::GetSupportedRenderTextureFormatInfo());
  ASSERT_EQ(rt.size(), platform::kRenderTextureFormats.size());
  EXPECT_EQ(rt[0], "SupportRT.ARGB32,True");
  const auto blend = Lines(DeviceUtil::GetSupportedBlendingOnRenderTextureFormatInfo());
  EXPECT_EQ(blend[1], "BlendingOnRT.Depth,False");

  const std::string render = DeviceUtil::GetSupportedGraphicsFormatInfo(FormatUsage::Render);
  const auto lines = Lines(render);
  ASSERT_EQ(lines.size(), platform::kGraphicsFormats.size());
  EXPECT_EQ(lines[0], "Render.None,False");
  EXPECT_EQ(lines[3], "Render.R8G8B8A8_UNorm,True");
  EXPECT_EQ(lines[10], "Render.D24_UNorm_S8_UInt,True");
  EXPECT_EQ(Lines(DeviceUtil::GetSupportedGraphicsFormatInfo(FormatUsage::MSAA4x))[3], "MSAA4x.R8G8B8A8_UNorm,False");
  EXPECT_TRUE(render.ends_with("\n"));
}

}  // namespace
}  // namespace Vantor
