/*
 * Edits a steel span's built-up section through two grids, one of library sections and one of
 * flats, writing each accepted cell straight into steelData. Grid row r stands for piece r + 1 of
 * the data, so adding and removing must change both sides together. Typed cells come in through
 * CheckSectionCell and CheckFlatCell, which return a verdict to the grid, and accepted edits end
 * in Redraw for the drawing and Ixx. There is no separate working copy: undoing the edits on
 * Cancel rests on the opening state that the base class records.
 */
#include "VeskCompSteelSectionBuildUpEditor.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSteelSectionBuildUpNodeEditor.h"
#include "VeskMarkNames.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskOrientationOpenGL.h"
#include "VeskPaintBox.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace {
using BR = VeskCompBuildUpRules;

QString BuildUpNameOr(const VeskObjectClass* o) { return o ? o->name() : QStringLiteral("missing"); }

// Alphabetical, as the lists show them.
template <class T>
QList<T*> BuildUpSortedByName(QList<T*> items) {
  // The comparison reads names through the pointers, so the list must hold no null. Case is
  // ignored, and names that differ just in case come out in no fixed order.
  std::sort(items.begin(), items.end(), [](T* a, T* b) { return a->name().compare(b->name(), Qt::CaseInsensitive) < 0; });
  return items;
}
}  // namespace

TFormVeskCompSteelSectionBuildUpEditor::TFormVeskCompSteelSectionBuildUpEditor(QWidget* parent)
    : TFormVeskCompSectionBuildUpEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompSteelSectionBuildUpEditor"));
  setWindowTitle(QStringLiteral("Steel section build up editor"));
  helpKeyword = QStringLiteral("Built_up_sections");
  StringGridSteelSections = MakeGrid(QStringLiteral("StringGridSteelSections"),
                                     {QString(), QStringLiteral("Material"), QStringLiteral("Size"), QStringLiteral("Grade"),
                                      QStringLiteral("X (mm)"), QStringLiteral("Y (mm)"), QStringLiteral("Flip"),
                                      QStringLiteral("Rotation angle")},
                                     {20, 0, 100, 85, 60, 60, 60, 85}, ColMaterial);
  StringGridMSFlatSections = MakeGrid(QStringLiteral("StringGridMSFlatSections"), BR::FlatHeadings(),
                                      {20, 0, 55, 55, 55, 55, 55, 55, 55}, BR::FlatName);
  btnAddSection = Button(QStringLiteral("&Add"));
  btnCopySection = Button(QStringLiteral("Co&py"));
  btnDeleteSection = Button(QStringLiteral("&Delete"));
  btnEditNode = Button(QStringLiteral("Edit node"));
  btnAddFlat = Button(QStringLiteral("&Add"));
  btnCopyFlat = Button(QStringLiteral("Co&py"));
  btnDeleteFlat = Button(QStringLiteral("&Delete"));
  // Comes after the grids and buttons are made, as the layout takes the pointers as they are now.
  LayOut(QStringLiteral("Steel Sections"), StringGridSteelSections,
         {btnAddSection, btnCopySection, btnDeleteSection, btnEditNode}, StringGridMSFlatSections,
         {btnAddFlat, btnCopyFlat, btnDeleteFlat});

  connect(btnAddSection, &QPushButton::clicked, this, [this] { ActionAddSectionExecute(); });
  connect(btnCopySection, &QPushButton::clicked, this, [this] { ActionCopySectionExecute(); });
  connect(btnDeleteSection, &QPushButton::clicked, this, [this] { ActionDeleteSectionExecute(); });
  connect(btnEditNode, &QPushButton::clicked, this, [this] { ActionEditNodeExecute(); });
  connect(btnAddFlat, &QPushButton::clicked, this, [this] { ActionAddMSFlatSteelSectionExecute(); });
  connect(btnCopyFlat, &QPushButton::clicked, this, [this] { ActionCopyMSFlatSteelSectionExecute(); });
  connect(btnDeleteFlat, &QPushButton::clicked, this, [this] { ActionDeleteMSFlatSteelSectionExecute(); });
  // The checks are hooked up once the widgets exist; a refused verdict leaves steelData as it was
  // for unknown names and unhandled columns.
  StringGridSteelSections->SetCellCheck([this](const TVeskCellEdit& e) { return CheckSectionCell(e); });
  StringGridMSFlatSections->SetCellCheck([this](const TVeskCellEdit& e) { return CheckFlatCell(e); });
}

