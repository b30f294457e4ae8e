/*
 * Keeps the document's record in step with the panel. The constructor and SetSampling derive the
 * format, interval, channel buffers and shared sampling values from the tables or from given
 * settings. ApplyCalibration, or the generator's output scales, then set each channel's full scale
 * and zero level. CopyPcmFrames followed by TakeNewRecord fills the record and its statistics. A
 * failed allocation frees both channels and asks the host to close the document.
 */
#include "document/lumetra_doc.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "document/decimal_scale.h"
#include "document/pcm_counts.h"
#include "panel/range_code.h"
#include "panel/value_table.h"

namespace quillon::document {
namespace {

using panel::TableId;

// Releases the old storage before taking the new, so that a long record is
// never held twice.
void ReplaceSamples(std::vector<std::uint16_t>& samples, std::size_t count) {
  std::vector<std::uint16_t>().swap(samples);
  samples.resize(count);
}

}  // namespace

CLumetraDoc::CLumetraDoc(instrument::Instrument& instrument, DocumentHost& host)
    : instrument_(instrument), host_(host) {
  const panel::ValueTables& tables = instrument_.panel.tables;

  channelMask =
      panel::MaskOf(static_cast<panel::ChannelsChoice>(tables[TableId::SamplingChannels].current));
  waveHeader.format.channels = panel::IsStereo(channelMask) ? 2 : 1;

  SetInterval(static_cast<std::uint32_t>(tables[TableId::SamplingFrequency].CurrentValue()));

  const auto bits = static_cast<std::uint8_t>(tables[TableId::SamplingResolution].CurrentValue());
  channelA.bits = bits;
  channelB.bits = bits;
  waveHeader.format.bitsPerSample = bits;
  SetBlockAlignment();

  // Each channel starts with one zero count, while a sampleCount of 0 says that no point is
  // recorded.
  channelA.samples.assign(1, 0);
  channelB.samples.assign(1, 0);
  sampleCount = 0;

  notes.clear();
  notes.reserve(kNotesCapacity);
  notesShown = 0;

  // Calibration comes after the resolution is set, because the full scale is chosen by the bits.
  ApplyCalibration();

  const auto xRange = static_cast<panel::RangeCode>(tables[TableId::ScopeXRange].CurrentValue());
  recordDuration = static_cast<float>(panel::RangeValue(xRange));
}

bool CLumetraDoc::OnNewDocument(NewDocumentKind kind) {
  // The flag lets SaveModified skip its prompt for a document that was just created.
  instrument_.newDocumentFlag = true;
  pathName_.clear();
  modified_ = false;

  switch (kind) {
    case NewDocumentKind::AtStartup: break;
    case NewDocumentKind::FromDefaults:
      notes.clear();
      panel::ResetPanelDefaults(instrument_.panel, instrument_.generator);
      host_.ApplyPanelToFrame();
      break;
    case NewDocumentKind::FromLoadedPanel:
      notes.clear();
      host_.ApplyPanelToFrame();
      break;
  }
  return true;
}

void CLumetraDoc::ApplySamplingParameters(const panel::SamplingParameters& sampling) {
  // A record is at least one point long, and the resolution is clamped to what a uint8 holds.
  const std::uint32_t n = std::max<std::uint32_t>(sampling.recordLength, 1);
  if (!SetSampling(panel::MaskOf(sampling.channels), sampling.samplesPerSecond,
                   static_cast<std::uint8_t>(std::clamp(sampling.resolution, 0, 255)), n)) {
    return;
  }
  ApplyCalibration();
  // The duration is the sample interval times the points; for example, a 0.5 ms interval and 2000
  // points make 1 s.
  recordDuration = SampleInterval() * static_cast<float>(n);
}

void CLumetraDoc::DescribeGeneratedRecord(const platform::PcmFormat& format,
                                          std::uint32_t recordLength) {
  const std::uint32_t n = std::max<std::uint32_t>(recordLength, 1);
  const auto bits = static_cast<std::uint8_t>(format.bitsPerSample);
  const panel::ChannelMask mask =
      format.channels == 2 ? panel::ChannelMask::AB : panel::ChannelMask::A;
  if (!SetSampling(mask, format.samplesPerSec, bits, n)) return;
  // The generated signal spans the output's full scale, not the input's.
  const settings::CalibrationSettings& calibration = instrument_.calibration;
  const FullScale scale =
      FullScaleFromMillivolts(bits == 8 ? calibration.outputMax8 : calibration.outputMax16);
  for (ChannelScale* channel : {&channelA, &channelB}) {
    channel->fullScaleMax = scale.max;
    channel->fullScaleMin = scale.min;
    channel->exponentCode = scale.code;
  }
  // Zero levels depend on the new full scales, so they are recomputed after them.
  zeroLevelA = channelA.ZeroLevel();
  zeroLevelB = channelB.ZeroLevel();
  recordDuration = SampleInterval() * static_cast<float>(n);
}

bool CLumetraDoc::SetSampling(panel::ChannelMask mask, std::uint32_t samplesPerSecond,
                              std::uint8_t bits, std::uint32_t n) {
  waveHeader.format.formatTag = 1;
  channelMask = mask;
  waveHeader.format.channels = panel::IsStereo(channelMask) ? 2 : 1;
  // The channels, interval and bits are all set before SetBlockAlignment, which derives the frame
  // size and byte rate from them.
  SetInterval(samplesPerSecond);
  waveHeader.format.bitsPerSample = bits;
  channelA.bits = bits;
  channelB.bits = bits;
  SetBlockAlignment();

  // sampleCount drops to 0 first, so a failed allocation leaves a record with no points.
  sampleCount = 0;
  try {
    // A buffer that already has the right length is kept with its old counts; only a new length
    // reallocates.
    if (channelA.samples.size() != n) ReplaceSamples(channelA.samples, n);
    if (channelB.samples.size() != n) ReplaceSamples(channelB.samples, n);
  } catch (const std::bad_alloc&) {
    // The document cannot hold a record of this length; it stays empty and
    // the frame closes it.
    std::vector<std::uint16_t>().swap(channelA.samples);
    std::vector<std::uint16_t>().swap(channelB.samples);
    host_.PostCloseDocument();
    return false;
  }

  panel::SamplingParameters& sampling = instrument_.sampling;
  sampling.samplesPerSecond = waveHeader.format.samplesPerSec;
  sampling.resolution = bits;
  sampling.channels =
      panel::IsStereo(channelMask) ? panel::ChannelsChoice::AB : panel::ChannelsChoice::A;
  sampling.recordLength = n;

  modified_ = true;
  return true;
}

std::size_t CLumetraDoc::CopyPcmFrames(std::span<const std::uint8_t> head,
                                       std::span<const std::uint8_t> tail,
                                       const platform::PcmFormat& format, bool invert) {
  if (format.blockAlign == 0) return 0;
  const bool stereo = format.channels == 2;
  std::size_t room = channelA.samples.size();
  // In stereo the shorter of the two buffers bounds the copy.
  if (stereo) room = std::min(room, channelB.samples.size());
  std::uint16_t* a = channelA.samples.data();
  std::uint16_t* b = stereo ? channelB.samples.data() : nullptr;
  std::size_t copied = 0;
  for (const std::span<const std::uint8_t> part : {head, tail}) {
    // Only whole frames are copied, and only until the buffers are full. For example, a 10-byte
    // part with 4-byte frames gives 2 frames, and its last 2 bytes are ignored.
    const std::size_t frames = std::min(part.size() / format.blockAlign, room - copied);
    PcmToCounts(part.first(frames * format.blockAlign), format, invert, a + copied,
                b != nullptr ? b + copied : nullptr);
    copied += frames;
  }
  // The count is returned, not stored; TakeNewRecord makes it the record's length.
  return copied;
}

void CLumetraDoc::TakeNewRecord(std::size_t frames, int scopeType) {
  SetModifiedFlag();
  // sampleCount is set before ComputeStatistics, which reads it.
  sampleCount = static_cast<std::uint32_t>(frames);
  ComputeStatistics(scopeType);
}

void CLumetraDoc::StoreNotes(std::string_view text, bool display) {
  notesShown = display ? 1 : 0;
  notes.clear();
  // The limit counts characters, not bytes: a UTF-8 sequence is one
  // character, and is dropped like every other non-printable one.
  std::size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool continuation = (byte & 0xC0) == 0x80;
    // Continuation bytes are not counted, so each character counts once. The loop stops at the
    // kNotesCapacity-th character, keeping at most kNotesCapacity - 1. A multibyte character uses
    // up a place even though it is dropped.
    if (!continuation && ++characters > kNotesCapacity - 1) break;
    if (byte >= 32 && byte <= 126) notes.push_back(c);
  }
  modified_ = true;
  host_.UpdateAllViews();
}

