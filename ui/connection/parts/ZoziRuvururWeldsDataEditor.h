#pragma once
// A pair of welds of one steel part in the connection editor: the flange
// and web welds of the column, a haunch or the rafter, or a cleat's welds
// to the column and to the rafter, each in its group.
#include <QGroupBox>

#include "ConnectWeldDataEdits.h"
#include "VeskBaseEmptyEditor.h"

class TFrameZoziRuvururWeldDataEditor;

class TFrameZoziRuvururWeldsDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururWeldsDataEditor(QWidget* parent = nullptr);

  void setVeskMember(ZoziRuvururMemberClass* member);
  void setEditType(JointElementTypeSet type) { p_EditType = type; }
  void setUndoController(TController* undo, int limit);
  std::function<void()> onValidateAndRefresh;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void SetControlsDisplay();
  void UpdateControlsDisplay();

  QGroupBox *gbFlangeWeld, *gbWebWeld;
  TFrameZoziRuvururWeldDataEditor *FrameZoziRuvururFlangeWeldDataEditor, *FrameZoziRuvururWebWeldDataEditor;

 private:
  ZoziRuvururMemberClass* p_Member = nullptr;
  JointElementTypeSet p_EditType = jet_ColumnWeld;
};
