#pragma once
// The cell-editing grid every list editor builds on: a QTableWidget whose
// cells are text boxes, drop-down lists, check boxes, buttons or radio pairs,
// and whose edits reach the data only through the owner's check.
//
// Layout
// - Rows are data rows, 0-based; the heading rows are the horizontal header
//   (one row, or two with groups spanning columns). Column 0 numbers the rows
//   1..n when numbering is on (the default); it is never editable.
// - An empty list still shows one row: SetDataRowCount(0) leaves one blank,
//   read-only placeholder row (IsPlaceholderRow(0)); AppendDataRow() fills it.
// - Editable cells are painted in the window colour, read-only ones in the
//   fixed (button-face) colour, unless the owner gives a cell its own colours.
//
// Typing: a key typed on an editable text or drop-down cell opens its editor
// with that key, also at once after a click on the current cell (whose
// editor would otherwise wait out the double-click time and lose the keys),
// so every key reaches the cell however fast it comes; a paste on a text
// cell opens its editor on the pasted text.
//
// Commit protocol (every kind of cell)
// - A value equal to the stored one is dropped: the owner is not told.
// - Otherwise the grid stores the value in the cell and asks the owner's
//   check (SetCellCheck). The owner applies the value to its data and returns
//   Accept(), or returns Refuse(message) and changes nothing.
// - A refusal shows its message once (none for an empty message), puts the
//   stored value back and, for text and drop-down cells, reopens the editor
//   on the same cell; the click or key that brought the refusal moves the
//   current cell nowhere.
// - Escape closes an editor without telling the owner.
// - The owner may rewrite the cell, or rebuild the rows, inside its check.
//
// Row leave: SetRowLeaveCheck decides whether the user may move the current
// cell to another row; a refusal shows its message and the current cell
// stays. Moves made by the program (SelectCell, rebuilding rows) are never
// checked.
//
// Signals: QTableWidget's currentCellChanged, currentItemChanged and
// itemSelectionChanged come once for each move the grid lets happen (by
// the user or the program), as they come from the selection model; a
// refused move sends none. Listen to these or to selectionModel(), not both.
#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>
#include <vector>

struct VeskDimmerSettings;

enum class VeskCellKind {
  ck_ReadOnly,  // text only
  ck_Text,      // text box
  ck_DropDown,  // drop-down list of fixed items
  ck_CheckBox,  // check box, centred
  ck_Button,    // push button (right-aligned when the cell also shows text)
  ck_Radio,     // two or more radio buttons side by side
};

// One commit the owner is asked about. Text is the new text (the item's
// caption for drop-downs and radios); Index the item chosen (drop-down,
// radio, else -1); Checked the new state of a check box.
struct TVeskCellEdit {
  int Row = -1;
  int Column = -1;
  VeskCellKind Kind = VeskCellKind::ck_Text;
  QString Text;
  int Index = -1;
  bool Checked = false;
};

// The owner's answer to a commit or a row leave.
struct TVeskCellVerdict {
  bool Accepted = true;
  QString Message;  // shown once on refusal when not empty
  static TVeskCellVerdict Accept() { return {}; }
  static TVeskCellVerdict Refuse(const QString& message = QString()) { return {false, message}; }
};

class TVeskCellGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit TVeskCellGrid(QWidget* parent = nullptr);
  ~TVeskCellGrid() override;

  // --- shape
  // Columns including the numbering column 0.
  void SetColumns(int count);
  // Heading of one column (the lower row when there are two).
  void SetHeading(int column, const QString& text);
  // Two heading rows: each group's text stands above its columns; a column
  // in no group has its own heading over both rows. Empty: one heading row.
  struct THeadingGroup {
    int FirstColumn;
    int LastColumn;
    QString Text;
  };
  void SetHeadingGroups(const std::vector<THeadingGroup>& groups);
  // Fixed width in pixels; StretchColumn takes what the others leave.
  void SetColumnWidthPx(int column, int width);
  // Widens a column (never narrows it) to its heading and to each text its
  // cells may show, so that none is cut.
  void FitColumnWidthPx(int column, const QStringList& texts = QStringList());
  void SetStretchColumn(int column);
  // Column 0 shows 1..n (on by default).
  void SetNumbered(bool numbered);

  // --- rows
  // n data rows, cells blank and read-only; n = 0 gives the placeholder row.
  void SetDataRowCount(int count);
  int DataRowCount() const;  // 0 while the placeholder row stands
  bool IsPlaceholderRow(int row) const;
  // Appends a blank row (or fills the placeholder) and returns it.
  int AppendDataRow();
  // Inserts a blank row before row (row = DataRowCount() appends).
  int InsertDataRow(int row);
  // Removes a row; the last one leaves the placeholder.
  void RemoveDataRow(int row);
  // Makes a cell current without the row-leave check.
  void SelectCell(int row, int column);
  // Closes an open editor as Escape does (a dialog being cancelled): the
  // owner is not told.
  void CancelEditing();

  // --- cells (row and column must exist; column 0 is the grid's own)
  void SetReadOnlyCell(int row, int column, const QString& text);
  void SetTextCell(int row, int column, const QString& text);
  // Typed: the drop-down also takes a name typed into it (Index -1).
  void SetDropDownCell(int row, int column, const QStringList& items, int index, bool typed = false);
  // One picture per item of a drop-down (set after SetDropDownCell, which
  // clears them): its list shows each picture beside the item's name, with
  // the name as hint, and the cell the chosen item's picture in place of the
  // name, which stays the cell's text.
  void SetDropDownPictures(int row, int column, const QList<QIcon>& pictures);
  void SetCheckCell(int row, int column, bool checked);
  // Text may be empty (the button is then centred, 18 x 20).
  void SetButtonCell(int row, int column, const QString& text = QString(), const QString& caption = QStringLiteral("..."));
  void SetRadioCell(int row, int column, const QStringList& captions, int index);
  void ClearCell(int row, int column);  // blank, read-only
  // The text shown, whatever the kind (a drop-down's stored item stays).
  void SetCellText(int row, int column, const QString& text);
  // An editable cell that must stay read-only for now (keeps its value).
  void SetCellEditable(int row, int column, bool editable);
  // Colours: invalid colours go back to the kind's default.
  void SetCellColors(int row, int column, const QColor& background, const QColor& font = QColor());
  void SetCellHint(int row, int column, const QString& hint);
  void SetCellAlignment(int row, int column, Qt::Alignment alignment);

  VeskCellKind CellKind(int row, int column) const;
  bool IsCellEditable(int row, int column) const;
  QString CellText(int row, int column) const;
  int CellIndex(int row, int column) const;  // drop-down and radio
  QIcon CellPicture(int row, int column) const;  // the chosen item's, or none
  bool CellChecked(int row, int column) const;
  QColor CellBackground(int row, int column) const;
  QString CellHint(int row, int column) const;

  // --- owner
  void SetCellCheck(std::function<TVeskCellVerdict(const TVeskCellEdit&)> check);
  void SetRowLeaveCheck(std::function<TVeskCellVerdict(int row)> check);
  void SetButtonHandler(std::function<void(int row, int column)> handler);
  // Refusal messages go through ShowMessageDialog with these.
  void SetMessageSettings(const VeskDimmerSettings* settings, const QString& helpKeyword);

  // Used by the grid's delegate.
  void CommitFromEditor(const QModelIndex& index, const QString& text, int itemIndex);

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  friend class TVeskCellSelectionModel;
  QTableWidgetItem* Cell(int row, int column) const;
  QTableWidgetItem* PrepareCell(int row, int column, VeskCellKind kind);
  void PaintDefaultColors(QTableWidgetItem* item);
  void Renumber();
  bool ClickCell(const QModelIndex& index, const QPoint& viewportPos);
  bool KeyOnCell(const QModelIndex& index, int key);
  TVeskCellVerdict Ask(const TVeskCellEdit& edit);
  void ShowRefusal(const QString& message);
  bool MayMoveTo(const QModelIndex& target);
  void StartUserInput();

  std::function<TVeskCellVerdict(const TVeskCellEdit&)> p_Check;
  std::function<TVeskCellVerdict(int)> p_RowLeave;
  std::function<void(int, int)> p_Button;
  const VeskDimmerSettings* p_Settings = nullptr;
  QString p_HelpKeyword;
  bool p_Numbered = true;
  bool p_Placeholder = true;
  int p_UserMove = 0;           // depth of user input being handled
  int p_Forced = 0;             // depth of moves made by the program
  bool p_Committing = false;
  bool p_Refused = false;       // the last editor commit was refused
  QString p_RefusalMessage;     // shown once its editor has closed
  QPersistentModelIndex p_Hold; // the refused cell, held until its editor ends
};
