#pragma once
// Reading a whole text file the generator loads (tone configurations,
// waveform libraries) into memory, byte for byte.
#include <optional>
#include <string>

namespace quillon::generator {

// The file's bytes, or nullopt when it cannot be opened or read (a missing
// file, a folder, no permission).
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace quillon::generator
