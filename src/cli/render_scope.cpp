#include "cli/render_scope.h"

#include "cli/list_option.h"
#include "panel/control_ids.h"
#include "scope/scope_scales.h"

namespace quillon::cli {
namespace {

namespace ids = panel::ids;
using panel::TableId;

// The scope's lists each show one table, whatever the type.
struct ScopeListOption : ListOption {
  TableId table;
  const char* byDefault;
};

constexpr ScopeListOption kLists[] = {
    {{"--x-range", ids::kScopeXRange}, TableId::ScopeXRange, "the shortest that holds the record"},
    {{"--x-mult", ids::kScopeXMultiplier}, TableId::ScopeXMultiplier, "x1"},
    {{"--a-range", ids::kScopeARange}, TableId::ScopeARange, "fitted to channel A's full scale"},
    {{"--a-mult", ids::kScopeAMultiplier}, TableId::ScopeAMultiplier, "Off"},
    {{"--b-range", ids::kScopeBRange}, TableId::ScopeBRange, "fitted to channel B's full scale"},
    {{"--b-mult", ids::kScopeBMultiplier}, TableId::ScopeBMultiplier, "Off"},
};

constexpr const char* kTypeWords[] = {"waveform", "sum", "difference", "lissajous"};

// The type list shows " & ", " + ", " - ", " | "; the words say the same.
int TypeIndex(const panel::ValueTable& table, std::string text) {
  for (int i = 0; i < 4; ++i) {
    if (text == kTypeWords[i]) return i;
  }
  return ListIndex(table, "--type", " " + text + " ");
}

}  // namespace

const std::vector<std::string>& ScopeOptionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n{"--type"};
    for (const ListOption& l : kLists) n.emplace_back(l.option);
    return n;
  }();
  return names;
}

std::string ScopeOptionsHelp(const panel::ValueTables& tables) {
  std::string text =
      "Oscilloscope options (--scope), as the window shows a file just opened unless given:\n"
      "  --type waveform|sum|difference|lissajous  default waveform\n";
  for (const ScopeListOption& l : kLists) {
    text += ListOptionHelp(l.option, tables[l.table].labels, l.byDefault);
  }
  return text;
}

void ApplyScopeOptions(const Arguments& args, scope::ScopeContext& context) {
  const panel::ValueTables& t = context.instrument.panel.tables;
  if (auto v = args.Value("--type")) {
    context.toolbars.Select(ids::kScopeType, TypeIndex(t[TableId::ScopeTypeTable], *v));
    scope::OnScopeTypeChanged(context);
  }
  for (const ScopeListOption& l : kLists) {
    if (auto v = args.Value(l.option))
      context.toolbars.Select(l.control, ListIndex(t[l.table], l.option, *v));
  }
  scope::ApplyScopeScales(context);
  if (context.document != nullptr) context.document->ComputeStatistics(context.state.scopeType);
}

}  // namespace quillon::cli
