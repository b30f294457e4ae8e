#include "app/lumetra_app.h"

#include <QCoreApplication>

#include "app/main_frame.h"
#include "app/splash_dialog.h"
#include "document/lumetra_doc.h"
#include "panel/panel_file.h"

namespace quillon::app {

CLumetraApp::CLumetraApp(instrument::Instrument& instrument, Services services)
    : instrument_(instrument), services_(std::move(services)) {}

CLumetraApp::~CLumetraApp() {
  // The frame refers to the document; the document to the frame as its host.
  if (frame_) frame_->AttachDocument(nullptr);
  document_.reset();
  frame_.reset();
}

bool CLumetraApp::InitInstance(std::optional<std::string> documentAtStart) {
  documentAtStart_ = std::move(documentAtStart);
  // The framework's settings key; the program keeps nothing of its own there.
  QCoreApplication::setOrganizationName(QStringLiteral("Kestrel Technology"));
  QCoreApplication::setApplicationName(QStringLiteral("Quillon"));

  instrument_.programDirectory = services_.programDirectory;
  instrument_.panel = panel::MakeDefaultPanel();
  if (auto error = panel::ReadPanelSettings(instrument_.programDirectory + panel::kDefaultPanelFile,
                                            instrument_.panel, instrument_.generator)) {
    services_.ui.Message(*error, platform::Buttons::Ok, platform::Icon::Warning);
  }

  // File New of an ordinary start: frame, empty document, the panes' initial
  // update.
  frame_ = std::make_unique<CMainFrame>(
      instrument_,
      FrameServices{services_.scheduler, services_.ui, services_.devices, services_.openUrl,
                    services_.executableDirectory, services_.programDirectory});
  document_ = std::make_unique<document::CLumetraDoc>(instrument_, *frame_);
  frame_->AttachDocument(document_.get());
  if (!document_->OnNewDocument(document::NewDocumentKind::AtStartup)) return false;
  frame_->Model().InitialUpdateViews();

  frame_->hide();

  splash_ = std::make_unique<CSplashDlg>();
  splash_->CenterOnScreen();
  splash_->show();
  if (!services_.scheduler.SetTimer(splash_.get(), kSplashTimerId, kSplashMilliseconds,
                                    [this] { OnSplashTimer(); })) {
    // Without a timer nothing would ever show the frame: show it now.
    OnSplashTimer();
  }
  return true;
}

void CLumetraApp::OnSplashTimer() {
  services_.scheduler.KillTimer(splash_.get(), kSplashTimerId);
  splash_.reset();
  frame_->show();
  frame::FrameModel& model = frame_->Model();
  // Auto-run would replace the file asked for with live records.
  model.ApplyInstrumentVisibility(documentAtStart_ ? frame::AutoRun::Skip
                                                   : frame::AutoRun::AsConfigured);
  if (documentAtStart_) {
    // What File > Open does once the user has picked the file: a refused file
    // shows its message and leaves the empty document.
    model.Files().OpenDocument(*documentAtStart_);
  }
}

}  // namespace quillon::app
