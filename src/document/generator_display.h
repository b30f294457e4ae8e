#pragma once
// The parts of showing the generator's signal in the oscilloscope that need
// no window: the sampling toolbar takes the generator's format, the document
// describes a record of one generated second, and each second played is
// copied into the document. The frame calls them on the user interface
// thread when the playback engine enters its display and for every second
// it hands over.
#include <cstdint>
#include <span>

#include "document/lumetra_doc.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/pcm_format.h"

namespace quillon::document {

// The sampling rate, resolution and channel lists select the entries equal
// to format's (an entry with no match keeps its selection), the record
// length box takes the selected rate's number, so that one second fills the
// record, and the trigger mode becomes "None". The value tables' current
// fields and the trigger mode follow the lists, as after loading a panel;
// no control handler runs.
void SelectGeneratorSampling(panel::ParameterToolbars& toolbars, instrument::Instrument& instrument,
                             const platform::PcmFormat& format);

// Copies PCM frames of format into the document as counts (8-bit bytes as
// they are, 16-bit samples s as s + 32768), channel A and in stereo channel
// B, at most the record's length; then the document holds that many points,
// is modified and has its statistics for scopeType (a ScopeType). The caller
// sets the spectrum's recompute flag and updates the views.
void ShowBufferInDocument(CLumetraDoc& doc, std::span<const std::uint8_t> frames,
                          const platform::PcmFormat& format, int scopeType);

}  // namespace quillon::document
