/*
 * Edits the pieces of a timber build-up in two grids, one for sawn sections and one for
 * rectangular solids. Grid row r stands for piece r + 1 of the matching list in timberData, so
 * adding and deleting have to change the data and the grid together. An edited cell goes to
 * CheckSectionCell() or CheckSolidCell(), which change the piece straight away and answer whether
 * the entry stands. The base class supplies the layout, the placing of pieces and the drawing, and
 * gets the data to draw and the Ixx text through drawnData() and IxxText().
 */
#include "VeskCompTimberSectionBuildUpEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>

#include "Dimension.h"
#include "MemberSpanCompositeTimberData.h"
#include "MemberSpanSolidTimberData.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskTimberMaterialCollection.h"

namespace {
using BR = VeskCompBuildUpRules;

// Sawn timber only: the pieces' sizes come from its dimension lists.
QList<TimberMaterialClass*> BuildUpTimbers(IVeskJobModel* model) {
  // A model of another class, or one without material libraries, leaves t null, and the loop
  // condition then gives an empty list instead of a failure.
  auto* job = dynamic_cast<VeskModelClass*>(model);
  VeskTimberMaterialCollectionClass* t = job && job->materialLibraries() ? job->materialLibraries()->timberCollection() : nullptr;
  QList<TimberMaterialClass*> list;
  for (int i = 1; t && i <= t->numberOfMaterials(); ++i)
    if (t->GetMaterial(i)->typeOfTimber() == SST) list << t->GetMaterial(i);
  // The order is seen by the user in the material drop-down, and it also decides which timber
  // AddSection() gives a new piece: the first one.
  std::sort(list.begin(), list.end(), [](TimberMaterialClass* a, TimberMaterialClass* b) {
    return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
  });
  return list;
}
}  // namespace

TFormVeskCompTimberSectionBuildUpEditor::TFormVeskCompTimberSectionBuildUpEditor(QWidget* parent)
    : TFormVeskCompSectionBuildUpEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompTimberSectionBuildUpEditor"));
  setWindowTitle(QStringLiteral("Timber section build up editor"));
  helpKeyword = QStringLiteral("Timber_sections");
  // The headings follow SectionColumn, which starts at 1 because column 0 is the one without a
  // heading. A column added to one has to be added to the other and to the widths.
  StringGridTimberSections = MakeGrid(
      QStringLiteral("StringGridTimberSections"),
      {QString(), QStringLiteral("Material"), QStringLiteral("Depth"), QStringLiteral("Width"), QStringLiteral("Grade"),
       QStringLiteral("X (mm)"), QStringLiteral("Y (mm)"), QStringLiteral("Flip"), QStringLiteral("Rotation angle")},
      {20, 0, 85, 85, 85, 60, 60, 60, 85}, ColMaterial);
  StringGridSolidTimberSections = MakeGrid(QStringLiteral("StringGridSolidTimberSections"), BR::FlatHeadings(),
                                           {20, 0, 55, 55, 55, 55, 55, 55, 55}, BR::FlatName);
  btnAddSection = Button(QStringLiteral("&Add"));
  btnCopySection = Button(QStringLiteral("Co&py"));
  btnDeleteSection = Button(QStringLiteral("&Delete"));
  btnAddSolid = Button(QStringLiteral("&Add"));
  btnCopySolid = Button(QStringLiteral("Co&py"));
  btnDeleteSolid = Button(QStringLiteral("&Delete"));
  QGridLayout* main = LayOut(QStringLiteral("Timber Sections"), StringGridTimberSections,
                             {btnAddSection, btnCopySection, btnDeleteSection}, StringGridSolidTimberSections,
                             {btnAddSolid, btnCopySolid, btnDeleteSolid});
  // Below the section's own Ixx, the composite label.
  LabelIxxc = new QLabel(PanelMain);
  LabelIxxc->setObjectName(QStringLiteral("LabelIxxc"));
  main->addWidget(LabelIxxc, 7, 0, 1, 2);

  connect(btnAddSection, &QPushButton::clicked, this, [this] { ActionAddSectionExecute(); });
  connect(btnCopySection, &QPushButton::clicked, this, [this] { ActionCopySectionExecute(); });
  connect(btnDeleteSection, &QPushButton::clicked, this, [this] { ActionDeleteSectionExecute(); });
  connect(btnAddSolid, &QPushButton::clicked, this, [this] { ActionAddSolidExecute(); });
  connect(btnCopySolid, &QPushButton::clicked, this, [this] { ActionCopySolidExecute(); });
  connect(btnDeleteSolid, &QPushButton::clicked, this, [this] { ActionDeleteSolidExecute(); });
  StringGridTimberSections->SetCellCheck([this](const TVeskCellEdit& e) { return CheckSectionCell(e); });
  StringGridSolidTimberSections->SetCellCheck([this](const TVeskCellEdit& e) { return CheckSolidCell(e); });
}

