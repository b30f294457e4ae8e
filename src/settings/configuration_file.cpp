/*
 * Turns the display and calibration settings into the 46-byte configuration record and back, and
 * reads or writes that record beside the program. Loading takes the whole record or nothing, then
 * decodes every field. Each Save starts from the record on disk, or from one encoded from memory
 * when the file is missing or short. It overwrites only its own dialog's half from memory and
 * writes the result in one atomic step. The Put and Get helpers fix each field's offset and width,
 * so the encoder and decoder must use the same offsets.
 */
#include "settings/configuration_file.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/atomic_file.h"
#include "platform/little_endian.h"

namespace quillon::settings {

namespace {

// Draw mode is the 16-bit field right after the five 4-byte colours at offsets 0, 4, 8, 12 and 16.
constexpr std::size_t kDrawModeOffset = 20;

// The record's fields at their offsets. The floats sit at unaligned offsets
// and hold the file's bit pattern (platform/little_endian.h).
void PutU16(ConfigurationRecord& r, std::size_t at, std::uint16_t v) {
  platform::le::Store16(r.data() + at, v);
}

void PutU32(ConfigurationRecord& r, std::size_t at, std::uint32_t v) {
  platform::le::Store32(r.data() + at, v);
}

void PutF32(ConfigurationRecord& r, std::size_t at, float v) {
  platform::le::StoreF32(r.data() + at, v);
}

std::uint16_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
  return platform::le::Load16(b.data() + at);
}

std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
  return platform::le::Load32(b.data() + at);
}

float GetF32(std::span<const std::uint8_t> b, std::size_t at) {
  return platform::le::LoadF32(b.data() + at);
}

// Colours take bytes 0 to 19, and draw mode and the four options take 2 bytes each from 20 to 29.
// The display half therefore ends exactly where kCalibrationOffset (30) begins.
void PutDisplay(ConfigurationRecord& r, const DisplaySettings& d) {
  PutU32(r, 0, d.backgroundColor);
  PutU32(r, 4, d.channelAColor);
  PutU32(r, 8, d.channelBColor);
  PutU32(r, 12, d.gridColor);
  PutU32(r, 16, d.textColor);
  PutU16(r, kDrawModeOffset, static_cast<std::uint16_t>(d.drawMode));
  // Booleans are stored as 1 or 0 to match the decoder, which counts only 1 as on.
  PutU16(r, 22, d.invertInput ? 1 : 0);
  PutU16(r, 24, d.removeDcInSpectrum ? 1 : 0);
  PutU16(r, 26, d.recordLengthViaPoint ? 1 : 0);
  PutU16(r, 28, d.autoRunAtStartup ? 1 : 0);
}

// Four 4-byte floats fill bytes 30 to 45, the end of the 46-byte record. Their order is input 8,
// input 16, output 8, output 16, which differs from the dialog's field order.
void PutCalibration(ConfigurationRecord& r, const CalibrationSettings& c) {
  PutF32(r, kCalibrationOffset, c.inputMax8);
  PutF32(r, kCalibrationOffset + 4, c.inputMax16);
  PutF32(r, kCalibrationOffset + 8, c.outputMax8);
  PutF32(r, kCalibrationOffset + 12, c.outputMax16);
}

// The file's whole record, or nothing when it cannot be read completely.
std::optional<ConfigurationRecord> ReadRecord(const std::string& path) {
  const platform::FileContent head = ReadConfigurationHead(path);
  // A file shorter than 46 bytes counts as missing, so a partial record is never mixed with values
  // from memory.
  if (head.problem || head.bytes.size() < kConfigurationSize) return std::nullopt;
  ConfigurationRecord record{};
  std::copy_n(head.bytes.begin(), kConfigurationSize, record.begin());
  return record;
}

bool WriteRecord(const std::string& path, const ConfigurationRecord& record) {
  return platform::WriteFileAtomically(
      path, std::span<const char>(reinterpret_cast<const char*>(record.data()), record.size()));
}

