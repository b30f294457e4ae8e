#pragma once
// The panel setting file (".psf"): every instrument parameter of the panel
// and the signal generator in a fixed little-endian record of 148 bytes
// behind the magic "Kestrel\0", followed by the waveform library file name
// (a 16-bit length and one byte per character). "default.psf" in the
// program directory is read at start-up; the Setting menu writes it, writes
// a chosen file or reads one.
//
// Reading never touches the toolbars: ParameterToolbars::RefillLists brings
// them in line afterwards. Decoding takes index fields as stored (0 … 65535)
// without checking them against their tables; everything downstream
// (ValueTable::CurrentValue/CurrentLabel, RefillLists, DescribePanel) treats
// an index outside its table as "no entry".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "generator/generator_settings.h"
#include "panel/panel_settings.h"
#include "panel/parameter_toolbars.h"
#include "panel/spectrum_type.h"
#include "platform/regular_file.h"

namespace quillon::panel {

inline constexpr char kDefaultPanelFile[] = "default.psf";
// Everything before the name: magic, fields and the name length.
inline constexpr std::size_t kPanelFixedSize = 148;

inline constexpr char kWrongPanelFormatMessage[] = "Wrong sampling setting file format!";
inline constexpr char kPanelCreateFailedMessage[] = "fail to create the default panel setting file";

// The file for the panel's current fields and flags and the generator's
// settings. The name field holds generator.sourceFileName (the low 8 bits of
// each char, at most 65535 of them) when waveform A is WFLibrary (8) and is
// empty otherwise. A default panel gives exactly kPanelFixedSize bytes.
// Flags are written 1 or 0; the third instrument flag is always 0.
std::vector<std::uint8_t> EncodePanelSettings(const PanelSettings& panel,
                                              const generator::GeneratorSettings& generator);

struct PanelReadResult {
  std::optional<std::string> error;  // the message to show; nullopt on success
  bool ok() const { return !error.has_value(); }
};

// Fills the tables' current fields, the panel's flags and the generator's
// settings (and the generator tables' current fields) from a file's bytes.
// A wrong magic, a file shorter than its fixed part, or a name longer than the
// bytes that follow: kWrongPanelFormatMessage, and nothing changes. Flags
// (normalised, the four instrument flags, the generator's flags) are set
// exactly when the stored value is 1; the spectrum X and Y scale fields keep
// their stored number. Bytes after the name are ignored.
PanelReadResult DecodePanelSettings(std::span<const std::uint8_t> bytes, PanelSettings& panel,
                                    generator::GeneratorSettings& generator);

// Writes the file atomically; nullopt on success, otherwise
// kPanelCreateFailedMessage (and any previous file stays whole).
std::optional<std::string> WritePanelSettings(const std::string& path, const PanelSettings& panel,
                                              const generator::GeneratorSettings& generator);

inline constexpr char kPanelFileKind[] = "panel setting file";

// The file's fixed part and name as the reader takes them (what follows is
// never read), from a regular file only.
platform::FileContent ReadPanelFileHead(const std::string& path);

// A file that cannot be opened is ignored: nullopt, nothing changes. One
// that is no regular file or fails to read: that error, nothing changes.
// Otherwise the decoding's error, if any.
std::optional<std::string> ReadPanelSettings(const std::string& path, PanelSettings& panel,
                                             generator::GeneratorSettings& generator);

// What the frame knows that the toolbars do not.
struct FrameView {
  SpectrumType spectrumType = SpectrumType::kAms;  // the spectrum view's current type
  bool spectrumLogX = false;
  bool spectrumDbY = false;
  bool spectrumNormalized = true;
  bool scopeShown = true;
  bool spectrumShown = true;
  bool generatorOpen = false;
};

// Steps 2 to 5 of writing a panel file: the current fields from the toolbar
// lists' selections (a list without a selection keeps its table's current),
// with the spectrum exceptions: the X range list feeds SpectrumFrequencyRange
// for AMS and PHS and CorrelationXRange for ACR and CCR (by view.spectrumType,
// the type the list was filled for); the A and B range lists feed only the
// tables they show, and only while the spectrum analyzer is shown. Spectrum
// type and axis flags from the view while it is shown, else unchanged. Trigger
// level and delay from their up-down positions, the record length from the
// number at the start of the record length box, the instrument flags from the
// frame (the third always 0). The generator's fields are not touched.
void TakePanelFromFrame(const ParameterToolbars& toolbars, const FrameView& view,
                        PanelSettings& panel);

// One key=value pair per field of the layout, in layout order (the magic and
// the name length left out; the name is "library_file"), with
// lower_snake_case keys. List fields give the chosen entry's label, trimmed of
// surrounding blanks (scope_x_range=10ms, sampling_frequency=44100H,
// generator_waveform_a=Sine), or the stored number for an index outside its
// table; other fields give the number as the file stores it.
std::vector<std::pair<std::string, std::string>> DescribePanel(
    const PanelSettings& panel, const generator::GeneratorSettings& generator);

}  // namespace quillon::panel
