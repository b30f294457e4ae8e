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

// The help page "Mirabel.htm" beside the executable, at anchor topic, as a
// file URL.
std::string HelpUrl(const std::string& executableDirectory, const std::string& topic);

}  // namespace quillon::app
