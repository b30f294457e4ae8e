/*
 * Collects Ui messages under a mutex, so engines on any thread can report. A message with only OK
 * is answered Ok, and any other button set is answered Cancel. ThrowIfAny and PrintAsWarnings read
 * the same list, and only PrintAsWarnings empties it.
 */
#include "cli/cli_ui.h"

#include <cstdio>

#include "cli/cli_error.h"

namespace quillon::cli {

platform::Answer CliUi::Message(std::string_view text, platform::Buttons buttons, platform::Icon) {
  {
    std::lock_guard lock(mutex_);
    // The lock is released before returning, so the answer is given without holding it.
    messages_.emplace_back(text);
  }
  return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::Cancel;
}

void CliUi::ThrowIfAny() const {
  std::lock_guard lock(mutex_);
  // Only the first message becomes the error, with exit 1; the list is kept.
  if (!messages_.empty()) throw CliError(messages_.front());
}

void CliUi::PrintAsWarnings() {
  std::lock_guard lock(mutex_);
  for (const std::string& message : messages_) std::fprintf(stderr, "%s\n", message.c_str());
  messages_.clear();
}

}  // namespace quillon::cli
