/*
 * Writes a picture as two headers followed by its pixels, stopping at the first write that fails
 * and then deleting the file.
 */
#include "pipeline/bmp_file.h"

#include <windows.h>

#include "platform/resources.h"

namespace morvane {
namespace {

bool WriteAll(const UniqueHandle& file, const void* bytes, DWORD count) {
  DWORD written = 0;
  // A write that succeeds but stores fewer bytes, as on a full disk, counts as a failure too.
  return WriteFile(file.get(), bytes, count, &written, nullptr) && written == count;
}

bool WriteContents(const UniqueHandle& file, const Image& picture) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = picture.size().width;
  info.biHeight = -picture.size().height;  // top-down
  info.biPlanes = 1;
  info.biBitCount = 32;
  info.biCompression = BI_RGB;
  info.biSizeImage = picture.byteCount();

  BITMAPFILEHEADER header{};
  header.bfType = MAKEWORD('B', 'M');
  // The pixels follow both headers directly, at 14 + 40 = 54 bytes.
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + info.biSizeImage;

  return WriteAll(file, &header, sizeof header) && WriteAll(file, &info, sizeof info) &&
         WriteAll(file, picture.bytes(), info.biSizeImage);
}

}  // namespace

bool WriteBmpFile(const wchar_t* path, const Image& picture) {
  DeleteFileW(path);
  UniqueHandle file =
      OwnFile(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file) return false;
  if (WriteContents(file, picture)) return true;
  // The file was opened without sharing, so the deletion would fail while this handle is still
  // open.
  file.reset();
  DeleteFileW(path);
  return false;
}

}  // namespace morvane
