/*
 * Edits the module model's member schedules in a grid, one schedule to a row, and writes each
 * accepted cell straight to its schedule. Row 0 is the fixed "ALL SCHEDULES" entry, which is not
 * edited, coloured, moved or deleted here. CellError is the one test of names and file names:
 * CheckCell refuses an entry by it and PaintCheck colours a cell by it. Adding, deleting, moving
 * and spell checking change the model first and then rebuild the grid through FillGrid. Since
 * nothing waits for OK, the schedules' opening state goes to the undo controller before the grid
 * is filled.
 */
#include "VeskScheduleEditor.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataModule.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskColor.h"
#include "VeskCompSystemData.h"
#include "DodeDizuSystemData.h"
#include "VeskEditorsCommand.h"
#include "VeskFileUtils.h"
#include "VeskMarkNames.h"
#include "VeskMemberSchedule.h"
#include "VeskMessageDialogs.h"
#include "VeskScheduleNoteEditor.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

// The order is tied to the two functions below, which use 0 for left, 1 for centre and 2 for
// right.
const QStringList kAlignments{QStringLiteral("Left Justify"), QStringLiteral("Center"), QStringLiteral("Right Justify")};

// Whatever is neither left nor right counts as centred in both directions, so an index of -1, no
// choice, gives taCenter.
int AlignmentIndex(TAlignment a) { return a == taLeftJustify ? 0 : a == taRightJustify ? 2 : 1; }
TAlignment AlignmentOf(int index) { return index == 0 ? taLeftJustify : index == 2 ? taRightJustify : taCenter; }

// A TColor has red in its lowest byte and blue in its third, the reverse of the usual RGB
// notation: 0x0000FF is pure red, and 0xFF8000 gives red 0, green 128, blue 255. Higher bits are
// dropped on the way in, and the alpha of a QColor is dropped on the way back.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
TColor FromQColor(const QColor& c) { return TColor(c.red() | (c.green() << 8) | (c.blue() << 16)); }

// The text columns spelling is checked and marked in: the name and the
// captions (a file name is no prose).
constexpr int kSpeltColumns[] = {TFormVeskScheduleEditor::colName,     TFormVeskScheduleEditor::colMark,
                                 TFormVeskScheduleEditor::colSection,  TFormVeskScheduleEditor::colRevision,
                                 TFormVeskScheduleEditor::colSize,     TFormVeskScheduleEditor::colDescription};

// The file name a schedule shows: its own, else its name.
QString ShownFileName(const VeskMemberScheduleClass& s) {
  // A stored name of blanks alone counts as none. Keeping it blank lets the shown file name follow
  // the schedule's name through later renames.
  const QString own = s.commonScheduleData.CADFileName.ToString();
  return own.trimmed().isEmpty() ? s.name() : own;
}

}  // namespace

