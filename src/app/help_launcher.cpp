#include "app/help_launcher.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace quillon::app {

UrlOpener DesktopUrlOpener() {
  return [](const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
  };
}

std::string HelpUrl(const std::string& executableDirectory, const std::string& topic) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(executableDirectory + "Mirabel.htm"));
  url.setFragment(QString::fromStdString(topic));
  return url.toString().toStdString();
}

}  // namespace quillon::app
