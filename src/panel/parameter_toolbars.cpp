#include "panel/parameter_toolbars.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "panel/number_format.h"
#include "panel/toolbar_layout.h"

namespace quillon::panel {

namespace {

template <typename Bars>
auto FindControl(Bars& bars, int controlId) -> decltype(&bars[0].controls[0]) {
  for (auto& bar : bars) {
    for (auto& control : bar.controls) {
      if (control.id == controlId) return &control;
    }
  }
  return nullptr;
}

int ClampToRange(const ControlModel& spin, long pos) {
  return static_cast<int>(std::clamp<long>(pos, spin.upDownMin, spin.upDownMax));
}

bool ValidIndex(const ControlModel& c, int index) {
  return index >= 0 && index < static_cast<int>(c.items.size());
}

// A list takes the index, or no selection for one it does not hold; the
// record length box also shows the chosen entry in its text, as a combo box does.
void ApplySelection(ControlModel& c, int index) {
  c.selection = ValidIndex(c, index) ? index : -1;
  if (c.kind == ControlKind::EditableCombo && c.selection >= 0) {
    c.text = c.items[static_cast<std::size_t>(c.selection)];
  }
}

}  // namespace

ParameterToolbars::ParameterToolbars() : bars_(LayoutToolbars()) {}

ControlModel& ParameterToolbars::Control(int controlId) {
  if (ControlModel* c = FindControl(bars_, controlId)) return *c;
  throw std::out_of_range("no toolbar control " + std::to_string(controlId));
}

const ControlModel& ParameterToolbars::Control(int controlId) const {
  if (const ControlModel* c = FindControl(bars_, controlId)) return *c;
  throw std::out_of_range("no toolbar control " + std::to_string(controlId));
}

void ParameterToolbars::FollowBuddy(int editId) {
  // Up-down buttons always step from the number their edit box holds. The
  // buttons are a control of their own, so their widget hears of it even when
  // the text came from the user.
  for (ToolbarModel& bar : bars_) {
    for (ControlModel& spin : bar.controls) {
      if (spin.kind != ControlKind::UpDown || spin.buddyId != editId) continue;
      spin.upDownPos = ClampToRange(spin, LeadingInteger(Control(editId).text));
      Notify(spin);
    }
  }
}

void ParameterToolbars::Notify(const ControlModel& control) {
  if (listener_) listener_->OnControlChanged(control);
}

void ParameterToolbars::SetItems(int controlId, std::vector<std::string> items) {
  ControlModel& c = Control(controlId);
  c.items = std::move(items);
  if (!ValidIndex(c, c.selection)) c.selection = -1;
  Notify(c);
}

void ParameterToolbars::Select(int controlId, int index) {
  ControlModel& c = Control(controlId);
  ApplySelection(c, index);
  Notify(c);
}

void ParameterToolbars::Enable(int controlId, bool enabled) {
  ControlModel& c = Control(controlId);
  c.enabled = enabled;
  Notify(c);
}

void ParameterToolbars::SetText(int controlId, std::string text) {
  ControlModel& c = Control(controlId);
  c.text = std::move(text);
  Notify(c);
  FollowBuddy(controlId);
}

void ParameterToolbars::SetReadOnly(int controlId, bool readOnly) {
  ControlModel& c = Control(controlId);
  c.readOnly = readOnly;
  Notify(c);
}

void ParameterToolbars::SetUpDownPos(int controlId, int pos) {
  ControlModel& c = Control(controlId);
  c.upDownPos = ClampToRange(c, pos);
  Notify(c);
}

void ParameterToolbars::SetVisible(ToolbarId id, bool visible) {
  ToolbarModel& bar = Toolbar(id);
  bar.visible = visible;
  if (listener_) listener_->OnToolbarVisibilityChanged(bar);
}

std::string ParameterToolbars::SelectedText(int controlId) const {
  const ControlModel& c = Control(controlId);
  switch (c.kind) {
    case ControlKind::List:
      return ValidIndex(c, c.selection) ? c.items[static_cast<std::size_t>(c.selection)]
                                        : std::string();
    case ControlKind::UpDown: return std::to_string(c.upDownPos);
    default: return c.text;
  }
}

void ParameterToolbars::UserSelect(int controlId, int index) {
  ApplySelection(Control(controlId), index);
  if (handler_) handler_->OnSelectionChange(controlId);
}

void ParameterToolbars::UserEditText(int controlId, std::string text) {
  Control(controlId).text = std::move(text);
  FollowBuddy(controlId);
  if (handler_) handler_->OnTextChange(controlId);
}

void ParameterToolbars::UserFocus(int controlId, bool gained) {
  Control(controlId);  // unknown ids fail here, as for every other call
  if (handler_) handler_->OnFocusChange(controlId, gained);
}

void ParameterToolbars::UserUpDown(int controlId, int pos) {
  ControlModel& spin = Control(controlId);
  if (spin.kind != ControlKind::UpDown) {
    throw std::invalid_argument("control " + std::to_string(controlId) + " is no up-down");
  }
  spin.upDownPos = ClampToRange(spin, pos);
  // The buddy gets the bare number; the frame's text rule adds the "%".
  ControlModel& buddy = Control(spin.buddyId);
  buddy.text = std::to_string(spin.upDownPos);
  if (handler_) handler_->OnTextChange(buddy.id);
}

}  // namespace quillon::panel
