#include "generator/read_text_file.h"

#include <cstdio>
#include <memory>

namespace quillon::generator {

std::optional<std::string> ReadTextFile(const std::string& path) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string text;
  char chunk[16384];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) text.append(chunk, n);
  // A folder opens like a file and only fails when read.
  if (std::ferror(file.get())) return std::nullopt;
  return text;
}

}  // namespace quillon::generator
