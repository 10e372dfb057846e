#pragma once
// The printing and schedule options of many marks at once. The user ticks
// the marks and, for each option, a "change" box that says the option is
// to be written; an option whose change box is clear keeps each mark's own
// value. Nothing is written before OK, which writes the ticked marks
// through their setters and puts one command of the marks it changed on
// the module window's undo controller. Module forms add their own options
// by overriding the four virtual steps.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"

class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskSystemCommonDataClass;

class TFormVeskMembersViewOptionsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMembersViewOptionsEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCommonBaseModelClass* moduleModel() const { return p_VeskCommonModel; }

  // The handler of every change box.
  virtual void chbClick();
  // Each option box is enabled exactly when its change box is ticked.
  virtual void EnableOptionControls();
  // Writes every enabled option to the mark through its setters.
  virtual void ApplyToMember(VeskMemberClass* member);
  // Ticks or clears every change box without running its handler.
  virtual void SetChangeChecks(bool checked);

  // The mark of a grid row, none for the empty row.
  VeskMemberClass* MarkOfRow(int row) const;
  // Ticks a row as a click on its box does: the mark's Selected follows.
  void SetRowChecked(int row, bool checked);
  void SelectAll(bool checked);
  void ActionOKExecute() override;

  // The module's settings; none in this form (module forms set them).
  VeskSystemCommonDataClass* p_SystemCommonData = nullptr;

  QTableWidget* StringGrid = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnDeselectAll = nullptr;
  QGroupBox* gbPrinting = nullptr;
  QGroupBox* gbSchedule = nullptr;
  QPushButton* btnSetChangeChecks = nullptr;
  QPushButton* btnClearChangeChecks = nullptr;
  QCheckBox* chbPrintToComps = nullptr;
  QCheckBox* chbPrintToCompsC = nullptr;
  QCheckBox* chbPrintToSchedule = nullptr;
  QCheckBox* chbPrintToScheduleC = nullptr;
  QCheckBox* chbShowWeights = nullptr;
  QCheckBox* chbShowWeightsC = nullptr;
  QCheckBox* chbShowMaterialCost = nullptr;
  QCheckBox* chbShowMaterialCostC = nullptr;
  QCheckBox* chbShowTreatmentCost = nullptr;
  QCheckBox* chbShowTreatmentCostC = nullptr;
  QCheckBox* chbShowEmbodiedEnergy = nullptr;
  QCheckBox* chbShowEmbodiedEnergyC = nullptr;

 protected:
  // Adds an option row to a group: the change box, then the option box
  // (its caption and hint); the change box runs chbClick.
  QCheckBox* AddOption(QGroupBox* group, const QString& caption, const QString& hint, QCheckBox*& changeBox);
  // Sets a box without running its handlers.
  static void SetCheckSilently(QCheckBox* box, bool checked);
  // Enables an option box by its change box, coloured as enabled or not.
  static void EnableByChange(QCheckBox* option, const QCheckBox* change);
  void done(int result) override;

 private:
  void FillGrid();
  void UpdateButtons();

  VeskCommonBaseModelClass* p_VeskCommonModel = nullptr;
  bool p_Filling = false;
};
