#pragma once
// The joint's own entries of the connection input editor: the Design page
// (connection, position and support material, the support's values) and
// the additional loads. Each records its changes and tells the editor,
// which validates and calculates.
#include <QComboBox>
#include <QStackedWidget>

#include "ConnectJointEntries.h"
#include "ZoziRuvururDesignEditors.h"

class TFrameZoziRuvururJointDesignEditor : public TFrameConnectDesignEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururJointDesignEditor(QWidget* parent = nullptr);
  TConnectDesignEdits& designEdits() override { return p_Edits; }
  TConnectJointEntries& edits() { return p_Edits; }
  void RefreshControls() override;
  void SetControlsDisplay() override;
  // The position choices by the joint's type: Left/Right, Front/Back or
  // Cap/Base, the stored one selected (none without a joint).
  void FillPositionTypes();
  void setConnectSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }

  QComboBox *cbConnectionType, *cbPositionType, *cbSuppMaterialType;
  QStackedWidget* pcSupportData;
  QWidget *tsTim, *tsSte, *tsCon;
  QLineEdit *ebTimberThicknes, *ebSteelThicknes, *ebConcreteFc, *ebEmbedment;

 private:
  void ShowSupportPage();
  TConnectJointEntries p_Edits;
  const VeskSystemDataClass* p_Settings = nullptr;
};

class TFrameZoziRuvururAdditionalLoadsEditor : public TFrameConnectDesignEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururAdditionalLoadsEditor(QWidget* parent = nullptr);
  TConnectDesignEdits& designEdits() override { return p_Edits; }
  TConnectJointEntries& edits() { return p_Edits; }
  void SetControlsDisplay() override;

  QLineEdit *ebAddGravityForce, *ebAddLateralForce, *ebAddAxialForce, *ebAddGravityMoment, *ebAddLateralMoment;
  QCheckBox* chbApplyAddLoads;

 private:
  TConnectJointEntries p_Edits;
};
