// The main frame's file commands: the document's WAV files, the oscilloscope
// export, panel setting files, and the files the frame loads when created.
#include <QDialog>

#include "app/main_frame.h"
#include "app/scope_pane.h"
#include "app/spectrum_pane.h"
#include "document/document_template.h"
#include "document/frame_alignment.h"
#include "document/lumetra_doc.h"
#include "document/wav_file.h"
#include "generator/tone_file.h"
#include "generator/waveform_library_file.h"
#include "panel/panel_file.h"
#include "scope/oscilloscope_export.h"
#include "settings/configuration_file.h"
#include "spectrum/spectrum_export.h"

namespace quillon::app {
namespace {

// Dialog filters in the form "description (*.ext)|*.ext|". They go to the Ui file dialogs together
// with the extension without its dot.
constexpr char kPanelFilter[] = "Panel Setting File (*.psf)|*.psf|";
constexpr char kTextFilter[] = "Text File (*.txt)|*.txt|";
// The tone file's name is joined to services_.programDirectory by plain concatenation, which adds
// no separator. LoadFilesAtCreation reads this file and SavePanel writes it, but each only when
// generator A's waveform is kMultiTones.
constexpr char kDefaultToneFile[] = "default.tcf";

}  // namespace

// The configuration file is always loaded and its result is not checked here. After that,
// generator A's waveform code decides which source file is read: the default tone file for
// kMultiTones, the library named in sourceFileName for kWFLibrary, and nothing for any other
// waveform.
void CMainFrame::LoadFilesAtCreation() {
  const std::string& dir = services_.programDirectory;
  settings::LoadConfiguration(dir, instrument_.display, instrument_.calibration);
  auto& generator = instrument_.generator;
  std::optional<std::string> error;
  if (generator.waveformIndexA == generator::kMultiTones) {
    error = generator::ReadToneFile(dir + kDefaultToneFile, instrument_.tones, generator);
  } else if (generator.waveformIndexA == generator::kWFLibrary) {
    error =
        generator::LoadWaveformLibrary(generator.sourceFileName, instrument_.library, generator);
  }
  // A failed generator read is shown only as a warning, and frame creation goes on with whatever
  // the reader left in the generator state.
  if (error) services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Warning);
}

// --- the document ----------------------------------------------------------

void CMainFrame::OnFileOpen() {
  const auto path =
      services_.ui.OpenFileName(document::kDocumentFilter, document::kDocumentExtension);
  // A cancelled file dialog returns before the unsaved-changes question, so the open document is
  // not touched at all.
  if (!path) return;
  // OnFileSave is handed over as the "save" answer, so an untitled document goes through Save As.
  // A false result, from Cancel or from a save that failed or was cancelled, abandons the open.
  if (!document_->SaveModified(services_.ui, [this] { return OnFileSave(); })) return;
  OpenDocument(*path);
}

bool CMainFrame::OpenDocument(const std::string& path) {
  // Read into a record of its own: a file that is refused leaves the
  // document on screen as it was.
  document::WavReadResult result = document::ReadWavDocumentFile(path);
  // Warnings are shown even when the read fails, and they come before the error message.
  for (const std::string& warning : result.warnings) {
    services_.ui.Message(warning, platform::Buttons::Ok, platform::Icon::Warning);
  }
  if (!result.record) {
    // The generic text is used only when the reader gave no error of its own.
    services_.ui.Message(result.error.value_or("Failed to open document."), platform::Buttons::Ok,
                         platform::Icon::Error);
    return false;
  }
  // The record is adopted first, and only then come the path and the clean flag. A record that was
  // refused therefore never changes the document's name or modified state.
  document_->AdoptRecord(std::move(*result.record));
  document_->SetPathName(path);
  document_->SetModifiedFlag(false);
  instrument_.newDocumentFlag = false;
  // The toolbars and the sampling state are matched to the new record before control enabling and
  // the views' initial update, because both of those read that state. The statistics then use the
  // scope type that is current after the update.
  document::AlignFrameWithRecord(*document_, toolbars_, instrument_.sampling, services_.ui);
  model_.UpdateControlEnabling();
  model_.InitialUpdateViews();
  document_->ComputeStatistics(scopeView_->ScopeType());
  UpdateAllViews();
  UpdateCommandUi();
  return true;
}

