#pragma once
// The hand-placed bars of a group: added ("User Bar _1", ...), copied,
// deleted and cleared here, their positions typed in. They are never laid
// out by the group.
#include <QPushButton>

#include "VeskCompReinforcementBarEditor.h"

class TFrameVeskCompUserReinforcementBarEditor : public TFrameVeskCompReinforcementBarEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompUserReinforcementBarEditor(QWidget* parent = nullptr);
  void RefreshControls() override;

  void AddBar();
  void CopyBar();
  void DeleteBar();
  void ClearBars();

  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnClear = nullptr;

 protected:
  bool positionsEditable() const override { return true; }

 private:
  void EnableButtons();
  void SelectLast();
};
