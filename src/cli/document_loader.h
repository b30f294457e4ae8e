#pragma once
// A WAV document read for a command, as the windowed program opens it: the
// record with its statistics for the oscilloscope's default display.
#include <memory>
#include <string>

#include "document/lumetra_doc.h"
#include "instrument/instrument.h"

namespace quillon::cli {

class LoadedDocument {
 public:
  // Reads path; warnings go to standard error, a refused file throws CliError
  // with its message.
  LoadedDocument(const std::string& path, instrument::Instrument& instrument);
  ~LoadedDocument();

  const document::CLumetraDoc& Doc() const { return *doc_; }
  document::CLumetraDoc& Doc() { return *doc_; }

 private:
  struct NoFrame;
  std::unique_ptr<NoFrame> host_;
  std::unique_ptr<document::CLumetraDoc> doc_;
};

}  // namespace quillon::cli
