/*
 * Edits the support grades of a steel or concrete library in a grid of names and strengths, with a
 * template hiding which library class is behind it. InitialiseControls creates the editing object,
 * takes a snapshot and fills the grid; from then on each accepted entry goes straight into the
 * library. The grid's cell check passes entries to Rename or SetStrength, where a non-empty answer
 * is the refusal to show. OK validates and saves, while UndoUnconfirmedChanges rebuilds the grades
 * from the snapshot unless the dialog was accepted.
 */
#include "VeskSupportGradeEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ConcreteMaterialGrade.h"
#include "SteelSupportGrade.h"
#include "VeskCellGrid.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

QString VeskSupportGradeEditing::RangeMessage() const {
  return VeskRangeMessage(QStringLiteral("Compressive Strength"), low, high);
}

namespace {

// Works on any library class with these grade calls. A null library acts as an empty list: count
// is 0 and Add returns -1. Rename needs a library, which the form's cell check ensures by refusing
// rows at or beyond count.
template <class Library>
class SupportGradeList final : public VeskSupportGradeEditing {
 public:
  explicit SupportGradeList(Library* library) : p_Library(library) {}
  int count() const override { return p_Library ? p_Library->numberOfGrades() : 0; }
  VeskObjectClass* grade(int i) const override { return Get(i); }
  double strength(int i) const override { return Get(i) ? Get(i)->strength() : 0; }
  // Only the strength is copied; the name is always a fresh one from the library. A copyOf of -1,
  // or one out of range, leaves the new grade with the strength it was created with. The returned
  // index takes the new grade to be the last in the library.
  int Add(int copyOf) override {
    if (!p_Library) return -1;
    auto* source = Get(copyOf);
    auto* g = p_Library->CreateAndAddGrade();
    if (source) g->setStrength(source->strength());
    g->setName(p_Library->GetNextGradeName(QStringLiteral("Grade")));
    return count() - 1;
  }
  void Delete(int i) override {
    if (auto* g = Get(i)) p_Library->RemoveGrade(g);
  }
  QString Rename(int i, const QString& text) override {
    auto* g = Get(i);
    const QString name = text.trimmed();
    if (name.isEmpty()) return QStringLiteral("No Grade name has been entered.");
    if (p_Library->GradeNameAlreadyExists(name, g))
      return QStringLiteral("Grade name \"") + name + QStringLiteral("\" already exists.");
    if (g) g->setName(name);
    return QString();
  }
  QString SetStrength(int i, const QString& text) override {
    double value = 0;
    // "nan", "inf" and any text that is no finite number are out of range.
    if (!ReadVeskNumber(text.trimmed(), value) || value < low || value > high) return RangeMessage();
    if (auto* g = Get(i)) g->setStrength(value);
    return QString();
  }
  bool ValidateAll(QObject* owner, const VeskDimmerSettings* settings) override {
    return !p_Library || p_Library->ValidateGrades(owner, settings, true);
  }
  // Must run before the first edit, since edits change the library itself and these values are the
  // only way back.
  void TakeSnapshot() override {
    p_Snapshot.clear();
    for (int i = 0; i < count(); ++i) p_Snapshot.push_back({Get(i)->name(), Get(i)->strength()});
    p_WasModified = p_Library && p_Library->modified();
  }
  // The grades come back as new objects in the snapshot's order, so a grade pointer obtained
  // earlier no longer stands for a listed grade.
  void RestoreSnapshot() override {
    if (!p_Library) return;
    while (count() > 0) p_Library->RemoveGrade(Get(count() - 1));
    for (const auto& [name, value] : p_Snapshot) {
      auto* g = p_Library->CreateAndAddGrade();
      g->setName(name);
      g->setStrength(value);
    }
    // Comes last, after the removals and additions that may mark the library modified. A library
    // already modified on opening keeps its mark.
    if (!p_WasModified) p_Library->ReSetModified();
  }

 private:
  // Rows count from 0 and the library's grades from 1, so row 0 is GetGrade(1). Anything out of
  // range gives null, which callers test for.
  auto* Get(int i) const { return p_Library && i >= 0 && i < count() ? p_Library->GetGrade(i + 1) : nullptr; }
  Library* p_Library;
  std::vector<std::pair<QString, double>> p_Snapshot;
  bool p_WasModified = false;
};

// Every family other than steel gets the concrete list and limits. The result is never null, even
// without a holder. Both limits are allowed values: for steel 100 and 600 pass, 99.9 does not.
std::unique_ptr<VeskSupportGradeEditing> EditingOf(VeskMaterialCollectionClass* holder, SpanMaterialTypeSet family) {
  std::unique_ptr<VeskSupportGradeEditing> e;
  if (family == smt_Steel) {
    e = std::make_unique<SupportGradeList<VeskSteelMaterialCollectionClass>>(holder ? holder->steelCollection()
                                                                                    : nullptr);
    e->low = 100;
    e->high = 600;
  } else {
    e = std::make_unique<SupportGradeList<VeskConcreteMaterialCollectionClass>>(
        holder ? holder->concreteCollection() : nullptr);
    e->low = 0.01;
    e->high = 100;
  }
  return e;
}

// Column 0 is the narrow one without a heading, so the data columns start at 1.
enum { gc_Name = 1, gc_Strength = 2 };

}  // namespace

