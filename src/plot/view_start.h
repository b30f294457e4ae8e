#pragma once
// How a view's initial update sets the view up for a new document.
namespace quillon::plot {

enum class ViewStart {
  // As the panel chose: its display type and the spectrum's axes, the
  // toolbars' scales kept (a panel was applied, or the program starts).
  FromPanel,
  // The view's defaults with the scales fitted to the record (a file was
  // opened, or the document was started again after start-up).
  FitToRecord,
};

}  // namespace quillon::plot
