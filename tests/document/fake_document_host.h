#pragma once
// A DocumentHost that only counts what the document asks of its window.
#include "document/document_host.h"

namespace quillon::document {

class FakeDocumentHost : public DocumentHost {
 public:
  void ApplyPanelToFrame() override { ++applyPanelCalls; }
  void UpdateAllViews() override { ++updateViewsCalls; }
  void PostCloseDocument() override { ++closeDocumentCalls; }

  int applyPanelCalls = 0;
  int updateViewsCalls = 0;
  int closeDocumentCalls = 0;
};

}  // namespace quillon::document
