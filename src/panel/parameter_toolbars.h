#pragma once
// A model of the six parameter toolbars, control by control: what each list
// holds and selects, whether it is enabled, the text of the edit boxes and the
// positions of the up-down buttons. The instrument's logic reads and changes
// this model; a toolkit binds widgets to it through ToolbarListener (model →
// widget) and by reporting the user's actions through the User* calls
// (widget → model → ControlHandler). Widths and drop-down reaches are in the
// pixels of the original small screen; the widgets scale them.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "panel/panel_settings.h"
#include "panel/sampling_parameters.h"
#include "panel/spectrum_type.h"
#include "panel/value_table.h"
#include "settings/display_settings.h"

namespace quillon::panel {

enum class ToolbarId { Trigger, Sampling, Scope1, Scope2, Spectrum1, Spectrum2 };
inline constexpr int kToolbarCount = 6;

enum class ControlKind {
  List,           // non-editable drop-down list
  EditableCombo,  // the record length box: a list whose text may be typed
  Edit,           // edit box (trigger level and delay)
  UpDown,         // up-down buttons bound to the edit box named by buddyId
  Static,         // a fixed label
};

struct ControlModel {
  int id = 0;
  ControlKind kind = ControlKind::List;
  int width = 0;                // pixels on the original screen
  int dropHeight = 0;           // how far a list's drop-down reaches below it
  bool verticalScroll = false;  // the drop-down has a vertical scroll bar
  bool centred = false;         // centred edit text
  int buddyId = 0;              // UpDown: its edit box
  int upDownMin = -100;
  int upDownMax = 100;

  std::vector<std::string> items;  // List, EditableCombo
  int selection = -1;              // List, EditableCombo; −1 none
  bool enabled = true;
  bool readOnly = false;  // Edit: read-only while it has the focus
  std::string text;       // Edit, EditableCombo, Static
  int upDownPos = 0;      // UpDown
};

struct ToolbarModel {
  ToolbarId id = ToolbarId::Trigger;
  int resourceId = 0;     // 130 trigger, 129 sampling, 131-134 the others
  int switchCommand = 0;  // command of its first button (shows the partner)
  bool visible = false;
  std::vector<ControlModel> controls;
};

// What the widgets are told when the logic changes the model.
class ToolbarListener {
 public:
  virtual ~ToolbarListener() = default;
  virtual void OnControlChanged(const ControlModel& control) = 0;
  virtual void OnToolbarVisibilityChanged(const ToolbarModel& toolbar) = 0;
};

// What the frame is told when the user acts on a control; the model already
// holds the new selection or text.
class ControlHandler {
 public:
  virtual ~ControlHandler() = default;
  virtual void OnSelectionChange(int controlId) = 0;
  virtual void OnTextChange(int controlId) = 0;
  virtual void OnFocusChange(int controlId, bool gained) = 0;
};

// Table shown by a type-dependent spectrum list (X range, A range, B range).
TableId SpectrumXRangeTable(SpectrumType spectrumType);
TableId SpectrumARangeTable(SpectrumType spectrumType, bool normalized);
TableId SpectrumBRangeTable(SpectrumType spectrumType, bool normalized);

class ParameterToolbars {
 public:
  // Lays out the six toolbars with their controls, lists still empty. The
  // trigger and oscilloscope 1 toolbars are visible, the others hidden.
  ParameterToolbars();

  // Toolbar creation: fills every list from its table with the current entry
  // selected, sets edit texts and up-down positions, disables the source list
  // for channels "A" and the record length box unless the display option
  // allows it, and takes the initial trigger mode, source and edge and the
  // sampling frequency and resolution from the tables.
  void Create(const PanelSettings& panel, const settings::DisplaySettings& display,
              TriggerParameters& trigger, SamplingParameters& sampling);

  // Empties and refills every list from its table (the spectrum lists by the
  // spectrum type rules), selects the current entries, sets the two up-down
  // positions, writes the record length text and sets its enabling.
  void RefillLists(const PanelSettings& panel, const settings::DisplaySettings& display);

  // The table a list control shows under the given panel (spectrum lists
  // follow the spectrum type and normalised flag); nullopt for non-lists.
  std::optional<TableId> TableOf(int controlId, const PanelSettings& panel) const;

  ToolbarModel& Toolbar(ToolbarId id) { return bars_[static_cast<int>(id)]; }
  const ToolbarModel& Toolbar(ToolbarId id) const { return bars_[static_cast<int>(id)]; }
  ControlModel& Control(int controlId);              // throws std::out_of_range
  const ControlModel& Control(int controlId) const;  // for an unknown id

  // Logic-side changes; each tells the listener.
  void SetItems(int controlId, std::vector<std::string> items);
  void Select(int controlId, int index);
  void Enable(int controlId, bool enabled);
  void SetText(int controlId, std::string text);
  void SetReadOnly(int controlId, bool readOnly);
  void SetUpDownPos(int controlId, int pos);  // clamped to its range
  void SetVisible(ToolbarId id, bool visible);

  // The selected entry's label, or the edit text for edit boxes.
  std::string SelectedText(int controlId) const;

  // User actions reported by the widgets: the model takes the new state
  // (without echoing to the listener), then the handler is told. A text put
  // into an edit box, by the user or the logic, also moves the up-down bound
  // to it, and the listener hears of that: the up-down is a control of its own.
  void UserSelect(int controlId, int index);
  void UserEditText(int controlId, std::string text);
  void UserFocus(int controlId, bool gained);
  void UserUpDown(int controlId, int pos);  // sets the buddy's text to the number

  void SetListener(ToolbarListener* listener) { listener_ = listener; }
  void SetHandler(ControlHandler* handler) { handler_ = handler; }

 private:
  void Notify(const ControlModel& control);
  void FollowBuddy(int editId);  // the up-down bound to an edit takes its number

  std::array<ToolbarModel, kToolbarCount> bars_;
  ToolbarListener* listener_ = nullptr;
  ControlHandler* handler_ = nullptr;
};

}  // namespace quillon::panel
