#pragma once
// Opening and reading the files the program loads. Only regular files are
// read: a FIFO, a device or a folder is refused before anything could block
// (the open itself never waits for a writer), and a whole-file read stops
// at a bound that fits the format, so that an endless or huge file neither
// hangs the program nor exhausts its memory.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillon::platform {

enum class FileProblem {
  CannotOpen,  // missing, no permission
  NotRegular,  // a FIFO, a device, a socket, a folder
  TooLarge,    // more than the format's bound
  Unreadable,  // a read failed
  OutOfMemory,
};

// A descriptor open for reading on a regular file, in blocking mode; -1
// with the problem otherwise.
int OpenRegularFile(const std::string& path, FileProblem& problem);

// What to do with bytes past the bound: refuse the file, or read only the
// bound (for formats whose readers look at a fixed head).
enum class PastTheBound { Refuse, Ignore };

struct FileContent {
  std::string bytes;
  std::optional<FileProblem> problem;  // set exactly when the read failed
};

FileContent ReadRegularFile(const std::string& path, std::size_t maxBytes,
                            PastTheBound past = PastTheBound::Refuse);

// A sentence for the problem: what names the kind of file ("tone
// configuration file"), maxBytes the bound a TooLarge file exceeded.
std::string FileProblemText(FileProblem problem, const std::string& path, std::string_view what,
                            std::size_t maxBytes = 0);

}  // namespace quillon::platform
