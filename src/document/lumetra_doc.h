#pragma once
// CLumetraDoc holds one measurement record: up to two channels of samples at
// one sample rate, the scales that turn counts into volts, the sample
// interval, the user's notes and the record's amplitude statistics.
// Acquisition, the WAV reader and the generator write it; the views and the
// exports read it. Both channel buffers always exist, even for one channel.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "document/amplitude_statistics.h"
#include "document/channel_scale.h"
#include "document/document_host.h"
#include "document/new_document_kind.h"
#include "document/wav_record.h"
#include "document/wave_header.h"
#include "instrument/instrument.h"
#include "platform/ui.h"

namespace quillon::document {

inline constexpr std::size_t kNotesCapacity = 1024;  // bytes, with the terminator

// The document is its record (the fields a WAV document stores) plus what
// only a document open in the program has: path, modified flag, notes
// display, statistics and DC levels.
class CLumetraDoc : public WavRecord {
 public:
  // A document from the current panel and calibration; it holds no record.
  CLumetraDoc(instrument::Instrument& instrument, DocumentHost& host);

  // Sets NewDocumentFlag and empties the record's modified state. Then, by
  // kind: FromDefaults clears the notes, resets the panel to its defaults and
  // applies it to the frame; FromLoadedPanel clears the notes and applies the
  // loaded panel; AtStartup does nothing more.
  bool OnNewDocument(NewDocumentKind kind);

  // Takes the sampling parameters into the document (a record length of 0
  // counts as 1). The document then holds no record (sampleCount 0) and is
  // marked modified.
  void ApplySamplingParameters(const panel::SamplingParameters& sampling);

  // Describes the record the signal generator produces: format's channels,
  // rate and bits, both channels at the output calibration's full scale for
  // those bits (symmetric about 0), recordLength points (at least 1, the
  // sample arrays reallocated when the length changes). The document then
  // holds no record and is marked modified.
  void DescribeGeneratedRecord(const platform::PcmFormat& format, std::uint32_t recordLength);

  // Copies PCM frames of the record's format into the channels: the frames
  // of head, then those of tail (a record cut across two buffers), as many
  // as the channels hold; invert is the "invert input signal" option.
  // Returns the frames copied. Nothing else changes until TakeNewRecord.
  std::size_t CopyPcmFrames(std::span<const std::uint8_t> head, std::span<const std::uint8_t> tail,
                            const platform::PcmFormat& format, bool invert);

  // The frames copied are the new record: marks modified, sets sampleCount
  // and recomputes the statistics for scopeType.
  void TakeNewRecord(std::size_t frames, int scopeType);

  // Recomputes the statistics and DC levels for the oscilloscope display
  // type (a ScopeType). With no samples every result is 0.
  void ComputeStatistics(int scopeType);

  // Stores notes as the Notes dialog returns them: of the first 1023
  // characters only printable ASCII (32…126) is kept. Marks modified and
  // has the views redraw.
  void StoreNotes(std::string_view text, bool display);

  // True without asking while NewDocumentFlag is set or nothing changed;
  // otherwise asks "Save changes to <title>?": Yes runs save (its result
  // decides), No discards, Cancel refuses.
  bool SaveModified(platform::Ui& ui, const std::function<bool()>& save);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }
  const std::string& PathName() const { return pathName_; }
  void SetPathName(std::string path) { pathName_ = std::move(path); }
  // The file name without its folder, or "Untitled".
  std::string Title() const;

  // Seconds between samples, from intervalMantissa and intervalCode.
  float SampleInterval() const;

  // The record fields, for writing to a file.
  const WavRecord& Record() const { return *this; }

  // Replaces the record fields with a record read from a file, taking over
  // its sample buffers without copying them. Notes display, statistics,
  // flags and path stay; the caller aligns the frame and recomputes the
  // statistics.
  void AdoptRecord(WavRecord&& record);

  // The record fields are WavRecord's: zero levels and volts per count follow
  // the channel scales, sampleCount is 0 while the document holds no record,
  // and typed notes are printable ASCII.
  std::int32_t notesShown = 0;
  AmplitudeStatistics statistics;
  std::int32_t dcLevelA = 0;  // counts
  std::int32_t dcLevelB = 0;

 private:
  void ApplyCalibration();
  // The sampling format and record length shared by acquisition and the
  // generator; false (and the frame told to close the document) when the
  // sample arrays cannot be allocated.
  bool SetSampling(panel::ChannelMask channelMask, std::uint32_t samplesPerSecond,
                   std::uint8_t bits, std::uint32_t n);
  void SetInterval(std::uint32_t samplesPerSecond);
  // Block alignment and bytes per second from channels, rate and bits.
  void SetBlockAlignment();

  instrument::Instrument& instrument_;
  DocumentHost& host_;
  bool modified_ = false;
  std::string pathName_;
};

}  // namespace quillon::document
