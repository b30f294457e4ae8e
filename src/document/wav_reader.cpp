// Reading a WAV document: the RIFF chunk walk, the format, LIST/INFO and data
// chunks. The walk fills a fresh WavRecord; the live document is never
// touched, so a rejected file leaves it as it was.
//
// Every rejection is thrown as a Rejection from wherever it is found and
// turned into the result's error at the top; nothing read so far survives it.
#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "document/decimal_scale.h"
#include "document/file_byte_source.h"
#include "document/wav_file.h"
#include "document/wav_samples.h"
#include "platform/little_endian.h"
#include "platform/ui.h"

namespace quillon::document {
namespace {

struct Rejection {
  std::string message;
};

using ChunkId = std::array<char, 4>;

constexpr ChunkId kRiff{'R', 'I', 'F', 'F'};
constexpr ChunkId kWave{'W', 'A', 'V', 'E'};
constexpr ChunkId kFmt{'f', 'm', 't', ' '};
constexpr ChunkId kData{'d', 'a', 't', 'a'};
constexpr ChunkId kList{'L', 'I', 'S', 'T'};
constexpr ChunkId kInfo{'I', 'N', 'F', 'O'};
constexpr ChunkId kInfoBinary{'I', 'B', 'I', 'N'};
constexpr ChunkId kComment{'I', 'C', 'M', 'T'};

constexpr std::size_t kFormatBytes = 16;
constexpr std::size_t kChannelBlockBytes = 6;
constexpr std::size_t kChunkHeaderBytes = 8;

class WavReader {
 public:
  WavReader(ByteSource& in, std::string_view name) : in_(in), name_(name) {}

  // The record, or throws a Rejection.
  WavRecord Read(std::vector<std::string>& warnings);

 private:
  void ReadFormat(std::uint32_t size);
  void ReadList(std::uint32_t size);
  void ReadInfoBinary(std::uint32_t size);
  void ReadComment(std::uint32_t size);
  void ReadData(std::uint32_t size, std::vector<std::string>& warnings);
  void SetDefaultScales();

  [[noreturn]] void Damaged() const { throw Rejection{kDamagedMessage + std::string(name_)}; }
  [[noreturn]] static void Reject(const char* message) { throw Rejection{message}; }

  const std::uint8_t* Take(std::size_t n) {
    const std::uint8_t* p = in_.Take(n);
    if (p == nullptr) Damaged();
    return p;
  }
  void Skip(std::uint64_t n) {
    if (!in_.Skip(n)) Damaged();
  }
  ChunkId TakeId() {
    ChunkId id;
    std::memcpy(id.data(), Take(4), 4);
    return id;
  }
  std::uint32_t Take32() { return platform::le::Load32(Take(4)); }

