#pragma once
// One weld of a joint in the connection editor: its weld type from the
// job's library, its size by spin edit, and where it can be switched off,
// whether it is applied.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "ConnectWeldDataEdits.h"
#include "VeskBaseEmptyEditor.h"

class TFrameZoziRuvururWeldDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururWeldDataEditor(QWidget* parent = nullptr);

  void setVeskMember(ZoziRuvururMemberClass* member) { p_Edits.setVeskMember(member); }
  void setEditType(JointElementTypeSet type) { p_Edits.setEditType(type); }
  void setUndoController(TController* undo, int limit);
  TConnectWeldDataEdits& edits() { return p_Edits; }

  void RefreshControls() override;
  void SetControlsDisplay();
  // Every control disabled and shown empty; the weld keeps what it holds
  // (emptying a control is no entry of the user's).
  void ShowDisabled();
  // "Properties": the weld editor on this frame's weld.
  void EditWeldProperties();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QComboBox* cbWeld;
  QSpinBox* sebWeldSize;
  QPushButton* btnWeldProperties;
  QCheckBox* chbApplyWeld;

 private:
  TConnectWeldDataEdits p_Edits;
  TVeskSpinEditRecorder p_Spin;
};
