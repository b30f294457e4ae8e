#pragma once
// What the capture engine needs of the window around it. Called on the user
// interface thread only.
#include <cstdint>

#include "document/lumetra_doc.h"
#include "panel/parameter_toolbars.h"

namespace quillon::acquisition {

class CaptureHost {
 public:
  virtual ~CaptureHost() = default;
  // The document records go into; nullptr when there is none.
  virtual document::CLumetraDoc* ActiveDocument() = 0;
  // The trigger and sampling controls the engine reads at every start.
  virtual panel::ParameterToolbars& Toolbars() = 0;
  // The panes whose drawing the refresh throttle waits for.
  virtual bool ScopeShown() const = 0;
  virtual bool SpectrumShown() const = 0;
  // The oscilloscope's display type, which the statistics follow.
  virtual int ScopeType() const = 0;
  // A new record is in the document: both views redraw it in full.
  virtual void ShowNewRecord() = 0;
  // Memory for the capture buffers ran out: the document must close.
  virtual void PostCloseDocument() = 0;
  // A record was dropped for samples the input lost inside it; `total`
  // counts those of the current run.
  virtual void RecordsDropped(std::uint64_t total) = 0;
  // Running or the restart state changed: command enabling and check marks.
  virtual void CaptureStateChanged() = 0;
};

}  // namespace quillon::acquisition