TFormVeskCompTimberSectionBuildUpEditor::~TFormVeskCompTimberSectionBuildUpEditor() = default;

void TFormVeskCompTimberSectionBuildUpEditor::InitialiseControls() {
  // Data set by the caller is kept; otherwise it comes from the target's material data. This is
  // done before the base class sets itself up, so that drawnData() and IxxText() can already
  // answer if they are asked.
  if (!timberData)
    if (VeskCompMaterialDataClass* m = target().materialData()) timberData = m->timberData();
  TFormVeskCompSectionBuildUpEditor::InitialiseControls();
  for (TVeskCellGrid* g : {StringGridTimberSections, StringGridSolidTimberSections})
    g->SetMessageSettings(nullptr, helpKeyword);
  // The check takes the primary section: no composite value is worked out.
  LabelIxxc->setText(QStringLiteral("Ixxc: not checked"));
  FillGrids();
  Redraw();
}

VeskCommonMaterialDataClass* TFormVeskCompTimberSectionBuildUpEditor::drawnData() const { return timberData; }

QString TFormVeskCompTimberSectionBuildUpEditor::IxxText() const {
  // The label takes the value in millions: an Ixx of 45300000 is passed on as 45.3.
  return timberData ? BR::IxxLabel(timberData->Ixx() / 1e6) : QString();
}

void TFormVeskCompTimberSectionBuildUpEditor::FillGrids() {
  const int pieces = timberData ? timberData->numberOfCompositeTimberData() : 0;
  const int solids = timberData ? timberData->numberOfSolidTimberData() : 0;
  // The row count is set before the rows are filled, since the fill functions write to rows that
  // must exist. UpdateActions() comes last because it looks at the grids' current rows.
  StringGridTimberSections->SetDataRowCount(pieces);
  for (int r = 0; r < pieces; ++r) FillSectionRow(r);
  StringGridSolidTimberSections->SetDataRowCount(solids);
  for (int r = 0; r < solids; ++r) FillSolidRow(r);
  UpdateActions();
}

// Writes the whole row from the piece, never from what was typed, so calling it after an edit also
// shows what that edit changed in other columns.
void TFormVeskCompTimberSectionBuildUpEditor::FillSectionRow(int row) {
  MemberSpanCompositeTimberDataClass* piece = timberData ? timberData->GetCompositeTimberData(row + 1) : nullptr;
  if (!piece) return;
  TVeskCellGrid* g = StringGridTimberSections;
  // Fills a drop-down cell and picks the chosen text in it. A piece without a value, or with one
  // that is no longer offered, gets index -1 and reads "missing", so the gap can be seen while the
  // list still offers the valid choices.
  auto cell = [g, row](int column, const QStringList& items, const QString& chosen, bool has) {
    const int index = has ? int(items.indexOf(chosen)) : -1;
    g->SetDropDownCell(row, column, items, index);
    if (index < 0) g->SetCellText(row, column, QStringLiteral("missing"));
  };
  QStringList materials, depths, widths, grades;
  for (TimberMaterialClass* m : BuildUpTimbers(veskModel())) materials << m->name();
  TimberMaterialClass* m = piece->material();
  cell(ColMaterial, materials, m ? m->name() : QString(), m);
  VeskDimensionsCollectionClass* dims = m ? m->dimensionsCollection() : nullptr;
  // Depths and widths go in unfiltered and in the collection's order. CheckSectionCell() relies on
  // this when it turns a list position back into a size.
  for (int i = 1; dims && i <= dims->numberOfDepths(); ++i) depths << VeskLimitText(dims->GetDepth(i)->size());
  for (int i = 1; dims && i <= dims->numberOfWidths(); ++i) widths << VeskLimitText(dims->GetWidth(i)->size());
  // Only grades whose useInGrade() agrees with the material's are offered. Positions in this list
  // may therefore differ from the material's own grade numbers, and the check goes by name
  // instead.
  for (int i = 1; m && i <= m->numberOfGrades(); ++i)
    if (m->GetGrade(i)->useInGrade() == m->useInGrade()) grades << m->GetGrade(i)->name();
  cell(ColDepth, depths, piece->materialDepth() ? VeskLimitText(piece->materialDepth()->size()) : QString(), piece->materialDepth());
  cell(ColWidth, widths, piece->materialWidth() ? VeskLimitText(piece->materialWidth()->size()) : QString(), piece->materialWidth());
  cell(ColGrade, grades, piece->materialGrade() ? piece->materialGrade()->name() : QString(), piece->materialGrade());
  // Only the text is rounded: an x of 37.4 shows as 37 while the piece keeps 37.4 until the cell
  // is edited.
  g->SetTextCell(row, ColX, QString::number(qRound64(piece->x())));
  g->SetTextCell(row, ColY, QString::number(qRound64(piece->y())));
  g->SetCheckCell(row, ColFlip, piece->flip());
  g->SetTextCell(row, ColRotation, QString::number(qRound64(piece->rotationAngle())));
}

