#pragma once
// How every dialog and editor frame enables, colours and fills its input
// controls, and sets their values from code without firing their change
// signals (so that updates by the program never count as user edits and never
// reach the undo controller).
//
// Control kinds: QLineEdit (edits, also read-only and in an error state),
// QTextEdit and QPlainTextEdit (rich edits), QSpinBox and QDoubleSpinBox,
// QComboBox, QListWidget (check lists), QTableWidget (string grids),
// QPushButton, radio and check buttons, group boxes, tab widgets, labels.
// Other kinds only change their enabled state.
#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyledItemDelegate>

#include <array>
#include <functional>
#include <map>

#include "VeskNoteLineBreaks.h"

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPainter;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class QWidget;

// Background of edit controls: [0] disabled or read-only (button face),
// [1] enabled (window). Fixed for the process.
const std::array<QColor, 2>& EditControlColors();
// Font of buttons and labels: [0] gray, [1] window text.
const std::array<QColor, 2>& EditFontColors();

// Dynamic property of an edit in its error state: such an edit keeps the
// colour its validation gave it.
inline constexpr char VeskErrorStateProperty[] = "errorState";

// The focus look of edit controls on screen, from the user's focus settings.
struct TFocusLook {
  bool ShowFocusColor = false;
  bool ShowFocusBorder = false;
  bool ShowFocusLabel = false;
  QColor FocusColor;
  QColor FocusFontColor;
  QColor FocusBorderColor;
};

// Sets the enabled state and, by kind, the background (edits, rich edits,
// spin boxes, combo boxes, check lists, grids) or the font colour (push
// buttons). A read-only edit gets the disabled background; an edit in its
// error state keeps its colour; a grid's cells get its text colour, or its
// disabled text colour when disabled.
void EnableEditControl(QWidget* control, bool enabled);
// Every control of an editor frame at any depth. Disabling empties edits and
// rich edits, puts 0 into spin boxes and clears combo selections; enabling
// does not bring the values back. Tool buttons with an action are left to
// their action.
void EnableEditorControls(QWidget* editorFrame, bool enabled);
// The same over a container's children, recursively; a read-only edit is
// emptied but keeps its state and colour, and a tool button's action is
// enabled instead of the button.
void EnableContainerControls(QWidget* container, bool enabled);
// Edits only: read-only state and the matching background.
void SetEditReadOnly(QWidget* edit, bool readOnly);
// Hands the focus settings to the controls (at any depth) that have the
// properties FocusBorder, FocusBorderColor, FocusColor, FocusFontColor and
// FocusLabel; read-only edits and rich edits are skipped.
void ApplyFocusAttributes(QWidget* container, const TFocusLook& attributes);
// Bold label while its control has the focus and ShowFocusColor is set. A
// left-aligned TVeskLabel with AdjustPosition keeps its right edge in place.
// Nothing for a read-only edit.
void HighlightControlLabel(QWidget* control, QLabel* label, bool focused, const TFocusLook& attributes);
// Labels that turn bold with the focus of their boxes (a box may have more
// than one); shown() is asked as a box is entered, so a change of the
// setting counts at once.
class TVeskFocusLabels : public QObject {
 public:
  TVeskFocusLabels(QObject* parent, std::function<bool()> shown);
  void Add(QWidget* box, QLabel* label);
  QLabel* labelOf(const QWidget* box) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool()> p_Shown;
  std::multimap<const QObject*, QLabel*> p_Labels;
};
// Gives the control the focus when it can take it.
void FocusIfPossible(QWidget* control);
// The content in a frameless scroll area that follows its size: a dialog
// laid out wider or taller than the screen scrolls there instead of
// leaving its buttons off the screen.
class QScrollArea;
QScrollArea* ScrollingPage(QWidget* content, QWidget* parent);

// Set a value without firing the control's signals.
void SetCheckBoxSilently(QCheckBox* checkBox, Qt::CheckState state);
void SetRadioButtonSilently(QRadioButton* radioButton, bool checked);
void SetSpinEditSilently(QSpinBox* spinEdit, int value);
void SetSpinValueSilently(QDoubleSpinBox* spinEdit, double value);
// Also clears the modified flag.
void SetEditIntSilently(QLineEdit* edit, int value);
// The shortest decimal form in the user's number format; clears the modified
// flag.
void SetCalcEditSilently(QLineEdit* edit, double value);

// Fills a rich edit from a note held with "#13#10" line breaks: each part a
// line; a note without line breaks is one line when it is not blank.
void SetRichEditEncodedText(const QString& text, QTextEdit* richEdit);
// The whole text with CR LF line breaks, trimmed of blanks.
QString GetRichEditText(const QTextEdit* richEdit);
// Inserts text into the caret's line (caret: x = column, y = line, both
// 0-based) after the caret column, with a blank on each side when the part
// before the column is not blank. Every "<$Cursor$>" (any case) is removed;
// when there was one the caret goes where the first one was and the edit
// takes the focus, otherwise the caret stays at the given position.
void InsertTextAtCaret(const QString& text, QTextEdit* richEdit, QPoint caret);

// Posts a key stroke to the focus widget: the modifiers pressed in the order
// Shift, Alt, Ctrl, the key pressed and released, the modifiers released in
// the reverse order. extended has no meaning here.
void SendKeyStroke(int key, Qt::KeyboardModifiers shiftState, bool extended = false);
// The character a key gives with the current Shift state; empty when none.
QString VirtualKeyToChar(int key);
// Focuses the grid, commits and closes its open editor and sends Enter.
void CommitGridEdit(QAbstractItemView* grid);

// Edges and corners a window is sized by.
enum VeskSizingEdge : int {
  wmsz_Left = 1,
  wmsz_Right = 2,
  wmsz_Top = 3,
  wmsz_TopLeft = 4,
  wmsz_TopRight = 5,
  wmsz_Bottom = 6,
  wmsz_BottomLeft = 7,
  wmsz_BottomRight = 8,
};
// Keeps height : width = heightPart : widthPart while a window is sized by
// edge. Parts of 0 or below leave the rectangle alone.
void KeepAspectRatioOnSizing(int edge, QRect& rect, int heightPart, int widthPart);

// Item data role of library combo boxes: false marks an item that is not a
// preferred size (absent counts as preferred).
inline constexpr int VeskPreferredItemRole = Qt::UserRole + 1;
// Paints one item of a library combo box: disabled, selected, preferred (the
// combo's colour) or not preferred (nonPreferredColor), the text one pixel in.
void DrawComboItem(QPainter* painter, QComboBox* combo, int index, const QRect& rect,
                   const QColor& nonPreferredColor, QStyle::State state);

// A tick box cell with the box in the middle of the cell; a click anywhere
// in the cell (or Space) turns it.
class TVeskCentredCheckDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  // Where the box is drawn in a cell.
  static QRect BoxRect(const QStyleOptionViewItem& option);
};

// Item delegate of library combo boxes that paints through DrawComboItem.
class TVeskComboItemDelegate : public QStyledItemDelegate {
 public:
  TVeskComboItemDelegate(QComboBox* combo, const QColor& nonPreferredColor);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  QComboBox* p_Combo;
  QColor p_NonPreferredColor;
};
