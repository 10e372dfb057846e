#pragma once
// The compressive strength of one concrete grade, edited in place under a
// snapshot of the library's current material (the material that owns the
// grade) that any close but OK puts back.
#include <QLineEdit>

#include "VeskLibraryDialog.h"

class ConcreteMaterialGradeClass;
class TVeskLabel;

class TFormVeskConcreteGradeEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskConcreteGradeEditor(QWidget* parent = nullptr);

  ConcreteMaterialGradeClass* materialGrade = nullptr;

  QLineEdit* ebStrength = nullptr;
  TVeskLabel* lblUnit = nullptr;

  // 0.01 to 100 MPa.
  static TVeskNumberRule StrengthRule();

  void InitialiseControls() override;
  // Leaving the box: a strength in range is stored, anything else refused
  // with its message and the stored strength shown again; true when stored.
  bool LeaveStrength();

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString StoredText() const;
};
