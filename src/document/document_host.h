#pragma once
// What the document needs of the window that shows it. Called on the user
// interface thread only.

namespace quillon::document {

class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // Refills the toolbars from the panel, applies visibility and sampling.
  virtual void ApplyPanelToFrame() = 0;
  // Every view of the document redraws from it.
  virtual void UpdateAllViews() = 0;
  // Out of memory for the record: the document cannot go on.
  virtual void PostCloseDocument() = 0;
};

}  // namespace quillon::document
