#pragma once
// The Ui of a program without windows: the engines' messages are kept, in
// order, for the command to print on standard error and fail with; a
// dialog that would ask the user is answered with Cancel.
#include <mutex>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace quillon::cli {

class CliUi : public platform::Ui {
 public:
  platform::Answer Message(std::string_view text, platform::Buttons buttons,
                           platform::Icon icon) override;
  std::optional<std::string> OpenFileName(std::string_view, std::string_view,
                                          std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileName(std::string_view, std::string_view,
                                          std::string_view) override {
    return std::nullopt;
  }
  std::optional<ChosenFile> SaveFileNameOfType(std::string_view, std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::uint32_t> ChooseColour(std::uint32_t) override { return std::nullopt; }
  bool CapsLockOn() override { return false; }

  // Throws CliError with the first message kept, if any.
  void ThrowIfAny() const;
  // Prints the messages kept on standard error, one a line, as warnings
  // the command goes on after, and forgets them.
  void PrintAsWarnings();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
};

}  // namespace quillon::cli
