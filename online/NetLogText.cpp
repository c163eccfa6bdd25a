#include "online/NetLogText.h"

namespace Vantor {
namespace {

constexpr std::string_view kName = "token";
constexpr std::string_view kMask = "***";

size_t SkipSpaces(std::string_view text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

// At `at` stands an opening quote, plain or escaped; the position just past the quote and whether it was escaped.
bool OpenQuote(std::string_view text, size_t& at, bool& escaped) {
  escaped = at < text.size() && text[at] == '\\';
  if (escaped) ++at;
  if (at >= text.size() || text[at] != '"') return false;
  ++at;
  return true;
}

// The end of a value opened at `at`: the closing quote of a plain string (skipping escapes), or the closing
// \" of an escaped one. npos when it never closes.
size_t CloseQuote(std::string_view text, size_t at, bool escaped) {
  while (at < text.size()) {
    if (escaped) {
      if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '"') return at;
      if (text[at] == '\\' && at + 1 < text.size()) {
        at += 2;
        continue;
      }
    } else {
      if (text[at] == '\\') {
        at += 2;
        continue;
      }
      if (text[at] == '"') return at;
    }
    ++at;
  }
  return std::string_view::npos;
}

}  // namespace

std::string MaskTokens(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  size_t search = 0;
  while ((search = text.find(kName, search)) != std::string_view::npos) {
    size_t at = search + kName.size();
    search = at;
    // A query pair (name=value): the value runs to the next '&', space or quote.
    if (at < text.size() && text[at] == '=') {
      ++at;
      size_t stop = at;
      while (stop < text.size() && text[stop] != '&' && text[stop] != '"' && text[stop] != ' ' && text[stop] != '\\')
        ++stop;
      out.append(text.substr(copied, at - copied));
      out.append(kMask);
      copied = stop;
      search = stop;
      continue;
    }
    // The name must close as a member name: an optional backslash and a quote, then a colon.
    bool nameEscaped = false;
    if (!OpenQuote(text, at, nameEscaped)) continue;
    at = SkipSpaces(text, at);
    if (at >= text.size() || text[at] != ':') continue;
    at = SkipSpaces(text, at + 1);
    bool valueEscaped = false;
    if (!OpenQuote(text, at, valueEscaped)) continue;
    const size_t end = CloseQuote(text, at, valueEscaped);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    out.append(text.substr(copied, at - copied));
    out.append(kMask);
    copied = stop;
    search = stop;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace Vantor
