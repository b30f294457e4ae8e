#pragma once
// Opens the program's help page at a topic with the desktop's browser.
#include <functional>
#include <string>

namespace quillon::app {

// Opens a URL; false when no viewer could be started.
using UrlOpener = std::function<bool(const std::string& url)>;

// The desktop's way of opening a URL.
UrlOpener DesktopUrlOpener();

// The help page "Mirabel.htm" beside the executable, at anchor topic, as a
// file URL.
std::string HelpUrl(const std::string& executableDirectory, const std::string& topic);

}  // namespace quillon::app