// The data may be a snapshot's restored copy by now: it is not touched.
TFormVeskCompSteelSectionBuildUpEditor::~TFormVeskCompSteelSectionBuildUpEditor() = default;

void TFormVeskCompSteelSectionBuildUpEditor::InitialiseControls() {
  // Data set by the caller wins; the current target is asked just when there is none.
  if (!steelData) {
    if (VeskCompMaterialDataClass* m = target().materialData()) steelData = m->steelData();
  }
  // Called after steelData is settled, because the base class saves the opening state of a no-mark
  // section through drawnData(), which returns this pointer. With a null pointer nothing would be
  // saved for Cancel.
  TFormVeskCompSectionBuildUpEditor::InitialiseControls();
  for (TVeskCellGrid* g : {StringGridSteelSections, StringGridMSFlatSections}) g->SetMessageSettings(nullptr, helpKeyword);
  FillGrids();
  Redraw();
}

VeskCommonMaterialDataClass* TFormVeskCompSteelSectionBuildUpEditor::drawnData() const { return steelData; }

QString TFormVeskCompSteelSectionBuildUpEditor::IxxText() const {
  return steelData ? BR::IxxLabel(steelData->Ixx()) : QString();
}

void TFormVeskCompSteelSectionBuildUpEditor::FillGrids() {
  // Null data gives zero rows in both grids, and UpdateActions then disables the buttons that need
  // data.
  const int pieces = steelData ? steelData->numberOfCompositeSteelData() : 0;
  const int flats = steelData ? steelData->numberOfMSFlatSteelData() : 0;
  StringGridSteelSections->SetDataRowCount(pieces);
  for (int r = 0; r < pieces; ++r) FillSectionRow(r);
  StringGridMSFlatSections->SetDataRowCount(flats);
  for (int r = 0; r < flats; ++r) FillFlatRow(r);
  // Called directly, since filling the grids may leave the current cell where it was and so send
  // no signal.
  UpdateActions();
}

// Fills the row from the piece alone. The three lists form a chain: sizes come from the piece's
// material and grades from its size, so a missing link leaves the lists after it empty.
void TFormVeskCompSteelSectionBuildUpEditor::FillSectionRow(int row) {
  MemberSpanCompositeSteelDataClass* piece = steelData ? steelData->GetCompositeSteelData(row + 1) : nullptr;
  if (!piece) return;
  TVeskCellGrid* g = StringGridSteelSections;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskSteelMaterialCollectionClass* steel = job && job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  QList<SteelMaterialClass*> materials;
  for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i) materials << steel->GetMaterial(i);
  materials = BuildUpSortedByName(materials);
  QStringList names;
  for (SteelMaterialClass* m : materials) names << m->name();
  auto cell = [g, row](int column, const QStringList& items, const VeskObjectClass* chosen) {
    // Found by name, as the items are plain text. A chosen object that isn't in the list gives -1,
    // and its name is then written as cell text so the user still sees it; with nothing chosen the
    // cell reads "missing".
    const int index = chosen ? items.indexOf(chosen->name()) : -1;
    g->SetDropDownCell(row, column, items, index);
    if (index < 0) g->SetCellText(row, column, BuildUpNameOr(chosen));
  };
  cell(ColMaterial, names, piece->material());
  QStringList sizes, grades;
  for (int i = 1; piece->material() && i <= piece->material()->numberOfSizes(); ++i) sizes << piece->material()->GetSize(i)->name();
  cell(ColSize, sizes, piece->materialSize());
  for (int i = 1; piece->materialSize() && i <= piece->materialSize()->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* gr = piece->materialSize()->GetGrade(i); gr && gr->isSet()) grades << gr->name();
  cell(ColGrade, grades, piece->materialGrade());
  // Rounded for display alone: an x of 12.4 shows as 12 while the piece keeps 12.4. The same holds
  // for y and the rotation.
  g->SetTextCell(row, ColX, QString::number(qRound64(piece->x())));
  g->SetTextCell(row, ColY, QString::number(qRound64(piece->y())));
  g->SetCheckCell(row, ColFlip, piece->flip());
  g->SetTextCell(row, ColRotation, QString::number(qRound64(piece->rotationAngle())));
}

