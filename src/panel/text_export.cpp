/*
 * Gives every text export the default ".txt" extension through the platform's file-name helper.
 */
#include "panel/text_export.h"

#include <utility>

#include "platform/file_name.h"

namespace quillon::panel {

std::string ExportFileName(std::string chosen) {
  return platform::WithDefaultExtension(std::move(chosen), ".txt");
}

}  // namespace quillon::panel
