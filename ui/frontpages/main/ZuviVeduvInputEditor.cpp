/*
 * Shows a job's front-page data in five grids and a side panel, and writes the user's changes back
 * to the front model. FullRefresh reads the model into p_Rows and the controls, with p_Filling set
 * so that the handlers ignore the filling. An edit goes the other way: a command is opened, the
 * old value stored, the model changed and the new value stored, in that order, so that undo and
 * redo have both states. Library, page and date dialogs run through runDialog, and the view is
 * read again after library changes.
 */
#include "ZuviVeduvInputEditor.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidgetItem>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSelectDate.h"
#include "VeskSystemData.h"
#include "VeskAddictSpellEdit.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvEditDoubleCommand.h"
#include "ZuviVeduvEditObjectCommand.h"
#include "ZuviVeduvEditStringCommand.h"
#include "ZuviVeduvImportLibraryData.h"
#include "ZuviVeduvLibraryListEditor.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvNote.h"
#include "ZuviVeduvNoteEditor.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageEditor.h"

namespace {

// FullRefresh and eventFilter go through this list, so a grid left out of it would be neither
// filled nor refitted.
constexpr std::array<FrontGrid, 5> kFrontGrids = {FrontGrid::Codes, FrontGrid::Notes, FrontGrid::Forms,
                                                 FrontGrid::DocumentsCert, FrontGrid::DocumentsUsed};

const char* FrontGridCaption(FrontGrid grid) {
  switch (grid) {
    case FrontGrid::Codes: return "Select codes";
    case FrontGrid::Notes: return "Select notes";
    case FrontGrid::Forms: return "STD forms to include";
    case FrontGrid::DocumentsCert: return "Documents for certification";
    case FrontGrid::DocumentsUsed: return "Documents used to produce certification";
  }
  return "";
}

// Gives the edit kind under which a grid's changes are recorded. SpellCheck, CheckCell,
// AddDocument and DeleteDocument take it from here, so a grid has the same kind in each of them.
VeskUndoRedoEditTypeSet FrontGridKind(FrontGrid grid) {
  switch (grid) {
    case FrontGrid::Codes: return uret_FrontSaveCode;
    case FrontGrid::Notes: return uret_FrontSaveNote;
    case FrontGrid::Forms: return uret_FrontSavePage;
    case FrontGrid::DocumentsCert: return uret_FrontDocumentsCert;
    case FrontGrid::DocumentsUsed: return uret_FrontDocumentsUsed;
  }
  return uret_FrontSaveCode;
}

// The size is in pixels, not points, in keeping with a frame whose own size is fixed in pixels.
QLabel* FrontBoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(12);
  f.setBold(true);
  label->setFont(f);
  return label;
}

}  // namespace

TFrameZuviVeduvInputEditor::TFrameZuviVeduvInputEditor(QWidget* parent) : TFrameVeskInputEditor(parent) {
  setObjectName(QStringLiteral("FrameZuviVeduvInputEditor"));
  // Library, page and date dialogs are run through this, so the dimmer is up while one is open and
  // released before its result is handled.
  runDialog = [this](QDialog& dialog) {
    ShowDimmer();
    const int result = dialog.exec();
    ReleaseDimmer();
    return result;
  };
  BuildControls();
}

TFrameZuviVeduvInputEditor::~TFrameZuviVeduvInputEditor() = default;

