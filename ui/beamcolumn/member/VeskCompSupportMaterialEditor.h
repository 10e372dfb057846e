#pragma once
// "Support material editor": what the current support of the current mark
// bears on (a timber member with its grade, load to grain and structural
// application, a steel support grade or a concrete grade). Every control
// writes the support's material at once; Cancel puts the support back as it
// opened, OK is one member step on the module's stack (the apply-to-all
// copies of the ticked boxes included).
#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "TimberTypes.h"
#include "VeskCompSectionDataEditor.h"

class ConcreteMaterialGradeClass;
class SteelSupportGradeClass;
class TimberGradeClass;
class TimberMaterialClass;
class VeskCompSupportClass;
class VeskCompSupportMaterialClass;
class VeskMaterialCollectionClass;

class TFormVeskCompSupportMaterialEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompSupportMaterialEditor(QWidget* parent = nullptr);

  // The support's axis: true X. Set before InitialiseData.
  bool xSet = true;
  bool applyToAll1() const { return chbApplyToAll1->isChecked(); }
  bool applyToAll2() const { return chbApplyToAll2->isVisible() && chbApplyToAll2->isChecked(); }

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCompSupportClass* support() const { return p_Support; }
  VeskCompSupportMaterialClass* material() const;

  // What the lists offer, without a window: sawn, glued-laminated, LVL and
  // round timber only; a material's grades of its own in-grade line.
  static bool TimberListed(TimberType kind);
  static QList<TimberMaterialClass*> TimberMaterials(const VeskMaterialCollectionClass* libraries);
  static QList<TimberGradeClass*> TimberGrades(const TimberMaterialClass* material);
  // The copies OK makes of the support's material: the other supports of
  // its axis (first box) and of the other axis (second box, only while the
  // axes have their own supports). The number of supports changed.
  static int ApplyToAll(VeskCompMemberClass& member, const VeskCompSupportClass& support, bool xSet, bool ownAxis,
                        bool otherAxis);

  void rbTimberClick();
  void rbSteelClick();
  void rbConcreteClick();
  void cbMaterialChange();
  void cbTimberGradeChange();
  void cbSteelGradeChange();
  void cbConcreteGradeChange();
  void cbOrientationChange();
  void seStructuralApplicationExit();
  void ActionOKExecute() override;

  QRadioButton *rbTimber = nullptr, *rbSteel = nullptr, *rbConcrete = nullptr;
  QStackedWidget* pcMaterial = nullptr;
  QWidget *tsTimber = nullptr, *tsSteel = nullptr, *tsConcrete = nullptr;
  QComboBox *cbMaterial = nullptr, *cbTimberGrade = nullptr, *cbOrientation = nullptr;
  QComboBox *cbSteelGrade = nullptr, *cbConcreteGrade = nullptr;
  QSpinBox* seStructuralApplication = nullptr;
  QCheckBox *chbApplyToAll1 = nullptr, *chbApplyToAll2 = nullptr;

 private:
  void FillTimberMaterials();
  void FillTimberGrades();
  void FillSteelGrades();
  void FillConcreteGrades();
  void ShowPage();
  VeskMaterialCollectionClass* Libraries() const;

  VeskCompSupportClass* p_Support = nullptr;
};

bool RunCompSupportMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
