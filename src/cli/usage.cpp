#include "cli/usage.h"

#include <array>

#include "cli/render_scope.h"
#include "cli/render_spectrum.h"
#include "panel/value_table.h"

namespace quillon::cli {
namespace {

std::string RenderOptions() {
  const panel::ValueTables tables = panel::BuildValueTables();
  return "Picture options:\n"
         "  --scope OUT.png     the oscilloscope pane\n"
         "  --spectrum OUT.png  the spectrum analyzer pane\n"
         "  --size WxH          each side 100 to 8000 pixels, default 960x540\n"
         "  --panel FILE.psf, --config FILE.cfg  as for every command\n"
         "List options take the labels the toolbars show (\"+-\" may stand for \"\xC2\xB1\").\n\n" +
         ScopeOptionsHelp(tables) + "\n" + SpectrumOptionsHelp(tables);
}

constexpr std::array<CommandHelp, 9> kCommands{{
    {"info", "info FILE.wav", "print a WAV document's description and statistics"},
    {"export", "export FILE.wav -o OUT.txt", "write the oscilloscope text export of a record"},
    {"analyze",
     "analyze FILE.wav -o OUT.txt [--type AMS|PHS|ACR|CCR] [--fft N] [--window W] [--dc on|off] "
     "[--channels A|B|AB]",
     "compute the spectrum analyzer's result and write its text export"},
    {"generate", "generate -o OUT.wav|OUT.txt [--seconds D] [generator options]",
     "write the signal generator's signal to a WAV or text file"},
    {"play", "play [--seconds D] [--device system|loopback] [generator options]",
     "play the signal generator's signal through the sound output"},
    {"capture",
     "capture -o OUT.wav [--device system|loopback|file:IN.wav] [sampling and trigger options] "
     "[--records K] [--timeout S] [generator options]",
     "acquire records as Run/Stop monitoring does and save one as a WAV document"},
    {"render", "render FILE.wav [--scope OUT.png] [--spectrum OUT.png] [--size WxH] [view options]",
     "draw the oscilloscope and spectrum analyzer panes into PNG files", RenderOptions},
    {"devices", "devices",
     "list the sound devices: input=|output=NAME;channels=N;rates=R1,R2,...;default=0|1"},
    {"panel", "panel defaults -o FILE.psf | panel show FILE.psf",
     "write the built-in default panel, or print a panel setting file"},
}};

}  // namespace

const CommandHelp* FindCommand(std::string_view name) {
  for (const auto& c : kCommands) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::string Usage() {
  std::string text =
      "Usage: quillon-cli COMMAND [options]\n"
      "       quillon-cli COMMAND --help\n"
      "\n"
      "The Quillon instrument without a screen: the same measurements, files and numbers.\n"
      "\n"
      "Commands:\n";
  for (const auto& c : kCommands) {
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

std::string CommandUsage(const CommandHelp& c) {
  std::string text =
      "Usage: quillon-cli " + std::string(c.synopsis) + "\n\n" + std::string(c.summary) + "\n";
  if (c.options != nullptr) text += "\n" + c.options();
  return text;
}

}  // namespace quillon::cli
