/*
 * Builds one QToolBar per model toolbar, each led by a button that runs that toolbar's switch
 * command, and one widget per control chosen by the control's kind, then registers itself as the
 * model's listener. User input goes from the widgets into the model through UserSelect,
 * UserEditText, UserUpDown and UserFocus. The model's changes come back through OnControlChanged
 * and OnToolbarVisibilityChanged, and Sync writes them into the widgets. widgets_ maps control ids
 * to widgets for both directions, and bars_ is indexed by ToolbarId.
 */
#include "app/parameter_toolbars_widget.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "app/up_down_buttons.h"

namespace quillon::app {
namespace {

using panel::ControlKind;
using panel::ControlModel;

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) list << QString::fromStdString(item);
  return list;
}

// These titles are the toolbars' window titles, which the snapshot inventory also lists; an id
// outside the listed cases gets an empty title.
const char* ToolbarTitle(panel::ToolbarId id) {
  switch (id) {
    case panel::ToolbarId::Trigger: return "Trigger";
    case panel::ToolbarId::Sampling: return "Sampling";
    case panel::ToolbarId::Scope1: return "Oscilloscope 1";
    case panel::ToolbarId::Scope2: return "Oscilloscope 2";
    case panel::ToolbarId::Spectrum1: return "Spectrum Analyzer 1";
    case panel::ToolbarId::Spectrum2: return "Spectrum Analyzer 2";
  }
  return "";
}

}  // namespace

ParameterToolbarsWidget::ParameterToolbarsWidget(panel::ParameterToolbars& model, QWidget* parent,
                                                 std::function<void(int)> switchCommand)
    : QObject(parent), model_(model) {
  // The controls were sized for a small screen's system font; grow them with
  // the desktop's font so that every label still fits.
  const QFontMetrics metrics(parent->font());
  // The factor is the average character width over 4.5 pixels, never below 1. With an average
  // width of 9 pixels every model width is doubled, and a font narrower than 4.5 pixels leaves the
  // widths as they are.
  scale_ = std::max(1.0, metrics.averageCharWidth() / 4.5);

  // Toolbars are built in ToolbarId order, so bars_[i] holds the toolbar whose id is i, which Bar
  // and OnToolbarVisibilityChanged rely on.
  for (int i = 0; i < panel::kToolbarCount; ++i) {
    const auto& toolbar = model_.Toolbar(static_cast<panel::ToolbarId>(i));
    auto* bar = new QToolBar(QString::fromUtf8(ToolbarTitle(toolbar.id)), parent);
    bar->setObjectName(QStringLiteral("toolbar%1").arg(toolbar.resourceId));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The user cannot hide a toolbar from the toolbar context menu; a toolbar is shown or hidden
    // only by the model's visible flag.
    bar->toggleViewAction()->setEnabled(false);
    QAction* swap = bar->addAction(parent->style()->standardIcon(QStyle::SP_ArrowRight),
                                   QStringLiteral("Other parameters"));
    swap->setData(toolbar.switchCommand);
    connect(swap, &QAction::triggered, this,
            [switchCommand, id = toolbar.switchCommand] { switchCommand(id); });
    for (const auto& control : toolbar.controls) {
      QWidget* widget = MakeControl(control, bar);
      widget->setObjectName(QStringLiteral("control%1").arg(control.id));
      bar->addWidget(widget);
      // Control ids are the lookup keys in both directions; a repeated id would overwrite the
      // earlier widget's entry.
      widgets_[control.id] = widget;
    }
    bar->setVisible(toolbar.visible);
    bars_[static_cast<std::size_t>(i)] = bar;
  }
  // Listening starts only after every widget exists, so a change reported from now on finds its
  // widget; SyncAll then loads the first items, texts and states.
  model_.SetListener(this);
  SyncAll();
}

// Detaching keeps the model from calling this object after it is destroyed.
ParameterToolbarsWidget::~ParameterToolbarsWidget() { model_.SetListener(nullptr); }

int ParameterToolbarsWidget::Scaled(int pixels) const {
  // Rounds to the nearest pixel, so 50 pixels at scale 1.5 give 75.
  return static_cast<int>(std::lround(pixels * scale_));
}