// Builds the controls once. Two rows of three columns: codes above notes on the left, the forms
// above the side panel in the middle, the two document grids on the right.
void TFrameZuviVeduvInputEditor::BuildControls() {
  setFixedSize(1030, 600);
  auto* layout = new QGridLayout(this);
  // Captures by reference, which is fine for calls made within this method. The signal handlers
  // inside it live on afterwards, so they capture the grid kind by value.
  auto place = [&](FrontGrid which, int row, int column, int rowSpan) {
    auto* box = new QWidget(this);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FrontBoldLabel(QString::fromLatin1(FrontGridCaption(which)), box));
    auto* g = new TVeskCellGrid(box);
    g->setObjectName(QStringLiteral("sg%1").arg(int(which)));
    const QStringList headings = FrontGridHeadings(which);
    // Column 0 is the narrow one before the headed columns. Three headings make four columns, and
    // headings[0] stands over column 1.
    g->SetColumns(1 + int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) g->SetHeading(c + 1, headings[c]);
    g->SetColumnWidthPx(0, 25);
    // Grids with tick boxes have the box in column 1 and stretch the last column. The document
    // grids stretch the name in column 1 and fix the reference and the date.
    if (FrontGridHasCheckBox(which)) {
      g->SetColumnWidthPx(1, 40);
      if (which == FrontGrid::Codes) g->SetColumnWidthPx(2, 65);
      g->SetStretchColumn(int(headings.size()));
    } else {
      g->SetColumnWidthPx(2, 140);
      g->SetColumnWidthPx(3, 120);
      g->SetStretchColumn(1);
    }
    // No heading is cut ("Include", "Reference & Page No."): the fixed
    // columns widen to theirs.
    for (int c = 1; c < g->columnCount(); ++c)
      if (g->horizontalHeader()->sectionResizeMode(c) != QHeaderView::Stretch) g->FitColumnWidthPx(c);
    g->SetCellCheck([this, which](const TVeskCellEdit& edit) { return CheckCell(which, edit); });
    // The viewport is watched, not the grid, because its width is the room left for the columns.
    // eventFilter compares with the same object.
    g->viewport()->installEventFilter(this);
    // Copy and Delete depend on the current row, so they are set again whenever it moves.
    connect(g, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
    v->addWidget(g);
    // Stored under the enum's own value, the same index p_Rows uses, so the order in which the
    // grids are placed does not matter.
    p_Grids[size_t(which)] = g;
    const int d = DocumentGridIndex(which);
    if (d >= 0) {
      auto* buttons = new QHBoxLayout;
      const char* captions[3] = {"Add", "Copy", "Delete"};
      for (int b = 0; b < 3; ++b) {
        auto* button = new QPushButton(QString::fromLatin1(captions[b]), box);
        // The names end in 1 for the certification documents and 2 for the documents used:
        // btnAdd1, btnCopy2.
        button->setObjectName(QStringLiteral("btn%1%2").arg(QString::fromLatin1(captions[b])).arg(d + 1));
        buttons->addWidget(button);
        // The order Add, Copy, Delete is relied on below and in addButton, copyButton and
        // deleteButton.
        p_DocumentButtons[size_t(d)][size_t(b)] = button;
      }
      buttons->addStretch();
      v->addLayout(buttons);
      connect(p_DocumentButtons[size_t(d)][0], &QPushButton::clicked, this, [this, which] { AddDocument(which, false); });
      connect(p_DocumentButtons[size_t(d)][1], &QPushButton::clicked, this, [this, which] { AddDocument(which, true); });
      connect(p_DocumentButtons[size_t(d)][2], &QPushButton::clicked, this, [this, which] { DeleteDocument(which); });
    }
    layout->addWidget(box, row, column, rowSpan, 1);
  };
  place(FrontGrid::Codes, 0, 0, 1);
  place(FrontGrid::Notes, 1, 0, 1);
  place(FrontGrid::Forms, 0, 1, 1);
  place(FrontGrid::DocumentsCert, 0, 2, 1);
  place(FrontGrid::DocumentsUsed, 1, 2, 1);

  auto* side = new QWidget(this);
  auto* form = new QGridLayout(side);
  btnAddEditForm = new QPushButton(QStringLiteral("Add/Edit STD Form"), side);
  btnAddEditForm->setObjectName(QStringLiteral("btnAddEditForm"));
  connect(btnAddEditForm, &QPushButton::clicked, this, [this] { EditPage(false); });
  form->addWidget(btnAddEditForm, 0, 0, 1, 3);
  cbComputationType = new QComboBox(side);
  cbComputationType->setObjectName(QStringLiteral("cbComputationType"));
  cbCertifiedBy = new QComboBox(side);
  cbCertifiedBy->setObjectName(QStringLiteral("cbCertifiedBy"));
  ebBuildingSurveyor = new QLineEdit(side);
  ebBuildingSurveyor->setReadOnly(true);
  ebBuildingSurveyor->setObjectName(QStringLiteral("ebBuildingSurveyor"));
  // Shown, not typed into: no focus, the read-only shade, and where it is set.
  ebBuildingSurveyor->setFocusPolicy(Qt::NoFocus);
  ebBuildingSurveyor->setToolTip(FrontBuildingSurveyorHint());
  ebBuildingSurveyor->setPlaceholderText(FrontBuildingSurveyorHint());
  {
    QPalette shade = ebBuildingSurveyor->palette();
    shade.setColor(QPalette::Base, shade.color(QPalette::Window));
    ebBuildingSurveyor->setPalette(shade);
  }
  ebCertificationDate = new QLineEdit(side);
  // Read-only, so a date comes in through the button beside it and never as free text that would
  // have to be parsed.
  ebCertificationDate->setReadOnly(true);
  ebCertificationDate->setObjectName(QStringLiteral("ebCertificationDate"));
  btnCertificationDate = new QPushButton(QStringLiteral("..."), side);
  btnCertificationDate->setObjectName(QStringLiteral("btnCertificationDate"));
  btnCertificationDate->setFixedWidth(28);
  form->addWidget(FrontBoldLabel(QStringLiteral("Type of computation"), side), 1, 0, 1, 3);
  form->addWidget(cbComputationType, 2, 0, 1, 3);
  form->addWidget(FrontBoldLabel(QStringLiteral("Certified by"), side), 3, 0, 1, 3);
  form->addWidget(cbCertifiedBy, 4, 0, 1, 3);
  form->addWidget(FrontBoldLabel(QStringLiteral("Building surveyor"), side), 5, 0, 1, 3);
  form->addWidget(ebBuildingSurveyor, 6, 0, 1, 3);
  form->addWidget(FrontBoldLabel(QStringLiteral("Certification date"), side), 7, 0, 1, 3);
  form->addWidget(ebCertificationDate, 8, 0, 1, 2);
  form->addWidget(btnCertificationDate, 8, 2);
  form->setRowStretch(9, 1);
  layout->addWidget(side, 1, 1);
  // The activated signal comes from the user's choice and not from setCurrentIndex, so filling the
  // boxes does not record an edit.
  connect(cbComputationType, &QComboBox::activated, this,
          [this] { ChooseComputationType(cbComputationType->currentText()); });
  connect(cbCertifiedBy, &QComboBox::activated, this, [this] { ChooseCertifier(cbCertifiedBy->currentText()); });
  connect(btnCertificationDate, &QPushButton::clicked, this, [this] { SelectCertificationDate(); });
}

