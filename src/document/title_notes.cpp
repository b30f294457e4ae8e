/*
 * Builds the views' title suffix: empty unless notes exist and are shown, otherwise ":" and the
 * notes converted from Latin-1 to UTF-8.
 */
#include "document/title_notes.h"

namespace quillon::document {

std::string TitleNotes(const CLumetraDoc* doc) {
  if (doc == nullptr || doc->notesShown == 0 || doc->notes.empty()) return {};
  std::string text = ":";
  for (const char c : doc->notes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // A byte of 0x80 or above becomes two UTF-8 bytes; for example, 0xE9 gives 0xC3 then 0xA9.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

}  // namespace quillon::document
