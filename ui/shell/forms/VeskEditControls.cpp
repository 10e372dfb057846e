/*
 * Lets dialogs and editor frames treat whole trees of Qt controls in one call: enabling and
 * emptying them, or giving them a focus look. The tree walks go through ChildControls, which hides
 * the inner widgets of Qt's own controls, and enabling ends in EnableEditControl, which picks the
 * colours by control type. Those colours come in shared pairs, index 0 for disabled and index 1
 * for enabled. The other helpers stand alone: setting values with signals blocked, editing rich
 * text, posting key strokes, keeping an aspect ratio while sizing, and painting combo items and
 * centred check boxes.
 */
#include "VeskEditControls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QScrollArea>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QButtonGroup>

#include <cmath>
#include <vector>

#include "VeskLabel.h"
#include "VeskMemberModel.h"
#include "VeskTextUtils.h"

namespace {

void SetBackground(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, color);
  // Styles can paint a combo box as a button, where a change of Base alone would not show.
  if (qobject_cast<QComboBox*>(w)) p.setColor(QPalette::Button, color);
  w->setPalette(p);
}

void SetFontColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::ButtonText, color);
  p.setColor(QPalette::WindowText, color);
  w->setPalette(p);
}

bool IsRichEdit(const QWidget* w) { return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w); }

bool IsReadOnlyRichEdit(const QWidget* w) {
  if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->isReadOnly();
  if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return t->isReadOnly();
  return false;
}

// Controls whose children are their own inner parts.
bool IsCompositeControl(const QWidget* w) {
  // The tree walks stop at these, so the line edit inside a spin box or an editable combo is not
  // styled, emptied or disabled on its own.
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) || IsRichEdit(w) ||
         qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

// The controls placed on w, leaving out the inner parts of Qt's own widgets.
std::vector<QWidget*> ChildControls(QWidget* w) {
  std::vector<QWidget*> out;
  if (!w || IsCompositeControl(w)) return out;
  // Pages are taken by index because they lie in an inner stacked widget. Its name starts with
  // qt_, so the general loop below would skip it and lose the pages.
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    for (int i = 0; i < tabs->count(); ++i) out.push_back(tabs->widget(i));
    return out;
  }
  if (auto* area = qobject_cast<QScrollArea*>(w)) {
    if (area->widget()) out.push_back(area->widget());
    return out;
  }
  for (QObject* o : w->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    // A child that is a window, such as a dialog or a menu, is below w only for ownership and is
    // not placed on it.
    if (child && !child->isWindow() && !child->objectName().startsWith(QLatin1String("qt_"))) out.push_back(child);
  }
  return out;
}

// Depth first: a control comes before the controls placed on it, and w itself is not in the list.
void Descendants(QWidget* w, std::vector<QWidget*>& out) {
  for (QWidget* child : ChildControls(w)) {
    out.push_back(child);
    Descendants(child, out);
  }
}

// A tool button copies its enabled state from its default action, so callers treat such a button
// apart.
QAction* LinkedAction(const QWidget* w) {
  auto* tool = qobject_cast<const QToolButton*>(w);
  return tool ? tool->defaultAction() : nullptr;
}

