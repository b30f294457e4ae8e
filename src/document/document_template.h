#pragma once
// How the program names its documents: the main window's title, and the
// file filter and extension of WAV documents in the file dialogs.

namespace quillon::document {

inline constexpr char kProgramTitle[] = "Quillon";
inline constexpr char kDocumentFilter[] = "ADC (*.wav)|*.wav|";
inline constexpr char kDocumentExtension[] = "wav";

}  // namespace quillon::document
