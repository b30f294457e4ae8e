#pragma once
// A Ui for tests: records every message shown and answers dialogs from
// queues the test fills. An empty queue answers as a user who cancels.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace quillon::platform::sim {

class ScriptedUi : public Ui {
 public:
  struct FileRequest {
    bool save = false;
    std::string filter;
    std::string defaultExtension;
  };

  Answer Message(std::string_view text, Buttons buttons, Icon icon) override;
  std::optional<std::string> OpenFileName(std::string_view filter,
                                          std::string_view defaultExtension,
                                          std::string_view initialPath) override;
  std::optional<std::string> SaveFileName(std::string_view filter,
                                          std::string_view defaultExtension,
                                          std::string_view initialPath) override;
  // Takes its path from fileNames and its filter from fileFilters (0 when empty).
  std::optional<ChosenFile> SaveFileNameOfType(std::string_view filter,
                                               std::string_view initialPath) override;
  std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override;
  bool CapsLockOn() override { return capsLock; }

  // What was shown and asked, in order.
  std::vector<std::string> messages;
  std::vector<Buttons> messageButtons;
  std::vector<FileRequest> fileRequests;

  // The answers given, in order; when empty: Cancel (or Ok for Buttons::Ok).
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> fileNames;
  std::deque<int> fileFilters;
  std::deque<std::optional<std::uint32_t>> colours;
  bool capsLock = false;
};

}  // namespace quillon::platform::sim
