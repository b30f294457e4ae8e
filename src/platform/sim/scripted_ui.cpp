/*
 * Each dialog call first logs what was asked. It then pops its answer from the matching queue
 * through TakeFront, which returns a fallback meaning cancel when the queue is empty. Open and
 * save dialogs share the fileNames queue, so a test queues names in the order the dialogs will be
 * asked.
 */
#include "platform/sim/scripted_ui.h"

namespace quillon::platform::sim {
namespace {

template <typename T>
T TakeFront(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

Answer ScriptedUi::Message(std::string_view text, Buttons buttons, Icon) {
  messages.emplace_back(text);
  messageButtons.push_back(buttons);
  // A message with only Ok returns Ok without consuming an answer, so queued answers are kept for
  // questions that offer a choice.
  if (buttons == Buttons::Ok) return Answer::Ok;
  return TakeFront(answers, Answer::Cancel);
}

std::optional<std::string> ScriptedUi::OpenFileName(std::string_view filter,
                                                    std::string_view defaultExtension,
                                                    std::string_view) {
  fileRequests.push_back({false, std::string(filter), std::string(defaultExtension)});
  return TakeFront(fileNames, std::optional<std::string>{});
}

std::optional<std::string> ScriptedUi::SaveFileName(std::string_view filter,
                                                    std::string_view defaultExtension,
                                                    std::string_view) {
  fileRequests.push_back({true, std::string(filter), std::string(defaultExtension)});
  return TakeFront(fileNames, std::optional<std::string>{});
}

std::optional<Ui::ChosenFile> ScriptedUi::SaveFileNameOfType(std::string_view filter,
                                                             std::string_view) {
  fileRequests.push_back({true, std::string(filter), {}});
  // Both queues are popped before the path is checked. A cancelled save still consumes one filter,
  // so later filters stay paired with their names.
  const std::optional<std::string> path = TakeFront(fileNames, std::optional<std::string>{});
  const int chosenFilter = TakeFront(fileFilters, 0);
  if (!path) return std::nullopt;
  return ChosenFile{*path, chosenFilter};
}

std::optional<std::uint32_t> ScriptedUi::ChooseColour(std::uint32_t) {
  // The initial colour is ignored, and an empty queue gives nullopt, as a cancel would.
  return TakeFront(colours, std::optional<std::uint32_t>{});
}

}  // namespace quillon::platform::sim
