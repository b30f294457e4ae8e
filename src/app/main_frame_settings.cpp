// The Setting menu's dialogs on the program-wide settings and the record's
// notes.
#include "app/calibration_dialog_widget.h"
#include "app/display_dialog_widget.h"
#include "app/main_frame.h"
#include "app/notes_dialog.h"
#include "document/lumetra_doc.h"

namespace quillon::app {

void CMainFrame::OnNotes() {
  // Without a document there are no notes to edit.
  if (document_ == nullptr) return;
  // notesShown is a numeric flag, and any nonzero value counts as shown.
  NotesDialog dialog(document_->notes, document_->notesShown != 0, services_.ui, this);
  if (dialog.exec() == QDialog::Accepted) {
    // Only OK stores anything, and NotesDialog::accept has already refused text over the limit.
    // Cancel leaves both the notes and the display flag as they were.
    document_->StoreNotes(dialog.Text(), dialog.Display());
  }
}

void CMainFrame::OnDisplay() {
  DisplayDialogWidget dialog(displayDialog_, this);
  dialog.exec();
}

void CMainFrame::OnCalibration() {
  CalibrationDialogWidget dialog(calibrationDialog_, this);
  dialog.exec();
}

}  // namespace quillon::app
