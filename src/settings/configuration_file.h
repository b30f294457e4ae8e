#pragma once
// The configuration file "Tolva.cfg" beside the program: a flat little-endian
// 46-byte record of the display settings (colours, draw mode, four options)
// followed by the four calibration voltages. No header, no version, no
// checksum. It is read once when the main frame is created and written only
// by the Save buttons of the Display and Calibration dialogs, each of which
// keeps the other dialog's half as it lies on disk.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/regular_file.h"
#include "settings/calibration_settings.h"
#include "settings/display_settings.h"

namespace quillon::settings {

inline constexpr char kConfigurationFileName[] = "Tolva.cfg";
inline constexpr std::size_t kConfigurationSize = 46;

// Offsets in the record: colours and options first, the calibration floats
// (not on 4-byte boundaries) from kCalibrationOffset on.
inline constexpr std::size_t kCalibrationOffset = 30;

using ConfigurationRecord = std::array<std::uint8_t, kConfigurationSize>;

// The whole record for the given settings; booleans as 0 or 1.
ConfigurationRecord EncodeConfiguration(const DisplaySettings& display,
                                        const CalibrationSettings& calibration);

// Fills both settings from the first 46 bytes of bytes; a stored option is on
// exactly when its 16-bit value is 1. Nothing is validated. Fewer than 46
// bytes: false, and both settings stay as they were (a short file is ignored
// as a whole; its fields are not taken one by one).
bool DecodeConfiguration(std::span<const std::uint8_t> bytes, DisplaySettings& display,
                         CalibrationSettings& calibration);

inline constexpr char kConfigurationFileKind[] = "configuration file";

// The first 46 bytes of the file at path (fewer when it is shorter), read
// only from a regular file; what follows them is never read.
platform::FileContent ReadConfigurationHead(const std::string& path);

// programDirectory (with its trailing separator) + "Tolva.cfg".
std::string ConfigurationPath(const std::string& programDirectory);

// Reads the file into the settings. A missing, unreadable or short file
// leaves every setting as it is (the defaults at start-up), silently.
void LoadConfiguration(const std::string& programDirectory, DisplaySettings& display,
                       CalibrationSettings& calibration);

// The Display dialog's Save: writes the colours, draw mode and options from
// display and keeps the calibration half of the file on disk (or, when there
// is no complete file, takes it from calibration). Written atomically, so a
// failure leaves the old file whole. False when the file cannot be written;
// the caller reports nothing.
bool SaveDisplayPart(const std::string& programDirectory, const DisplaySettings& display,
                     const CalibrationSettings& calibration);

// The Calibration dialog's Save: the same with the halves swapped.
bool SaveCalibrationPart(const std::string& programDirectory, const DisplaySettings& display,
                         const CalibrationSettings& calibration);

}  // namespace quillon::settings
