#pragma once
// The notes as the views' titles end: ":" and the notes while the document
// shows non-empty notes, nothing otherwise. The notes' 8-bit characters are
// taken as Latin-1 and given as UTF-8.
#include <string>

#include "document/lumetra_doc.h"

namespace quillon::document {

// doc may be nullptr (nothing shown).
std::string TitleNotes(const CLumetraDoc* doc);

}  // namespace quillon::document
