#pragma once
// Ui: the dialogs the instrument's logic opens. Every text shown is the
// program's own, passed in exactly. Called on the user interface thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No };

// The framework's standard texts.
enum class StandardMessage {
  EnterNumber,       // "Please enter a number."
  EnterInteger,      // "Please enter an integer."
  OutOfMemory,       // "Out of memory."
  SaveChanges,       // "Save changes to %1?"
  NumberBetween,     // "Please enter a number between %1 and %2."
  IntegerBetween,    // "Please enter an integer between %1 and %2."
  NoMoreCharacters,  // "Please enter no more than %1 characters."
};

// The standard text with %1 and %2 replaced by the arguments given.
std::string StandardText(StandardMessage message, std::string_view arg1 = {},
                         std::string_view arg2 = {});

class Ui {
 public:
  virtual ~Ui() = default;

  // A modal message box; returns the button pressed (Ok for Buttons::Ok).
  virtual Answer Message(std::string_view text, Buttons buttons = Buttons::Ok,
                         Icon icon = Icon::Information) = 0;

  // File dialogs. filter is in the program's form, pairs separated by '|':
  // "ADC (*.wav)|*.wav|" or "Tone Config. File (*.tcf)|*.tcf|All Files (*.*)|*.*|".
  // defaultExtension is added to a name typed without one ("wav", no dot).
  // Return the chosen path, or nullopt when cancelled.
  virtual std::optional<std::string> OpenFileName(std::string_view filter,
                                                  std::string_view defaultExtension,
                                                  std::string_view initialPath = {}) = 0;
  virtual std::optional<std::string> SaveFileName(std::string_view filter,
                                                  std::string_view defaultExtension,
                                                  std::string_view initialPath = {}) = 0;
  // The save dialog for a choice of file types: the chosen path as typed
  // (nothing appended) and which pair of the filter was selected, 0 first.
  struct ChosenFile {
    std::string path;
    int filter = 0;
  };
  virtual std::optional<ChosenFile> SaveFileNameOfType(std::string_view filter,
                                                       std::string_view initialPath = {}) = 0;

  // The colour chooser; colours are 0x00BBGGRR. nullopt when cancelled.
  virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) = 0;

  // Whether Caps Lock is on now.
  virtual bool CapsLockOn() = 0;

  // The framework's standard message box (an error for OutOfMemory).
  void Standard(StandardMessage message, std::string_view arg1 = {}, std::string_view arg2 = {});
};

}  // namespace quillon::platform
