// libFuzzer target: WAV document files. Any bytes read without fault, giving
// either a record or an error, never both. A record read is written again and
// read back to the same record as far as the file describes it (the RIFF size
// aside), and writing that gives the same bytes once more. A file that ends
// before its sizes say gives the frames present, never more, and says so
// with the count it read; what the program writes is never cut short. The record is then
// adopted by a document, the toolbar is aligned with it and its statistics
// computed, whatever masks, resolutions and scales the file claimed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/document_host.h"
#include "document/frame_alignment.h"
#include "document/lumetra_doc.h"
#include "document/wav_file.h"
#include "instrument/instrument.h"
#include "panel/parameter_toolbars.h"
#include "platform/sim/scripted_ui.h"

namespace {

class NullHost : public quillon::document::DocumentHost {
 public:
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}
  void PostCloseDocument() override {}
};

// The file describes a channel's scale only when its mask names the channel;
// a scale left over from an earlier IBIN of a foreign file cannot be written
// again, so it takes no part in the comparison.
quillon::document::WavRecord Described(quillon::document::WavRecord record) {
  const int mask = record.channelMask;
  auto forget = [](quillon::document::ChannelScale& c, std::int32_t& zero) {
    c.bits = 0;
    c.fullScaleMax = c.fullScaleMin = 0;
    c.exponentCode = 0;
    zero = 0;
  };
  if (mask != 1 && mask != 3) forget(record.channelA, record.zeroLevelA);
  if (mask != 2 && mask != 3) forget(record.channelB, record.zeroLevelB);
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  using document::WavReadResult;
  using document::WavRecord;

  WavReadResult first = document::ReadWavDocument(std::span(data, size), "fuzz.wav");
  if (first.record.has_value() == first.error.has_value()) std::abort();
  if (!first.record) return 0;
  const WavRecord& record = *first.record;
  if (record.channelA.samples.size() != record.sampleCount ||
      record.channelB.samples.size() != record.sampleCount) {
    std::abort();
  }

  const auto cutShort = [](const WavReadResult& r, std::uint32_t count) {
    const std::string said = document::CutShortWarning(count);
    for (const std::string& w : r.warnings) {
      if (w == said) return true;
    }
    return false;
  };
  const std::uint32_t frameBytes = record.waveHeader.format.blockAlign;
  if (cutShort(first, record.sampleCount) &&
      std::uint64_t{record.sampleCount} * frameBytes + 44 > size) {
    std::abort();
  }

  const std::vector<std::uint8_t> once = document::EncodeWavDocument(record);
  WavReadResult second = document::ReadWavDocument(once, "again.wav");
  if (!second.record) std::abort();
  if (cutShort(second, second.record->sampleCount)) std::abort();
  second.record->waveHeader.riffSize = record.waveHeader.riffSize;
  if (!(Described(*second.record) == Described(record))) std::abort();
  if (document::EncodeWavDocument(*second.record) != once) std::abort();

  instrument::Instrument instrument;
  NullHost host;
  document::CLumetraDoc doc(instrument, host);
  panel::ParameterToolbars toolbars;
  toolbars.Create(instrument.panel, instrument.display, instrument.trigger, instrument.sampling);
  platform::sim::ScriptedUi ui;
  doc.AdoptRecord(std::move(*first.record));
  document::AlignFrameWithRecord(doc, toolbars, instrument.sampling, ui);
  doc.ComputeStatistics(static_cast<int>(size % 4));
  return 0;
}
