#pragma once
// Opens the program's help page at a topic with the desktop's browser.
#include <functional>
#include <string>

namespace quillon::app {

// Opens a URL. failed runs, on the user interface thread, when no viewer
// could show it: at once, or later when the desktop's opener gives up.
using UrlOpener = std::function<void(const std::string& url, std::function<void()> failed)>;

// The desktop's way of opening a URL: xdg-open, whose exit status says
// whether a viewer took the page; where there is no xdg-open, Qt's own
// opener.
UrlOpener DesktopUrlOpener();

// Where the help page "Mirabel.htm" is: beside the executable in a build
// tree or a portable copy, in share/quillon/ beside bin/ when installed.
// When neither holds it, the path beside the executable, so that the
// viewer's failure names where it was looked for.
std::string HelpPagePath(const std::string& executableDirectory);

// The help page at anchor topic, as a file URL.
std::string HelpUrl(const std::string& executableDirectory, const std::string& topic);

}  // namespace quillon::app
