#pragma once
// Which of its library's treatments apply to one material: one tick per
// treatment link. Ticks go to the links at once; any close but OK puts the
// material's links back.
#include <QPushButton>

#include "VeskLibraryDialog.h"

class TVeskCellGrid;
class VeskMaterialClass;
class VeskMaterialTreatmentClass;

class TFormVeskMaterialTreatmentEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskMaterialTreatmentEditor(QWidget* parent = nullptr);

  VeskMaterialClass* material = nullptr;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnTickAll = nullptr;
  QPushButton* btnUntickAll = nullptr;

  void InitialiseControls() override;
  VeskMaterialTreatmentClass* GetSelectedTreatment() const;
  void SetAllToApply(bool apply);

 protected:
  void DisableEdits() override;
  void RetakeItems() override;

 private:
  void FillGrid();
};
