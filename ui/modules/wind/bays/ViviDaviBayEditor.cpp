/*
 * Edits the wind bays of the current mark in a window with two tabs, a vertical and a horizontal
 * one, which use the same frame class. A frame writes accepted cells straight into the mark's bay
 * collection, and p_ValidEntry holds back its actions while an entry clashes. Two dialogs opened
 * from a frame lay out evenly spaced bays and rename the bays. The window records the mark when it
 * opens, and done turns that record into one undo step on OK. The checks themselves are wind_bays
 * functions, whose messages are shown here.
 */
#include "ViviDaviBayEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "VeskCellGrid.h"
#include "VeskInputEditorCore.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollection.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviEditorsCommand.h"
#include "WindEditCommandTarget.h"

using namespace wind_bays;

// ---- the bay grid frame

TFrameViviDaviBayEditor::TFrameViviDaviBayEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  // Columns 1 to 3 double as the bc_ values passed to BayCellText and StoreBayCell, so the
  // headings have to keep that order. Column 0 has no heading and stays narrow.
  StringGrid->SetColumns(4);
  StringGrid->SetHeading(1, QStringLiteral("Name"));
  StringGrid->SetHeading(2, QStringLiteral("Description"));
  StringGrid->SetHeading(3, QStringLiteral("Distance (mm)"));
  StringGrid->SetColumnWidthPx(0, 28);
  StringGrid->SetColumnWidthPx(2, 300);
  StringGrid->SetColumnWidthPx(3, 100);
  StringGrid->SetStretchColumn(1);
  // Runs for an edited cell and stores the text itself when it is valid, so Accept means the bay
  // already holds the value. Grid rows count from 0 and bays from 1: row 2 is bay 3.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    ViviDaviBayClass* bay = edit.Row >= 0 && edit.Row < StringGrid->DataRowCount() && p_WindBayCollection
                                ? p_WindBayCollection->GetWindBay(edit.Row + 1)
                                : nullptr;
    // With no bay behind the row there is nothing to explain, so the refusal carries no message.
    if (!bay) return TVeskCellVerdict::Refuse();
    QString message;
    if (StoreBayCell(*p_WindBayCollection, *bay, edit.Column, edit.Text, p_MaxLength, message)) {
      p_ValidEntry = true;
      UpdateActions();
      return TVeskCellVerdict::Accept();
    }
    // The grid shows the message, puts the stored value back and reopens
    // the cell: the actions wait while what the bay holds clashes (a copy).
    p_ValidEntry = CheckBayCell(*p_WindBayCollection, *bay, bc_Name, bay->name(), p_MaxLength).isEmpty() &&
                   CheckBayCell(*p_WindBayCollection, *bay, bc_Distance, BayCellText(*bay, bc_Distance), p_MaxLength)
                       .isEmpty();
    UpdateActions();
    return TVeskCellVerdict::Refuse(message);
  });
  // Several buttons depend on the selected row, so they are refreshed whenever the current cell
  // moves.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  layout->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  // Builds a button, names it after its caption ("Add" becomes btnAdd) and connects it to the
  // frame method passed in. The button pointer is taken by reference, so the member is set here.
  const auto button = [&](QPushButton*& b, const char* caption, void (TFrameViviDaviBayEditor::*run)()) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(caption));
    connect(b, &QPushButton::clicked, this, run);
    buttons->addWidget(b);
  };
  button(btnAdd, "Add", &TFrameViviDaviBayEditor::ActionAddExecute);
  button(btnGrid, "Grid", &TFrameViviDaviBayEditor::ActionGridExecute);
  button(btnCopy, "Copy", &TFrameViviDaviBayEditor::ActionCopyExecute);
  button(btnDelete, "Delete", &TFrameViviDaviBayEditor::ActionDeleteExecute);
  button(btnInsert, "Insert", &TFrameViviDaviBayEditor::ActionInsertExecute);
  button(btnClear, "Clear", &TFrameViviDaviBayEditor::ActionClearExecute);
  button(btnRename, "Rename", &TFrameViviDaviBayEditor::ActionRenameExecute);
  buttons->addStretch();
  layout->addLayout(buttons);
}

void TFrameViviDaviBayEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(model);
  auto* mark = wind ? dynamic_cast<ViviDaviMemberClass*>(wind->currentMember()) : nullptr;
  // Both values are dropped before the mark is looked at. A model without a current wind member
  // then leaves an empty frame, not one still pointing at an earlier mark's bays.
  p_WindBayCollection = nullptr;
  p_MaxLength = 0;
  if (!mark) return;
  // The choice is made here, once for the model being set, so verticalBay has to be right before
  // this call.
  p_WindBayCollection = verticalBay ? static_cast<ViviDaviBayCollectionClass*>(mark->bayCollectionV())
                                    : static_cast<ViviDaviBayCollectionClass*>(mark->bayCollectionH());
  // Vertical bays run along the building's length and horizontal ones along its width. The value
  // is the highest distance a cell accepts, and the grid dialog gets it as its building end.
  p_MaxLength = verticalBay ? mark->buildingData()->length() : mark->buildingData()->width();
}

void TFrameViviDaviBayEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Sorted before filling, because a row finds its bay by position in the list.
  if (p_WindBayCollection) p_WindBayCollection->SortWindBay();
  FillGrid(nullptr);
}

void TFrameViviDaviBayEditor::CloseFrame() {
  TFrameVeskBaseEmptyEditor::CloseFrame();
  if (!p_WindBayCollection) return;
  // Numbers the bays 1 to n in their present list order. The window calls this before it compares
  // the mark with its snapshot, so the numbers are part of the state that is kept.
  for (int i = 1; i <= p_WindBayCollection->numberOfWindBays(); ++i) p_WindBayCollection->GetWindBay(i)->setNumber(i);
}

// Rebuilds the rows from the collection and selects the given bay, found by its pointer wherever
// it stands in the list. With null, or a bay not in the list, the first row is selected; an empty
// list selects nothing.
void TFrameViviDaviBayEditor::FillGrid(const ViviDaviBayClass* select) {
  const int n = p_WindBayCollection ? p_WindBayCollection->numberOfWindBays() : 0;
  StringGrid->SetDataRowCount(n);
  int selected = 0;
  for (int r = 0; r < n; ++r) {
    ViviDaviBayClass* bay = p_WindBayCollection->GetWindBay(r + 1);
    for (int c = 1; c <= 3; ++c) StringGrid->SetTextCell(r, c, BayCellText(*bay, c));
    if (bay == select) selected = r;
  }
  if (n > 0) StringGrid->SelectCell(selected, 1);
  // Called outright as well, since the current cell may not have changed and then no signal would
  // refresh the buttons.
  UpdateActions();
}

// Qt reports row -1 when there is no current cell, so the row is checked at both ends before it
// becomes a bay number.
ViviDaviBayClass* TFrameViviDaviBayEditor::SelectedBay() const {
  const int row = StringGrid->currentRow();
  if (!p_WindBayCollection || row < 0 || row >= StringGrid->DataRowCount()) return nullptr;
  return p_WindBayCollection->GetWindBay(row + 1);
}

// Delete asks only for a row, not for a valid entry: removing a bay is a way out when its values
// clash, for instance right after Copy. The other actions wait for p_ValidEntry. Add and Grid need
// no row, so they also work on an empty list.
void TFrameViviDaviBayEditor::UpdateActions() {
  const bool mark = p_WindBayCollection != nullptr;
  const bool row = SelectedBay() != nullptr;
  btnAdd->setEnabled(mark && p_ValidEntry);
  btnGrid->setEnabled(mark && p_ValidEntry);
  btnCopy->setEnabled(p_ValidEntry && row);
  btnDelete->setEnabled(row);
  btnInsert->setEnabled(p_ValidEntry && row);
  btnClear->setEnabled(p_ValidEntry && row);
  btnRename->setEnabled(p_ValidEntry && row);
}

void TFrameViviDaviBayEditor::EditCell(int row, int column, const QString& text) {
  // The cell's editor opened through the grid with the text to start from.
  StringGrid->SelectCell(row, column);
  StringGrid->setFocus();
  const QModelIndex at = StringGrid->model()->index(row, column);
  // The one-argument edit is public in QAbstractItemView, so the call is made through that class.
  static_cast<QAbstractItemView*>(StringGrid)->edit(at);
  // The line edit exists only once the cell is open. If there is none, the text is simply not
  // placed.
  if (auto* edit = qobject_cast<QLineEdit*>(StringGrid->indexWidget(at))) edit->setText(text);
}

