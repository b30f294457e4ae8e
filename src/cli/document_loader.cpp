/*
 * Builds a command's document over a host whose frame callbacks do nothing, then reads the WAV
 * file into it: warnings are printed, a missing record throws, and the record is adopted, named
 * and given statistics for both scopes.
 */
#include "cli/document_loader.h"

#include <cstdio>

#include "cli/cli_error.h"
#include "document/amplitude_statistics.h"
#include "document/document_host.h"
#include "document/wav_file.h"

namespace quillon::cli {

// Without a window there is nothing to refresh or close.
struct LoadedDocument::NoFrame : document::DocumentHost {
  void ApplyPanelToFrame() override {}
  void UpdateAllViews() override {}
  void PostCloseDocument() override {}
};

// host_ is declared before doc_, so it exists when the document takes a reference to it, and it is
// destroyed only after the document.
LoadedDocument::LoadedDocument(const std::string& path, instrument::Instrument& instrument)
    : host_(std::make_unique<NoFrame>()),
      doc_(std::make_unique<document::CLumetraDoc>(instrument, *host_)) {
  document::WavReadResult result = document::ReadWavDocumentFile(path);
  for (const std::string& warning : result.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (!result.record) throw CliError(result.error.value_or("cannot read " + path));
  doc_->AdoptRecord(std::move(*result.record));
  doc_->SetPathName(path);
  doc_->ComputeStatistics(document::kScopeBoth);
}

LoadedDocument::~LoadedDocument() = default;

}  // namespace quillon::cli