TFormVeskScheduleEditor::TFormVeskScheduleEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskScheduleEditor"));
  setWindowTitle(QStringLiteral("Schedule editor"));
  helpKeyword = QStringLiteral("Schedule_Editor");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(colCount);
  // A width of 0 means that no fixed width is set; the name column has it because it stretches
  // over the space the others leave.
  const struct {
    int column;
    const char* heading;
    int width;
  } columns[] = {{colName, "Schedule name", 0},  {colColor, "Color", 40},         {colSave, "Save", 40},
                 {colFileName, "File name", 85}, {colMark, "Mark", 60},           {colSection, "Section", 60},
                 {colRevision, "Rev", 60},       {colSize, "Size", 85},           {colDescription, "Description", 85},
                 {colAlignment, "Alignment", 85}, {colNote, "Note", 40}};
  StringGrid->SetColumnWidthPx(0, 20);
  for (const auto& c : columns) {
    StringGrid->SetHeading(c.column, QString::fromLatin1(c.heading));
    if (c.width > 0) StringGrid->SetColumnWidthPx(c.column, c.width);
  }
  StringGrid->SetStretchColumn(colName);
  StringGrid->SetHeadingGroups({{colSave, colFileName, QStringLiteral("Save to CAD file")},
                                {colMark, colSize, QStringLiteral("Column captions on schedule for")}});
  layout->addWidget(StringGrid, 1);
  auto* row = new QHBoxLayout;
  auto button = [&](QPushButton*& b, const QString& caption, const char* name) {
    b = new QPushButton(caption, PanelMain);
    b->setObjectName(QString::fromLatin1(name));
    row->addWidget(b);
  };
  button(btnAdd, QStringLiteral("&Add"), "btnAdd");
  button(btnCopy, QStringLiteral("Co&py"), "btnCopy");
  button(btnDelete, QStringLiteral("&Delete"), "btnDelete");
  button(btnUp, QStringLiteral("&Up"), "btnUp");
  button(btnDown, QStringLiteral("Do&wn"), "btnDown");
  button(btnSpellCheck, QStringLiteral("Spell check"), "btnSpellCheck");
  btnSpellCheck->setToolTip(QStringLiteral("Do spell check"));
  row->addStretch(1);
  layout->addLayout(row);
  connect(btnAdd, &QPushButton::clicked, this, &TFormVeskScheduleEditor::ActionAddExecute);
  connect(btnCopy, &QPushButton::clicked, this, &TFormVeskScheduleEditor::ActionCopyExecute);
  connect(btnDelete, &QPushButton::clicked, this, &TFormVeskScheduleEditor::ActionDeleteExecute);
  connect(btnUp, &QPushButton::clicked, this, [this] { ActionMoveExecute(true); });
  connect(btnDown, &QPushButton::clicked, this, [this] { ActionMoveExecute(false); });
  connect(btnSpellCheck, &QPushButton::clicked, this, &TFormVeskScheduleEditor::ActionSpellCheckExecute);
  // CheckCell both judges an edit and writes it to the schedule, so no separate handler for
  // changed cells is connected.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  StringGrid->SetButtonHandler([this](int r, int c) { ButtonClicked(r, c); });
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, &TFormVeskScheduleEditor::CellDoubleClicked);
  // The grid's own selection model tells of every move of the current cell.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            ShowCurrentCell(current);
            UpdateActions();
          });
  // A click selects after the current cell has moved: the look is set again.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ShowCurrentCell(StringGrid->currentIndex()); });
  resize(900, 360);
}

void TFormVeskScheduleEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
}

// The command takes its undo value now, since from the first accepted cell on the schedules no
// longer hold their opening state. DoCommand owns the command and returns a pointer for this.
// FillGrid comes last and starts on row 0.
void TFormVeskScheduleEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_VeskModelSchedules), undoLimit());
    command->SetUndoValue(model);
  }
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  FillGrid(0);
}

// Rows count from 0 and the model's schedules from 1, so row 4 is schedule 5. Without a module, or
// on the placeholder row, the result is null, and callers test for that. Row 0 does give a
// schedule, so a method that must leave "ALL SCHEDULES" alone has to test the row as well.
VeskMemberScheduleClass* TFormVeskScheduleEditor::ScheduleOfRow(int row) const {
  if (!p_Module || StringGrid->IsPlaceholderRow(row)) return nullptr;
  return p_Module->GetMemberSchedule(row + 1);
}

// Rebuilds the rows from the model and then selects the wanted row as nearly as it can. If row 3
// of four was deleted, three rows are left and 3 is clamped to 2; a row of -1 becomes 0. The test
// of the count is needed, because with no rows the upper bound of std::clamp would lie below the
// lower one, which is undefined.
void TFormVeskScheduleEditor::FillGrid(int currentRow) {
  const int count = p_Module ? p_Module->numberOfMemberSchedules() : 0;
  StringGrid->SetDataRowCount(count);
  for (int row = 0; row < count; ++row) FillRow(row);
  // Marked only; the spelling dialog comes with the spell check.
  for (int c : kSpeltColumns) MarkMisspeltCells(StringGrid, c);
  if (count > 0) StringGrid->SelectCell(std::clamp(currentRow, 0, count - 1), colName);
  UpdateActions();
}