// Maps the two document grids to 0 and 1 and the rest to -1. Callers test for the negative before
// they turn it into an array index.
int TFrameZuviVeduvInputEditor::DocumentGridIndex(FrontGrid which) const {
  return which == FrontGrid::DocumentsCert ? 0 : which == FrontGrid::DocumentsUsed ? 1 : -1;
}

// Null for a grid without document buttons; the same holds for the two methods below.
QPushButton* TFrameZuviVeduvInputEditor::addButton(FrontGrid which) const {
  const int d = DocumentGridIndex(which);
  return d < 0 ? nullptr : p_DocumentButtons[size_t(d)][0];
}
QPushButton* TFrameZuviVeduvInputEditor::copyButton(FrontGrid which) const {
  const int d = DocumentGridIndex(which);
  return d < 0 ? nullptr : p_DocumentButtons[size_t(d)][1];
}
QPushButton* TFrameZuviVeduvInputEditor::deleteButton(FrontGrid which) const {
  const int d = DocumentGridIndex(which);
  return d < 0 ? nullptr : p_DocumentButtons[size_t(d)][2];
}

// Null when there is no job model, when it is of another type or when it has no front module. It
// is looked up on each call, so callers have to test it each time.
ZuviVeduvModelClass* TFrameZuviVeduvInputEditor::frontModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel());
  return job ? dynamic_cast<ZuviVeduvModelClass*>(job->moduleModel(jm_Front)) : nullptr;
}

// The base takes the new model first, because frontModel() finds the front module through
// jobModel().
void TFrameZuviVeduvInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskInputEditor::setVeskModel(model);
  setModuleModel(frontModel());
}

void TFrameZuviVeduvInputEditor::RefreshControls() {
  TFrameVeskInputEditor::RefreshControls();
  FullRefresh();
  update();
}

// p_Rows keeps plain pointers to model objects. After an undo or redo the rows are read from the
// model again and not reused.
void TFrameZuviVeduvInputEditor::DoOnUndoRedo() { FullRefresh(); }