bool CMainFrame::OnFileSave() {
  // A document with no path has never been saved, so Save becomes Save As.
  if (document_->PathName().empty()) return OnFileSaveAs();
  return SaveDocumentTo(document_->PathName());
}

bool CMainFrame::OnFileSaveAs() {
  const auto path = services_.ui.SaveFileName(document::kDocumentFilter,
                                              document::kDocumentExtension, document_->PathName());
  // A cancelled dialog gives false, and SaveModified treats that as a save that did not happen.
  return path && SaveDocumentTo(*path);
}

// The path, the modified flag and newDocumentFlag change only after a successful write. A failed
// Save As therefore leaves the earlier path as the target for the next Save.
bool CMainFrame::SaveDocumentTo(const std::string& path) {
  if (auto error = document::WriteWavDocumentFile(path, document_->Record())) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
    return false;
  }
  document_->SetPathName(path);
  document_->SetModifiedFlag(false);
  instrument_.newDocumentFlag = false;
  UpdateCommandUi();
  return true;
}

void CMainFrame::OnScopeExport() {
  const auto chosen = services_.ui.SaveFileName(kTextFilter, "txt");
  if (!chosen) return;
  // Only a write error is reported. Success shows no message.
  if (auto error = scope::ExportOscilloscope(scope::ExportFileName(*chosen), *document_)) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
  }
}

void CMainFrame::OnSpectrumExport() {
  const auto chosen = services_.ui.SaveFileName(kTextFilter, "txt");
  if (!chosen) return;
  // The export writes the stored results; a change not yet painted is computed first.
  spectrum::CLumetraSpectrumView& view = spectrumView_->View();
  // If memory runs out, the export stops with the standard message and no file is written.
  if (view.ComputeIfDue() == spectrum::ComputeResult::OutOfMemory) {
    services_.ui.Standard(platform::StandardMessage::OutOfMemory);
    return;
  }
  if (auto error =
          spectrum::ExportSpectrum(scope::ExportFileName(*chosen), *document_, view.Analysis())) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
  }
}

// --- panel setting files -----------------------------------------------------

bool CMainFrame::SavePanel(const std::string& path) {
  // The panel snapshot combines the toolbars with the spectrum view's type and axis settings and
  // with which of the three panes the model shows. It is taken into instrument_.panel before
  // anything is written.
  const spectrum::SpectrumViewSettings& spectrum = spectrumView_->View().Settings();
  const panel::FrameView view{spectrum.type,          spectrum.logX,       spectrum.dbY,
                              spectrum.normalized,    model_.ScopeShown(), model_.SpectrumShown(),
                              model_.GeneratorShown()};
  panel::TakePanelFromFrame(toolbars_, view, instrument_.panel);
  auto& generator = instrument_.generator;
  // A failed tone-file write is reported but does not stop the panel write. The return value
  // reflects only the panel file.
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

void CMainFrame::OnSavePanelAsDefault() {
  // The result is ignored here because SavePanel has already shown any error.
  SavePanel(services_.programDirectory + panel::kDefaultPanelFile);
}

void CMainFrame::OnSavePanelSetting() {
  // Cancelling the dialog saves nothing.
  if (const auto path = services_.ui.SaveFileName(kPanelFilter, "psf")) SavePanel(*path);
}

void CMainFrame::OnLoadPanelSetting() {
  const auto path = services_.ui.OpenFileName(kPanelFilter, "psf");
  if (!path) return;
  if (auto error = panel::ReadPanelSettings(*path, instrument_.panel, instrument_.generator)) {
    // A refused file changes nothing, so there is nothing to apply either.
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Error);
    return;
  }
  // The model applies the loaded panel first. File New is then posted through the scheduler rather
  // than called directly, so it runs after this handler has returned and builds the new document
  // under the loaded settings.
  model_.PanelLoaded();
  services_.scheduler.Post([this] { OnCommand(cmd::kFileNew); });
}

}  // namespace quillon::app
