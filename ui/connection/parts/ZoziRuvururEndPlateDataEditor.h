/*
 * Declares the frame for one end plate, with its nested weld frame. The owner sets the member,
 * plate side, settings and undo controller, then calls InitialiseData. p_Edits holds the editing
 * state, and p_Spin feeds spin edit changes into it.
 */
#pragma once
// One end plate of a joint in the connection editor: the column end plate
// or the rafter's, its shape, sizes and strength, and its welds to the
// column with the plate's weld.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

#include "ConnectEndPlateEdits.h"
#include "VeskBaseEmptyEditor.h"

class TFrameZoziRuvururWeldDataEditor;

class TFrameZoziRuvururEndPlateDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururEndPlateDataEditor(QWidget* parent = nullptr);

  void setVeskMember(ZoziRuvururMemberClass* member);
  // Set before InitialiseData, which derives the weld panel's visibility and the weld's edit type
  // from it.
  void setColumnEndPlate(bool column) { p_Edits.setColumnEndPlate(column); }
  void setConnectSettings(const ZoziRuvururSystemDataClass* settings) { p_Edits.setConnectSettings(settings); }
  void setUndoController(TController* undo, int limit);
  TConnectEndPlateEdits& edits() { return p_Edits; }

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void RefreshDescription();
  void SetControlsDisplay();
  void UpdateControlsDisplay();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QComboBox* cbPlateShape;
  QSpinBox *sebWidth, *sebTopExtension, *sebBottomExtension, *sebThickness;
  QLineEdit *ebPCDiameter, *ebYieldStress;
  QWidget* PanelWeld;
  QGroupBox* gbEndPlateWeld;
  TFrameZoziRuvururWeldDataEditor* FrameZoziRuvururEndPlateWeldDataEditor;
  QCheckBox *chbWeldToColumn, *chbWeldSideToColumn, *chbWeldEndToColumn;

 private:
  QSpinBox* SpinOf(int field) const;
  int FieldOf(const QAbstractSpinBox* spin) const;
  void ebExit(QLineEdit* edit, TConnectEndPlateEdits::Entry entry);
  void RefreshPlateData();
  void UpdateWeldParts();
  // Despite the names these are the form labels of the two rows, hidden together with their
  // fields.
  QWidget* p_WidthRow = nullptr;
  QWidget* p_DiameterRow = nullptr;
  // Must stay declared before p_Spin: members are built in declaration order, and p_Spin is built
  // from this object's hooks.
  TConnectEndPlateEdits p_Edits;
  TVeskSpinEditRecorder p_Spin;
};
