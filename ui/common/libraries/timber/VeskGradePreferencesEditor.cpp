/*
 * Builds a dialog that ticks which grades of one timber material are preferred. Ticks go straight
 * into the material's grade objects, one cell at a time through CheckCell or for the whole list
 * through SetAllGradePreferences. Rows carry no grade pointer: row r stands for element r of
 * listedGrades, which is rebuilt on demand, so filling and checking must both use that list.
 * timberMaterial has to be set before InitialiseControls, which takes the snapshot and then fills
 * the grid.
 */
#include "VeskGradePreferencesEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskEditorsCommand.h"

TFormVeskGradePreferencesEditor::TFormVeskGradePreferencesEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  helpKeyword = QStringLiteral("VC_Preferred_Grade_Editor");
  setWindowTitle(QStringLiteral("Grade preferences editor"));
  resize(300, 380);
  auto* box = new QVBoxLayout(PanelMain);
  box->addWidget(new QLabel(QStringLiteral("Grades"), PanelMain));
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetHeading(1, QStringLiteral("Name"));
  StringGrid->SetHeading(2, QStringLiteral("Pref"));
  StringGrid->SetStretchColumn(1);
  StringGrid->SetColumnWidthPx(2, 50);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  box->addWidget(StringGrid, 1);
  auto* row = new QHBoxLayout;
  btnSelectAllReports = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnSelectAllReports->setObjectName(QStringLiteral("btnSelectAllReports"));
  btnUnselectAllReports = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnUnselectAllReports->setObjectName(QStringLiteral("btnUnselectAllReports"));
  for (QPushButton* b : {btnSelectAllReports, btnUnselectAllReports}) {
    // In a QDialog a push button is auto-default unless told otherwise, so Enter could press one
    // of these and change the whole list.
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  row->addStretch(1);
  box->addLayout(row);
  connect(btnSelectAllReports, &QPushButton::clicked, this, [this] { SetAllGradePreferences(true); });
  connect(btnUnselectAllReports, &QPushButton::clicked, this, [this] { SetAllGradePreferences(false); });
}

std::vector<TimberGradeClass*> TFormVeskGradePreferencesEditor::listedGrades() const {
  std::vector<TimberGradeClass*> grades;
  if (!timberMaterial) return grades;
  for (int i = 1; i <= timberMaterial->numberOfGrades(); ++i) {
    TimberGradeClass* g = timberMaterial->GetGrade(i);
    // Grades count from 1 but rows from 0, and grades of the other set are skipped. If grade 1
    // belongs to the other set, row 0 shows grade 2.
    if (g->useInGrade() == timberMaterial->useInGrade()) grades.push_back(g);
  }
  return grades;
}

void TFormVeskGradePreferencesEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskTimberMaterialCollectionClass* library = materialCollection ? materialCollection->timberCollection() : nullptr;
  if (library && timberMaterial) library->currentMaterial = timberMaterial;
  // The snapshot has to precede the first edit, because edits change the material at once and the
  // snapshot is what a cancel goes back to.
  TakeSnapshot(urest_TimberMaterial);
  FillGradeGrid();
  ShowLibraryState();
}

void TFormVeskGradePreferencesEditor::FillGradeGrid() {
  const std::vector<TimberGradeClass*> grades = listedGrades();
  StringGrid->SetDataRowCount(int(grades.size()));
  for (std::size_t r = 0; r < grades.size(); ++r) {
    StringGrid->SetReadOnlyCell(int(r), 1, grades[r]->name());
    // A read-only library gets plain text instead of a tick box; CheckCell and
    // SetAllGradePreferences refuse changes in that state too.
    if (libraryReadOnly())
      StringGrid->SetReadOnlyCell(int(r), 2, grades[r]->preference() ? QStringLiteral("Yes") : QString());
    else
      StringGrid->SetCheckCell(int(r), 2, grades[r]->preference());
    PaintGradeRow(int(r), *grades[r]);
  }
}

void TFormVeskGradePreferencesEditor::PaintGradeRow(int row, const TimberGradeClass& grade) {
  const VeskSystemDataClass* s = veskSystemData();
  // A preferred grade, or a missing settings object, gives an invalid QColor, meaning no colour of
  // its own.
  const QColor colour = !grade.preference() && s ? TColorToQColor(s->systemData.NonPreferredSizeColor) : QColor();
  for (int c = 1; c <= 2; ++c) StringGrid->SetCellColors(row, c, colour);
}

void TFormVeskGradePreferencesEditor::SetAllGradePreferences(bool on) {
  if (libraryReadOnly()) return;
  for (TimberGradeClass* g : listedGrades()) g->setPreference(on);
  FillGradeGrid();
}

TVeskCellVerdict TFormVeskGradePreferencesEditor::CheckCell(const TVeskCellEdit& edit) {
  const std::vector<TimberGradeClass*> grades = listedGrades();
  if (edit.Column != 2 || edit.Row < 0 || edit.Row >= int(grades.size()) || libraryReadOnly())
    return TVeskCellVerdict::Refuse();
  // The grade is changed before the verdict is returned, so only the row's colour is left to
  // refresh.
  grades[std::size_t(edit.Row)]->setPreference(edit.Checked);
  PaintGradeRow(edit.Row, *grades[std::size_t(edit.Row)]);
  return TVeskCellVerdict::Accept();
}