QWidget* ParameterToolbarsWidget::ControlWidget(int controlId) const {
  const auto it = widgets_.find(controlId);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* ParameterToolbarsWidget::MakeControl(const ControlModel& control, QWidget* parent) {
  const int id = control.id;
  switch (control.kind) {
    case ControlKind::List:
    case ControlKind::EditableCombo: {
      auto* combo = new QComboBox(parent);
      // Room for the drop-down arrow, which the small screen drew much narrower.
      combo->setFixedWidth(Scaled(control.width) + 12);
      // A row is the font height plus 4, and at least 1 so the division below cannot be by zero.
      // For a drop height of 100, scale 1 and a 16-pixel font, 100 / 20 gives 5 visible rows, and
      // never fewer than 3.
      const int rowHeight = std::max(1, QFontMetrics(combo->font()).height() + 4);
      combo->setMaxVisibleItems(std::max(3, Scaled(control.dropHeight) / rowHeight));
      if (control.kind == ControlKind::EditableCombo) {
        combo->setEditable(true);
        // NoInsert keeps typed text out of the item list; the text reaches the model only through
        // textEdited, which fires for the user's edits and not for setEditText.
        combo->setInsertPolicy(QComboBox::NoInsert);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                [this, id](const QString& text) { model_.UserEditText(id, text.toStdString()); });
      }
      connect(combo, &QComboBox::currentIndexChanged, this, [this, id](int index) {
        // Index -1 comes when the list is cleared or emptied, which is not a user choice, so it is
        // dropped.
        if (index >= 0) model_.UserSelect(id, index);
      });
      return combo;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(parent);
      edit->setFixedWidth(Scaled(control.width) + 8);
      if (control.centred) edit->setAlignment(Qt::AlignCenter);
      // Only Edit controls get this filter, so only line edits report focus in and out to the
      // model.
      edit->installEventFilter(this);
      connect(edit, &QLineEdit::textEdited, this,
              [this, id](const QString& text) { model_.UserEditText(id, text.toStdString()); });
      return edit;
    }
    case ControlKind::UpDown: {
      auto* buttons = new UpDownButtons(control.upDownMin, control.upDownMax, parent);
      buttons->setFixedWidth(Scaled(control.width) + 6);
      connect(buttons, &UpDownButtons::Stepped, this,
              [this, id](int pos) { model_.UserUpDown(id, pos); });
      return buttons;
    }
    case ControlKind::Static: {
      auto* label = new QLabel(parent);
      label->setFixedWidth(Scaled(control.width) + 2);
      label->setAlignment(Qt::AlignCenter);
      return label;
    }
  }
  // A kind outside the switch still yields a plain widget, so callers never get null.
  return new QWidget(parent);
}

void ParameterToolbarsWidget::SyncAll() {
  for (int i = 0; i < panel::kToolbarCount; ++i) {
    const auto& toolbar = model_.Toolbar(static_cast<panel::ToolbarId>(i));
    for (const auto& control : toolbar.controls) Sync(control);
    bars_[static_cast<std::size_t>(i)]->setVisible(toolbar.visible);
  }
}

void ParameterToolbarsWidget::Sync(const ControlModel& control) {
  QWidget* widget = ControlWidget(control.id);
  if (widget == nullptr) return;
  // With signals blocked, mirroring the model does not send the same change back to it as user
  // input.
  const QSignalBlocker blocker(widget);
  widget->setEnabled(control.enabled);
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    const QStringList items = ToQStringList(control.items);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    // Items are rebuilt only when their texts differ, so a change of selection or text alone
    // leaves the list as it is.
    if (current != items) {
      combo->clear();
      combo->addItems(items);
    }
    combo->setCurrentIndex(control.selection);
    if (combo->isEditable()) {
      // The combo's blocker does not cover its line edit, which emits its own signals when
      // setEditText changes the text.
      const QSignalBlocker editBlocker(combo->lineEdit());
      combo->setEditText(QString::fromStdString(control.text));
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    const QString text = QString::fromStdString(control.text);
    // Text is set only when it differs, because setText moves the cursor to the end and would
    // disturb a user who is typing.
    if (edit->text() != text) edit->setText(text);
    edit->setReadOnly(control.readOnly);
  } else if (auto* buttons = qobject_cast<UpDownButtons*>(widget)) {
    buttons->SetPosition(control.upDownPos);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(QString::fromStdString(control.text));
  }
}

void ParameterToolbarsWidget::OnControlChanged(const ControlModel& control) { Sync(control); }

void ParameterToolbarsWidget::OnToolbarVisibilityChanged(const panel::ToolbarModel& toolbar) {
  bars_[static_cast<std::size_t>(toolbar.id)]->setVisible(toolbar.visible);
}

bool ParameterToolbarsWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (const auto& [id, widget] : widgets_) {
      // The watched edit's id is found by a linear search over all controls.
      if (widget == watched) model_.UserFocus(id, event->type() == QEvent::FocusIn);
    }
  }
  // The base filter returns false, so the edit still receives and handles its focus event.
  return QObject::eventFilter(watched, event);
}

}  // namespace quillon::app
