// libFuzzer target: the window program's command line, words split at NUL
// bytes. Whatever the words, the request is one of the four actions, a
// document only when it runs, a reason exactly when it refuses, and the
// document is one of the words.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  using Action = quillon::app::StartRequest::Action;
  const auto request = quillon::app::ReadCommandLine(words);
  if (request.document && request.action != Action::Run) std::abort();
  if (request.problem.empty() == (request.action == Action::Refuse)) std::abort();
  if (request.document && std::find(words.begin(), words.end(), *request.document) == words.end()) {
    std::abort();
  }
  return 0;
}