void TFormVeskCompSteelSectionBuildUpEditor::FillFlatRow(int row) {
  if (MemberSpanMSFlatSteelDataClass* flat = steelData ? steelData->GetMSFlatSteelData(row + 1) : nullptr)
    ShowFlatRow(StringGridMSFlatSections, row, *flat);
}

// Applies one edited cell to its piece. A name that isn't found is refused before the piece is
// touched; an accepted edit refills the row and redraws.
TVeskCellVerdict TFormVeskCompSteelSectionBuildUpEditor::CheckSectionCell(const TVeskCellEdit& e) {
  MemberSpanCompositeSteelDataClass* piece = steelData ? steelData->GetCompositeSteelData(e.Row + 1) : nullptr;
  if (!piece) return TVeskCellVerdict::Refuse();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskSteelMaterialCollectionClass* steel = job && job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  switch (e.Column) {
    case ColMaterial: {
      SteelMaterialClass* chosen = nullptr;
      for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
        if (steel->GetMaterial(i)->name() == e.Text) chosen = steel->GetMaterial(i);
      if (!chosen) return TVeskCellVerdict::Refuse();
      BR::ChooseMaterial(*piece, chosen);
      break;
    }
    case ColSize: {
      SteelMaterialClass* m = piece->material();
      // Sizes count from 1, so 0 is free to mean not found.
      int index = 0;
      for (int i = 1; m && i <= m->numberOfSizes(); ++i)
        if (m->GetSize(i)->name() == e.Text) index = i;
      if (!index) return TVeskCellVerdict::Refuse();
      BR::ChooseSize(*piece, index);
      break;
    }
    case ColGrade: {
      SteelMaterialSizeClass* s = piece->materialSize();
      SteelMaterialGradeClass* chosen = nullptr;
      for (int i = 1; s && i <= s->numberOfGrades(); ++i)
        if (s->GetGrade(i)->name() == e.Text) chosen = s->GetGrade(i);
      if (!chosen) return TVeskCellVerdict::Refuse();
      piece->setMaterialGrade(chosen);
      break;
    }
    default: {
      TVeskCellVerdict placed;
      // False means a column that is neither X, Y, flip nor rotation. A true return can still
      // carry a refusal in placed, with its message, so both have to be checked.
      if (!PlacePiece(*piece, e, ColX, ColFlip, ColRotation, placed)) return TVeskCellVerdict::Refuse();
      if (!placed.Accepted) return placed;
    }
  }
  // The whole row is refilled, not just the edited cell, because another material brings other
  // sizes, and another size other grades.
  FillSectionRow(e.Row);
  Redraw();
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFormVeskCompSteelSectionBuildUpEditor::CheckFlatCell(const TVeskCellEdit& e) {
  // The row may have no flat, or there may be no data; TypeFlat refuses the edit when either
  // pointer is null.
  return TypeFlat(steelData, steelData ? steelData->GetMSFlatSteelData(e.Row + 1) : nullptr, StringGridMSFlatSections, e);
}

// Adds a blank piece, or a copy of the current row's one. The data grows first and the grid row
// follows, since FillSectionRow reads the piece back by row number: with three pieces present the
// new row is 3 and shows piece 4.
void TFormVeskCompSteelSectionBuildUpEditor::AddSection(bool copy) {
  if (!steelData) return;
  const int row = StringGridSteelSections->currentRow();
  MemberSpanCompositeSteelDataClass* source = copy ? steelData->GetCompositeSteelData(row + 1) : nullptr;
  // A copy needs a real source; it is checked before anything is created, so an early return
  // leaves the data unchanged.
  if (copy && (!source || StringGridSteelSections->IsPlaceholderRow(row))) return;
  MemberSpanCompositeSteelDataClass* piece = steelData->CreateAndAddCompositeSteelData();
  if (source) {
    source->PastePropertiesTo(piece, false);
    piece->FixUp();
  }
  // Named after the paste, so the copy ends up with the next name in the series whatever the paste
  // carried over.
  piece->setName(steelData->GetNextCompositeSteelDataName(QStringLiteral("Composite section")));
  const int added = StringGridSteelSections->AppendDataRow();
  FillSectionRow(added);
  StringGridSteelSections->SelectCell(added, ColMaterial);
  // The count of pieces has changed, and HoldsPiece compares the current row with it.
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::AddFlat(bool copy) {
  if (!steelData) return;
  const int row = StringGridMSFlatSections->currentRow();
  MemberSpanMSFlatSteelDataClass* source = copy ? steelData->GetMSFlatSteelData(row + 1) : nullptr;
  // The same guard as for sections: no flat is created when the row to copy holds none.
  if (copy && (!source || StringGridMSFlatSections->IsPlaceholderRow(row))) return;
  MemberSpanMSFlatSteelDataClass* flat = steelData->CreateAndAddMSFlatSteelData();
  if (source) source->PastePropertiesTo(flat, false);
  // Named from the base, never after the copied flat.
  flat->setName(steelData->GetNextMSFlatSteelDataName(QStringLiteral("MS flat section")));
  const int added = StringGridMSFlatSections->AppendDataRow();
  FillFlatRow(added);
  StringGridMSFlatSections->SelectCell(added, BR::FlatName);
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionDeleteSectionExecute() {
  const int row = StringGridSteelSections->currentRow();
  MemberSpanCompositeSteelDataClass* piece = steelData ? steelData->GetCompositeSteelData(row + 1) : nullptr;
  // The question stands last in the chain, so the user is asked just when there is a piece to
  // delete.
  if (!piece || StringGridSteelSections->IsPlaceholderRow(row) || !Confirm(QStringLiteral("the selected composite section?")))
    return;
  // An editor left open could commit later by row number, and by then that row stands for another
  // piece or for none.
  StringGridSteelSections->CancelEditing();
  steelData->RemoveCompositeSteelData(piece);
  // Must follow the removal from the data to keep rows and pieces in step: after deleting row 1 of
  // three, row 1 shows the former piece 3, now piece 2.
  StringGridSteelSections->RemoveDataRow(row);
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionDeleteMSFlatSteelSectionExecute() {
  const int row = StringGridMSFlatSections->currentRow();
  MemberSpanMSFlatSteelDataClass* flat = steelData ? steelData->GetMSFlatSteelData(row + 1) : nullptr;
  if (!flat || StringGridMSFlatSections->IsPlaceholderRow(row) || !Confirm(QStringLiteral("the selected MS flat section?")))
    return;
  StringGridMSFlatSections->CancelEditing();
  // The pointer isn't used after this call; the rest works from the row number.
  steelData->RemoveMSFlatSteelData(flat);
  StringGridMSFlatSections->RemoveDataRow(row);
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::UpdateActions() {
  const bool data = steelData != nullptr;
  // The data test comes first, as the counts are read through steelData.
  const bool piece = data && HoldsPiece(StringGridSteelSections, steelData->numberOfCompositeSteelData());
  const bool flat = data && HoldsPiece(StringGridMSFlatSections, steelData->numberOfMSFlatSteelData());
  btnAddSection->setEnabled(data);
  btnEditNode->setEnabled(data);
  btnAddFlat->setEnabled(data);
  // OK is disabled without data, matching ActionOKExecute, which then returns and leaves the
  // dialog open.
  btnOK->setEnabled(data);
  btnCopySection->setEnabled(piece);
  btnDeleteSection->setEnabled(piece);
  btnCopyFlat->setEnabled(flat);
  btnDeleteFlat->setEnabled(flat);
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionEditNodeExecute() {
  if (!steelData) return;
  ShowDimmer();
  {
    TFormVeskCompSteelSectionBuildUpNodeEditor nodes(this);
    // The node editor works on this same object, not on a copy, so accepted changes are already in
    // the data and the grids need just a refill.
    nodes.steelData = steelData;
    nodes.InitialiseData(veskJob(), veskModel(), veskSystemData());
    if (nodes.exec() == QDialog::Accepted) FillGrids();
  }
  ReleaseDimmer();
  // Runs after either result, so the drawing and Ixx follow the data even when the grids weren't
  // refilled.
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionOKExecute() {
  if (!steelData) return;
  // The check reads steelData when it is called, and its result is what AcceptAfterCheck goes by.
  AcceptAfterCheck([this] { return steelData->Validate(this, veskSystemData(), QString(), true); });
}

bool RunCompSteelSectionBuildUpEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompSteelSectionBuildUpEditor dialog(host.owner);
  // Neither steelData nor dataOfNoMark is set here, so the dialog finds its section through
  // target() and the base class takes the mark's snapshot.
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
