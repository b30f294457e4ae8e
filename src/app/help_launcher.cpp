#include "app/help_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace quillon::app {
namespace {

constexpr char kHelpPage[] = "Mirabel.htm";

}  // namespace

UrlOpener DesktopUrlOpener() {
  return [](const std::string& url, std::function<void()> failed) {
    const QString target = QString::fromStdString(url);
    // Qt's opener starts xdg-open detached and reports success whether or
    // not a browser took the page; waiting for xdg-open's own exit status
    // tells. The process has no parent, so that quitting the program does
    // not kill a browser xdg-open may still be waiting for.
    auto* opener = new QProcess;
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                       if (status != QProcess::NormalExit || exitCode != 0) failed();
                       opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, target, failed](QProcess::ProcessError error) {
                       if (error != QProcess::FailedToStart) return;
                       if (!QDesktopServices::openUrl(QUrl(target))) failed();
                       opener->deleteLater();
                     });
    opener->start(QStringLiteral("xdg-open"), {target});
  };
}

std::string HelpPagePath(const std::string& executableDirectory) {
  const std::filesystem::path beside = std::filesystem::path(executableDirectory) / kHelpPage;
  const std::filesystem::path installed =
      (std::filesystem::path(executableDirectory) / ".." / "share" / "quillon" / kHelpPage)
          .lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(beside, ec) &&
      std::filesystem::is_regular_file(installed, ec)) {
    return installed.string();
  }
  return beside.string();
}

std::string HelpUrl(const std::string& executableDirectory, const std::string& topic) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(HelpPagePath(executableDirectory)));
  url.setFragment(QString::fromStdString(topic));
  return url.toString().toStdString();
}

}  // namespace quillon::app