bool IsValueControl(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || IsRichEdit(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

// What disabling does to the value of an edit, rich edit, spin box or combo.
void EmptyValue(QWidget* w) {
  // Signals are not blocked, so change handlers hear the emptying. A spin box keeps its range:
  // with a range of 5 to 50, setValue(0) leaves 5.
  if (auto* e = qobject_cast<QLineEdit*>(w))
    e->clear();
  else if (auto* t = qobject_cast<QTextEdit*>(w))
    t->clear();
  else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
    p->clear();
  else if (auto* s = qobject_cast<QSpinBox*>(w))
    s->setValue(0);
  else if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
    d->setValue(0);
  else if (auto* c = qobject_cast<QComboBox*>(w))
    c->setCurrentIndex(-1);
}

// setProperty with an unknown name would quietly add a dynamic property to the object. Looking in
// the meta object first limits the write to properties the class declares and lets be written.
void SetPublishedProperty(QObject* o, const char* name, const QVariant& value) {
  const QMetaObject* meta = o->metaObject();
  const int i = meta->indexOfProperty(name);
  if (i >= 0 && meta->property(i).isWritable()) o->setProperty(name, value);
}

// The character a key gives; letters are capitals only with Shift.
QString KeyText(int key, bool shift) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: break;
  }
  // Qt's key codes from space to 0xFF equal the Latin-1 characters, with letters as capitals:
  // Key_A gives a, or A with Shift. Arrows and function keys lie above that range and give no
  // text. Only letters react to Shift, so Key_1 gives 1 either way.
  if (key < Qt::Key_Space || key > 0xFF) return QString();
  const QChar c(key);
  return QString(c.isLetter() && !shift ? c.toLower() : c);
}


// Whether a class publishes any of the focus look's properties: asked of
// every control each time an editor refreshes, so answered once per class.
bool PublishesFocusLook(const QMetaObject* meta) {
  // The address of the meta object stands for the class. The table has no lock, so calls belong on
  // the GUI thread, where the controls live anyway.
  static QHash<const QMetaObject*, bool> known;
  auto it = known.find(meta);
  if (it == known.end()) {
    bool any = false;
    for (const char* name : {"FocusBorder", "FocusBorderColor", "FocusColor", "FocusFontColor", "FocusLabel"})
      any = any || meta->indexOfProperty(name) >= 0;
    it = known.insert(meta, any);
  }
  return *it;
}
}  // namespace

// The palette is read at the first call and the pair is then kept, so a palette changed later does
// not reach it. Read-only line edits use the disabled colour too.
const std::array<QColor, 2>& EditControlColors() {
  static const std::array<QColor, 2> colors{QGuiApplication::palette().color(QPalette::Active, QPalette::Button),
                                            QGuiApplication::palette().color(QPalette::Active, QPalette::Base)};
  return colors;
}

// The disabled grey is fixed whatever the palette says; the enabled colour is kept from the first
// call on.
const std::array<QColor, 2>& EditFontColors() {
  static const std::array<QColor, 2> colors{QColor(128, 128, 128),
                                            QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText)};
  return colors;
}

// Every control gets the enabled state, but colours depend on its type: one that matches no
// branch, such as a label or a check box, keeps its palette.
void EnableEditControl(QWidget* control, bool enabled) {
  if (!control) return;
  control->setEnabled(enabled);
  const QColor& background = EditControlColors()[enabled ? 1 : 0];
  // A line edit in the error state keeps its present background, so the error stays visible
  // through disabling and enabling. A read-only edit takes the disabled colour even when it is
  // enabled.
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    if (!edit->property(VeskErrorStateProperty).toBool())
      SetBackground(edit, edit->isReadOnly() ? EditControlColors()[0] : background);
  } else if (IsRichEdit(control) || qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control)) {
    SetBackground(control, background);
  } else if (auto* grid = qobject_cast<QTableWidget*>(control)) {
    SetBackground(grid, background);
    // The invalid variant takes the cell's own colour away so that it follows the palette again,
    // which also drops a foreground set elsewhere. The grid's signals are not blocked, so writing
    // it can raise itemChanged.
    const QVariant cellColor =
        enabled ? QVariant() : QVariant(QBrush(grid->palette().color(QPalette::Disabled, QPalette::Text)));
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem* item = grid->item(r, c)) item->setData(Qt::ForegroundRole, cellColor);
    // Cells are drawn on the viewport, not on the frame around it, so that is the widget to
    // repaint.
    grid->viewport()->repaint();
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    SetBackground(list, background);
    list->viewport()->repaint();
  } else if (qobject_cast<QPushButton*>(control)) {
    SetFontColor(control, EditFontColors()[enabled ? 1 : 0]);
  }
}