void TFrameViviDaviBayEditor::ActionAddExecute() {
  // The button is disabled in these cases as well, but the method can also be called without it.
  if (!p_WindBayCollection || !p_ValidEntry) return;
  ViviDaviBayClass* bay = p_WindBayCollection->CreateAndAddWindBay();
  // A new bay stands at 0; beside others that clashes until the user
  // types its distance.
  p_ValidEntry = p_WindBayCollection->numberOfWindBays() == 1;
  // p_ValidEntry is set before this call, because FillGrid refreshes the buttons from it.
  FillGrid(bay);
  // The list is not sorted here, so the new bay is in the last row. Its distance cell opens at
  // once with 0 to type over.
  EditCell(StringGrid->DataRowCount() - 1, bc_Distance, QStringLiteral("0"));
  UpdateActions();
}

void TFrameViviDaviBayEditor::ActionCopyExecute() {
  ViviDaviBayClass* source = SelectedBay();
  if (!source || !p_ValidEntry) return;
  ViviDaviBayClass* copy = CopyBay(*p_WindBayCollection, *source);
  // The copy has the name and distance of its source, so it clashes from the start. The flag goes
  // down before FillGrid refreshes the buttons.
  p_ValidEntry = false;
  FillGrid(copy);
  // FillGrid has already selected the copy's row. This puts the cursor on its name, one of the two
  // cells that have to change.
  StringGrid->SelectCell(StringGrid->DataRowCount() - 1, bc_Name);
  StringGrid->setFocus();
  UpdateActions();
}

void TFrameViviDaviBayEditor::ActionDeleteExecute() {
  ViviDaviBayClass* bay = SelectedBay();
  if (!bay) return;
  // The question is asked only when settings are present and call for it. Any answer but Yes
  // leaves the bay in place.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected bay?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  p_WindBayCollection->RemoveWindBay(bay);
  // What was refused belonged to the bay now gone.
  p_ValidEntry = true;
  // The removed bay is no longer in the list, so the selection goes back to the first row.
  FillGrid(nullptr);
}

void TFrameViviDaviBayEditor::ActionInsertExecute() {
  ViviDaviBayClass* bay = SelectedBay();
  if (!bay || !p_ValidEntry) return;
  QString message;
  ViviDaviBayClass* added = InsertBayBefore(*p_WindBayCollection, *bay, message);
  // Null means there was no room, and the message says so. Nothing was added, so the rows and the
  // selection stay as they are.
  if (!added) {
    ShowMessageNoDimmer(message, helpKeyword);
    return;
  }
  // The new bay lands among the others, not in the last row, so FillGrid looks it up by its
  // pointer.
  FillGrid(added);
  StringGrid->setFocus();
}

void TFrameViviDaviBayEditor::ActionClearExecute() {
  if (!p_WindBayCollection || !p_ValidEntry) return;
  // With no rows left there is no selected bay, so only Add and Grid remain enabled afterwards.
  p_WindBayCollection->ClearWindBays();
  FillGrid(nullptr);
}

void TFrameViviDaviBayEditor::ActionGridExecute() {
  if (!p_WindBayCollection || !p_ValidEntry) return;
  TFormViviDaviBayGridEditor form(this);
  // The dialog builds its default grid from maxLength in InitialiseControls, so both fields are
  // set before it is initialised.
  form.windBayCollection = p_WindBayCollection;
  form.maxLength = p_MaxLength;
  form.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = form.exec();
  // exec returns only when the dialog is closed, so the dimmer shown before it is released on OK
  // and on Cancel alike.
  ReleaseDimmer();
  // The dialog adds its bays on OK only, so after Cancel the rows are still right.
  if (result == QDialog::Accepted) FillGrid(nullptr);
}

void TFrameViviDaviBayEditor::ActionRenameExecute() {
  if (!p_WindBayCollection || !p_ValidEntry) return;
  TFormViviDaviBayNameEditor form(this);
  // The dialog renames through this pointer on OK. Unlike the grid dialog it needs no building
  // length.
  form.windBayCollection = p_WindBayCollection;
  form.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = form.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) FillGrid(nullptr);
}

