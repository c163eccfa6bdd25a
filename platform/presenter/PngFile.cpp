/*
 * Encodes a surface as PNG into memory and then hands the finished bytes to the file writer.
 * SDL_image sees an ordinary SDL stream whose callbacks work on a buffer owned by SavePngFile. An
 * encoding failure therefore returns before the target file is touched.
 */
#include "platform/presenter/PngFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Files.h"

namespace Vantor::platform {
namespace {

// A growing memory buffer as an SDL stream, so the encoder writes to memory and the file is written once.
struct MemoryStream {
  std::vector<uint8_t> bytes;
  // May lie past the end after a seek; the next write then fills the gap with zeros.
  size_t position = 0;
};

MemoryStream& StreamOf(SDL_RWops* context) { return *static_cast<MemoryStream*>(context->hidden.unknown.data1); }

Sint64 StreamSize(SDL_RWops* context) { return static_cast<Sint64>(StreamOf(context).bytes.size()); }

Sint64 StreamSeek(SDL_RWops* context, Sint64 offset, int whence) {
  MemoryStream& stream = StreamOf(context);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(stream.position);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(stream.bytes.size());
  // SDL_SetError returns -1, which is also what a failed seek must return.
  if (base + offset < 0) return SDL_SetError("seek before the start");
  stream.position = static_cast<size_t>(base + offset);
  return static_cast<Sint64>(stream.position);
}

size_t StreamRead(SDL_RWops* context, void* out, size_t size, size_t count) {
  MemoryStream& stream = StreamOf(context);
  if (size == 0 || stream.position >= stream.bytes.size()) return 0;
  // Only whole elements are read: 10 bytes left at size 4 give 2 elements and leave 2 bytes
  // unread.
  const size_t whole = std::min(count, (stream.bytes.size() - stream.position) / size);
  std::memcpy(out, stream.bytes.data() + stream.position, whole * size);
  stream.position += whole * size;
  return whole;
}

size_t StreamWrite(SDL_RWops* context, const void* data, size_t size, size_t count) {
  MemoryStream& stream = StreamOf(context);
  const size_t bytes = size * count;
  // Grows only when needed, so a write after seeking back replaces bytes in place.
  if (stream.position + bytes > stream.bytes.size()) stream.bytes.resize(stream.position + bytes);
  std::memcpy(stream.bytes.data() + stream.position, data, bytes);
  stream.position += bytes;
  return count;
}

int StreamClose(SDL_RWops* context) {
  // Frees the stream object only; the buffer lives in SavePngFile and is still needed after
  // closing.
  SDL_FreeRW(context);
  return 0;
}

}  // namespace

bool SavePngFile(SDL_Surface* surface, const std::string& path, std::string* error) {
  if (surface == nullptr) {
    if (error) *error = "cannot write " + path + ": no picture";
    return false;
  }
  MemoryStream stream;
  SDL_RWops* context = SDL_AllocRW();
  if (context == nullptr) {
    if (error) *error = "cannot write " + path + ": " + SDL_GetError();
    return false;
  }
  context->type = SDL_RWOPS_UNKNOWN;
  context->size = StreamSize;
  context->seek = StreamSeek;
  context->read = StreamRead;
  context->write = StreamWrite;
  context->close = StreamClose;
  context->hidden.unknown.data1 = &stream;
  // The 1 makes SDL_image close the context, so it must not be freed or used again here.
  if (IMG_SavePNG_RW(surface, context, 1) != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return WriteFileAtomically(path, stream.bytes, error);
}

}  // namespace Vantor::platform