// The whole tree is collected before anything changes. Emptying a value can run change handlers,
// and those must not delete controls of this frame, as the list would still hold them. Enabling
// does not bring emptied values back: the caller fills them again.
void EnableEditorControls(QWidget* editorFrame, bool enabled) {
  std::vector<QWidget*> controls;
  Descendants(editorFrame, controls);
  for (QWidget* w : controls) {
    if (IsValueControl(w)) {
      if (!enabled) EmptyValue(w);
      EnableEditControl(w, enabled);
    } else if (qobject_cast<QTableWidget*>(w) || !LinkedAction(w)) {
      EnableEditControl(w, enabled);
    }
  }
}

// Differs from EnableEditorControls in two ways: read-only line edits keep their enabled state and
// colour, though disabling still empties them, and buttons with a default action are switched
// through that action.
void EnableContainerControls(QWidget* container, bool enabled) {
  for (QWidget* w : ChildControls(container)) {
    if (IsValueControl(w)) {
      if (!enabled) EmptyValue(w);
      auto* edit = qobject_cast<QLineEdit*>(w);
      if (!edit || !edit->isReadOnly()) EnableEditControl(w, enabled);
    } else if (qobject_cast<QLabel*>(w)) {
      EnableEditControl(w, enabled);
    } else {
      // Switching the action, not the button, reaches every menu and button that shows it, also
      // those outside this container.
      if (QAction* action = LinkedAction(w))
        action->setEnabled(enabled);
      else
        EnableEditControl(w, enabled);
      // The recursion ends by itself at composite controls, for which ChildControls returns
      // nothing.
      EnableContainerControls(w, enabled);
    }
  }
}

// The background follows readOnly alone. On a disabled edit, call EnableEditControl afterwards to
// get the disabled colour back.
void SetEditReadOnly(QWidget* edit, bool readOnly) {
  auto* e = qobject_cast<QLineEdit*>(edit);
  if (!e) return;
  e->setReadOnly(readOnly);
  SetBackground(e, EditControlColors()[readOnly ? 0 : 1]);
}

// ShowFocusColor is the master switch: when it is off, border and label are written as false even
// if their own flags are set. Read-only edits are passed over and keep the look they had, but the
// walk still goes on below every child.
void ApplyFocusAttributes(QWidget* container, const TFocusLook& a) {
  for (QWidget* w : ChildControls(container)) {
    const auto* edit = qobject_cast<const QLineEdit*>(w);
    if (!(edit && edit->isReadOnly()) && !IsReadOnlyRichEdit(w) && PublishesFocusLook(w->metaObject())) {
      if (a.ShowFocusColor) {
        SetPublishedProperty(w, "FocusBorder", a.ShowFocusBorder);
        SetPublishedProperty(w, "FocusBorderColor", a.FocusBorderColor);
        SetPublishedProperty(w, "FocusColor", a.FocusColor);
        SetPublishedProperty(w, "FocusFontColor", a.FocusFontColor);
        SetPublishedProperty(w, "FocusLabel", a.ShowFocusLabel);
      } else {
        // The values are cleared, not just left alone, so that switching the look off removes what
        // an earlier call set.
        SetPublishedProperty(w, "FocusBorder", false);
        SetPublishedProperty(w, "FocusBorderColor", QColor());
        SetPublishedProperty(w, "FocusColor", QColor());
        SetPublishedProperty(w, "FocusFontColor", QColor());
        SetPublishedProperty(w, "FocusLabel", false);
      }
    }
    ApplyFocusAttributes(w, a);
  }
}