// Step 1 of both saves: the record on disk, or one built from memory.
ConfigurationRecord RecordToUpdate(const std::string& path, const DisplaySettings& display,
                                   const CalibrationSettings& calibration) {
  if (auto onDisk = ReadRecord(path)) return *onDisk;
  return EncodeConfiguration(display, calibration);
}

enum class ConfigurationPart { Display, Calibration };

// Either dialog's Save: the record to update, with the dialog's part put in
// from memory, written back.
bool SavePart(ConfigurationPart part, const std::string& programDirectory,
              const DisplaySettings& display, const CalibrationSettings& calibration) {
  const std::string path = ConfigurationPath(programDirectory);
  // With no complete file on disk, the whole record is encoded from memory. A first calibration
  // Save, for example, also stores the display settings currently in memory.
  ConfigurationRecord record = RecordToUpdate(path, display, calibration);
  switch (part) {
    case ConfigurationPart::Display: PutDisplay(record, display); break;
    case ConfigurationPart::Calibration: PutCalibration(record, calibration); break;
  }
  // The bool returned here is the callers' only sign that writing failed.
  return WriteRecord(path, record);
}

}  // namespace

platform::FileContent ReadConfigurationHead(const std::string& path) {
  return platform::ReadRegularFile(path, kConfigurationSize, platform::PastTheBound::Ignore);
}

ConfigurationRecord EncodeConfiguration(const DisplaySettings& display,
                                        const CalibrationSettings& calibration) {
  ConfigurationRecord record{};
  PutDisplay(record, display);
  PutCalibration(record, calibration);
  return record;
}

bool DecodeConfiguration(std::span<const std::uint8_t> bytes, DisplaySettings& display,
                         CalibrationSettings& calibration) {
  // The length is checked before any field is set, so a short buffer leaves both settings
  // untouched.
  if (bytes.size() < kConfigurationSize) return false;
  display.backgroundColor = GetU32(bytes, 0);
  display.channelAColor = GetU32(bytes, 4);
  display.channelBColor = GetU32(bytes, 8);
  display.gridColor = GetU32(bytes, 12);
  display.textColor = GetU32(bytes, 16);
  display.drawMode = static_cast<DrawMode>(GetU16(bytes, kDrawModeOffset));
  // Any stored value other than 1, such as 2, reads as off.
  display.invertInput = GetU16(bytes, 22) == 1;
  display.removeDcInSpectrum = GetU16(bytes, 24) == 1;
  display.recordLengthViaPoint = GetU16(bytes, 26) == 1;
  display.autoRunAtStartup = GetU16(bytes, 28) == 1;
  calibration.inputMax8 = GetF32(bytes, kCalibrationOffset);
  calibration.inputMax16 = GetF32(bytes, kCalibrationOffset + 4);
  calibration.outputMax8 = GetF32(bytes, kCalibrationOffset + 8);
  calibration.outputMax16 = GetF32(bytes, kCalibrationOffset + 12);
  return true;
}

std::string ConfigurationPath(const std::string& programDirectory) {
  return programDirectory + kConfigurationFileName;
}

void LoadConfiguration(const std::string& programDirectory, DisplaySettings& display,
                       CalibrationSettings& calibration) {
  // ReadRecord yields only full 46-byte records, so the decode here cannot refuse and its result
  // needs no check.
  if (const auto record = ReadRecord(ConfigurationPath(programDirectory))) {
    DecodeConfiguration(*record, display, calibration);
  }
}

bool SaveDisplayPart(const std::string& programDirectory, const DisplaySettings& display,
                     const CalibrationSettings& calibration) {
  return SavePart(ConfigurationPart::Display, programDirectory, display, calibration);
}

bool SaveCalibrationPart(const std::string& programDirectory, const DisplaySettings& display,
                         const CalibrationSettings& calibration) {
  return SavePart(ConfigurationPart::Calibration, programDirectory, display, calibration);
}

}  // namespace quillon::settings