void TFormVeskScheduleEditor::FillRow(int row) {
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s) return;
  if (row == 0) {
    // "ALL SCHEDULES" shows its name only and cannot be edited.
    StringGrid->SetReadOnlyCell(row, colName, s->name());
    for (int c = colColor; c < colCount; ++c) StringGrid->ClearCell(row, c);
    return;
  }
  StringGrid->SetTextCell(row, colName, s->name());
  StringGrid->SetReadOnlyCell(row, colColor, QString());
  StringGrid->SetCellColors(row, colColor, ToQColor(s->color()));
  StringGrid->SetCheckCell(row, colSave, s->saveToCAD());
  StringGrid->SetTextCell(row, colFileName, ShownFileName(*s));
  StringGrid->SetTextCell(row, colMark, s->captionMark());
  StringGrid->SetTextCell(row, colSection, s->captionSection());
  StringGrid->SetTextCell(row, colRevision, s->captionRevision());
  StringGrid->SetTextCell(row, colSize, s->captionSize());
  StringGrid->SetTextCell(row, colDescription, s->captionDescription());
  StringGrid->SetDropDownCell(row, colAlignment, kAlignments, AlignmentIndex(s->captionAlignment()));
  StringGrid->SetButtonCell(row, colNote);
  // Has to follow the filling of the cells, because PaintCheck reads the text back from the grid.
  // Painting here, and not only after an edit, shows names that were already unusable when the
  // dialog opened.
  PaintCheck(row, colName);
  PaintCheck(row, colFileName);
}

// A default QColor is an invalid one and stands here for no special colour, so a cell loses its
// red once its text passes. For a blank stored file name the text tested is the schedule name
// shown in its place.
void TFormVeskScheduleEditor::PaintCheck(int row, int column) {
  const bool valid = CellError(row, column, StringGrid->CellText(row, column).trimmed()).isEmpty();
  StringGrid->SetCellColors(row, column, valid ? QColor() : QColor(Qt::red), valid ? QColor() : QColor(Qt::white));
}

// An empty result means the text is acceptable, which holds for all columns but the two tested
// here. The caller passes the text trimmed, so blanks alone count as nothing entered. The tests
// run from blank to taken to unusable as a file name, and the first that fails gives the message.
// The schedule itself goes along to the lookups, so that its own entry can be told from those of
// the others. Nothing is shown or changed here, so painting can use it as freely as editing.
QString TFormVeskScheduleEditor::CellError(int row, int column, const QString& text) const {
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s || !p_Module) return QString();
  if (column == colName) {
    if (text.isEmpty()) return QStringLiteral("No schedule name has been entered.");
    if (p_Module->MemberScheduleNameAlreadyExists(text, s))
      return QStringLiteral("The schedule name '") + text + QStringLiteral("' already exists.") +
             QStringLiteral("\r\n") + QStringLiteral("Enter a new schedule name before continuing.");
  } else if (column == colFileName) {
    if (text.isEmpty()) return QStringLiteral("No file name has been entered.");
    if (p_Module->MemberScheduleFileNameAlreadyExists(text, s))
      return QStringLiteral("The file name '") + text + QStringLiteral("' already exists.") + QStringLiteral("\r\n") +
             QStringLiteral("Enter a new file name before continuing.");
    QString message;
    if (!CheckFileName(text, QStringLiteral("File name for schedule ") + s->name(), message)) return message;
  }
  return QString();
}

// Nothing is written until the text has passed. A row without a schedule and row 0 are refused
// without a message, a bad name or file name with one. Text is stored trimmed; the tick and the
// drop-down take their value from Checked and Index instead.
TVeskCellVerdict TFormVeskScheduleEditor::CheckCell(const TVeskCellEdit& e) {
  VeskMemberScheduleClass* s = ScheduleOfRow(e.Row);
  if (!s || e.Row == 0) return TVeskCellVerdict::Refuse();
  const QString text = e.Text.trimmed();
  const QString error = CellError(e.Row, e.Column, text);
  if (!error.isEmpty()) return TVeskCellVerdict::Refuse(error);
  switch (e.Column) {
    case colName: s->setName(text); break;
    case colFileName: s->setCADFileName(text); break;
    case colMark: s->setCaptionMark(text); break;
    case colSection: s->setCaptionSection(text); break;
    case colRevision: s->setCaptionRevision(text); break;
    case colSize: s->setCaptionSize(text); break;
    case colDescription: s->setCaptionDescription(text); break;
    case colSave: s->setSaveToCAD(e.Checked); break;
    case colAlignment: s->setCaptionAlignment(AlignmentOf(e.Index)); break;
    default: break;
  }
  // A change of either name can alter both cells. If a schedule "A" with no file name of its own
  // is renamed "ROOF", its file name cell turns to "ROOF" too and has to be tested again.
  if (e.Column == colName || e.Column == colFileName) {
    // A blank file name follows the new schedule name.
    StringGrid->SetCellText(e.Row, colFileName, ShownFileName(*s));
    PaintCheck(e.Row, colName);
    PaintCheck(e.Row, colFileName);
  }
  return TVeskCellVerdict::Accept();
}

