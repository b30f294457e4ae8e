/*
 * Carries out the frame's file commands by pairing Ui prompts with the document, panel, tone and
 * export readers and writers, showing each returned error string as a message. Opening reads into
 * a separate result and only on success adopts the record, sets path and modified flag, aligns the
 * toolbars and refreshes the views. Saving writes the active document's record and then marks it
 * unmodified. Save falls back to Save As when there is no path, and SaveModified passes OnFileSave
 * as its save step. Loading a panel posts a File New through the scheduler instead of calling it
 * directly.
 */
#include "frame/file_commands.h"

#include "document/document_template.h"
#include "document/frame_alignment.h"
#include "document/lumetra_doc.h"
#include "document/wav_file.h"
#include "frame/command_ids.h"
#include "frame/frame_model.h"
#include "generator/tone_file.h"
#include "generator/waveform_library_file.h"
#include "panel/panel_file.h"
#include "scope/oscilloscope_export.h"
#include "settings/configuration_file.h"
#include "spectrum/spectrum_export.h"
#include "spectrum/spectrum_view_settings.h"

namespace quillon::frame {
namespace {

// Filters take the form description|pattern|, as passed to OpenFileName and SaveFileName.
constexpr char kPanelFilter[] = "Panel Setting File (*.psf)|*.psf|";
constexpr char kTextFilter[] = "Text File (*.txt)|*.txt|";
constexpr char kDefaultToneFile[] = "default.tcf";

}  // namespace

FileCommands::FileCommands(instrument::Instrument& instrument, panel::ParameterToolbars& toolbars,
                           FrameModel& model, FrameWindow& window, FileServices services)
    : instrument_(instrument),
      toolbars_(toolbars),
      model_(model),
      window_(window),
      services_(std::move(services)) {}

void FileCommands::LoadFilesAtCreation() {
  const std::string& dir = services_.programDirectory;
  settings::LoadConfiguration(dir, instrument_.display, instrument_.calibration);
  auto& generator = instrument_.generator;
  std::optional<std::string> error;
  // Only the multi-tone and library waveforms need a file: the tones come from the program
  // folder's default.tcf, the library from the file name the generator settings hold. At most one
  // of the two is read.
  if (generator.waveformIndexA == generator::kMultiTones) {
    error = generator::ReadToneFile(dir + kDefaultToneFile, instrument_.tones, generator);
  } else if (generator.waveformIndexA == generator::kWFLibrary) {
    error =
        generator::LoadWaveformLibrary(generator.sourceFileName, instrument_.library, generator);
  }
  if (error) services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Warning);
}

// --- the document ----------------------------------------------------------

bool FileCommands::SaveModified() {
  // OnFileSave is the save step, so an untitled document goes through the Save As dialog.
  return window_.ActiveDocument()->SaveModified(services_.ui, [this] { return OnFileSave(); });
}

void FileCommands::OnFileNew() {
  document::CLumetraDoc* doc = window_.ActiveDocument();
  if (doc == nullptr) return;
  // A cancel at the save prompt leaves the document as it was.
  if (!SaveModified()) return;
  doc->OnNewDocument(model_.NextNewDocument());
  model_.InitialUpdateViews();
  window_.UpdateCommandUi();
}

void FileCommands::OnFileOpen() {
  const auto path =
      services_.ui.OpenFileName(document::kDocumentFilter, document::kDocumentExtension);
  if (!path) return;
  // The file is chosen before the save prompt, so cancelling the file dialog never asks about
  // saving.
  if (!SaveModified()) return;
  OpenDocument(*path);
}

bool FileCommands::OpenDocument(const std::string& path) {
  // Read into a record of its own: a file that is refused leaves the
  // document on screen as it was.
  document::WavReadResult result = document::ReadWavDocumentFile(path);
  for (const std::string& warning : result.warnings) {
    services_.ui.Message(warning, platform::Buttons::Ok, platform::Icon::Warning);
  }
  if (!result.record) {
    services_.ui.Message(result.error.value_or("Failed to open document."), platform::Buttons::Ok,
                         platform::Icon::Error);
    return false;
  }
  document::CLumetraDoc& doc = *window_.ActiveDocument();
  // Alignment, control enabling, views and statistics all run after the record is adopted, so each
  // of them works on the file's contents.
  doc.AdoptRecord(std::move(*result.record));
  doc.SetPathName(path);
  doc.SetModifiedFlag(false);
  instrument_.newDocumentFlag = false;
  document::AlignFrameWithRecord(doc, toolbars_, instrument_.panel, instrument_.sampling,
                                 services_.ui);
  model_.UpdateControlEnabling();
  model_.InitialUpdateViews();
  doc.ComputeStatistics(window_.ScopeType());
  window_.UpdateAllViews();
  window_.UpdateCommandUi();
  return true;
}