void HighlightControlLabel(QWidget* control, QLabel* label, bool focused, const TFocusLook& attributes) {
  if (!label) return;
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit && edit->isReadOnly()) return;
  // Bold text is wider, so the width before the font change is needed to correct the position
  // below. If setFont leaves the width as it was, the difference is 0 and the label stays put.
  const int oldWidth = label->width();
  QFont font = label->font();
  font.setBold(focused && attributes.ShowFocusColor);
  label->setFont(font);
  auto* veskLabel = qobject_cast<TVeskLabel*>(label);
  // visualAlignment turns leading and trailing into left and right for the layout direction, so
  // the test below sees the side really used.
  const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  // Holds the right end of the label in place: at x 100, growing from 60 to 66 pixels moves it to
  // 94, and it still ends at 160. Shrinking back to 60 returns it to 100.
  if (veskLabel && veskLabel->adjustPosition() && !(a & (Qt::AlignRight | Qt::AlignHCenter)))
    label->move(label->x() - (label->width() - oldWidth), label->y());
}

// The function is asked at each focus gain, not here, so a setting changed while the dialog is
// open takes effect. An empty function means no highlight.
TVeskFocusLabels::TVeskFocusLabels(QObject* parent, std::function<bool()> shown)
    : QObject(parent), p_Shown(std::move(shown)) {}

// The filter is installed with the first label of a box only; eventFilter then serves all labels
// filed under that box.
void TVeskFocusLabels::Add(QWidget* box, QLabel* label) {
  if (!box || !label) return;
  if (p_Labels.find(box) == p_Labels.end()) box->installEventFilter(this);
  p_Labels.emplace(box, label);
}

QLabel* TVeskFocusLabels::labelOf(const QWidget* box) const {
  const auto it = p_Labels.find(box);
  return it == p_Labels.end() ? nullptr : it->second;
}

bool TVeskFocusLabels::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  if (in || out) {
    const auto [first, last] = p_Labels.equal_range(watched);
    if (first != last) {
      TFocusLook look;
      // Losing focus turns the highlight off without asking the setting; otherwise a label could
      // stay bold when the setting changes while its box has the focus.
      look.ShowFocusColor = !out && p_Shown && p_Shown();
      for (auto it = first; it != last; ++it) HighlightControlLabel(static_cast<QWidget*>(watched), it->second, in, look);
    }
  }
  // The event is only observed: the base class answers false, and the box still receives it.
  return QObject::eventFilter(watched, event);
}

// Qt remembers a focus request made to a hidden widget and honours it once shown, so the test
// avoids a late jump of the focus.
void FocusIfPossible(QWidget* control) {
  if (control && control->isVisible() && control->isEnabled()) control->setFocus();
}

// As in the other silent setters, the blocker puts back the previous state on return, so signals
// the caller had already blocked stay blocked.
void SetCheckBoxSilently(QCheckBox* checkBox, Qt::CheckState state) {
  if (!checkBox) return;
  const QSignalBlocker block(checkBox);
  checkBox->setCheckState(state);
}

