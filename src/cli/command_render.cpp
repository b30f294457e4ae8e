// quillon-cli render FILE.wav [--scope OUT.png] [--spectrum OUT.png]
// [--size WxH] [view options]: the oscilloscope and spectrum analyzer panes
// for a record, drawn by the same view code as the windowed program's into
// PNG pictures. Every option is checked before anything is drawn, so a
// usage error writes no file.
#include <string>
#include <vector>

#include "cli/cli_error.h"
#include "cli/cli_ui.h"
#include "cli/commands.h"
#include "cli/document_loader.h"
#include "cli/instrument_setup.h"
#include "cli/picture_output.h"
#include "cli/render_scope.h"
#include "cli/render_spectrum.h"
#include "document/frame_alignment.h"
#include "panel/parameter_toolbars.h"
#include "panel/value_table.h"
#include "platform/picture_view_host.h"
#include "scope/lumetra_view.h"
#include "scope/scope_scales.h"
#include "spectrum/spectrum_selectors.h"
#include "spectrum/spectrum_view.h"

namespace quillon::cli {
namespace {

std::optional<std::string> Output(const Arguments& args, const char* option) {
  auto path = args.Value(option);
  if (path && path->empty()) throw UsageError(std::string(option) + " takes OUT.png");
  return path;
}

// A view's options without its picture would do nothing.
void RequirePicture(const Arguments& args, const std::vector<std::string>& options, bool drawn,
                    const char* picture) {
  if (drawn) return;
  for (const std::string& option : options) {
    if (args.Has(option)) throw UsageError(option + " needs " + picture + " OUT.png");
  }
}

// Draws the view into a picture of the host's size; what the paint posted
// (an out-of-memory message) fails the command before anything is written.
template <typename View>
void Draw(View& view, platform::PictureViewHost& host, const CliUi& ui,
          platform::qt::QImageCanvas& canvas) {
  view.OnDraw(canvas);
  host.RunPosted();
  ui.ThrowIfAny();
}

}  // namespace

OptionGroups RenderOptions(const panel::ValueTables& tables) {
  return {{"Picture options",
           {Option("--scope", "OUT.png", "draw the oscilloscope pane").Files("*.png"),
            Option("--spectrum", "OUT.png", "draw the spectrum analyzer pane").Files("*.png"),
            Option("--size", "WxH", "each side 100 to 8000 pixels").Default(kDefaultPictureSize)}},
          ScopeOptions(tables),
          SpectrumOptions(tables),
          CommonOptions()};
}

int RunRender(const Arguments& args) {
  if (args.Positional().size() != 1) throw UsageError("render takes one FILE.wav");
  const auto scopeOut = Output(args, "--scope");
  const auto spectrumOut = Output(args, "--spectrum");
  if (!scopeOut && !spectrumOut)
    throw UsageError("render takes --scope OUT.png, --spectrum OUT.png or both");
  RequirePicture(args, ScopeOptionNames(), scopeOut.has_value(), "--scope");
  RequirePicture(args, SpectrumOptionNames(), spectrumOut.has_value(), "--spectrum");
  const platform::Size size = PictureSize(args);

  instrument::Instrument instrument;
  SetUpInstrument(args, instrument);
  LoadedDocument loaded(args.Positional().front(), instrument);
  document::CLumetraDoc& doc = loaded.Doc();

  SetUpPainting();
  CliUi ui;
  panel::ParameterToolbars toolbars;
  toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  document::AlignFrameWithRecord(doc, toolbars, instrument.panel, instrument.sampling, ui);
  // What the window would show about the record ("Sampling Frequency not
  // recognized") does not stop the picture.
  ui.PrintAsWarnings();

  platform::PictureViewHost scopeHost(size);
  scope::CLumetraView scopeView(toolbars, instrument, scopeHost, ui);
  platform::PictureViewHost spectrumHost(size);
  spectrum::CLumetraSpectrumView spectrumView(toolbars, instrument, spectrumHost, ui);
  if (scopeOut) {
    scopeView.AttachDocument(&doc);
    // As for a file opened after start-up: fitted to the record.
    scope::ScopeInitialUpdate(scopeView.Context(), plot::ViewStart::FitToRecord);
    ApplyScopeOptions(args, scopeView.Context());
  }
  if (spectrumOut) {
    spectrumView.AttachDocument(&doc);
    spectrum::SpectrumInitialUpdate(spectrumView.Context(), plot::ViewStart::FitToRecord);
    ApplySpectrumOptions(args, spectrumView.Context());
  }
  ui.ThrowIfAny();

  platform::qt::QImageCanvas scopePicture(size, QFont());
  platform::qt::QImageCanvas spectrumPicture(size, QFont());
  if (scopeOut) Draw(scopeView, scopeHost, ui, scopePicture);
  if (spectrumOut) Draw(spectrumView, spectrumHost, ui, spectrumPicture);
  if (scopeOut) WritePng(scopePicture, *scopeOut);
  if (spectrumOut) WritePng(spectrumPicture, *spectrumOut);
  return 0;
}

}  // namespace quillon::cli
