#pragma once
// The steel data frames of the connection editor: the section of the
// member's column, of the joint's rafter, of its cleat or of one of its
// haunches, chosen from the job's steel library by material, size and
// grade, and drawn in 2D or 3D. Each choice is recorded and, 50 ms later,
// told to the editor, which validates and calculates.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "ConnectSteelDataEdits.h"
#include "ConnectionPartTypes.h"
#include "VeskBaseEmptyEditor.h"

class QMenu;
class TFrameVeskOpenGLViewer;
class TVeskOutlineView;

class TFrameZoziRuvururSteelDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururSteelDataEditor(QWidget* parent = nullptr,
                                            TConnectSteelDataEdits::Kind kind = TConnectSteelDataEdits::Kind::Column);

  void setVeskMember(ZoziRuvururMemberClass* member) { p_Edits.setVeskMember(member); }
  void setUndoController(TController* undo, int limit) { p_Edits.setUndoController(undo, limit); }
  TConnectSteelDataEdits& edits() { return p_Edits; }

  void RefreshControls() override;
  virtual void SetControlsDisplay();
  void RefreshSteelData();
  // The section in the view the shared Draw2D setting chooses.
  void RedrawSection();
  void ToggleDraw2D();
  // "Properties": the steel material editor on the section.
  void EditSteelProperties();
  // "Select": the joint steel data from beam/column members.
  void SelectMember();

  // Raised with the frame done: the editor validates and calculates; the
  // others refresh the frames and drawings that show what changed.
  std::function<void()> onValidateAndRefresh, onRefreshColumn, onRefreshRafter, onRefreshHaunch, onRefreshDrawing,
      onUpdateControlsDisplay;

  QWidget* Panel23DView = nullptr;
  TVeskOutlineView* pbCrossSection = nullptr;
  TFrameVeskOpenGLViewer* OpenGL3DView = nullptr;
  QMenu* ppmDraw2D3D = nullptr;
  QAction* MenuItemDraw2D3D = nullptr;
  QComboBox *cbMaterialList, *cbSteelSizes, *cbSteelGrade;
  QPushButton *btnSteelProperties, *btnSelectMember;
  QTimer Timer1;

 protected:
  void showEvent(QShowEvent* event) override;
  // The haunch frame's own controls below the lists.
  QWidget* PanelSteel = nullptr;
  TConnectSteelDataEdits p_Edits;

 private:
  void FillMaterialList();
  void FillSizeList();
  void FillGradeList();
  void Raise(const std::function<void()>& event) const;
  void UpdateDrawMode();
};

class TFrameZoziRuvururColumnSteelDataEditor : public TFrameZoziRuvururSteelDataEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururColumnSteelDataEditor(QWidget* parent = nullptr)
      : TFrameZoziRuvururSteelDataEditor(parent, TConnectSteelDataEdits::Kind::Column) {}
};

class TFrameZoziRuvururRafterSteelDataEditor : public TFrameZoziRuvururSteelDataEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururRafterSteelDataEditor(QWidget* parent = nullptr)
      : TFrameZoziRuvururSteelDataEditor(parent, TConnectSteelDataEdits::Kind::Rafter) {}
};

class TFrameZoziRuvururCleatSteelDataEditor : public TFrameZoziRuvururSteelDataEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururCleatSteelDataEditor(QWidget* parent = nullptr);
};

class TFrameZoziRuvururHaunchSteelDataEditor : public TFrameZoziRuvururSteelDataEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururHaunchSteelDataEditor(QWidget* parent = nullptr);
  // jet_RafterHaunch: the rafter haunch; any other: the column haunch.
  void setJointElementType(JointElementTypeSet type);
  void RefreshControls() override;
  void SetControlsDisplay() override;

  QCheckBox* chbApplyBottom;
  QLineEdit *ebEndDepth, *ebHaunchLength;

 private:
  void ebExit(QLineEdit* edit, TConnectSteelDataEdits::Field field);
};