  ByteSource& in_;
  std::string_view name_;
  WavRecord record_;
  bool haveFormat_ = false;
  bool haveData_ = false;
  bool cutShort_ = false;  // the data chunk ran past the end of the file
  bool warnedShort_ = false;
};

WavRecord WavReader::Read(std::vector<std::string>& warnings) {
  if (TakeId() != kRiff) Reject(kNonRiffMessage);
  record_.waveHeader.riffSize = Take32();
  if (TakeId() != kWave) Reject(kNonWaveMessage);

  // Signed: a chunk may claim more than the RIFF size has left. The walk
  // also ends with the file: a RIFF size written before the length was
  // known (0xFFFFFFFF from a pipe) or a recording cut short claims more.
  std::int64_t remaining = std::int64_t{record_.waveHeader.riffSize} - 4;
  while (remaining >= static_cast<std::int64_t>(kChunkHeaderBytes) &&
         in_.Remaining() >= kChunkHeaderBytes) {
    const ChunkId id = TakeId();
    const std::uint32_t size = Take32();
    remaining -= std::int64_t{size} + static_cast<std::int64_t>(kChunkHeaderBytes);
    // Only the data may run past the end; its whole frames there are read.
    if (size > in_.Remaining() && id != kData) Damaged();
    if (id == kFmt) {
      ReadFormat(size);
    } else if (id == kList) {
      ReadList(size);
    } else if (id == kData) {
      ReadData(size, warnings);
    } else {
      Skip(size);
    }
    if (size % 2 == 1 && remaining > 0 && in_.Remaining() > 0) {
      Skip(1);
      --remaining;
    }
  }
  // What remains of the RIFF size is never read: nothing follows. A file
  // that ends before its sizes say keeps what it holds, with a warning, as
  // long as its data was there.
  const bool endedEarly = remaining >= static_cast<std::int64_t>(kChunkHeaderBytes);
  if (!haveData_) {
    if (endedEarly) Damaged();
    Reject(kUnsupportedTypeMessage);
  }
  if ((endedEarly || cutShort_) && !warnedShort_) {
    warnings.push_back(CutShortWarning(record_.sampleCount));
    warnedShort_ = true;
  }

  if (record_.channelMask == panel::ChannelMask::B) {
    // A channel-B-only record keeps its single channel in A; B shows a copy.
    record_.channelB.samples = record_.channelA.samples;
    record_.zeroLevelB = record_.zeroLevelA;
  }
  return std::move(record_);
}

void WavReader::ReadFormat(std::uint32_t size) {
  // A format after the samples would describe samples read under another.
  if (haveData_ || size < kFormatBytes) Reject(kUnsupportedTypeMessage);
  const std::uint8_t* p = Take(kFormatBytes);
  WaveFormat& f = record_.waveHeader.format;
  f.formatTag = platform::le::Load16(p);
  f.channels = platform::le::Load16(p + 2);
  f.samplesPerSec = platform::le::Load32(p + 4);
  f.avgBytesPerSec = platform::le::Load32(p + 8);
  f.blockAlign = platform::le::Load16(p + 12);
  f.bitsPerSample = platform::le::Load16(p + 14);
  f.extraSize = 0;
  if (f.formatTag != 1) Reject(kNonPcmMessage);
  if (f.channels != 1 && f.channels != 2) Reject(kTooManyChannelsMessage);
  if (f.samplesPerSec == 0) Reject(kZeroFrequencyMessage);
  if (f.bitsPerSample > 16) Reject(kTooManyBitsMessage);
  Skip(size - kFormatBytes);
  haveFormat_ = true;
}

void WavReader::ReadList(std::uint32_t size) {
  if (size < 4) Damaged();
  if (TakeId() != kInfo) {
    Skip(size - 4);
    return;
  }
  std::int64_t remaining = std::int64_t{size} - 4;
  while (remaining >= static_cast<std::int64_t>(kChunkHeaderBytes)) {
    const ChunkId id = TakeId();
    const std::uint32_t entrySize = Take32();
    remaining -= std::int64_t{entrySize} + static_cast<std::int64_t>(kChunkHeaderBytes);
    if (remaining < 0) Damaged();
    if (id == kInfoBinary) {
      ReadInfoBinary(entrySize);
    } else if (id == kComment) {
      ReadComment(entrySize);
    } else {
      Skip(entrySize);
    }
    if (entrySize % 2 == 1 && remaining > 0) {
      Skip(1);
      --remaining;
    }
  }
  Skip(static_cast<std::uint64_t>(remaining));
}

void WavReader::ReadInfoBinary(std::uint32_t size) {
  constexpr std::size_t kFixedBytes = 8;  // mask, interval and format version
  if (size < kFixedBytes) Damaged();
  const std::uint8_t* head = Take(4);
  const auto mask = static_cast<panel::ChannelMask>(head[0]);
  const std::uint16_t mantissa = platform::le::Load16(head + 1);
  const std::uint8_t code = head[3];

  const bool hasA = panel::HasA(mask);
  const bool hasB = panel::HasB(mask);
  const std::size_t needed = kFixedBytes + kChannelBlockBytes * (int{hasA} + int{hasB});
  if (size < needed) Damaged();
  const auto readBlock = [this](ChannelScale& channel) {
    const std::uint8_t* p = Take(kChannelBlockBytes);
    channel.bits = p[0];
    channel.fullScaleMax = platform::le::LoadS16(p + 1);
    channel.fullScaleMin = platform::le::LoadS16(p + 3);
    channel.exponentCode = p[5];
  };
  if (hasA) readBlock(record_.channelA);
  if (hasB) readBlock(record_.channelB);
  std::memcpy(record_.formatVersion.data(), Take(4), 4);
  Skip(size - needed);

  record_.channelMask = mask;
  record_.intervalMantissa = mantissa;
  record_.intervalCode = code;
}

void WavReader::ReadComment(std::uint32_t size) {
  const std::size_t kept = std::min<std::size_t>(size, kMaxNotesBytes);
  const auto* p = reinterpret_cast<const char*>(Take(kept));
  record_.notes.assign(p, std::find(p, p + kept, '\0'));
  Skip(size - kept);
}

void WavReader::ReadData(std::uint32_t size, std::vector<std::string>& warnings) {
  if (!haveFormat_) Reject(kUnsupportedTypeMessage);
  const WaveFormat& f = record_.waveHeader.format;
  if (f.channels != 1 && f.channels != 2) Reject(kUnsupportedTypeMessage);
  // Frames are read channels × bytes per sample at a time; a file that
  // claims another frame size (0 among them) would be read out of step.
  if (f.bitsPerSample == 0 || f.blockAlign != f.channels * BytesPerSample(f.bitsPerSample)) {
    Reject(kUnsupportedTypeMessage);
  }
  record_.channelMask = f.channels == 1 ? panel::ChannelMask::A : panel::ChannelMask::AB;

  const IntervalScale interval = IntervalFromFileRate(f.samplesPerSec);
  record_.intervalMantissa = interval.mantissa;
  record_.intervalCode = interval.code;
  // In double: the float nearest 1.25e−4 s lies above it, and 500 s at
  // 8000 Hz would then keep one sample short of 4 000 000.
  const double seconds = DecimalValue(interval.mantissa, interval.code);
  const auto present = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, in_.Remaining()));
  std::uint32_t frames = present / f.blockAlign;
  double duration = frames * seconds;
  if (duration > kMaxRecordSeconds) {
    warnings.emplace_back(kTruncatedWarning);
    frames = static_cast<std::uint32_t>(std::min<double>(kMaxRecordSeconds / seconds, frames));
    duration = frames * seconds;
  }
  record_.sampleCount = frames;
  record_.recordDuration = static_cast<float>(duration);
  record_.waveHeader.dataSize = frames * f.blockAlign;
  SetDefaultScales();

