// Raw material for the demo, drawn and synthesised from nothing.
#pragma once

#include <filesystem>

namespace cli {

enum class Scene { Sunrise, Moonrise };

// Four seconds of rolling hills, as uncompressed video (Y4M).
void WriteScene(const std::filesystem::path& path, Scene scene);

// Four seconds of chimes (WAV).
void WriteTune(const std::filesystem::path& path, Scene scene);

// A badge with a transparent background (PNG).
void WriteLogo(const std::filesystem::path& path);

}  // namespace cli