// ---- the bay editor window

TFormViviDaviBayEditor::TFormViviDaviBayEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormViviDaviBayEditor"));
  setWindowTitle(QStringLiteral("Wind bay editor"));
  helpKeyword = QStringLiteral("Wind_Bay");
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  FrameViviDaviBayEditorV = new TFrameViviDaviBayEditor(pcMain);
  FrameViviDaviBayEditorH = new TFrameViviDaviBayEditor(pcMain);
  // Tells the two frames apart; in other respects they are the same class.
  FrameViviDaviBayEditorH->verticalBay = false;
  pcMain->addTab(FrameViviDaviBayEditorV, QStringLiteral("Vertical"));
  pcMain->addTab(FrameViviDaviBayEditorH, QStringLiteral("Horizontal"));
  layout->addWidget(pcMain);
  resize(640, 400);
}

void TFormViviDaviBayEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
  // The flags come first: when a frame gets its model, it picks the collection and the building
  // length by verticalBay.
  FrameViviDaviBayEditorV->verticalBay = true;
  FrameViviDaviBayEditorH->verticalBay = false;
  FrameViviDaviBayEditorV->InitialiseData(job, model, settings);
  FrameViviDaviBayEditorH->InitialiseData(job, model, settings);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormViviDaviBayEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Cleared first, so that done can not use a snapshot from an earlier opening if this model is no
  // VeskObjectClass.
  p_Snapshot = nullptr;
  if (auto* job = dynamic_cast<VeskObjectClass*>(veskModel())) {
    // The command is handed over to the window's own undo controller, and p_Snapshot is only a
    // pointer to it. SetUndoValue then records the mark as it is before any edit of this window.
    p_Snapshot = undoController().DoCommand(std::make_unique<ViviDaviEditorsCommand>(job, urest_WindMember), undoLimit());
    p_Snapshot->SetUndoValue(job);
  }
  pcMain->setCurrentIndex(0);
}

void TFormViviDaviBayEditor::done(int result) {
  // Both frames number their bays before the comparison below, so the redo state contains the
  // final numbers.
  FrameViviDaviBayEditorV->CloseFrame();
  FrameViviDaviBayEditorH->CloseFrame();
  if (result == QDialog::Accepted && p_Snapshot && p_Snapshot->hasWindSnapshot()) {
    // One step of the wind window: the mark as opened and as kept.
    auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
    auto step = std::make_unique<ViviDaviEditorsCommand>(job, urest_WindMember);
    // The opening state is copied into a new command, because the snapshot belongs to the window's
    // own controller while the step goes to the one of the wind window.
    step->p_MarkName = p_Snapshot->p_MarkName;
    step->p_UndoStream = p_Snapshot->p_UndoStream;
    step->SetRedoValue(job);
    // An OK that changed nothing leaves no step. Otherwise both tabs together make one step, since
    // the command covers the whole mark.
    if (step->changed()) VeskModuleUndoController().DoCommand(std::move(step), undoLimit());
  }
  // The pointer is dropped once the step has copied what it needs, so nothing here uses it after
  // the window has closed.
  p_Snapshot = nullptr;
  TFormVeskBaseEditor::done(result);
}

// ---- the bay grid dialog

namespace {
// A plain line edit without a validator. Number fields accept any text and are parsed later, when
// the field is left or on OK.
QLineEdit* WholeEdit(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}
}  // namespace

