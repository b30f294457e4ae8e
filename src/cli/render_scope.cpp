/*
 * Describes and applies render's oscilloscope options. kLists ties each list option to its
 * control, table, default wording and help; ScopeOptions turns it into help descriptions, and
 * ApplyScopeOptions selects the given labels in the toolbars. The type goes first and its change
 * is handled, then the lists; after them the scales are applied and the record's statistics
 * recomputed.
 */
#include "cli/render_scope.h"

#include <iterator>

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
  // Text for the help, not an index: several defaults describe a fitted range rather than naming a
  // label.
  const char* byDefault;
  const char* help;
};

constexpr ScopeListOption kLists[] = {
    {{"--x-range", ids::kScopeXRange},
     TableId::ScopeXRange,
     "the shortest that holds the record",
     "the time the pane spans"},
    {{"--x-mult", ids::kScopeXMultiplier}, TableId::ScopeXMultiplier, "x1", "the time zoom"},
    {{"--a-range", ids::kScopeARange},
     TableId::ScopeARange,
     "fitted to channel A's full scale",
     "channel A's vertical range"},
    {{"--a-mult", ids::kScopeAMultiplier}, TableId::ScopeAMultiplier, "Off", "channel A's zoom"},
    {{"--b-range", ids::kScopeBRange},
     TableId::ScopeBRange,
     "fitted to channel B's full scale",
     "channel B's vertical range"},
    {{"--b-mult", ids::kScopeBMultiplier}, TableId::ScopeBMultiplier, "Off", "channel B's zoom"},
};

// The order must match the type table, since word i selects entry i.
constexpr const char* kTypeWords[] = {"waveform", "sum", "difference", "lissajous"};

// The type list shows " & ", " + ", " - ", " | "; the words say the same.
int TypeIndex(const panel::ValueTable& table, std::string text) {
  for (int i = 0; i < 4; ++i) {
    if (text == kTypeWords[i]) return i;
  }
  // "sum" gives 1; any other text is padded with spaces, so "+" matches " + ", and text matching
  // neither is left to ListIndex's error.
  return ListIndex(table, "--type", " " + text + " ");
}

}  // namespace

const std::vector<std::string>& ScopeOptionNames() {
  // Built once, on the first call, from the built-in tables rather than any instrument's.
  static const std::vector<std::string> names =
      OptionNames({ScopeOptions(panel::BuildValueTables())});
  return names;
}

OptionGroup ScopeOptions(const panel::ValueTables& tables) {
  OptionGroup group{"Oscilloscope options (--scope), as the window shows a file just opened",
                    {Option("--type", "TYPE", "the oscilloscope's type")
                         .Labels({std::begin(kTypeWords), std::end(kTypeWords)})
                         .Default(kTypeWords[0])}};
  for (const ScopeListOption& l : kLists) {
    // -1 leaves the default empty, and the next line fills it with this option's wording.
    OptionDescription option = ListDescription(l.option, "LABEL", tables[l.table], -1, l.help);
    option.byDefault = l.byDefault;
    group.options.push_back(std::move(option));
  }
  return group;
}

void ApplyScopeOptions(const Arguments& args, scope::ScopeContext& context) {
  const panel::ValueTables& t = context.instrument.panel.tables;
  if (auto v = args.Value("--type")) {
    context.toolbars.Select(ids::kScopeType, TypeIndex(t[TableId::ScopeTypeTable], *v));
    // Handled before the lists below, so the lists given are selected after the type's handler has
    // run.
    scope::OnScopeTypeChanged(context);
  }
  for (const ScopeListOption& l : kLists) {
    if (auto v = args.Value(l.option))
      context.toolbars.Select(l.control, ListIndex(t[l.table], l.option, *v));
  }
  scope::ApplyScopeScales(context);
  // Statistics are only recomputed when a document is open, and for the type now in state.
  if (context.document != nullptr) context.document->ComputeStatistics(context.state.scopeType);
}

}  // namespace quillon::cli
