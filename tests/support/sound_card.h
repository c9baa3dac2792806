// A sound device that records what is played. It exists only under Wine, where scripts/wine-test
// gives each test program an ALSA configuration to itself.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/scripts.h"

namespace scripted {

// Wine lists the devices once, so a program must plug the card in before its first playback.
class SoundCard {
 public:
  static bool Available() { return std::getenv(kVariable) != nullptr; }

  static void PlugIn() {
    Configure("pcm.!default { type file; slave.pcm { type null }; file \"" + Recording() +
              "\"; format raw }\n");
  }

  static void Unplug() { Configure(""); }

  // Everything since the device was last opened. It is complete once the device is closed.
  static std::vector<std::int16_t> Played() {
    return ReadRecords<std::int16_t>(kUnixRoot + Recording());
  }

 private:
  static constexpr char kVariable[] = "ALSA_CONFIG_PATH";
  static constexpr char kUnixRoot[] = "Z:";

  static std::string Configuration() { return std::getenv(kVariable); }
  static std::string Recording() { return Configuration() + ".pcm"; }

  // ALSA notices a change by the file's time, to the second, or by its being another file.
  static void Configure(const std::string& text) {
    const std::string path = kUnixRoot + Configuration();
    std::ofstream(path + ".new", std::ios::binary) << text;
    MoveFileExA((path + ".new").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  }
};

}  // namespace scripted
