#pragma once
// What a new document does with the panel before it starts.
namespace quillon::document {

enum class NewDocumentKind {
  // The program starts: the panel read at start-up is already in the frame.
  AtStartup,
  // A panel file was just loaded: it is applied as it is.
  FromLoadedPanel,
  // File New: the panel goes back to its defaults, which are applied.
  FromDefaults,
};

}  // namespace quillon::document
