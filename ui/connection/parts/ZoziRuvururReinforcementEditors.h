#pragma once
// The column reinforcement of a joint in the connection editor: one
// doubler plate (top or bottom), and the stiffeners with their weld.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

#include "ConnectReinforcementEdits.h"
#include "VeskBaseEmptyEditor.h"

class TFrameZoziRuvururWeldDataEditor;

class TFrameZoziRuvururDoublerPlateDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururDoublerPlateDataEditor(QWidget* parent = nullptr);
  void setVeskMember(ZoziRuvururMemberClass* member) { p_Edits.setVeskMember(member); }
  void setDoublerPlateTop(bool top) { p_Edits.setDoublerPlateTop(top); }
  void setUndoController(TController* undo, int limit) { p_Edits.setUndoController(undo, limit); }
  TConnectDoublerPlateEdits& edits() { return p_Edits; }
  void RefreshControls() override;
  void SetControlsDisplay();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QSpinBox *sebThickness, *sebPlateLength;
  QLineEdit* ebYieldStress;
  QCheckBox* chbToApply;

 private:
  TConnectDoublerPlateEdits p_Edits;
  TVeskSpinEditRecorder p_Spin;
};

// The three stiffener frames of the editor's pages are three of these over
// the one stiffener data of the joint.
class TFrameZoziRuvururStiffenerDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururStiffenerDataEditor(QWidget* parent = nullptr);
  void setVeskMember(ZoziRuvururMemberClass* member);
  void setUndoController(TController* undo, int limit);
  TConnectStiffenerEdits& edits() { return p_Edits; }
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void SetControlsDisplay();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QGroupBox *gbStiffnerPlate, *gbStiffnerWeld;
  QSpinBox *sebStiffenerPlateDepth, *sebStiffenerPlateThicknes;
  QLineEdit* ebStiffenerPlateYieldStress;
  QCheckBox *chbApplyTopWeb, *chbKeepTopWebHorizontal, *chbApplyDiagonalWeb, *chbApplyBottomWeb,
      *chbKeepBottomWebHorizontal;
  TFrameZoziRuvururWeldDataEditor* FrameZoziRuvururStiffenerWeldDataEditor;

 private:
  QCheckBox* FlagBox(TConnectStiffenerEdits::Flag flag) const;
  TConnectStiffenerEdits p_Edits;
  TVeskSpinEditRecorder p_Spin;
};