TFormViviDaviBayGridEditor::TFormViviDaviBayGridEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormViviDaviBayGridEditor"));
  setWindowTitle(QStringLiteral("Wind bay grid editor"));
  helpKeyword = QStringLiteral("Wind_Bay_Grid");
  auto* form = new QFormLayout(PanelMain);
  ebStartDistance = WholeEdit(PanelMain, "ebStartDistance");
  chbUseBuildingStart = new QCheckBox(QStringLiteral("Use building start"), PanelMain);
  ebEndDistance = WholeEdit(PanelMain, "ebEndDistance");
  chbUseBuildingEnd = new QCheckBox(QStringLiteral("Use building end"), PanelMain);
  form->addRow(QStringLiteral("Start distance"), ebStartDistance);
  form->addRow(QString(), chbUseBuildingStart);
  form->addRow(QStringLiteral("End distance"), ebEndDistance);
  form->addRow(QString(), chbUseBuildingEnd);
  auto* group = new QGroupBox(QStringLiteral(" Create grid by "), PanelMain);
  auto* g = new QVBoxLayout(group);
  rbNumber = new QRadioButton(QStringLiteral("Number of segments"), group);
  rbDistance = new QRadioButton(QStringLiteral("Segment length"), group);
  g->addWidget(rbNumber);
  g->addWidget(rbDistance);
  form->addRow(group);
  ebNumberOfSegments = WholeEdit(PanelMain, "ebNumberOfSegments");
  ebSegmentLength = WholeEdit(PanelMain, "ebSegmentLength");
  form->addRow(QStringLiteral("Number of segments"), ebNumberOfSegments);
  form->addRow(QStringLiteral("Segment length"), ebSegmentLength);
  // The boxes are ticked before they are connected, so this first tick does not yet call
  // RefreshEnabling.
  for (QCheckBox* b : {chbUseBuildingStart, chbUseBuildingEnd}) {
    b->setChecked(true);
    connect(b, &QCheckBox::toggled, this, [this] { RefreshEnabling(); });
  }
  rbNumber->setChecked(true);
  // The two radio buttons sit in one group box and exclude each other, so picking either toggles
  // rbNumber, and one connection is enough.
  connect(rbNumber, &QRadioButton::toggled, this, [this] {
    p_Grid.byNumber = rbNumber->isChecked();
    RefreshEnabling();
  });
  // The dialog watches the four fields for the loss of focus, which is where eventFilter has them
  // checked.
  for (QLineEdit* e : {ebStartDistance, ebEndDistance, ebNumberOfSegments, ebSegmentLength}) e->installEventFilter(this);
}

void TFormViviDaviBayGridEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Grid = DefaultBayGrid(maxLength);
  // The default grid comes with a mode of its own. The radio button shown to the user takes
  // precedence over it.
  p_Grid.byNumber = rbNumber->isChecked();
  ShowValues();
  RefreshEnabling();
}

// Writes the four fields together, because one accepted value can change another: with 4 segments
// over 10000 the length is 2500, and with 3 it is 3333.
void TFormViviDaviBayGridEditor::ShowValues() {
  ebStartDistance->setText(QString::number(p_Grid.start));
  ebEndDistance->setText(QString::number(p_Grid.end));
  ebNumberOfSegments->setText(QString::number(p_Grid.segments));
  ebSegmentLength->setText(QString::number(p_Grid.segmentLength));
}

// Either the number or the length of the segments can be typed, depending on the radio button. The
// other field is greyed and shows the value derived from it.
void TFormViviDaviBayGridEditor::RefreshEnabling() {
  ebStartDistance->setEnabled(!chbUseBuildingStart->isChecked());
  ebEndDistance->setEnabled(!chbUseBuildingEnd->isChecked());
  ebNumberOfSegments->setEnabled(rbNumber->isChecked());
  ebSegmentLength->setEnabled(rbDistance->isChecked());
}

// Checks a field when it is left. The field decides which setter runs, and the setter returns a
// message if the value is out of range.
void TFormViviDaviBayGridEditor::ebExit(QLineEdit* edit) {
  std::int32_t value = 0;
  QString message;
  QString (*set)(BayGrid&, std::int32_t) = edit == ebStartDistance ? &SetBayGridStart
                                           : edit == ebEndDistance ? &SetBayGridEnd
                                           : edit == ebNumberOfSegments ? &SetBayGridSegments
                                                                        : &SetBayGridSegmentLength;
  if (!ReadVeskWholeNumber(edit->text().trimmed(), value)) {
    // What a number out of range would say: the field's range.
    BayGrid probe = p_Grid;
    // The lowest 32-bit number is outside the range of every field, so the setter answers with its
    // range message: "abc" as the number of segments gives "must be between 1 and 50". It runs on
    // a copy, so p_Grid can not change.
    message = set(probe, std::numeric_limits<std::int32_t>::min());
  } else {
    message = set(p_Grid, value);
  }
  // ignoreValidate silences the message only; the fields are still reset below.
  if (!message.isEmpty() && !ignoreValidate) ShowMessageNoDimmer(message, helpKeyword);
  // Puts the kept value back over a refused text, or shows the values derived from an accepted
  // one.
  ShowValues();
}

bool TFormViviDaviBayGridEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    for (QLineEdit* e : {ebStartDistance, ebEndDistance, ebNumberOfSegments, ebSegmentLength})
      if (watched == e) ebExit(e);
  // The event goes on to the base class, so the field still loses its focus in the normal way.
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormViviDaviBayGridEditor::ActionOKExecute() {
  // Checked again as a whole, since fields that are valid one by one can still give a length that
  // is too short: 50 segments from 2000 to 4000 are 40 long, below the 100 allowed.
  const QString message = CheckBayGrid(p_Grid);
  if (!message.isEmpty()) {
    ShowMessageNoDimmer(message, helpKeyword);
    return;
  }
  // Positions that already have a bay are skipped, so existing bays keep their names.
  if (windBayCollection) AddBayGrid(*windBayCollection, p_Grid);
  TFormVeskBaseEditor::ActionOKExecute();
}

// ---- the bay name dialog

TFormViviDaviBayNameEditor::TFormViviDaviBayNameEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormViviDaviBayNameEditor"));
  setWindowTitle(QStringLiteral("Wind bay name editor"));
  helpKeyword = QStringLiteral("Wind_Bay_Name");
  auto* form = new QFormLayout(PanelMain);
  auto* group = new QGroupBox(QStringLiteral(" Name increase by "), PanelMain);
  auto* g = new QVBoxLayout(group);
  rbNumber = new QRadioButton(QStringLiteral("Number"), group);
  rbLetter = new QRadioButton(QStringLiteral("Letter"), group);
  g->addWidget(rbNumber);
  g->addWidget(rbLetter);
  form->addRow(group);
  ebNamePrefix = WholeEdit(PanelMain, "ebNamePrefix");
  ebStartNumber = WholeEdit(PanelMain, "ebStartNumber");
  ebStartLetter = WholeEdit(PanelMain, "ebStartLetter");
  // One letter is enough to start from; the renaming goes on to two letters after Z by itself.
  ebStartLetter->setMaxLength(1);
  // textEdited is emitted for typing but not for setText, so writing the capital back does not
  // call this again.
  connect(ebStartLetter, &QLineEdit::textEdited, this, [this](const QString& t) { ebStartLetter->setText(t.toUpper()); });
  form->addRow(QStringLiteral("Name prefix"), ebNamePrefix);
  form->addRow(QStringLiteral("Start number"), ebStartNumber);
  form->addRow(QStringLiteral("Start letter"), ebStartLetter);
  rbNumber->setChecked(true);
  connect(rbNumber, &QRadioButton::toggled, this, [this](bool number) {
    ebStartNumber->setEnabled(number);
    ebStartLetter->setEnabled(!number);
  });
}

void TFormViviDaviBayNameEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  ebNamePrefix->clear();
  ebStartNumber->setText(QStringLiteral("0"));
  ebStartLetter->setText(QStringLiteral("A"));
  // toggled fires only on a change, so the enabling is also set here for a dialog that opens with
  // the button as it was.
  ebStartNumber->setEnabled(rbNumber->isChecked());
  ebStartLetter->setEnabled(!rbNumber->isChecked());
}

void TFormViviDaviBayNameEditor::ActionOKExecute() {
  std::int32_t start = 0;
  const bool byLetter = rbLetter->isChecked();
  // The number is read only when counting by number. By letter, start stays 0 and a bad text in
  // the greyed field does not stop OK.
  if (!byLetter && !ReadVeskWholeNumber(ebStartNumber->text().trimmed(), start)) {
    ShowMessageNoDimmer(QStringLiteral("Value entered is not valid integer number."), helpKeyword);
    return;
  }
  // Without a collection the message is empty and the dialog closes as if it had renamed.
  const QString message =
      windBayCollection ? RenameBays(*windBayCollection, ebNamePrefix->text(), byLetter, start, ebStartLetter->text())
                        : QString();
  if (!message.isEmpty()) {
    // A refusal keeps the dialog open with its entries, so the user can correct them and press OK
    // again.
    ShowMessageNoDimmer(message, helpKeyword);
    return;
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