TFormVeskSupportGradeEditor::TFormVeskSupportGradeEditor(SpanMaterialTypeSet family, const QString& caption,
                                                         QWidget* parent)
    : TFormVeskLibraryDialog(parent), p_Caption(caption) {
  spanMaterialType = family;
  asksOnCancel = false;
  helpKeyword = QStringLiteral("Support_Grade_Editor");
  setWindowTitle(caption);
  resize(360, 320);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(gc_Name, QStringLiteral("Name"));
  StringGrid->SetHeading(gc_Strength, QStringLiteral("Strength"));
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(gc_Strength, 70);
  StringGrid->SetStretchColumn(gc_Name);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
  // one of these and add or delete a grade.
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete}) buttons->addWidget(b), b->setAutoDefault(false);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddGrade(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddGrade(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteGrade(); });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  // A refused entry is told when its cell is left; the stored value comes back.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    // There is no editing object until InitialiseControls has run, and a row past the last grade
    // has nothing to store into.
    if (!p_Editing || e.Row < 0 || e.Row >= p_Editing->count()) return TVeskCellVerdict::Refuse();
    const QString refusal =
        e.Column == gc_Name ? p_Editing->Rename(e.Row, e.Text) : p_Editing->SetStrength(e.Row, e.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    // Shows what was stored rather than what was typed: a name appears trimmed, and a strength
    // entered as 250.04 is passed on whole but shown as 250.0.
    FillRow(e.Row);
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskSupportGradeEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  p_Editing = EditingOf(materialCollection, spanMaterialType);
  p_Editing->TakeSnapshot();
  libraryOfFamily().setJustModified(false);
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  FillGrid();
  ShowLibraryState();
}

// The row must be below count, because grade(row) is null beyond it and is used here unchecked.
void TFormVeskSupportGradeEditor::FillRow(int row) {
  StringGrid->SetTextCell(row, gc_Name, p_Editing->grade(row)->name());
  StringGrid->SetTextCell(row, gc_Strength, QString::number(p_Editing->strength(row), 'f', 1));
  StringGrid->SetCellAlignment(row, gc_Strength, Qt::AlignRight | Qt::AlignVCenter);
}

void TFormVeskSupportGradeEditor::FillGrid() {
  const int n = p_Editing ? p_Editing->count() : 0;
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillRow(r);
  UpdateActions();
}

// Gives -1 when no grade is selected, which includes the grid's placeholder row; AddGrade,
// DeleteGrade and UpdateActions all rely on that.
int TFormVeskSupportGradeEditor::currentGrade() const {
  const int row = StringGrid->currentRow();
  return p_Editing && row >= 0 && row < p_Editing->count() && !StringGrid->IsPlaceholderRow(row) ? row : -1;
}

// A read-only library blocks adding, copying and deleting, but OK needs only a material
// collection. Run again after each change of rows or selection, since Copy and Delete depend on
// the current grade.
void TFormVeskSupportGradeEditor::UpdateActions() {
  const bool library = p_Editing && !libraryReadOnly() && (materialCollection != nullptr);
  btnAdd->setEnabled(library);
  btnCopy->setEnabled(library && currentGrade() >= 0);
  btnDelete->setEnabled(library && currentGrade() >= 0);
  btnOK->setEnabled(materialCollection != nullptr);
}

void TFormVeskSupportGradeEditor::AddGrade(bool copy) {
  // Add's enabled state stands for a library that may be changed, and so guards copying too.
  if (!btnAdd->isEnabled()) return;
  const int row = p_Editing->Add(copy ? currentGrade() : -1);
  if (row < 0) return;
  FillGrid();
  StringGrid->SelectCell(row, gc_Name);
  UpdateActions();
}

void TFormVeskSupportGradeEditor::DeleteGrade() {
  const int row = currentGrade();
  if (row < 0 || !ConfirmDeletion(QStringLiteral("the selected grade?"))) return;
  p_Editing->Delete(row);
  FillGrid();
  // Keeps the selection at the same place: deleting row 2 of three grades selects row 1, now the
  // last, while deleting row 0 selects the grade that moved up into it.
  if (p_Editing->count() > 0) StringGrid->SelectCell(std::min(row, p_Editing->count() - 1), gc_Name);
  UpdateActions();
}

void TFormVeskSupportGradeEditor::ActionOKExecute() {
  // Taking the focus makes the grid leave a cell still being edited, so that its entry meets the
  // cell check before validEntry is read. A keyboard shortcut alone might leave the focus in the
  // cell.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!validEntry || !p_Editing) return;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // A read-only library is not validated. For one that fails, only a Yes goes on to saving; any
  // other answer keeps the form open with the edits in place.
  if (!libraryReadOnly() && !p_Editing->ValidateAll(this, &dimmer) &&
      MessageDialogDimmed(this, &dimmer, QStringLiteral("Do you want to close this editor anyway?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    ignoreValidate = false;
    return;
  }
  // When saving does not succeed the form stays open and the snapshot is still there for a later
  // cancel.
  if (SaveLibraryAtOK()) accept();
}

void TFormVeskSupportGradeEditor::UndoUnconfirmedChanges() {
  // The result is Accepted only after accept(), so Cancel, Escape and closing the window all lead
  // to the restore, which is done before the base class does its own part.
  if (result() != QDialog::Accepted && p_Editing) p_Editing->RestoreSnapshot();
  TFormVeskLibraryDialog::UndoUnconfirmedChanges();
}
