#pragma once
// Which grades of one timber material are preferred: the grades of the set
// the material uses (in-grade or standard), each with its tick. Any close
// but OK puts the material back.
#include <QPushButton>

#include "VeskLibraryDialog.h"

class TVeskCellGrid;
class TimberGradeClass;
class TimberMaterialClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFormVeskGradePreferencesEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskGradePreferencesEditor(QWidget* parent = nullptr);

  TimberMaterialClass* timberMaterial = nullptr;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnSelectAllReports = nullptr, *btnUnselectAllReports = nullptr;

  void InitialiseControls() override;
  void FillGradeGrid();
  void SetAllGradePreferences(bool on);
  // The grades listed, in the material's order.
  std::vector<TimberGradeClass*> listedGrades() const;

 private:
  void PaintGradeRow(int row, const TimberGradeClass& grade);
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
};