void SetRadioButtonSilently(QRadioButton* radioButton, bool checked) {
  if (!radioButton) return;
  // Checking one button unchecks the others of its group: keep them quiet too.
  QList<QAbstractButton*> group;
  // Qt makes radio buttons exclusive either through a button group or, failing that, among those
  // with the same parent. The same two cases decide here which buttons may change.
  if (QButtonGroup* g = radioButton->group())
    group = g->buttons();
  else if (radioButton->autoExclusive() && radioButton->parentWidget())
    for (QRadioButton* b : radioButton->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      group.append(b);
  std::vector<std::unique_ptr<QSignalBlocker>> blocks;
  blocks.push_back(std::make_unique<QSignalBlocker>(radioButton));
  // Each button blocked once: a second blocker of the same button would
  // leave it blocked when the blockers unwind.
  for (QAbstractButton* b : group)
    if (b != radioButton) blocks.push_back(std::make_unique<QSignalBlocker>(b));
  // In an exclusive group, passing false does not uncheck the button that is checked; check
  // another one instead.
  radioButton->setChecked(checked);
}

// The box clamps to its range without telling the caller: 120 in a box that ends at 99 is kept as
// 99.
void SetSpinEditSilently(QSpinBox* spinEdit, int value) {
  if (!spinEdit) return;
  const QSignalBlocker block(spinEdit);
  spinEdit->setValue(value);
}

// The value is clamped and also rounded to the decimals of the box: with two decimals, 2.346 is
// kept as 2.35.
void SetSpinValueSilently(QDoubleSpinBox* spinEdit, double value) {
  if (!spinEdit) return;
  const QSignalBlocker block(spinEdit);
  spinEdit->setValue(value);
}

void SetEditIntSilently(QLineEdit* edit, int value) {
  if (!edit) return;
  const QSignalBlocker block(edit);
  edit->setText(QString::number(value));
  edit->setModified(false);
}

// Writes the text only. In a TVeskCalcEdit the stored value stays as it was until Evaluate runs;
// its own SetValueSilently sets both. The text follows the locale, so 12.5 shows as 12,5 where the
// comma is the decimal sign.
void SetCalcEditSilently(QLineEdit* edit, double value) {
  if (!edit) return;
  const QSignalBlocker block(edit);
  edit->setText(QLocale().toString(value, 'g', QLocale::FloatingPointShortest));
  edit->setModified(false);
}

void SetRichEditEncodedText(const QString& text, QTextEdit* richEdit) {
  if (!richEdit) return;
  richEdit->clear();
  const QString marker = VeskNoteLineBreak.toString();
  if (!text.contains(marker)) {
    if (IsNotBlank(text)) richEdit->append(text);
    return;
  }
  // Lines a and b, each closed by a marker, split into a, b and an empty last part, which is
  // dropped. Only one is dropped, so a second marker at the end still shows as a blank line.
  QStringList parts = text.split(marker);
  // A note need not end with a line break: its last line is kept too.
  if (parts.last().isEmpty()) parts.removeLast();
  for (const QString& part : parts) richEdit->append(part);
}

// Not the reverse of SetRichEditEncodedText: lines are parted by CR LF, not by the marker, and
// blank space and empty lines at both ends are lost.
QString GetRichEditText(const QTextEdit* richEdit) {
  if (!richEdit) return QString();
  return richEdit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).trimmed();
}

// caret holds the column in x and the paragraph number in y. A wrapped paragraph counts as one
// line, and a number that does not exist changes nothing.
void InsertTextAtCaret(const QString& text, QTextEdit* richEdit, QPoint caret) {
  if (!richEdit) return;
  QTextBlock block = richEdit->document()->findBlockByNumber(caret.y());
  if (!block.isValid()) return;
  static const QRegularExpression marker(QStringLiteral("<\\$Cursor\\$>"),
                                         QRegularExpression::CaseInsensitiveOption);
  // Taken before the markers are removed. Nothing is removed ahead of the first marker, so its
  // position is valid in the shortened text too.
  const qsizetype markerAt = text.indexOf(marker);
  QString inserted = text;
  inserted.remove(marker);

  const QString line = block.text();
  const int column = std::clamp(caret.x(), 0, static_cast<int>(line.size()));
  const QString before = line.left(column);
  const QString rest = line.mid(column);
  QString newLine;
  qsizetype insertedAt = 0;
  // With X inserted in the line ab at column 1, the result is a X b and X starts at 2. If only
  // blanks stand before the caret, they are dropped and the text starts the line.
  if (IsNotBlank(before)) {
    newLine = before + QLatin1Char(' ') + inserted + QLatin1Char(' ') + rest;
    insertedAt = before.size() + 1;
  } else {
    newLine = inserted + rest;
  }
  // The cursor starts at the head of the block, so the selection spans the whole line and one
  // insertText replaces it as a single undo step.
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(newLine);

  // Line breaks in the inserted text split the line into several blocks, so the block is looked up
  // again; the number now names the first of them.
  const QTextBlock changed = richEdit->document()->findBlockByNumber(caret.y());
  // A marker at 2 in a text that starts at 2 puts the caret at column 4. Without a marker the
  // caret keeps its old column.
  const int caretColumn = markerAt >= 0 ? static_cast<int>(insertedAt + markerAt) : caret.x();
  QTextCursor place(changed);
  // length counts the separator that closes the block, hence the 1 taken off: the caret may stand
  // after the last character but not in the next block.
  place.setPosition(changed.position() + std::clamp(caretColumn, 0, changed.length() - 1));
  richEdit->setTextCursor(place);
  if (markerAt >= 0) richEdit->setFocus();
}

