#pragma once
// The bolt frame of the connection editor: bolt group, bolt and length of
// the job's library and the layout of one of the joint's bolt sets, on the
// page its joint lays bolts out by. It records each change and tells its
// editor, which validates and calculates.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "ConnectBoltDataEdits.h"
#include "VeskBaseEmptyEditor.h"

class TFrameZoziRuvururBoltDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururBoltDataEditor(QWidget* parent = nullptr);

  void setVeskMember(ZoziRuvururMemberClass* member) { p_Edits.setVeskMember(member); }
  void setEditType(JointElementTypeSet type) { p_Edits.setEditType(type); }
  // The open job's controller and its limit.
  void setUndoController(TController* undo, int limit);
  TConnectBoltDataEdits& edits() { return p_Edits; }

  void RefreshControls() override;
  void SetControlsDisplay();
  void UpdateControlsDisplay();
  // "Properties": the bolt group editor on this frame's group and bolt.
  void EditBoltGroupProperties();

  QComboBox *cbBoltGroup, *cbBolt, *cbBoltLength;
  QPushButton* btnBoltProperties;
  QStackedWidget* pcProps;
  QWidget *tsCirc, *tsCleat, *tsOther;
  QLineEdit *ebNumberOf, *ebPCDiameter, *ebNumberOfRow, *ebNumberOfColumn, *ebTopOffSet, *ebSideOffSet, *ebBoltSpacing;
  QComboBox *cbGauge1, *cbNumberOf, *cbOffSet, *cbGauge;
  QCheckBox* chbBoltHeadOnEP;

 private:
  void FillBoltGroupList();
  void FillBoltList();
  void FillBoltLengthList();
  void RefreshBoltData();
  void ebExit(QLineEdit* edit);
  QLineEdit* Entry(TConnectBoltDataEdits::Field field) const;
  TConnectBoltDataEdits p_Edits;
};