  if (!ReadFrames(in_, f, frames, record_.channelA.samples, record_.channelB.samples)) Damaged();
  Skip(present - record_.waveHeader.dataSize);
  cutShort_ = cutShort_ || present < size;
  haveData_ = true;
}

void WavReader::SetDefaultScales() {
  const std::uint16_t bits = record_.waveHeader.format.bitsPerSample;
  const bool twoChannels = record_.waveHeader.format.channels == 2;
  ChannelScale& a = record_.channelA;
  ChannelScale& b = record_.channelB;
  a.bits = static_cast<std::uint8_t>(bits);
  a.fullScaleMax = 1;
  a.fullScaleMin = -1;
  a.exponentCode = 12;
  record_.zeroLevelA = a.ZeroLevel();  // 2^bits / 2
  b.bits = a.bits;
  b.fullScaleMax = twoChannels ? 1 : 0;
  b.fullScaleMin = twoChannels ? -1 : 0;
  b.exponentCode = 12;
  record_.zeroLevelB = twoChannels ? record_.zeroLevelA : 0;
}

}  // namespace

std::string CutShortWarning(std::uint32_t samplesRead) {
  return "The file is shorter than its header says: the " + std::to_string(samplesRead) +
         " samples present were read.";
}

WavReadResult ReadWavDocument(ByteSource& source, std::string_view displayName) {
  WavReadResult result;
  try {
    result.record = WavReader(source, displayName).Read(result.warnings);
  } catch (const Rejection& rejection) {
    result.error = rejection.message;
  } catch (const std::bad_alloc&) {
    result.error = platform::StandardText(platform::StandardMessage::OutOfMemory);
  }
  if (result.error) result.warnings.clear();
  return result;
}

WavReadResult ReadWavDocument(std::span<const std::uint8_t> bytes, std::string_view displayName) {
  SpanByteSource source(bytes);
  return ReadWavDocument(source, displayName);
}

WavReadResult ReadWavDocumentFile(const std::string& path) {
  FileByteSource source(path);
  if (!source.IsOpen()) {
    // Only what is no regular file gets its own message; a missing file is
    // the program's usual failure to open.
    const std::string error = source.Problem() == platform::FileProblem::NotRegular
                                  ? platform::FileProblemText(source.Problem(), path, "file")
                                  : std::string(kOpenFailedMessage);
    return {.record = std::nullopt, .error = error, .warnings = {}};
  }
  return ReadWavDocument(source, path);
}

}  // namespace quillon::document