// Checks the texts of both document grids in one pass, then writes them back grid by grid. A grid
// that was changed gets one undo step of its own.
void TFrameZuviVeduvInputEditor::SpellCheck() {
  TFrameVeskInputEditor::SpellCheck();
  ZuviVeduvModelClass* front = frontModel();
  if (!front) return;
  constexpr FrontGrid kDocumentGrids[] = {FrontGrid::DocumentsCert, FrontGrid::DocumentsUsed};
  // The model counts documents from 1. The list returned here counts from 0, and its order is the
  // order of the texts.
  auto documentsOf = [front](FrontGrid which) {
    QList<ZuviVeduvDocumentClass*> documents;
    const bool cert = which == FrontGrid::DocumentsCert;
    const int count = cert ? front->numberOfDocumentsCert() : front->numberOfDocumentsUsed();
    for (int i = 1; i <= count; ++i)
      documents << (cert ? static_cast<ZuviVeduvDocumentClass*>(front->GetDocumentCert(i))
                         : static_cast<ZuviVeduvDocumentClass*>(front->GetDocumentUsed(i)));
    return documents;
  };
  // Three texts per document, name, reference and date, with the certification documents first.
  // The writing back below depends on this layout.
  QStringList texts;
  for (FrontGrid which : kDocumentGrids)
    for (const ZuviVeduvDocumentClass* d : documentsOf(which)) texts << d->name() << d->reference() << d->dateEntered();
  if (texts.isEmpty()) return;
  const QStringList checked = SpellCheckTexts(this, texts, true);
  // Texts are matched by position alone, so with a different number of them nothing is written
  // back.
  if (checked.size() != texts.size()) return;
  int at = 0;
  for (FrontGrid which : kDocumentGrids) {
    const QList<ZuviVeduvDocumentClass*> documents = documentsOf(which);
    const int first = at;
    // Moved on before the comparison, so a skipped grid still leaves the right start for the next.
    // Two certification documents fill places 0 to 5, and the used ones begin at 6.
    at += 3 * int(documents.size());
    // A grid whose texts came back unchanged records no undo step.
    if (checked.mid(first, at - first) == texts.mid(first, at - first)) continue;
    auto* command = undoController().DoCommand(
        std::make_unique<ZuviVeduvEditObjectCommand>(jobModel(), FrontGridKind(which)), UndoRedoCopiesOf(settings()));
    command->SetUndoValue(jobModel());
    for (int i = 0; i < documents.size(); ++i) {
      // With first at 6, the second document (i = 1) takes its name from place 9, its reference
      // from 10 and its date from 11.
      documents[i]->setName(checked.at(first + 3 * i));
      documents[i]->setReference(checked.at(first + 3 * i + 1));
      documents[i]->setDateEntered(checked.at(first + 3 * i + 2));
    }
    command->SetRedoValue(jobModel());
    // While this is set, CheckCell refuses edits and ChooseText returns at once, so filling the
    // grid is not taken for typing.
    p_Filling = true;
    FillGrid(which);
    p_Filling = false;
    DoOnActivateMDTime();
  }
  UpdateButtons();
}

// Reads everything shown from the model again. It also works without a front model: the date is
// then cleared and neither choice box has a selection.
void TFrameZuviVeduvInputEditor::FullRefresh() {
  p_Filling = true;
  // Sorted before the grids are filled, as they take their rows in the order the library has at
  // that moment.
  SortFrontLibrary(frontModel());
  for (FrontGrid which : kFrontGrids) FillGrid(which);
  FillChoices();
  SetBuildingSurveyorData();
  const ZuviVeduvModelClass* front = frontModel();
  ebCertificationDate->setText(front ? FrontCertificationDateText(front->certificationDate()) : QString());
  p_Filling = false;
  // Comes last because the buttons depend on the rows just read and on the current cell of each
  // grid.
  UpdateButtons();
}

