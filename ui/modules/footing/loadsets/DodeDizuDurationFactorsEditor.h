#pragma once
// "Duration factors editor": the actions of the member loads of the current
// load group of the current footing in each load combination, one table per
// action, and the group's duration factor of each combination, the one
// value the user changes. Cancel puts the group back as it was.
//
// Open it with the group as the current footing's currentLoadCollection,
// after the footing's UpdateReactionData: InitialiseData, then ShowModal.
#include <cstdint>

#include "VeskBaseEditor.h"
#include "VeskBaseEmptyEditor.h"

class QLabel;
class QTabWidget;
class TVeskCellGrid;
struct TVeskCellEdit;
struct TVeskCellVerdict;
class DodeDizuLoadCollectionClass;
class DodeDizuMemberClass;
class DodeDizuMemberLoadCombinationDataClass;

enum AppliedLoadTypeSet : std::uint8_t { alt_GravityForce, alt_LateralForce, alt_GravityMoment, alt_LateralMoment };

// One action's table: a row per combination, the group's multiplier of it
// and each member load's value in it.
class TFrameDodeDizuDurationFactorsEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameDodeDizuDurationFactorsEditor(QWidget* parent = nullptr);

  AppliedLoadTypeSet loadType = alt_GravityForce;

  void RefreshControls() override;
  // A multiplier changed on another tab shows here too.
  void ShowFrame() override;
  void FillGrid();

  DodeDizuMemberClass* footing() const;
  DodeDizuLoadCollectionClass* loadSet() const;
  // The frame's action of one combination record.
  double ValueOf(const DodeDizuMemberLoadCombinationDataClass& data) const;
  bool IsMaximum(const DodeDizuMemberLoadCombinationDataClass& data) const;

  TVeskCellGrid* sgFactors = nullptr;

 private:
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
};

class TFormDodeDizuDurationFactorsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuDurationFactorsEditor(QWidget* parent = nullptr);

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void InitialiseControls() override;

  QTabWidget* pcActions = nullptr;
  TFrameDodeDizuDurationFactorsEditor* FrameGravityForce = nullptr;
  TFrameDodeDizuDurationFactorsEditor* FrameGravityMoment = nullptr;
  TFrameDodeDizuDurationFactorsEditor* FrameLateralForce = nullptr;
  TFrameDodeDizuDurationFactorsEditor* FrameLateralMoment = nullptr;
  QLabel* lbDeadLoad = nullptr;
  QLabel* lbMaximum = nullptr;

 protected:
  // The opener re-reads the reactions between InitialiseData and showing
  // the dialog: the shown table is filled again.
  void showEvent(QShowEvent* event) override;
};
