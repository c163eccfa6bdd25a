#pragma once

// The pixel formats the renderer knows, and which of them this desktop build can hold.
//
// Textures and render textures are CPU pixel buffers here, so a format is "supported" when we can store
// and convert its pixels: the plain 8-bit, half and float layouts are; block-compressed phone formats
// (ETC, ASTC, PVRTC) are not, since nothing here decodes them. Device reports list every format of an
// enumeration in its declared order, so the tables below keep that order.

#include <array>
#include <cstdint>
#include <string_view>

namespace Vantor::platform {

enum class TextureFormat : int32_t {
  Alpha8 = 0,
  ARGB4444 = 1,
  RGB24 = 2,
  RGBA32 = 3,
  ARGB32 = 4,
  RGB565 = 5,
  R16 = 6,
  RGBA4444 = 7,
  BGRA32 = 8,
  RHalf = 9,
  RGHalf = 10,
  RGBAHalf = 11,
  RFloat = 12,
  RGFloat = 13,
  RGBAFloat = 14,
  R8 = 15,
  RG16 = 16,
  DXT1 = 17,
  DXT5 = 18,
  ETC_RGB4 = 19,
  ETC2_RGBA8 = 20,
  ASTC_4x4 = 21,
  ASTC_6x6 = 22,
  PVRTC_RGBA4 = 23,
};

enum class RenderTextureFormat : int32_t {
  ARGB32 = 0,
  Depth = 1,
  ARGBHalf = 2,
  Shadowmap = 3,
  RGB565 = 4,
  ARGB4444 = 5,
  ARGB1555 = 6,
  Default = 7,
  ARGB2101010 = 8,
  DefaultHDR = 9,
  ARGBFloat = 10,
  RGFloat = 11,
  RGHalf = 12,
  RFloat = 13,
  RHalf = 14,
  R8 = 15,
  RG16 = 16,
  BGRA32 = 17,
  RGB111110Float = 22,
};

enum class GraphicsFormat : int32_t {
  None = 0,
  R8_UNorm = 1,
  R8G8_UNorm = 2,
  R8G8B8A8_UNorm = 3,
  R8G8B8A8_SRGB = 4,
  B8G8R8A8_UNorm = 5,
  R16_SFloat = 6,
  R16G16B16A16_SFloat = 7,
  R32_SFloat = 8,
  R32G32B32A32_SFloat = 9,
  D24_UNorm_S8_UInt = 10,
  RGBA_DXT5_UNorm = 11,
  RGBA_ETC2_UNorm = 12,
  RGBA_ASTC4X4_UNorm = 13,
};

/// What a graphics format is asked to do.
enum class FormatUsage : int32_t {
  Sample = 0,
  Linear = 1,
  Render = 2,
  Blend = 3,
  GetPixels = 4,
  SetPixels = 5,
  ReadPixels = 6,
  MSAA2x = 7,
  MSAA4x = 8,
};

struct TextureFormatInfo {
  TextureFormat format;
  std::string_view name;
  bool supported;
};

struct RenderTextureFormatInfo {
  RenderTextureFormat format;
  std::string_view name;
  bool supported;
  bool blending;  // alpha blending into a render texture of this format
};

struct GraphicsFormatInfo {
  GraphicsFormat format;
  std::string_view name;
  uint32_t usages;  // bit (1 << FormatUsage) for each supported usage
};

struct FormatUsageInfo {
  FormatUsage usage;
  std::string_view name;
};

inline constexpr std::array<TextureFormatInfo, 24> kTextureFormats = {{
    {TextureFormat::Alpha8, "Alpha8", true},
    {TextureFormat::ARGB4444, "ARGB4444", true},
    {TextureFormat::RGB24, "RGB24", true},
    {TextureFormat::RGBA32, "RGBA32", true},
    {TextureFormat::ARGB32, "ARGB32", true},
    {TextureFormat::RGB565, "RGB565", true},
    {TextureFormat::R16, "R16", true},
    {TextureFormat::RGBA4444, "RGBA4444", true},
    {TextureFormat::BGRA32, "BGRA32", true},
    {TextureFormat::RHalf, "RHalf", true},
    {TextureFormat::RGHalf, "RGHalf", true},
    {TextureFormat::RGBAHalf, "RGBAHalf", true},
    {TextureFormat::RFloat, "RFloat", true},
    {TextureFormat::RGFloat, "RGFloat", true},
    {TextureFormat::RGBAFloat, "RGBAFloat", true},
    {TextureFormat::R8, "R8", true},
    {TextureFormat::RG16, "RG16", true},
    {TextureFormat::DXT1, "DXT1", false},
    {TextureFormat::DXT5, "DXT5", false},
    {TextureFormat::ETC_RGB4, "ETC_RGB4", false},
    {TextureFormat::ETC2_RGBA8, "ETC2_RGBA8", false},
    {TextureFormat::ASTC_4x4, "ASTC_4x4", false},
    {TextureFormat::ASTC_6x6, "ASTC_6x6", false},
    {TextureFormat::PVRTC_RGBA4, "PVRTC_RGBA4", false},
}};

// Depth and shadow targets hold no colour, so nothing blends into them.
inline constexpr std::array<RenderTextureFormatInfo, 19> kRenderTextureFormats = {{
    {RenderTextureFormat::ARGB32, "ARGB32", true, true},
    {RenderTextureFormat::Depth, "Depth", true, false},
    {RenderTextureFormat::ARGBHalf, "ARGBHalf", true, true},
    {RenderTextureFormat::Shadowmap, "Shadowmap", true, false},
    {RenderTextureFormat::RGB565, "RGB565", true, true},
    {RenderTextureFormat::ARGB4444, "ARGB4444", true, true},
    {RenderTextureFormat::ARGB1555, "ARGB1555", true, true},
    {RenderTextureFormat::Default, "Default", true, true},
    {RenderTextureFormat::ARGB2101010, "ARGB2101010", true, true},
    {RenderTextureFormat::DefaultHDR, "DefaultHDR", true, true},
    {RenderTextureFormat::ARGBFloat, "ARGBFloat", true, true},
    {RenderTextureFormat::RGFloat, "RGFloat", true, true},
    {RenderTextureFormat::RGHalf, "RGHalf", true, true},
    {RenderTextureFormat::RFloat, "RFloat", true, true},
    {RenderTextureFormat::RHalf, "RHalf", true, true},
    {RenderTextureFormat::R8, "R8", true, true},
    {RenderTextureFormat::RG16, "RG16", true, true},
    {RenderTextureFormat::BGRA32, "BGRA32", true, true},
    {RenderTextureFormat::RGB111110Float, "RGB111110Float", true, true},
}};

inline constexpr std::array<FormatUsageInfo, 9> kFormatUsages = {{
    {FormatUsage::Sample, "Sample"},
    {FormatUsage::Linear, "Linear"},
    {FormatUsage::Render, "Render"},
    {FormatUsage::Blend, "Blend"},
    {FormatUsage::GetPixels, "GetPixels"},
    {FormatUsage::SetPixels, "SetPixels"},
    {FormatUsage::ReadPixels, "ReadPixels"},
    {FormatUsage::MSAA2x, "MSAA2x"},
    {FormatUsage::MSAA4x, "MSAA4x"},
}};

constexpr uint32_t UsageBit(FormatUsage usage) { return 1u << static_cast<uint32_t>(usage); }

namespace texture_formats_detail {
// A colour layout we can sample, filter, draw and blend into, and read and write pixel by pixel.
// Multisampling is never offered: render textures are single-sample pixel buffers.
inline constexpr uint32_t kColour = UsageBit(FormatUsage::Sample) | UsageBit(FormatUsage::Linear) |
                                    UsageBit(FormatUsage::Render) | UsageBit(FormatUsage::Blend) |
                                    UsageBit(FormatUsage::GetPixels) | UsageBit(FormatUsage::SetPixels) |
                                    UsageBit(FormatUsage::ReadPixels);
}  // namespace texture_formats_detail

inline constexpr std::array<GraphicsFormatInfo, 14> kGraphicsFormats = {{
    {GraphicsFormat::None, "None", 0},
    {GraphicsFormat::R8_UNorm, "R8_UNorm", texture_formats_detail::kColour},
    {GraphicsFormat::R8G8_UNorm, "R8G8_UNorm", texture_formats_detail::kColour},
    {GraphicsFormat::R8G8B8A8_UNorm, "R8G8B8A8_UNorm", texture_formats_detail::kColour},
    {GraphicsFormat::R8G8B8A8_SRGB, "R8G8B8A8_SRGB", texture_formats_detail::kColour},
    {GraphicsFormat::B8G8R8A8_UNorm, "B8G8R8A8_UNorm", texture_formats_detail::kColour},
    {GraphicsFormat::R16_SFloat, "R16_SFloat", texture_formats_detail::kColour},
    {GraphicsFormat::R16G16B16A16_SFloat, "R16G16B16A16_SFloat", texture_formats_detail::kColour},
    {GraphicsFormat::R32_SFloat, "R32_SFloat", texture_formats_detail::kColour},
    {GraphicsFormat::R32G32B32A32_SFloat, "R32G32B32A32_SFloat", texture_formats_detail::kColour},
    {GraphicsFormat::D24_UNorm_S8_UInt, "D24_UNorm_S8_UInt", UsageBit(FormatUsage::Render)},
    {GraphicsFormat::RGBA_DXT5_UNorm, "RGBA_DXT5_UNorm", 0},
    {GraphicsFormat::RGBA_ETC2_UNorm, "RGBA_ETC2_UNorm", 0},
    {GraphicsFormat::RGBA_ASTC4X4_UNorm, "RGBA_ASTC4X4_UNorm", 0},
}};

constexpr bool SupportsTextureFormat(TextureFormat format) {
  for (const auto& info : kTextureFormats)
    if (info.format == format) return info.supported;
  return false;
}

constexpr bool SupportsRenderTextureFormat(RenderTextureFormat format) {
  for (const auto& info : kRenderTextureFormats)
    if (info.format == format) return info.supported;
  return false;
}

constexpr bool SupportsBlendingOnRenderTexture(RenderTextureFormat format) {
  for (const auto& info : kRenderTextureFormats)
    if (info.format == format) return info.blending;
  return false;
}

constexpr bool SupportsGraphicsFormat(GraphicsFormat format, FormatUsage usage) {
  for (const auto& info : kGraphicsFormats)
    if (info.format == format) return (info.usages & UsageBit(usage)) != 0;
  return false;
}

constexpr std::string_view FormatUsageName(FormatUsage usage) {
  for (const auto& info : kFormatUsages)
    if (info.usage == usage) return info.name;
  return {};
}

}  // namespace Vantor::platform