void TFrameZuviVeduvInputEditor::FillGrid(FrontGrid which) {
  TVeskCellGrid* g = grid(which);
  QList<FrontGridRow>& rows = p_Rows[size_t(which)];
  rows = FrontGridRows(frontModel(), which);
  // An empty list arrives as one row without an object. The grid then shows no data rows, but
  // p_Rows keeps that row, so its size is 1 and not 0.
  const bool empty = rows.size() == 1 && !rows[0].object;
  g->SetDataRowCount(empty ? 0 : int(rows.size()));
  if (empty) return;
  for (int r = 0; r < rows.size(); ++r) {
    const FrontGridRow& row = rows[r];
    for (int c = 0; c < row.cells.size(); ++c) {
      const int column = c + 1;
      // The tick box is tested first, so column 1 of such a grid never becomes a text cell, even
      // when it counts as editable.
      if (FrontGridHasCheckBox(which) && column == 1)
        g->SetCheckCell(r, column, row.included);
      else if (FrontCellEditable(which, row, column))
        g->SetTextCell(r, column, row.cells[c]);
      else
        g->SetReadOnlyCell(r, column, row.cells[c]);
      // The hint carries the full text, for cells too narrow to show it.
      g->SetCellHint(r, column, row.cells[c]);
    }
  }
  // Left to the end because the width is measured from the texts just set.
  FitTextColumns(which);
}

// Fits the column whose text varies most in effect on the layout: the document name in column 1,
// or the code in column 2. Notes and forms keep the widths from BuildControls.
void TFrameZuviVeduvInputEditor::FitTextColumns(FrontGrid which) {
  TVeskCellGrid* g = grid(which);
  const bool documents = DocumentGridIndex(which) >= 0;
  if (!g || (!documents && which != FrontGrid::Codes)) return;
  const int column = documents ? 1 : 2;
  QHeaderView* header = g->horizontalHeader();
  // The cell's text with the padding the grid's style draws round it.
  const int padding = 2 * g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 8;
  const QTableWidgetItem* heading = g->horizontalHeaderItem(column);
  // The heading sets the starting width, so the column fits its title even with no rows.
  int needed = g->fontMetrics().horizontalAdvance(heading ? heading->text() : QString()) + padding;
  for (int r = 0; r < g->rowCount(); ++r)
    needed = std::max(needed, g->fontMetrics().horizontalAdvance(g->CellText(r, column)) + padding);
  if (!documents) {
    // The codes' fixed column never narrower than its layout gave it.
    g->SetColumnWidthPx(column, std::max(needed, 65));
    return;
  }
  int others = 0;
  for (int c = 0; c < g->columnCount(); ++c)
    if (c != column && !g->isColumnHidden(c)) others += g->columnWidth(c);
  // If the other columns take 285 of a 400-pixel viewport, 115 are left. A name needing 100
  // stretches to fill them; one needing 150 gets 150, and the grid becomes wider than its view.
  if (needed > g->viewport()->width() - others) {
    // A stretched section can't be given a width, so the mode has to change before the width is
    // set.
    header->setSectionResizeMode(column, QHeaderView::Interactive);
    g->setColumnWidth(column, needed);
  } else {
    // Goes back to stretching once the text fits again, for instance after a long name was
    // shortened.
    header->setSectionResizeMode(column, QHeaderView::Stretch);
  }
}

bool TFrameZuviVeduvInputEditor::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed before the grid is stored in p_Grids, so a grid can still be null
  // here. The event itself is passed on to the base and not used up.
  if (event->type() == QEvent::Resize)
    for (FrontGrid which : kFrontGrids)
      if (grid(which) && grid(which)->viewport() == watched) FitTextColumns(which);
  return TFrameVeskInputEditor::eventFilter(watched, event);
}

// Rebuilds both lists and selects the stored values. Without a front model the index is -1, which
// shows no selection.
void TFrameZuviVeduvInputEditor::FillChoices() {
  const ZuviVeduvModelClass* front = frontModel();
  const QStringList types = FrontComputationTypeNames(front);
  cbComputationType->clear();
  cbComputationType->addItems(types);
  cbComputationType->setCurrentIndex(front ? FrontListIndex(types, front->computationType()) : -1);
  const VeskSystemDataClass* s = settings();
  const QStringList users = FrontCertifierNames(FrontUsersOf(s));
  cbCertifiedBy->clear();
  cbCertifiedBy->addItems(users);
  cbCertifiedBy->setCurrentIndex(front ? FrontListIndex(users, front->certifiedBy()) : -1);
}

void TFrameZuviVeduvInputEditor::SetBuildingSurveyorData() {
  ebBuildingSurveyor->setText(FrontBuildingSurveyorText(dynamic_cast<const VeskJobClass*>(veskJob())));
}

