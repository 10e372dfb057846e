#pragma once
// The joint's own entries of the connection input editor: the Design page
// (connection, position and support material, the support's values), the
// additional loads and the rafter cap plate. Each records its changes and tells the editor,
// which validates and calculates.
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <vector>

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
  // Made bold with the focus of their entries while the settings show it.
  QLabel *lbTimberUnit, *lbSteelUnit, *lbConcreteFc, *lbConcreteFcUnit, *lbEmbedmentUnit;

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
  // The symbols in the labels' markup, bold with the focus of their entries.
  QLabel *lbAddGravityForce, *lbAddLateralForce, *lbAddAxialForce, *lbAddGravityMoment, *lbAddLateralMoment;
  QCheckBox* chbApplyAddLoads;

 private:
  TConnectJointEntries p_Edits;
};

// The rafter cap plate: on its page the width, yield stress, the two plate
// lengths and the thickness; beside each cap weld its corner cut. Arrow
// clicks write at once, leaving records one step back to the value on
// entering.
class TFrameZoziRuvururCapPlateEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  enum Part { Plate, ColumnCut, RafterCut };
  explicit TFrameZoziRuvururCapPlateEditor(Part part, QWidget* parent = nullptr);
  void setVeskMember(ZoziRuvururMemberClass* member) { p_Edits.setVeskMember(member); }
  void setUndoController(TController* undo, int limit) { p_Edits.setUndoController(undo, limit); }
  TConnectJointEntries& edits() { return p_Edits; }
  void RefreshControls() override;
  void SetControlsDisplay();
  // The length captions after the column's and rafter's descriptions.
  void SetLengthCaptions(const QString& column, const QString& rafter);
  bool eventFilter(QObject* watched, QEvent* event) override;

  QSpinBox* Spin(int field) const;
  QLineEdit* ebCapPlateYieldStress = nullptr;

 private:
  void AddSpin(class QFormLayout* form, const QString& caption, int field);
  TConnectJointEntries p_Edits;
  TVeskSpinEditRecorder p_Spin;
  std::vector<std::pair<QSpinBox*, int>> p_Spins;
  class QLabel *p_ColumnLength = nullptr, *p_RafterLength = nullptr;
  bool p_Leaving = false;
};