void TFormVeskCompTimberSectionBuildUpEditor::FillSolidRow(int row) {
  if (MemberSpanSolidTimberDataClass* solid = timberData ? timberData->GetSolidTimberData(row + 1) : nullptr)
    ShowFlatRow(StringGridSolidTimberSections, row, *solid);
}

// Applies one edited cell to the piece of its row. Each refusal returns before the row is filled
// again and the drawing redrawn; an accepted edit reaches both at the end.
TVeskCellVerdict TFormVeskCompTimberSectionBuildUpEditor::CheckSectionCell(const TVeskCellEdit& e) {
  MemberSpanCompositeTimberDataClass* piece = timberData ? timberData->GetCompositeTimberData(e.Row + 1) : nullptr;
  if (!piece) return TVeskCellVerdict::Refuse();
  TimberMaterialClass* m = piece->material();
  VeskDimensionsCollectionClass* dims = m ? m->dimensionsCollection() : nullptr;
  switch (e.Column) {
    case ColMaterial: {
      TimberMaterialClass* chosen = nullptr;
      // The text is looked up in the same filtered list that filled the drop-down, so a name that
      // is not a sawn timber finds nothing and is refused.
      for (TimberMaterialClass* t : BuildUpTimbers(veskModel()))
        if (t->name() == e.Text) chosen = t;
      if (!chosen) return TVeskCellVerdict::Refuse();
      BR::ChooseMaterial(*piece, chosen);
      break;
    }
    case ColDepth:
    case ColWidth: {
      const bool depth = e.Column == ColDepth;
      // Without a material there are no dimensions, n is 0 and any index is refused. Otherwise the
      // 0-based list position becomes a 1-based collection number: the third depth in the list has
      // index 2 and is fetched with GetDepth(3).
      const int n = dims ? (depth ? dims->numberOfDepths() : dims->numberOfWidths()) : 0;
      if (e.Index < 0 || e.Index >= n) return TVeskCellVerdict::Refuse();
      depth ? piece->setMaterialDepth(dims->GetDepth(e.Index + 1)) : piece->setMaterialWidth(dims->GetWidth(e.Index + 1));
      break;
    }
    case ColGrade: {
      TimberGradeClass* chosen = nullptr;
      // The useInGrade() test repeats the one in FillSectionRow(), so a grade of the same name
      // that was not offered can't be taken.
      for (int i = 1; m && i <= m->numberOfGrades(); ++i)
        if (m->GetGrade(i)->name() == e.Text && m->GetGrade(i)->useInGrade() == m->useInGrade()) chosen = m->GetGrade(i);
      if (!chosen) return TVeskCellVerdict::Refuse();
      piece->setMaterialGrade(chosen);
      break;
    }
    default: {
      // The remaining columns place the piece. PlacePiece() can fail in two ways: false gives a
      // plain refusal, while a verdict that is not accepted is handed back as it is, with whatever
      // it carries for the grid.
      TVeskCellVerdict placed;
      if (!PlacePiece(*piece, e, ColX, ColFlip, ColRotation, placed)) return TVeskCellVerdict::Refuse();
      if (!placed.Accepted) return placed;
    }
  }
  // A new material can change the depths, widths and grades on offer, so the whole row is written
  // again and not just the edited cell.
  FillSectionRow(e.Row);
  Redraw();
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFormVeskCompTimberSectionBuildUpEditor::CheckSolidCell(const TVeskCellEdit& e) {
  return TypeFlat(timberData, timberData ? timberData->GetSolidTimberData(e.Row + 1) : nullptr,
                  StringGridSolidTimberSections, e);
}

// Adds a piece at the end, either new or as a copy of the selected one. The source is looked up
// before anything is created, and a copy without a selected piece returns with the data untouched.
void TFormVeskCompTimberSectionBuildUpEditor::AddSection(bool copy) {
  if (!timberData) return;
  const int row = StringGridTimberSections->currentRow();
  MemberSpanCompositeTimberDataClass* source =
      copy && HoldsPiece(StringGridTimberSections, timberData->numberOfCompositeTimberData())
          ? timberData->GetCompositeTimberData(row + 1)
          : nullptr;
  if (copy && !source) return;
  MemberSpanCompositeTimberDataClass* piece = timberData->CreateAndAddCompositeTimberData();
  // A new piece takes the first sawn timber and its first sizes.
  if (source) {
    // The pasted piece is put in order by FixUp() before FillSectionRow() reads its material and
    // sizes.
    source->PastePropertiesTo(piece, false);
    piece->FixUp();
  } else if (!BuildUpTimbers(veskModel()).isEmpty()) {
    BR::ChooseMaterial(*piece, BuildUpTimbers(veskModel()).first());
  }
  // The name is given after the paste, so that a copy ends up with the next free name and not with
  // its source's.
  piece->setName(timberData->GetNextCompositeTimberDataName(QStringLiteral("Composite section")));
  // The new piece is last in the data and the new row is last in the grid. That keeps row r on
  // piece r + 1: the fourth piece appears in row 3.
  const int added = StringGridTimberSections->AppendDataRow();
  FillSectionRow(added);
  StringGridTimberSections->SelectCell(added, ColMaterial);
  UpdateActions();
  Redraw();
}

void TFormVeskCompTimberSectionBuildUpEditor::AddSolid(bool copy) {
  if (!timberData) return;
  const int row = StringGridSolidTimberSections->currentRow();
  MemberSpanSolidTimberDataClass* source =
      copy && HoldsPiece(StringGridSolidTimberSections, timberData->numberOfSolidTimberData())
          ? timberData->GetSolidTimberData(row + 1)
          : nullptr;
  if (copy && !source) return;
  MemberSpanSolidTimberDataClass* solid = timberData->CreateAndAddSolidTimberData();
  // As with the sections, pasting comes before naming. A solid that is not a copy keeps the values
  // it was created with.
  if (source) source->PastePropertiesTo(solid, false);
  solid->setName(timberData->GetNextSolidTimberDataName(QStringLiteral("ST flat section")));
  const int added = StringGridSolidTimberSections->AppendDataRow();
  FillSolidRow(added);
  StringGridSolidTimberSections->SelectCell(added, BR::FlatName);
  UpdateActions();
  Redraw();
}

void TFormVeskCompTimberSectionBuildUpEditor::ActionDeleteSectionExecute() {
  const int row = StringGridTimberSections->currentRow();
  if (!timberData || !HoldsPiece(StringGridTimberSections, timberData->numberOfCompositeTimberData()) ||
      !Confirm(QStringLiteral("the selected composite section?")))
    return;
  // An open cell editor is closed first; otherwise its text could still be checked against a piece
  // that has gone, or against the one that moved up into its row.
  StringGridTimberSections->CancelEditing();
  // The piece is removed by its number, row + 1, before the grid row goes. After that the later
  // pieces and the later rows have both moved up by one and still match.
  timberData->RemoveCompositeTimberData(timberData->GetCompositeTimberData(row + 1));
  StringGridTimberSections->RemoveDataRow(row);
  UpdateActions();
  Redraw();
}

void TFormVeskCompTimberSectionBuildUpEditor::ActionDeleteSolidExecute() {
  const int row = StringGridSolidTimberSections->currentRow();
  if (!timberData || !HoldsPiece(StringGridSolidTimberSections, timberData->numberOfSolidTimberData()) ||
      !Confirm(QStringLiteral("the selected ST flat section?")))
    return;
  // The same order as for the sections: end the edit, remove the solid, then remove its row.
  StringGridSolidTimberSections->CancelEditing();
  timberData->RemoveSolidTimberData(timberData->GetSolidTimberData(row + 1));
  StringGridSolidTimberSections->RemoveDataRow(row);
  UpdateActions();
  Redraw();
}

// Adding and OK need only the data, whereas Copy and Delete also need a piece in the current row
// of their own grid. It has to be called after each change to the number of rows.
void TFormVeskCompTimberSectionBuildUpEditor::UpdateActions() {
  const bool data = timberData != nullptr;
  const bool piece = data && HoldsPiece(StringGridTimberSections, timberData->numberOfCompositeTimberData());
  const bool solid = data && HoldsPiece(StringGridSolidTimberSections, timberData->numberOfSolidTimberData());
  btnAddSection->setEnabled(data);
  btnAddSolid->setEnabled(data);
  btnOK->setEnabled(data);
  btnCopySection->setEnabled(piece);
  btnDeleteSection->setEnabled(piece);
  btnCopySolid->setEnabled(solid);
  btnDeleteSolid->setEnabled(solid);
}

void TFormVeskCompTimberSectionBuildUpEditor::ActionOKExecute() {
  if (!timberData) return;
  // The validation is handed over as a function, so the base class decides when to run it and
  // whether the dialog may close on its result.
  AcceptAfterCheck([this] { return timberData->Validate(this, veskSystemData(), QString(), true); });
}

bool RunCompTimberSectionBuildUpEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompTimberSectionBuildUpEditor dialog(host.owner);
  // The dialog gets no timberData of its own here, so InitialiseControls() takes it from the
  // target.
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