bool CLumetraDoc::SaveModified(platform::Ui& ui, const std::function<bool()>& save) {
  // A new or unchanged document needs no prompt and lets the caller go on.
  if (instrument_.newDocumentFlag || !modified_) return true;
  const std::string prompt =
      platform::StandardText(platform::StandardMessage::SaveChanges, Title());
  switch (ui.Message(prompt, platform::Buttons::YesNoCancel, platform::Icon::Question)) {
    case platform::Answer::Yes: return save();
    case platform::Answer::No: return true;
    default: return false;
  }
}

std::string CLumetraDoc::Title() const {
  if (pathName_.empty()) return "Untitled";
  // Both slash kinds count as separators, so "dir\rec.wav" and "dir/rec.wav" both give "rec.wav".
  const std::size_t slash = pathName_.find_last_of("/\\");
  return slash == std::string::npos ? pathName_ : pathName_.substr(slash + 1);
}

float CLumetraDoc::SampleInterval() const {
  return static_cast<float>(DecimalValue(intervalMantissa, intervalCode));
}

void CLumetraDoc::AdoptRecord(WavRecord&& record) {
  // Only the part inherited from WavRecord is replaced; the document's own members stay as they
  // were.
  static_cast<WavRecord&>(*this) = std::move(record);
}

void CLumetraDoc::ApplyCalibration() {
  const settings::CalibrationSettings& calibration = instrument_.calibration;
  for (ChannelScale* channel : {&channelA, &channelB}) {
    FullScale scale;  // ±1 V for a resolution without a calibration
    if (channel->bits == 8 || channel->bits == 16) {
      scale = FullScaleFromMillivolts(calibration.InputMax(channel->bits));
    }
    channel->fullScaleMax = scale.max;
    channel->fullScaleMin = scale.min;
    channel->exponentCode = scale.code;
  }
  zeroLevelA = channelA.ZeroLevel();
  zeroLevelB = channelB.ZeroLevel();
}

void CLumetraDoc::SetInterval(std::uint32_t samplesPerSecond) {
  const IntervalScale interval = IntervalFromRate(samplesPerSecond);
  intervalMantissa = interval.mantissa;
  intervalCode = interval.code;
  waveHeader.format.samplesPerSec = samplesPerSecond;
}

void CLumetraDoc::SetBlockAlignment() {
  WaveFormat& format = waveHeader.format;
  format.blockAlign =
      static_cast<std::uint16_t>(format.channels * BytesPerSample(format.bitsPerSample));
  format.avgBytesPerSec = format.samplesPerSec * format.blockAlign;
  format.extraSize = 0;
}

}  // namespace quillon::document
