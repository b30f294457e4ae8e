#include "cli/usage.h"

namespace quillon::cli {

std::string Usage() {
  std::string text =
      "Usage: quillon-cli COMMAND [options]\n"
      "       quillon-cli COMMAND --help\n"
      "\n"
      "The Quillon instrument without a screen: the same measurements, files and numbers.\n"
      "\n"
      "Commands:\n";
  for (const auto& c : Commands()) {
    std::string name(c.name);
    name.resize(10, ' ');
    text += "  " + name + std::string(c.summary) + "\n";
  }
  text +=
      "\n"
      "Common options:\n"
      "  --panel FILE.psf   start from a panel setting file instead of the built-in defaults\n"
      "  --config FILE.cfg  take display options and calibration from this configuration file\n"
      "List values take the labels the instrument's lists show (--rate 44100, --x-range 10ms).\n"
      "\n"
      "Sampling and trigger options (capture):\n"
      "  --rate HZ --bits 8|16 --channels A|AB --points N\n"
      "  --trigger none|repeat|single --source A|B --edge up|dn --level PCT --delay PCT\n"
      "Sound devices (play, capture): system, loopback, or QUILLON_AUDIO when --device is not "
      "given.\n"
      "\n"
      "Listings (info, panel show, devices) are key=value lines, one line a key. In a value a "
      "line\n"
      "break reads \\n, a tab \\t, a backslash \\\\, and every other control character and byte\n"
      "beyond ASCII \\xHH (and, in a device's name, ';' \\x3B).\n";
  return text;
}

std::string CommandUsage(const Command& c) {
  std::string text =
      "Usage: quillon-cli " + std::string(c.synopsis) + "\n\n" + std::string(c.summary) + "\n";
  if (c.options != nullptr) text += "\n" + c.options();
  return text;
}

}  // namespace quillon::cli