// The events are posted, so they are handled in this order only after control returns to the event
// loop, which then deletes them. The target is fixed now: a focus change in between does not
// redirect them.
void SendKeyStroke(int key, Qt::KeyboardModifiers shiftState, bool /*extended*/) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (!target) return;
  const std::pair<Qt::KeyboardModifier, Qt::Key> order[] = {
      {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::AltModifier, Qt::Key_Alt}, {Qt::ControlModifier, Qt::Key_Control}};
  // Grows with each modifier pressed and shrinks with each released, so every event carries the
  // modifiers down at that moment. Shift with Ctrl gives Shift down, Ctrl down, key down, key up,
  // Ctrl up, Shift up.
  Qt::KeyboardModifiers held;
  for (const auto& [modifier, modifierKey] : order) {
    if (!shiftState.testFlag(modifier)) continue;
    held |= modifier;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, modifierKey, held));
  }
  // The key's character as the pressed modifiers make it; none with Ctrl or Alt.
  const QString text = shiftState & (Qt::ControlModifier | Qt::AltModifier)
                           ? QString()
                           : KeyText(key, shiftState.testFlag(Qt::ShiftModifier));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, held, text));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, held, text));
  for (auto it = std::rbegin(order); it != std::rend(order); ++it) {
    if (!shiftState.testFlag(it->first)) continue;
    held &= ~Qt::KeyboardModifiers(it->first);
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, it->second, held));
  }
}

// Shift is read from the keyboard at the time of the call, whereas SendKeyStroke is told it.
QString VirtualKeyToChar(int key) {
  return KeyText(key, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier));
}

void CommitGridEdit(QAbstractItemView* grid) {
  if (!grid || !grid->isVisible() || !grid->isEnabled()) return;
  // SendKeyStroke aims at the focused widget, so the grid needs the focus before Return is posted.
  grid->setFocus();
  const QModelIndex current = grid->currentIndex();
  if (QWidget* editor = grid->indexWidget(current); editor && !grid->isPersistentEditorOpen(current)) {
    // Both are protected slots of the view, hence the calls by name. The data goes first, because
    // closing gives up the editor and its content.
    QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(grid, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  }
  SendKeyStroke(Qt::Key_Return, Qt::NoModifier);
}

void KeepAspectRatioOnSizing(int edge, QRect& rect, int heightPart, int widthPart) {
  if (heightPart <= 0 || widthPart <= 0) return;
  // For parts 3 high and 4 wide, a rectangle of 200 x 120 gives h = 150 and w = 160. Only one of
  // the two is used, depending on the edge.
  const int h = static_cast<int>(std::lround(double(heightPart) * rect.width() / widthPart));
  const int w = static_cast<int>(std::lround(double(rect.height()) * widthPart / heightPart));
  // At a corner, the side adjusted is one of the two being dragged, so the opposite corner stays
  // where it is.
  switch (edge) {
    // QRect's bottom is top + height - 1, hence the added 1. With top 10, height 120 and h 150,
    // bottom is 129 and the new top is -20, which makes the height exactly 150. The left side
    // below is reckoned the same way.
    case wmsz_Left:
    case wmsz_TopRight: rect.setTop(rect.bottom() + 1 - h); break;
    case wmsz_Right:
    case wmsz_BottomLeft: rect.setHeight(h); break;
    case wmsz_Top:
    case wmsz_TopLeft: rect.setLeft(rect.right() + 1 - w); break;
    case wmsz_Bottom:
    case wmsz_BottomRight: rect.setWidth(w); break;
    default: break;
  }
}

void DrawComboItem(QPainter* painter, QComboBox* combo, int index, const QRect& rect,
                   const QColor& nonPreferredColor, QStyle::State state) {
  if (!painter || !combo) return;
  // An item without this data counts as preferred, so only the items to be tinted need it.
  const QVariant preference = combo->itemData(index, VeskPreferredItemRole);
  const bool preferred = !preference.isValid() || preference.toBool();
  const QPalette& palette = combo->palette();
  QColor background, font = palette.color(QPalette::Active, QPalette::Text);
  // The order decides: disabled wins over selected, and selected over the tint, so a non-preferred
  // item loses its colour while highlighted.
  if (!combo->isEnabled()) {
    background = EditControlColors()[0];
    font = EditFontColors()[0];
  } else if (state.testFlag(QStyle::State_Selected)) {
    background = palette.color(QPalette::Active, QPalette::Highlight);
    font = palette.color(QPalette::Active, QPalette::Base);
  } else if (preferred) {
    background = palette.color(QPalette::Active, QPalette::Base);
  } else {
    background = nonPreferredColor;
  }
  painter->save();
  painter->fillRect(rect, background);
  painter->setPen(font);
  painter->drawText(rect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, combo->itemText(index));
  painter->restore();
}

// The combo is also the parent, so the delegate is deleted with it and p_Combo does not outlive
// its target.
TVeskComboItemDelegate::TVeskComboItemDelegate(QComboBox* combo, const QColor& nonPreferredColor)
    : QStyledItemDelegate(combo), p_Combo(combo), p_NonPreferredColor(nonPreferredColor) {}

void TVeskComboItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  // The row serves as the item index of the combo, so the delegate fits only a view that lists the
  // combo's own items in their order.
  DrawComboItem(painter, p_Combo, index.row(), option.rect, p_NonPreferredColor, option.state);
}

