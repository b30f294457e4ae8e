#pragma once
// The WAV document file: a RIFF/WAVE PCM file that any audio program plays,
// followed by a LIST/INFO block carrying what plain WAVE cannot: "IBIN" (the
// channel mask, sample interval and full scale of each channel) and "ICMT"
// (the notes). Files of other programs load with one or two channels of up
// to 16 bits and a full scale of ±1 V.
//
// Written layout (little-endian; D data bytes, I = 8 + 6 per channel block,
// that is 14, or 20 for both channels; L notes bytes):
//   "RIFF" D+S+44(+1 for odd D) "WAVE" "fmt " 16 <format record, 16 bytes>
//   "data" D <frames, channel A then B> [pad]
//   "LIST" S=L+I+20(+1 for odd L) "INFO" "IBIN" I <mask, interval, blocks, "01.0">
//   "ICMT" L <notes> [pad]
//
// Reading holds to what a reader of damaged files must: every size field is
// checked against the bytes present before anything is allocated from it,
// and a file that ends inside a chunk is rejected, not half loaded. Choices
// of this reader where the format leaves room:
//   - a file without a "data" chunk, a "data" chunk before "fmt ", a "fmt "
//     after "data", a "fmt " shorter than 16 bytes, 0 bits per sample, or a
//     block alignment other than channels × bytes per sample is rejected with
//     kUnsupportedTypeMessage;
//   - the bytes of a "data" chunk that make no whole frame, or lie beyond the
//     500 s kept, are skipped, so the next chunk is found;
//   - an odd-sized chunk of any kind, "LIST" included, is followed by its pad;
//   - an "IBIN" too short for its mask, a "LIST" too short for its type, or an
//     INFO entry reaching past its list is damage;
//   - the notes end at the first zero byte, as they would in a C string;
//   - waveHeader.dataSize is the size of the frames kept.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/byte_source.h"
#include "document/wav_record.h"
#include "panel/sampling_parameters.h"

namespace quillon::document {

inline constexpr char kNonRiffMessage[] = "Non-RIFF file is currently not supported";
inline constexpr char kNonWaveMessage[] = "Non-WAVE file is currently not supported";
inline constexpr char kNonPcmMessage[] = "Non-PCM-Format WAVE file is currently not supported";
inline constexpr char kTooManyChannelsMessage[] =
    "A/D conversion channels greater than 2 is currently not supported";
inline constexpr char kZeroFrequencyMessage[] = "Sampling Frequency can not be zero";
inline constexpr char kTooManyBitsMessage[] =
    "A/D conversion presion greater than 16 bits is currently not supported";
inline constexpr char kUnsupportedTypeMessage[] =
    "This type of WAVE file is currently not supported";
// Followed by the file's name.
inline constexpr char kDamagedMessage[] = "The file is damaged or incomplete: ";
// A warning: the record still loads, cut to 500 s.
inline constexpr char kTruncatedWarning[] =
    "Sampling Duration exceeds 500 seconds, data will be truncated to 500 seconds";
inline constexpr char kOpenFailedMessage[] = "Failed to open document.";
// The file ends before its RIFF or data size says: the whole frames present
// were read.
std::string CutShortWarning(std::uint32_t samplesRead);
inline constexpr char kCreateFailedMessage[] = "fail to create the file";

using panel::kMaxRecordSeconds;
inline constexpr std::size_t kMaxNotesBytes = 1023;

// The file's bytes for a record. Preconditions, as the document keeps them:
// one or two channels, block alignment = channels × bytes per sample (1 up to
// 8 bits, else 2), and sampleCount samples in channel A (and B for two
// channels); std::invalid_argument otherwise, std::length_error when the file
// would exceed 4 GiB.
std::vector<std::uint8_t> EncodeWavDocument(const WavRecord& record);

struct WavReadResult {
  std::optional<WavRecord> record;    // set exactly when error is not
  std::optional<std::string> error;   // the message to show; the load is abandoned
  std::vector<std::string> warnings;  // messages to show when the record loads
};

// Reads a document from a file's bytes; displayName follows kDamagedMessage.
WavReadResult ReadWavDocument(std::span<const std::uint8_t> bytes,
                              std::string_view displayName = {});
WavReadResult ReadWavDocument(ByteSource& source, std::string_view displayName);

// Reads the file at path block by block; kOpenFailedMessage when it cannot be
// opened, the path following kDamagedMessage.
WavReadResult ReadWavDocumentFile(const std::string& path);

// Writes the record atomically: nullopt on success, otherwise
// kCreateFailedMessage, and any previous file stays whole.
std::optional<std::string> WriteWavDocumentFile(const std::string& path, const WavRecord& record);

}  // namespace quillon::document
