#pragma once
// The theme's short sounds, synthesised as 16-bit mono PCM WAV.
#include <string>

namespace assets {

// Writes ok, fail, check, tap and gong under dataDir + "/sound"; false on failure.
bool writeSounds(const std::string& dataDir);

}  // namespace assets
