#pragma once
// The spectrum analyzer's text export: the stored results of the last
// computation, unscaled (RMS volts, degrees or normalised correlation),
// behind a header that describes the record and the analysis. Every line,
// the last included, ends with CR LF; numbers read exactly as C's "%d" and
// "%f" print them in the "C" locale. An "AMS" export of a channel-A record
// at 44100 Hz, 16 bits, with N = 1024:
//   RMS Spectrum
//   Sampling Frequency=44100 Hz
//   Sampling Resolution=16 Bits
//   Total Data Points=4410
//   FFT Point=1024
//   No.,   Frequency (Hz),   Channel A (V)
//   0,   0.000000,   <RMS volts of bin 0>
//   1,   43.066406,   <RMS volts of bin 1>
//   … 513 rows in all, the last "512,   22050.000000,   …"
// Columns follow the channels the record holds (channelMask 3 both, 2 B,
// anything else A); "CCR" of a two-channel record has the one column of
// the cross-correlation. A channel that was not computed (its range "Off")
// shows zeros. A record without samples gets the first five lines only.
#include <optional>
#include <string>

#include "document/lumetra_doc.h"
#include "panel/text_export.h"
#include "spectrum/spectrum_analysis.h"

namespace quillon::spectrum {

// Appends the export to out.
void WriteSpectrumExport(const document::CLumetraDoc& doc, const SpectrumAnalysis& analysis,
                         std::string& out);

// Writes the export to path atomically: nullopt on success, otherwise
// panel::kExportCreateFailedMessage ("fail to create the file") and any
// previous file stays whole. The caller names the file with
// panel::ExportFileName.
std::optional<std::string> ExportSpectrum(const std::string& path, const document::CLumetraDoc& doc,
                                          const SpectrumAnalysis& analysis);

}  // namespace quillon::spectrum
