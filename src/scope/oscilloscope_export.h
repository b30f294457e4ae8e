#pragma once
// The oscilloscope's text export: the document's record as one line per
// sample (its number, its time in seconds and the voltage of each channel)
// behind a short header. Every line, the last included, ends with CR LF;
// numbers read exactly as C's "%d" and "%f" print them in the "C" locale.
// A one-channel 8-bit record at 44100 Hz of two samples:
//   Data Points
//   Sampling Frequency=44100 Hz
//   Sampling Resolution=8 Bits
//   Total Data Points=2
//   No.,     Time (S),     Channel A (V)
//   0,   0.000000,   0.000000
//   1,   0.000023,   0.015625
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/lumetra_doc.h"
#include "panel/text_export.h"

namespace quillon::scope {

// Shared with the other text exports.
using panel::ExportFileName;
using panel::kExportCreateFailedMessage;

// Appends the export of doc to out. channelMask 3 gives the columns A then B,
// 2 channel B alone (and channel B's resolution in the header), any other
// mask channel A alone. time = i / samples per second and voltage =
// (sample − zero level) × volts per count, both in float. The sample lines
// stop at the end of the shortest channel buffer they use; the document keeps
// its buffers at sampleCount or longer, so only a damaged record is cut short.
void WriteOscilloscopeExport(const document::CLumetraDoc& doc, std::string& out);

// The same text handed to sink in pieces of about a megabyte, so that a long
// record never sits in memory as text; stops when sink returns false and
// then returns false itself.
bool WriteOscilloscopeExport(const document::CLumetraDoc& doc,
                             const std::function<bool(std::string_view)>& sink);

// Writes the export to path atomically: nullopt on success, otherwise
// kExportCreateFailedMessage and any previous file stays whole.
std::optional<std::string> ExportOscilloscope(const std::string& path,
                                              const document::CLumetraDoc& doc);

}  // namespace quillon::scope
