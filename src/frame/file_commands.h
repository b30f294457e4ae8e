#pragma once
// The frame's file commands: the document's WAV files (New, Open, Save,
// Save As), the oscilloscope and spectrum analyzer exports, the panel setting files, and the files
// the frame loads when it is created. What the user is asked and told goes
// through the Ui seam with the program's texts; the views are reached
// through the window.
#include <string>

#include "frame/frame_window.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/scheduler.h"
#include "platform/ui.h"

namespace quillon::frame {

class FrameModel;

struct FileServices {
  platform::Ui& ui;
  platform::Scheduler& scheduler;  // a loaded panel's File New runs from the event loop
  std::string programDirectory;    // with a trailing '/'
};

class FileCommands {
 public:
  FileCommands(instrument::Instrument& instrument, panel::ParameterToolbars& toolbars,
               FrameModel& model, FrameWindow& window, FileServices services);

  // The configuration, then the tone list or waveform library the generator
  // settings name; a file that cannot be read is reported and skipped.
  void LoadFilesAtCreation();

  // Asks to save a changed document: false when the user cancelled.
  bool SaveModified();
  // File New: asks to save, starts a new document, lets the views take it.
  void OnFileNew();
  void OnFileOpen();
  // File Open with a chosen path; false when the file was not loaded (its
  // message shown, the document as it was).
  bool OpenDocument(const std::string& path);
  // File Save: to the document's path, or as Save As when it has none.
  bool OnFileSave();
  bool OnFileSaveAs();
  void OnScopeExport();
  // Writes the spectrum analyzer's results, computing a change not yet
  // painted first.
  void OnSpectrumExport();

  // Writes the panel, as the frame shows it, to path; false after a message.
  bool SavePanel(const std::string& path);
  void OnSavePanelAsDefault();
  void OnSavePanelSetting();
  // Reads a panel file, then has a File New apply it.
  void OnLoadPanelSetting();

 private:
  bool SaveDocumentTo(const std::string& path);

  instrument::Instrument& instrument_;
  panel::ParameterToolbars& toolbars_;
  FrameModel& model_;
  FrameWindow& window_;
  FileServices services_;
};

}  // namespace quillon::frame