// With no current cell a single row is taken as the one meant; with two or more the answer is
// null. The pointer leads into p_Rows, so it does not outlast the next FillGrid of that grid.
const FrontGridRow* TFrameZuviVeduvInputEditor::CurrentRow(FrontGrid which) const {
  const QList<FrontGridRow>& rows = p_Rows[size_t(which)];
  const int r = grid(which)->currentRow();
  return r >= 0 && r < rows.size() ? &rows[r] : (rows.size() == 1 ? &rows[0] : nullptr);
}

void TFrameZuviVeduvInputEditor::UpdateButtons() {
  const bool add = FrontCanAdd(frontModel());
  btnAddEditForm->setEnabled(add);
  for (FrontGrid which : {FrontGrid::DocumentsCert, FrontGrid::DocumentsUsed}) {
    addButton(which)->setEnabled(add);
    // Copy and Delete need both a model that takes additions and a row that allows them; the row
    // may be null here.
    const bool row = add && FrontCanCopyOrDelete(CurrentRow(which));
    copyButton(which)->setEnabled(row);
    deleteButton(which)->setEnabled(row);
  }
  btnCertificationDate->setEnabled(add);
  cbComputationType->setEnabled(add);
  cbCertifiedBy->setEnabled(add);
}

// Writes one edited cell to the model and tells the grid whether to keep it. The tests come before
// the command is opened, so a refused edit leaves no undo step.
TVeskCellVerdict TFrameZuviVeduvInputEditor::CheckCell(FrontGrid which, const TVeskCellEdit& edit) {
  ZuviVeduvModelClass* front = frontModel();
  const QList<FrontGridRow>& rows = p_Rows[size_t(which)];
  if (p_Filling || !front || edit.Row < 0 || edit.Row >= rows.size()) return TVeskCellVerdict::Refuse();
  const FrontGridRow& row = rows[edit.Row];
  if (!FrontCellEditable(which, row, edit.Column)) return TVeskCellVerdict::Refuse();
  auto* command = undoController().DoCommand(
      std::make_unique<ZuviVeduvEditObjectCommand>(jobModel(), FrontGridKind(which)), UndoRedoCopiesOf(settings()));
  command->SetUndoValue(jobModel());
  switch (which) {
    case FrontGrid::Codes:
      if (auto* code = dynamic_cast<ZuviVeduvCodeClass*>(row.object)) {
        // The tick is set on the item before the front model is told, since the update is handed
        // that same item.
        code->setInclude(edit.Checked);
        front->UpdateSaveCode(code);
      }
      break;
    case FrontGrid::Notes:
      if (auto* note = dynamic_cast<ZuviVeduvNoteClass*>(row.object)) {
        note->setInclude(edit.Checked);
        front->UpdateSaveNote(note);
      }
      break;
    case FrontGrid::Forms:
      if (auto* page = dynamic_cast<ZuviVeduvPageClass*>(row.object)) {
        page->setInclude(edit.Checked);
        front->UpdateSaveSTDForm(page);
      }
      break;
    case FrontGrid::DocumentsCert:
    case FrontGrid::DocumentsUsed:
      if (auto* document = dynamic_cast<ZuviVeduvDocumentClass*>(row.object)) {
        // Column 1 is the name, 2 the reference and what remains the date, matching the order of
        // the grid's headings.
        if (edit.Column == 1) document->setName(edit.Text);
        else if (edit.Column == 2) document->setReference(edit.Text);
        else document->setDateEntered(edit.Text);
      }
      break;
  }
  command->SetRedoValue(jobModel());
  // The rows are read again but the grid is not refilled, as it is still busy with this cell. The
  // list that row refers to is replaced here, so row must not be used after this line.
  p_Rows[size_t(which)] = FrontGridRows(front, which);
  DoOnActivateMDTime();
  // The grid shows the accepted text after this returns; the column follows.
  if (edit.Column == 1) QTimer::singleShot(0, this, [this, which] { FitTextColumns(which); });
  return TVeskCellVerdict::Accept();
}

