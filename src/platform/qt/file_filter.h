#pragma once
// The program states file filters as description|pattern pairs ending in '|':
// "Tone Config. File (*.tcf)|*.tcf|All Files (*.*)|*.*|". Qt's dialogs want
// "Tone Config. File (*.tcf);;All Files (*.*)".
#include <QString>
#include <string_view>

namespace quillon::platform::qt {

QString ToQtFilter(std::string_view programFilter);

// path with "." + extension appended when its file name has no extension.
QString WithDefaultExtension(const QString& path, std::string_view extension);

}  // namespace quillon::platform::qt
