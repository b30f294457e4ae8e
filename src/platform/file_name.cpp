/*
 * Appends extension unless the part after the last '/' has a dot; dots in directory names do not
 * count.
 */
#include "platform/file_name.h"

namespace quillon::platform {

std::string WithDefaultExtension(std::string chosen, std::string_view extension) {
  const std::size_t slash = chosen.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (chosen.find('.', nameStart) == std::string::npos) chosen += extension;
  return chosen;
}

}  // namespace quillon::platform
