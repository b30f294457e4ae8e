#include "panel/value_table.h"

namespace quillon::panel {

namespace {

// Index of the entry a numeric table's number matches, or −1.
int IndexOfValue(const ValueTable& table, std::int32_t value) {
  for (std::size_t i = 0; i < table.values.size(); ++i) {
    if (table.values[i] == value) return static_cast<int>(i);
  }
  return -1;
}

// Where the current choice sits in the lists, −1 when it is not there.
int CurrentIndex(const ValueTable& table) {
  if (table.currentIsNumber) return IndexOfValue(table, table.current);
  if (table.current < 0 || table.current >= table.Count()) return -1;
  return table.current;
}

}  // namespace

std::int32_t ValueTable::CurrentValue() const {
  if (currentIsNumber) return current;
  const int index = CurrentIndex(*this);
  if (index < 0 || index >= static_cast<int>(values.size())) return 0;
  return values[static_cast<std::size_t>(index)];
}

const std::string& ValueTable::CurrentLabel() const {
  static const std::string kNone;
  const int index = CurrentIndex(*this);
  return index < 0 ? kNone : labels[static_cast<std::size_t>(index)];
}

}  // namespace quillon::panel
