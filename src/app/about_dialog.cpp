/*
 * Builds the About window as one vertical column: a bold title carrying the version string, a
 * two-line description, the sound devices the caller passes in, and an OK button that accepts the
 * dialog. Every label and the button box are created with the dialog as parent, so Qt deletes them
 * along with it.
 */
#include "app/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "version/version.h"

namespace quillon::app {

CAboutDlg::CAboutDlg(const std::string& soundDevices, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Quillon"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(
      QStringLiteral("<b>Quillon</b> version %1").arg(QString::fromUtf8(version::kVersion)), this);
  // The object name lets findChild match the title label whatever text it shows; the device label
  // gets one the same way.
  title->setObjectName(QStringLiteral("aboutTitle"));
  layout->addWidget(title);
  layout->addWidget(new QLabel(
      QStringLiteral("A two-channel oscilloscope, spectrum analyzer and signal generator\n"
                     "on the sound card."),
      this));
  auto* devices = new QLabel(
      QStringLiteral("Sound devices: %1").arg(QString::fromStdString(soundDevices)), this);
  devices->setObjectName(QStringLiteral("aboutSoundDevices"));
  layout->addWidget(devices);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace quillon::app