// Adds an empty document or, with copy set, one that takes over the current row's properties. The
// grid is then filled again with the new row selected.
void TFrameZuviVeduvInputEditor::AddDocument(FrontGrid which, bool copy) {
  ZuviVeduvModelClass* front = frontModel();
  if (!front || DocumentGridIndex(which) < 0) return;
  const FrontGridRow* current = CurrentRow(which);
  ZuviVeduvDocumentClass* source = current ? dynamic_cast<ZuviVeduvDocumentClass*>(current->object) : nullptr;
  // Tested before the command is opened, so a copy with nothing to copy records nothing.
  if (copy && !source) return;
  auto* command = undoController().DoCommand(
      std::make_unique<ZuviVeduvEditObjectCommand>(jobModel(), FrontGridKind(which)), UndoRedoCopiesOf(settings()));
  command->SetUndoValue(jobModel());
  ZuviVeduvDocumentClass* added = which == FrontGrid::DocumentsCert
                                      ? static_cast<ZuviVeduvDocumentClass*>(front->CreateAndAddDocumentCert())
                                      : static_cast<ZuviVeduvDocumentClass*>(front->CreateAndAddDocumentUsed());
  // The paste comes before the redo value is taken, so a redo brings back the filled copy and not
  // an empty document.
  if (copy && added) source->PastePropertiesTo(added, true);
  command->SetRedoValue(jobModel());
  p_Filling = true;
  FillGrid(which);
  p_Filling = false;
  TVeskCellGrid* g = grid(which);
  // Ends an edit that is still open before the selection moves to the new row.
  g->CancelEditing();
  // The new document is the last row and the grid counts from 0: with three rows, row 2 is
  // selected.
  g->SelectCell(int(p_Rows[size_t(which)].size()) - 1, 1);
  g->setFocus();
  UpdateButtons();
  DoOnActivateMDTime();
}

void TFrameZuviVeduvInputEditor::DeleteDocument(FrontGrid which) {
  ZuviVeduvModelClass* front = frontModel();
  const FrontGridRow* current = CurrentRow(which);
  auto* document = current ? dynamic_cast<ZuviVeduvDocumentClass*>(current->object) : nullptr;
  if (!front || !document) return;
  const VeskSystemDataClass* s = settings();
  // Without settings there is no question and the document goes at once. A No returns before the
  // command is opened.
  if (s && s->systemData.ConfirmToDelete &&
      !AskYesNo(QStringLiteral("Are you sure you wish to delete %1\n\n(See Set>System>Preferences>General to remove "
                               "this prompt)")
                    .arg(QStringLiteral("selected document?")),
                false))
    return;
  // Read before the grid is filled again, because the selection afterwards is worked out from the
  // old position.
  const int row = grid(which)->currentRow();
  auto* command = undoController().DoCommand(
      std::make_unique<ZuviVeduvEditObjectCommand>(jobModel(), FrontGridKind(which)), UndoRedoCopiesOf(settings()));
  command->SetUndoValue(jobModel());
  if (which == FrontGrid::DocumentsCert)
    front->RemoveDocumentCert(dynamic_cast<ZuviVeduvDocumentCertClass*>(document));
  else
    front->RemoveDocumentUsed(dynamic_cast<ZuviVeduvDocumentUsedClass*>(document));
  command->SetRedoValue(jobModel());
  p_Filling = true;
  FillGrid(which);
  p_Filling = false;
  const int rows = int(p_Rows[size_t(which)].size());
  // Deleting the last of three rows (2) selects row 1. When the list becomes empty its placeholder
  // keeps rows at 1, so the upper bound is 0. A row of -1, possible when the single row was taken
  // without a current cell, also becomes 0.
  grid(which)->SelectCell(std::clamp(row, 0, rows - 1), 1);
  UpdateButtons();
  DoOnActivateMDTime();
}

// Serves both choice boxes: the computation type has its own kind, and any other kind is treated
// as the certifier.
void TFrameZuviVeduvInputEditor::ChooseText(VeskUndoRedoEditTypeSet kind, const QString& text) {
  ZuviVeduvModelClass* front = frontModel();
  if (!front || p_Filling) return;
  const bool type = kind == uret_FrontComputationType;
  // Reads the model on each call, so the same expression gives the old value before the change and
  // the new one after it.
  auto stored = [front, type] { return type ? front->computationType() : front->certifiedBy(); };
  // Choosing the entry that is already stored records no undo step.
  if (!FrontChoiceChanges(text, stored())) return;
  auto* command = undoController().DoCommand(std::make_unique<ZuviVeduvEditStringCommand>(jobModel(), kind),
                                             UndoRedoCopiesOf(settings()));
  command->SetUndoValue(stored());
  if (type)
    front->setComputationType(text);
  else
    front->setCertifiedBy(text);
  command->SetRedoValue(stored());
  DoOnActivateMDTime();
}

