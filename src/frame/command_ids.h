#pragma once
// Menu and button commands of the main frame, by their numeric identifiers
// (panel files and help topics name them so).

#include "panel/control_ids.h"

namespace quillon::frame::cmd {

inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = panel::ids::kFileClose;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kScopeExport = 32772;
inline constexpr int kSpectrumExport = 32815;
inline constexpr int kExit = 57665;
inline constexpr int kCalibration = 32777;
inline constexpr int kDisplay = 32778;
inline constexpr int kNotes = 32780;
inline constexpr int kSignalGenerator = 32821;
inline constexpr int kSpectrumXScale = panel::ids::kSpectrumXScale;
inline constexpr int kSpectrumYScale = panel::ids::kSpectrumYScale;
inline constexpr int kTriggerPair = 32809;
inline constexpr int kScopePair = 32810;
inline constexpr int kSpectrumPair = 32811;
inline constexpr int kSavePanelAsDefault = 32817;
inline constexpr int kSavePanel = 32818;
inline constexpr int kLoadPanel = 32819;
inline constexpr int kHelpTopic = 57667;
inline constexpr int kAbout = 57664;
inline constexpr int kRunStop = 32786;
inline constexpr int kScopePane = 32787;
inline constexpr int kSpectrumPane = 32788;
inline constexpr int kRunStopOutput = 32820;
// The measurement line is the program's own addition: its number lies past
// the others and no panel file or help topic names it.
inline constexpr int kMeasurementLine = 32830;

}  // namespace quillon::frame::cmd