// The area takes ownership of content, and the parent owns the area. Being resizable, the content
// follows the size of the area, and it scrolls once its minimum size no longer fits.
QScrollArea* ScrollingPage(QWidget* content, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(content);
  return area;
}

// Only the size of the style's indicator is used. Its position is meant for a check box with a
// caption beside it, so the box is moved to the middle of the cell.
QRect TVeskCentredCheckDelegate::BoxRect(const QStyleOptionViewItem& option) {
  QStyleOptionButton box;
  box.rect = option.rect;
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, option.widget);
  QRect r(QPoint(0, 0), indicator.size());
  r.moveCenter(option.rect.center());
  return r;
}

void TVeskCentredCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  const QVariant state = index.data(Qt::CheckStateRole);
  if (!state.isValid()) return QStyledItemDelegate::paint(painter, option, index);
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  // Without this the style would draw its own box at the side as well as the centred one below.
  // The style still draws the background and the selection.
  cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  cell.text.clear();
  const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, option.widget);
  QStyleOptionButton box;
  box.rect = BoxRect(option);
  box.state = QStyle::State_Enabled;
  if (!(index.flags() & Qt::ItemIsEnabled)) box.state &= ~QStyle::State_Enabled;
  // A partially checked cell is drawn as off, which agrees with editorEvent, where its next state
  // is Checked.
  box.state |= state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
}

bool TVeskCentredCheckDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option, const QModelIndex& index) {
  const QVariant state = index.data(Qt::CheckStateRole);
  if (!state.isValid() || !(index.flags() & Qt::ItemIsUserCheckable) || !(index.flags() & Qt::ItemIsEnabled))
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  // The position is not compared with BoxRect, so a release anywhere in the cell counts.
  const bool click = event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const bool key = event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space ||
                                                         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Select);
  // Answered as handled without a change, so the mouse toggles on release only.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) return true;
  if (!click && !key) return false;
  const Qt::CheckState next = state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
  // The answer is the model's own: false when it refuses the new state.
  return model->setData(index, next, Qt::CheckStateRole);
}