// There is no comparison with the stored date, so picking the same day again also records a step.
void TFrameZuviVeduvInputEditor::SetCertificationDate(TDateTime date) {
  ZuviVeduvModelClass* front = frontModel();
  if (!front) return;
  auto* command = undoController().DoCommand(
      std::make_unique<ZuviVeduvEditDoubleCommand>(jobModel(), uret_FrontCertificationDate), UndoRedoCopiesOf(settings()));
  command->SetUndoValue(front->certificationDate());
  front->setCertificationDate(date);
  // Read back from the model and not taken from the argument, so redo restores what the model
  // really holds.
  command->SetRedoValue(front->certificationDate());
  ebCertificationDate->setText(FrontCertificationDateText(front->certificationDate()));
  DoOnActivateMDTime();
}

void TFrameZuviVeduvInputEditor::SelectCertificationDate() {
  if (!frontModel()) return;
  if (ebCertificationDate->isEnabled()) ebCertificationDate->setFocus();
  TFormVeskSelectDate dialog(this);
  // The dialog is handed today as its starting date, whatever date is stored.
  dialog.initialDate = QDateToDateTime(QDate::currentDate());
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  // Any answer but Accepted leaves the date and the undo list as they are.
  if (runDialog(dialog) != QDialog::Accepted) return;
  SetCertificationDate(dialog.currentDate);
}

// Takes over the dialog and destroys it on return. This method opens no undo command of its own
// for what the dialog does to the library.
int TFrameZuviVeduvInputEditor::RunLibraryDialog(std::unique_ptr<TFormVeskBaseEmptyEditor> dialog) {
  if (!frontModel() || !dialog) return QDialog::Rejected;
  dialog->InitialiseData(veskJob(), jobModel(), settings());
  const int result = runDialog(*dialog);
  // Library edits and imports show at once, whatever the dialog answered.
  FullRefresh();
  DoOnActivateMDTime();
  return result;
}

// This and the methods below differ only in the dialog they make. The frame is its parent, and the
// result is the dialog's own answer, or Rejected when there is no front model.
int TFrameZuviVeduvInputEditor::EditCodeList() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvLibraryListEditor>(ZuviVeduvLibraryList::Codes, this));
}
int TFrameZuviVeduvInputEditor::EditNoteList() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvNoteEditor>(this));
}
int TFrameZuviVeduvInputEditor::EditComputationTypeList() {
  return RunLibraryDialog(
      std::make_unique<TFormZuviVeduvLibraryListEditor>(ZuviVeduvLibraryList::ComputationTypes, this));
}
int TFrameZuviVeduvInputEditor::EditTemplateList() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvLibraryListEditor>(ZuviVeduvLibraryList::Templates, this));
}
int TFrameZuviVeduvInputEditor::ImportCodes() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvImportCodeData>(this));
}
int TFrameZuviVeduvInputEditor::ImportFrontNoteses() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvImportNoteData>(this));
}
int TFrameZuviVeduvInputEditor::ImportComputationTypes() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvImportComputationTypeData>(this));
}
int TFrameZuviVeduvInputEditor::ImportPages() {
  return RunLibraryDialog(std::make_unique<TFormZuviVeduvImportPageData>(this));
}

// Runs the page editor between FixUpImages and ClearImages, so the images are prepared before it
// opens and cleared after it closes, whether it was accepted or not.
int TFrameZuviVeduvInputEditor::EditPage(bool printPreview) {
  ZuviVeduvModelClass* front = frontModel();
  if (!front) return QDialog::Rejected;
  front->FixUpImages();
  int result = QDialog::Rejected;
  {
    // The inner block destroys the editor before the common data is refreshed, so it does not
    // exist while that data is reloaded.
    TFormZuviVeduvPageEditor editor(this);
    editor.printPreview = printPreview;
    editor.InitialiseData(veskJob(), jobModel(), settings());
    result = runDialog(editor);
  }
  // A preview or a cancelled edit skips the refresh. After an accepted edit the common data is
  // refreshed first, because FullRefresh reads from it.
  if (result == QDialog::Accepted && !printPreview) {
    front->RefreshCommonDataCollection(settings());
    FullRefresh();
  }
  front->ClearImages();
  return result;
}