// Add passes null and Copy passes its source. A new schedule takes the default view data of the
// running application; under another application name, or without the matching settings, it stays
// as the model created it.
void TFormVeskScheduleEditor::AddSchedule(VeskMemberScheduleClass* from) {
  if (!p_Module) return;
  VeskMemberScheduleClass* s = p_Module->CreateAndAddMemberSchedule();
  if (from) {
    from->PastePropertiesTo(s, true);
    // Keeps the copy from carrying the source's file name; left blank, it shows the copy's own
    // name instead.
    s->setCADFileName(QString());
  } else if (VeskSystemDataClass* settings = veskSystemData()) {
    const QString app = settings->applicationName();
    if (VeskSameText(app, QStringLiteral("VESKcomp")) && settings->compSystemData())
      s->SetDefaultViewData(settings->compSystemData()->compScheduleViewData());
    else if (VeskSameText(app, QStringLiteral("DODEdizu")) && settings->footSystemData())
      s->SetDefaultViewData(settings->footSystemData()->scheduleViewData());
  }
  // Set after both branches, so that nothing pasted or defaulted can replace the new name.
  s->setName(p_Module->GetNextMemberScheduleName(QStringLiteral("SCHEDULE")));
  // Selects the last row, where the new schedule is expected: with five schedules that is row 4.
  FillGrid(p_Module->numberOfMemberSchedules() - 1);
  StringGrid->setFocus();
}

void TFormVeskScheduleEditor::ActionAddExecute() { AddSchedule(nullptr); }

// Row 0 is not held back here, so "ALL SCHEDULES" can be the source of a copy.
void TFormVeskScheduleEditor::ActionCopyExecute() {
  if (VeskMemberScheduleClass* s = ScheduleOfRow(StringGrid->currentRow())) AddSchedule(s);
}

// Rows 0 and 1 cannot be deleted, so "ALL SCHEDULES" and the schedule below it stay. The first
// question depends on the settings, while the second comes in all cases, as it tells what becomes
// of the marks, and it can still be cancelled. The model is untouched until both are passed.
void TFormVeskScheduleEditor::ActionDeleteExecute() {
  const int row = StringGrid->currentRow();
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s || row < 2) return;
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the selected schedule?")), VeskMsgDlgType::mtConfirmation,
                    mbYes | mbNo) != mrYes)
    return;
  const QString message = QStringLiteral("All marks that are displayed on \"") + StringGrid->CellText(row, colName) +
                          QStringLiteral("\" will now appear on \"ALL SCHEDULES\".");
  if (MessageDialog(message, VeskMsgDlgType::mtInformation, mbOK | mbCancel) != mrOk) return;
  p_Module->RemoveMemberSchedule(s);
  // The same row number now belongs to the schedule that followed the deleted one; if there was
  // none, FillGrid falls back to the new last row.
  FillGrid(row);
}

// Row 0 keeps its place, so moving up starts at row 2 and moving down at row 1. With four
// schedules, rows 2 and 3 can go up and rows 1 and 2 can go down. The selection goes along with
// the schedule, so repeated clicks carry it further.
void TFormVeskScheduleEditor::ActionMoveExecute(bool up) {
  const int row = StringGrid->currentRow();
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s || (up ? row < 2 : (row < 1 || row >= p_Module->numberOfMemberSchedules() - 1))) return;
  p_Module->MoveMemberSchedule(s, up);
  FillGrid(up ? row - 1 : row + 1);
}

// A colour cell keeps its colour in view inside a selection rectangle; any
// other cell highlights its row.
void TFormVeskScheduleEditor::ShowCurrentCell(const QModelIndex& current) {
  // The selection calls below raise selectionChanged, which leads back here; the flag stops that
  // loop. An invalid index, as when the grid has no current cell, is passed over.
  if (!current.isValid() || p_ShowingCurrent) return;
  p_ShowingCurrent = true;
  QItemSelectionModel* selection = StringGrid->selectionModel();
  if (current.column() == colColor) {
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // clearSelection drops the highlight but keeps the current index, so the colour cell stays the
    // current one.
    selection->clearSelection();
  } else {
    StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    selection->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  p_ShowingCurrent = false;
}

// The row limits are the same as in ActionDeleteExecute and ActionMoveExecute and have to change
// together with them. Copy needs just a schedule, and the spell check does not depend on the
// current row.
void TFormVeskScheduleEditor::UpdateActions() {
  const int row = StringGrid->currentRow();
  const bool on = ScheduleOfRow(row) != nullptr;
  const int count = p_Module ? p_Module->numberOfMemberSchedules() : 0;
  btnCopy->setEnabled(on);
  btnDelete->setEnabled(on && row >= 2);
  btnUp->setEnabled(on && row >= 2);
  btnDown->setEnabled(on && row >= 1 && row < count - 1);
  btnSpellCheck->setEnabled(count > 0);
}

// Writes the colour to the schedule and to its cell together, so the two cannot drift apart. It
// tests row 0 itself and does not count on its caller for that.
void TFormVeskScheduleEditor::SetRowColor(int row, TColor color) {
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s || row == 0) return;
  s->setColor(color);
  StringGrid->SetCellColors(row, colColor, ToQColor(color));
}

