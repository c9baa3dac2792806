// Picture files for tests to load.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "media/image.h"

namespace morvane::test {

inline BITMAPINFOHEADER TopDownHeader(Size size) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = size.width;
  // A negative height marks a BMP whose first row is the top one, the order in which the pixels
  // are written below.
  info.biHeight = -size.height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  return info;
}

// A BMP in the temporary folder, deleted again with this object.
class PictureFile {
 public:
  explicit PictureFile(const Image& picture, int dotsPerInch = 96) {
    // The process id keeps test programs that run side by side apart, and the counter keeps the
    // pictures of one program apart.
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("picture" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count));

    BITMAPINFOHEADER info = TopDownHeader(picture.size());
    // BMP stores dots per metre. Multiplying before dividing keeps the precision: 96 dots per inch
    // give 960000 / 254 = 3779.
    info.biXPelsPerMeter = info.biYPelsPerMeter = dotsPerInch * 10000 / 254;
    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + picture.byteCount();

    // The stream is a temporary, so the file is complete and closed when this statement ends.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(&header), sizeof header)
        .write(reinterpret_cast<const char*>(&info), sizeof info)
        .write(reinterpret_cast<const char*>(picture.bytes()), picture.byteCount());
  }
  // A copy would delete the same file a second time, perhaps while the other object still needs
  // it.
  PictureFile(const PictureFile&) = delete;
  ~PictureFile() { DeleteFileW(path_.c_str()); }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace morvane::test
