#pragma once
// One grade of a timber material: working-stress and limit-state strengths,
// the capacity factors of the three load cases, moduli, density, moisture
// and the strength and joint groups. Every accepted value goes straight to
// the grade; any close but OK puts the library's current material back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <map>
#include <vector>

#include "VeskLibraryDialog.h"
#include "VeskMaterialTypes.h"
#include "VeskTimberGradeRules.h"

class TimberGradeClass;
class TimberMaterialClass;

// "Select timber grade": one of the standard stress grades.
class TFormVeskSetTimberGradeDefaults : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSetTimberGradeDefaults(QWidget* parent = nullptr);
  QComboBox* cbGrades = nullptr;
  FGradeTypeSet gradeType() const { return p_GradeType; }
  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;

 private:
  FGradeTypeSet p_GradeType = fgt_F4;
};

class TFormVeskTimberGradeEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberGradeEditor(QWidget* parent = nullptr);

  TimberMaterialClass* material = nullptr;
  TimberGradeClass* materialGrade = nullptr;
  DesignMethodTypeSet markDesignMethod = dmt_PermissibleStress;
  // The job's material code: a New Zealand job refers to its own standard
  // and has one load case of capacity factors.
  MaterialCodeTypeSet materialCodeType = mct_Australia;

  QTabWidget* pcMain = nullptr;
  QWidget *TabSheetWorkingStress = nullptr, *TabSheetLimitState = nullptr;
  QWidget* PanelCommon = nullptr;
  QComboBox *cbStrengthGroupWS = nullptr, *cbJointGroupWS = nullptr, *cbStrengthGroupLSSW = nullptr,
            *cbJointGroupLSSW = nullptr, *cbStrengthGroupLSHW = nullptr, *cbJointGroupLSHW = nullptr;
  QLabel *lbReference = nullptr, *lbReferenceTable = nullptr;
  QPushButton* btnSetDefault = nullptr;

  QLineEdit* edit(const QString& name) const;
  // The edits of a column: 0 working stress .. 5 case 3, -1 the common panel.
  std::vector<QLineEdit*> editsOf(int set) const;
  QWidget* columnOf(int set) const { return set >= 0 && set < 6 ? p_Columns[set] : nullptr; }

  void InitialiseControls() override;
  void UpdateGradeLayout();
  void FillGradeValues();
  // Leaving an edit (also called by the tests): a value above 0 is stored,
  // anything else refused with its message; the edit shows the stored value.
  void ebExit(QLineEdit* edit);
  void btnSetDefaultClick();
  // Where Tab goes from the edit when it does not follow the layout: from
  // moisture back to the page's first strength (hardwood or case 1 on the
  // limit-state page), from softwood F'tp into the common panel and from the
  // last capacity factor to softwood F'b; none: the usual order.
  QLineEdit* TabTarget(const QLineEdit* from) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void ActionOKExecute() override;
  void showEvent(QShowEvent* event) override;
  void DisableEdits() override;

 private:
  void StrengthGroupChosen(QComboBox* list);
  void PlacePanelCommon();
  const VeskGradeField* FieldOf(const QLineEdit* edit) const;
  std::vector<QLineEdit*> p_Edits;  // in the order of VeskTimberGradeRules::Fields()
  // The labels each edit highlights while it has the focus.
  std::map<QObject*, std::vector<QLabel*>> p_FocusLabels;
  QWidget* p_Columns[6] = {};
  bool p_Filling = false;
};
