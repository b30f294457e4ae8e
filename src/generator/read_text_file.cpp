/*
 * Reads a bounded text file into a result that tells three cases apart: text, an error message, or
 * neither when the file cannot be opened.
 */
#include "generator/read_text_file.h"

#include "platform/regular_file.h"

namespace quillon::generator {

TextFileRead ReadTextFile(const std::string& path, std::size_t maxBytes, std::string_view what) {
  platform::FileContent content = platform::ReadRegularFile(path, maxBytes);
  TextFileRead read;
  if (!content.problem) {
    read.text = std::move(content.bytes);
  } else if (*content.problem != platform::FileProblem::CannotOpen) {
    read.error = platform::FileProblemText(*content.problem, path, what, maxBytes);
  }
  return read;
}

}  // namespace quillon::generator
