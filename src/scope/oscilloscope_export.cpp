/*
 * Builds the oscilloscope text export and passes it on in pieces. The sink overload does the work:
 * it picks the columns from the channel mask, writes the header lines, formats each sample row
 * into a fixed stack buffer and flushes the growing string to the sink once it reaches kPiece. The
 * string overload collects every piece into out. ExportOscilloscope feeds the pieces to an
 * AtomicFileWriter and commits only when every write succeeded.
 */
#include "scope/oscilloscope_export.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <vector>

#include "panel/text_export.h"
#include "platform/atomic_file.h"

namespace quillon::scope {
namespace {

using panel::PutFixed;

// One channel's column: its samples and the scale that turns them into volts.
struct Column {
  // A pointer into the document's buffer, so a Column must not outlive the document it was built
  // from.
  const std::vector<std::uint16_t>* samples;
  std::int32_t zeroLevel;
  float voltsPerCount;

  // Volts are (sample − zero level) × volts per count: sample 130, zero level 128 and 0.0078125 V
  // per count give 2 × 0.0078125 = 0.015625 V.
  float Volts(std::size_t i) const {
    // 64-bit difference: a damaged zero level must not overflow.
    const std::int64_t counts = std::int64_t{(*samples)[i]} - zeroLevel;
    return static_cast<float>(counts) * voltsPerCount;
  }
};

// "%d" of a 32-bit int.
char* PutInt(char* p, char* end, std::int32_t value) { return std::to_chars(p, end, value).ptr; }

// Copies without a bound, so the line buffer must leave room for every literal written after the
// last bounded write.
char* PutText(char* p, std::string_view text) {
  for (char c : text) *p++ = c;
  return p;
}

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

}  // namespace

void WriteOscilloscopeExport(const document::CLumetraDoc& doc, std::string& out) {
  // The collecting sink always returns true, so this overload never stops early and ignores the
  // result.
  WriteOscilloscopeExport(doc, [&out](std::string_view piece) {
    out += piece;
    return true;
  });
}

bool WriteOscilloscopeExport(const document::CLumetraDoc& doc,
                             const std::function<bool(std::string_view)>& sink) {
  // 1 << 20 is 1 048 576 characters, the size at which the text is handed on.
  constexpr std::size_t kPiece = 1 << 20;
  std::string out;
  // The extra room holds the last row, which is appended before the size check and can push the
  // string past kPiece.
  out.reserve(kPiece + 512);
  const Column a{&doc.channelA.samples, doc.zeroLevelA, doc.channelA.VoltsPerCount()};
  const Column b{&doc.channelB.samples, doc.zeroLevelB, doc.channelB.VoltsPerCount()};
  std::vector<Column> columns;
  std::string heading = "No.,     Time (S)";
  // A stereo mask gives both columns, A first; a mask of exactly B gives B alone; anything else
  // gives A alone.
  if (panel::IsStereo(doc.channelMask)) {
    columns = {a, b};
    heading += ",     Channel A (V),     Channel B (V)";
  } else if (doc.channelMask == panel::ChannelMask::B) {
    columns = {b};
    heading += ",     Channel B (V)";
  } else {
    columns = {a};
    heading += ",     Channel A (V)";
  }
  const std::uint32_t samplesPerSec = doc.waveHeader.format.samplesPerSec;
  // The header shows channel B's resolution only when B is the sole column; stereo records report
  // channel A's.
  const int bits = doc.channelMask == panel::ChannelMask::B ? doc.channelB.bits : doc.channelA.bits;
  // "%d" shows the fields as signed 32-bit numbers.
  const auto asInt = [](std::uint32_t v) { return std::to_string(static_cast<std::int32_t>(v)); };

  AppendLine(out, "Data Points");
  AppendLine(out, "Sampling Frequency=" + asInt(samplesPerSec) + " Hz");
  AppendLine(out, "Sampling Resolution=" + std::to_string(bits) + " Bits");
  AppendLine(out, "Total Data Points=" + asInt(doc.sampleCount));
  AppendLine(out, heading);

  // Rows stop at the shortest buffer used, so the column reads in Volts never run past a buffer's
  // end.
  std::size_t rows = doc.sampleCount;
  for (const Column& c : columns) rows = std::min(rows, c.samples->size());

  // Time is i / rate in float: row 1 at 44100 Hz gives about 0.0000227 s, printed as 0.000023.
  const float rate = static_cast<float>(samplesPerSec);
  // Sign, 39 integer digits of the largest float, point and six decimals,
  // per number, with separators: ample.
  char line[64 * 4];
  char* const end = line + sizeof line;
  for (std::size_t i = 0; i < rows; ++i) {
    // The row number is written as a signed 32-bit value, matching the header's "%d" style.
    char* p = PutInt(line, end, static_cast<std::int32_t>(i));
    p = PutText(p, ",   ");
    p = PutFixed(p, end, static_cast<float>(i) / rate);
    for (const Column& c : columns) {
      p = PutText(p, ",   ");
      p = PutFixed(p, end, c.Volts(i));
    }
    p = PutText(p, "\r\n");
    // Only the bytes written this row are appended; the buffer is rebuilt from its start on the
    // next row.
    out.append(line, p);
    // Each flush empties the string but keeps its capacity, so the reservation serves every piece.
    if (out.size() >= kPiece) {
      if (!sink(out)) return false;
      out.clear();
    }
  }
  // The remainder always goes to the sink, even when the last row just flushed it and it is empty;
  // a record with no rows still sends its header here.
  return sink(out);
}

std::optional<std::string> ExportOscilloscope(const std::string& path,
                                              const document::CLumetraDoc& doc) {
  // The writer holds the data until Commit, so a failed export leaves any earlier file at path
  // untouched.
  platform::AtomicFileWriter file(path);
  const bool written = WriteOscilloscopeExport(doc, [&file](std::string_view piece) {
    return file.Write(std::span<const char>(piece.data(), piece.size()));
  });
  // A failed write short-circuits before Commit; either failure yields the same message.
  if (!written || !file.Commit()) return kExportCreateFailedMessage;
  return std::nullopt;
}

}  // namespace quillon::scope
