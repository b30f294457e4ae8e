#include "platform/qt/file_filter.h"

#include <QFileInfo>
#include <QStringList>

namespace quillon::platform::qt {

QString ToQtFilter(std::string_view programFilter) {
  const QStringList parts =
      QString::fromUtf8(programFilter.data(), static_cast<qsizetype>(programFilter.size()))
          .split('|');
  QStringList filters;
  // Fields are read in pairs, so a trailing unpaired field, such as the empty one after the final
  // '|', is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    if (description.isEmpty()) continue;
    QString patterns = parts[i + 1];
    // Example: "*.wav;*.wave" becomes "*.wav *.wave", the separator Qt's dialogs use.
    patterns.replace(';', ' ');
    // Qt takes the patterns from the parentheses of the description.
    filters << (description.contains('(') ? description : description + " (" + patterns + ")");
  }
  return filters.join(";;");
}

QString WithDefaultExtension(const QString& path, std::string_view extension) {
  // A path whose file name already has any suffix is returned unchanged.
  if (path.isEmpty() || extension.empty() || !QFileInfo(path).suffix().isEmpty()) return path;
  QString ext = QString::fromUtf8(extension.data(), static_cast<qsizetype>(extension.size()));
  if (ext.startsWith('.')) ext.remove(0, 1);
  return path + "." + ext;
}

}  // namespace quillon::platform::qt