bool FileCommands::OnFileSave() {
  const std::string& path = window_.ActiveDocument()->PathName();
  // An empty path means the document has been neither saved nor opened.
  if (path.empty()) return OnFileSaveAs();
  return SaveDocumentTo(path);
}

bool FileCommands::OnFileSaveAs() {
  const auto path =
      services_.ui.SaveFileName(document::kDocumentFilter, document::kDocumentExtension,
                                window_.ActiveDocument()->PathName());
  // A cancelled dialog returns false, just as a failed write does.
  return path && SaveDocumentTo(*path);
}

bool FileCommands::SaveDocumentTo(const std::string& path) {
  document::CLumetraDoc& doc = *window_.ActiveDocument();
  // On failure the path and modified flag are left alone, so the document still counts as unsaved.
  if (auto error = document::WriteWavDocumentFile(path, doc.Record())) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
    return false;
  }
  doc.SetPathName(path);
  doc.SetModifiedFlag(false);
  instrument_.newDocumentFlag = false;
  window_.UpdateCommandUi();
  return true;
}

void FileCommands::OnScopeExport() {
  const auto chosen = services_.ui.SaveFileName(kTextFilter, "txt");
  if (!chosen) return;
  if (auto error =
          scope::ExportOscilloscope(scope::ExportFileName(*chosen), *window_.ActiveDocument())) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
  }
}

void FileCommands::OnSpectrumExport() {
  const auto chosen = services_.ui.SaveFileName(kTextFilter, "txt");
  if (!chosen) return;
  // The export writes the stored results; a change not yet painted is computed first.
  if (window_.ComputeSpectrumIfDue() == spectrum::ComputeResult::OutOfMemory) {
    // Nothing is written when the computation runs out of memory.
    services_.ui.Standard(platform::StandardMessage::OutOfMemory);
    return;
  }
  if (auto error = spectrum::ExportSpectrum(scope::ExportFileName(*chosen),
                                            *window_.ActiveDocument(), window_.SpectrumResults())) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
  }
}

// --- panel setting files -----------------------------------------------------

bool FileCommands::SavePanel(const std::string& path) {
  const spectrum::SpectrumViewSettings& spectrum = window_.SpectrumSettings();
  // Captures the spectrum view's type and axes and which panes are shown, so the panel file
  // records the frame as displayed.
  const panel::FrameView view{spectrum.type,          spectrum.logX,       spectrum.dbY,
                              spectrum.normalized,    model_.ScopeShown(), model_.SpectrumShown(),
                              model_.GeneratorShown()};
  panel::TakePanelFromFrame(toolbars_, view, instrument_.panel);
  auto& generator = instrument_.generator;
  // A failed tone file is reported but does not stop the panel file. The result depends on the
  // panel write alone.
  if (generator.waveformIndexA == generator::kMultiTones) {
    // The tone lists travel beside the panel, in the program's folder.
    if (auto error = generator::WriteToneFile(services_.programDirectory + kDefaultToneFile,
                                              instrument_.tones, generator)) {
      services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
    }
  }
  if (auto error = panel::WritePanelSettings(path, instrument_.panel, generator)) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
    return false;
  }
  return true;
}

void FileCommands::OnSavePanelAsDefault() {
  // programDirectory ends in '/', so this names the default panel file inside the program folder.
  SavePanel(services_.programDirectory + panel::kDefaultPanelFile);
}

void FileCommands::OnSavePanelSetting() {
  if (const auto path = services_.ui.SaveFileName(kPanelFilter, "psf")) SavePanel(*path);
}

void FileCommands::OnLoadPanelSetting() {
  const auto path = services_.ui.OpenFileName(kPanelFilter, "psf");
  if (!path) return;
  if (auto error = panel::ReadPanelSettings(*path, instrument_.panel, instrument_.generator)) {
    // A refused file changes nothing, so there is nothing to apply either.
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
    return;
  }
  model_.PanelLoaded();
  // Posted, not called, so the File New runs from the event loop after this command returns. The
  // captured this must outlive the posted task.
  services_.scheduler.Post([this] { model_.OnCommand(cmd::kFileNew); });
}

}  // namespace quillon::frame
