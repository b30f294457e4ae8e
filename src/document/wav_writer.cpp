// Writing a WAV document: the RIFF header, the frames, and the LIST/INFO
// block with "IBIN" and "ICMT", straight into one buffer of the file's size.
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

#include "document/wav_file.h"
#include "document/wav_samples.h"
#include "platform/atomic_file.h"
#include "platform/little_endian.h"
#include "platform/ui.h"

namespace quillon::document {
namespace {

// One bits byte, two 16-bit full-scale values and one exponent byte: 1 + 2 + 2 + 1 = 6.
constexpr std::uint32_t kChannelBlockBytes = 6;

// Copies the four characters of a chunk id without the literal's terminating zero, and returns the
// position just past them.
std::uint8_t* PutId(std::uint8_t* p, const char (&id)[5]) {
  std::memcpy(p, id, 4);
  return p + 4;
}

std::uint8_t* PutChannelBlock(std::uint8_t* p, const ChannelScale& c) {
  *p++ = c.bits;
  // The file holds the low 16 bits of each mantissa.
  p = platform::le::Store16(p, static_cast<std::uint16_t>(c.fullScaleMax));
  p = platform::le::Store16(p, static_cast<std::uint16_t>(c.fullScaleMin));
  *p++ = c.exponentCode;
  return p;
}

// WriteFrames reads sampleCount counts from each buffer it uses, and the data size is blockAlign ×
// sampleCount, so a block alignment other than channels × bytes per sample would make the bytes
// written and the space reserved disagree.
void CheckPreconditions(const WavRecord& r) {
  const WaveFormat& f = r.waveHeader.format;
  if (f.channels != 1 && f.channels != 2)
    throw std::invalid_argument("WAV record: 1 or 2 channels");
  if (f.blockAlign != f.channels * BytesPerSample(f.bitsPerSample)) {
    throw std::invalid_argument("WAV record: block alignment disagrees with the format");
  }
  // Channel B is checked only for two channels because the one-channel encoders never read b.
  if (r.channelA.samples.size() < r.sampleCount ||
      (f.channels == 2 && r.channelB.samples.size() < r.sampleCount)) {
    throw std::invalid_argument("WAV record: fewer samples than sampleCount");
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeWavDocument(const WavRecord& record) {
  CheckPreconditions(record);
  const WaveFormat& f = record.waveHeader.format;

  const bool hasA = panel::HasA(record.channelMask);
  const bool hasB = panel::HasB(record.channelMask);
  // 14 for one channel block, 20 for two; a mask naming neither gets no block
  // and says so in its size.
  const std::uint32_t infoSize =
      8 + kChannelBlockBytes * (std::uint32_t{hasA} + std::uint32_t{hasB});
  // Computed in 64 bits so that blockAlign × sampleCount cannot wrap before the RIFF limit check
  // below.
  const std::uint64_t dataSize = std::uint64_t{f.blockAlign} * record.sampleCount;
  const std::uint64_t dataPad = dataSize % 2;
  const std::uint64_t notesSize = record.notes.size();
  const std::uint64_t notesPad = notesSize % 2;
  // RIFF chunks are padded to even length. LIST holds "INFO" 4, the IBIN header 8, infoSize, the
  // ICMT header 8 and the padded notes, hence +20. Example: mono 16-bit, 1000 frames, 5 note
  // bytes: dataSize 2000, listSize 5 + 1 + 14 + 20 = 40, riffSize 2000 + 40 + 44 = 2084.
  const std::uint64_t listSize = notesSize + notesPad + infoSize + 20;
  // The 44 is "WAVE" 4, the fmt chunk 8 + 16 and the data header 8, plus the LIST header 8.
  const std::uint64_t riffSize = dataSize + dataPad + listSize + 44;
  // The buffer is riffSize + 8 bytes and the size field is 32-bit, so this keeps both the field
  // and the whole file length within uint32.
  if (riffSize > std::numeric_limits<std::uint32_t>::max() - 8) {
    throw std::length_error("WAV record: larger than a RIFF file holds");
  }

  // Sized exactly for the file: each write below advances p, which ends at the buffer's end.
  std::vector<std::uint8_t> out(riffSize + 8);
  std::uint8_t* p = out.data();
  p = PutId(p, "RIFF");
  p = platform::le::Store32(p, static_cast<std::uint32_t>(riffSize));
  p = PutId(p, "WAVE");
  p = PutId(p, "fmt ");
  // The fmt chunk is written as 16 bytes with format tag 1, whatever fmtSize, formatTag and
  // extraSize the record's header holds.
  p = platform::le::Store32(p, 16);
  p = platform::le::Store16(p, 1);  // PCM
  p = platform::le::Store16(p, f.channels);
  p = platform::le::Store32(p, f.samplesPerSec);
  p = platform::le::Store32(p, f.avgBytesPerSec);
  p = platform::le::Store16(p, f.blockAlign);
  p = platform::le::Store16(p, f.bitsPerSample);
  p = PutId(p, "data");
  p = platform::le::Store32(p, static_cast<std::uint32_t>(dataSize));
  // WriteFrames returns no position, so p is advanced by dataSize by hand afterwards.
  WriteFrames(f, record.sampleCount, record.channelA.samples.data(), record.channelB.samples.data(),
              p);
  p += dataSize;
  if (dataPad) *p++ = 0;

  p = PutId(p, "LIST");
  p = platform::le::Store32(p, static_cast<std::uint32_t>(listSize));
  p = PutId(p, "INFO");
  p = PutId(p, "IBIN");
  p = platform::le::Store32(p, infoSize);
  *p++ = panel::MaskByte(record.channelMask);
  p = platform::le::Store16(p, record.intervalMantissa);
  *p++ = record.intervalCode;
  if (hasA) p = PutChannelBlock(p, record.channelA);
  if (hasB) p = PutChannelBlock(p, record.channelB);
  std::memcpy(p, record.formatVersion.data(), 4);
  p += 4;
  p = PutId(p, "ICMT");
  // The size counts the notes alone. The pad byte follows outside it.
  p = platform::le::Store32(p, static_cast<std::uint32_t>(notesSize));
  std::memcpy(p, record.notes.data(), notesSize);
  p += notesSize;
  if (notesPad) *p++ = 0;
  return out;
}

// Returns nullopt on success, otherwise the text to show. The whole encoded image goes to
// WriteFileAtomically in one call.
std::optional<std::string> WriteWavDocumentFile(const std::string& path, const WavRecord& record) {
  try {
    const std::vector<std::uint8_t> bytes = EncodeWavDocument(record);
    const std::span<const char> chars(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!platform::WriteFileAtomically(path, chars)) return kCreateFailedMessage;
  } catch (const std::bad_alloc&) {
    return platform::StandardText(platform::StandardMessage::OutOfMemory);
  } catch (const std::exception&) {
    // A record the format cannot describe is never half written.
    return kCreateFailedMessage;
  }
  return std::nullopt;
}

}  // namespace quillon::document