// Only the colour column answers a double click. The dialog starts from the schedule's present
// colour, and Cancel leaves both the schedule and the cell as they were.
void TFormVeskScheduleEditor::CellDoubleClicked(int row, int column) {
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s || row == 0 || column != colColor) return;
  TVeskColorDialog dialog(this);
  dialog.setCurrentColor(ToQColor(s->color()));
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  // The dimmer is released before the result is looked at, so it goes away on Cancel too.
  ReleaseDimmer();
  if (ok) SetRowColor(row, FromQColor(dialog.currentColor()));
}

// The current cell moves to the name column first, so the row being worked on is highlighted
// behind the note dialog. That dialog gets its schedule before InitialiseData, to have it at hand
// when it sets up. Its result is not needed, because the grid shows a button and not the note
// itself.
void TFormVeskScheduleEditor::ButtonClicked(int row, int column) {
  VeskMemberScheduleClass* s = ScheduleOfRow(row);
  if (!s || row == 0 || column != colNote) return;
  StringGrid->SelectCell(row, colName);
  TFormVeskScheduleNoteEditor dialog(this);
  dialog.veskMemberSchedule = s;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  dialog.exec();
  ReleaseDimmer();
}

// The two lists run in parallel, so entry i of one belongs to entry i of the other and a
// correction finds its way back. Row 0 is left out because its name is fixed. With three
// schedules, rows 1 and 2 give six texts each, twelve in all, and entry 7 is the mark caption of
// row 2. The loop over the answers also stops at their end, so an empty answer changes nothing.
void TFormVeskScheduleEditor::SpellCheck(bool explicitCheck) {
  if (!p_Module) return;
  QStringList texts;
  QList<QPair<int, int>> cells;
  for (int row = 1; row < p_Module->numberOfMemberSchedules(); ++row)
    for (int c : kSpeltColumns) {
      texts << StringGrid->CellText(row, c);
      cells.append({row, c});
    }
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck);
  // Corrections go back into the schedules without the cell check.
  for (int i = 0; i < cells.size() && i < checked.size(); ++i) {
    // Texts that came back as they were are skipped, so their setters do not run.
    if (checked[i] == texts[i]) continue;
    VeskMemberScheduleClass* s = ScheduleOfRow(cells[i].first);
    const QString t = checked[i].trimmed();
    switch (cells[i].second) {
      case colName: s->setName(t); break;
      case colMark: s->setCaptionMark(t); break;
      case colSection: s->setCaptionSection(t); break;
      case colRevision: s->setCaptionRevision(t); break;
      case colSize: s->setCaptionSize(t); break;
      case colDescription: s->setCaptionDescription(t); break;
      default: break;
    }
  }
  // The refill shows the corrected texts and tests the names again, so a name that the correction
  // made equal to another is shown in red.
  FillGrid(StringGrid->currentRow());
}

void TFormVeskScheduleEditor::ActionSpellCheckExecute() { SpellCheck(true); }

// The spell check runs before the base class finishes the dialog, so its corrections are in the
// schedules by then. With explicitCheck false it is the automatic check that the settings ask for.
void TFormVeskScheduleEditor::ActionOKExecute() {
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  TFormVeskBaseEditor::ActionOKExecute();
}

// Returns the QDialog result code. The edits themselves are already in the model's schedules when
// exec returns, so the caller has nothing to fetch from the dialog.
int RunScheduleEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
  TFormVeskScheduleEditor dialog(owner);
  dialog.InitialiseData(job, model, settings);
  return dialog.exec();
}
