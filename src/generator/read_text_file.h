#pragma once
// Reading a whole text file the generator loads (tone configurations,
// waveform libraries) into memory, byte for byte, up to a bound far above
// any real file of its kind.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::generator {

struct TextFileRead {
  std::optional<std::string> text;   // the file's bytes
  std::optional<std::string> error;  // why a file that exists was not read
};

// A file that cannot be opened (missing, no permission) gives neither text
// nor error: the generator's readers pass over it silently. Anything but a
// regular file, a file above maxBytes, or one that fails to read gives the
// error, naming the file as a "what".
TextFileRead ReadTextFile(const std::string& path, std::size_t maxBytes, std::string_view what);

}  // namespace quillon::generator
