// quillon-cli render FILE.wav --scope OUT.png [--size WxH] [scope options]:
// the oscilloscope pane for a record, drawn by the same view code as the
// windowed program's, into a PNG picture. The scales start fitted to the
// record, as when the program opens the file; --x-range, --x-mult,
// --a-range, --a-mult, --b-range, --b-mult and --type take the toolbars'
// list labels.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/cli_ui.h"
#include "cli/commands.h"
#include "cli/document_loader.h"
#include "cli/instrument_setup.h"
#include "cli/list_option.h"
#include "document/frame_alignment.h"
#include "panel/control_ids.h"
#include "panel/parameter_toolbars.h"
#include "platform/picture_view_host.h"
#include "platform/qt/qimage_canvas.h"
#include "scope/lumetra_view.h"
#include "scope/scope_scales.h"

namespace quillon::cli {
namespace {

namespace ids = panel::ids;
using panel::TableId;

platform::Size PictureSize(const Arguments& args) {
  const std::string text = args.Value("--size").value_or("960x540");
  const auto x = text.find('x');
  int w = 0, h = 0;
  const bool ok = x != std::string::npos &&
                  std::from_chars(text.data(), text.data() + x, w).ec == std::errc() &&
                  std::from_chars(text.data() + x + 1, text.data() + text.size(), h).ec == std::errc();
  if (!ok || w < 100 || h < 100 || w > 8000 || h > 8000) {
    throw UsageError("--size takes WxH, each from 100 to 8000 pixels");
  }
  return {w, h};
}

// The type list shows " & ", " + ", " - ", " | "; the words say the same.
int TypeIndex(const panel::ValueTable& table, std::string text) {
  static const char* const words[] = {"waveform", "sum", "difference", "lissajous"};
  for (int i = 0; i < 4; ++i) {
    if (text == words[i]) return i;
  }
  return ListIndex(table, "--type", " " + text + " ");
}

// Text drawn off screen still needs Qt's font machinery, which needs an
// application object; no window system is used.
QGuiApplication& Painting() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quillon-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

}  // namespace

int RunRender(const Arguments& args) {
  if (args.Positional().size() != 1) throw UsageError("render takes one FILE.wav");
  if (const auto unknown = args.Unknown({"--scope", "--spectrum", "--size", "--panel", "--config", "--x-range",
                                         "--x-mult", "--a-range", "--a-mult", "--b-range", "--b-mult", "--type"});
      !unknown.empty()) {
    throw UsageError("render does not take " + unknown.front());
  }
  if (args.Has("--spectrum")) throw CliError("The spectrum analyzer pane cannot be rendered in this version.");
  const auto out = args.Value("--scope");
  if (!out || out->empty()) throw UsageError("render takes --scope OUT.png");
  const platform::Size size = PictureSize(args);

  panel::Instrument instrument;
  SetUpInstrument(args, instrument);
  LoadedDocument loaded(args.Positional().front(), instrument);
  document::CLumetraDoc& doc = loaded.Doc();

  Painting();
  CliUi ui;
  panel::ParameterToolbars toolbars;
  toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  document::AlignFrameWithRecord(doc, toolbars, instrument.sampling, ui);
  platform::PictureViewHost host(size);
  scope::CLumetraView view(toolbars, instrument, host, ui);
  view.AttachDocument(&doc);
  scope::ScopeContext& context = view.Context();
  instrument.startupPhase = 2;  // as for a file opened after start-up: fitted to the record
  scope::ScopeInitialUpdate(context);

  const auto& t = instrument.panel.tables;
  if (auto v = args.Value("--type")) {
    toolbars.Select(ids::kScopeType, TypeIndex(t[TableId::ScopeTypeTable], *v));
    scope::OnScopeTypeChanged(context);
  }
  const struct {
    const char* option;
    int control;
    TableId table;
  } lists[] = {{"--x-range", ids::kScopeXRange, TableId::ScopeXRange},
               {"--x-mult", ids::kScopeXMultiplier, TableId::ScopeXMultiplier},
               {"--a-range", ids::kScopeARange, TableId::ScopeARange},
               {"--a-mult", ids::kScopeAMultiplier, TableId::ScopeAMultiplier},
               {"--b-range", ids::kScopeBRange, TableId::ScopeBRange},
               {"--b-mult", ids::kScopeBMultiplier, TableId::ScopeBMultiplier}};
  for (const auto& list : lists) {
    if (auto v = args.Value(list.option)) {
      toolbars.Select(list.control, ListIndex(t[list.table], list.option, *v));
    }
  }
  scope::ApplyScopeScales(context);
  doc.ComputeStatistics(context.state.scopeType);

  platform::qt::QImageCanvas canvas(size, QFont());
  view.OnDraw(canvas);
  ui.ThrowIfAny();
  // Written beside the target and renamed, so a failed write leaves no half picture.
  const std::string temporary = *out + ".part";
  if (!canvas.Image().save(QString::fromStdString(temporary), "PNG")) {
    std::filesystem::remove(temporary);
    throw CliError("The picture could not be written to " + *out + ".");
  }
  std::filesystem::rename(temporary, *out);
  return 0;
}

}  // namespace quillon::cli
