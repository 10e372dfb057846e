#pragma once
// The restraint points of one list of the current beam/column member in a
// grid: distance, source and, for the bending lists, the top and bottom
// restraint type of each point, with Add, Copy, Insert, Delete and Clear.
// Its rules are those of CompRestraintPointsRules; the cells commit through
// the shared cell-editing grid, whose refusal puts the stored value back.
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "CompRestraintPointsRules.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"

class TFrameVeskCompMemberRestraintPointsEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  enum Column { pc_Number, pc_Distance, pc_Source, pc_TypeTop, pc_TypeBottom };
  explicit TFrameVeskCompMemberRestraintPointsEditor(QWidget* parent = nullptr);

  void setVeskCompMember(VeskCompMemberClass* member) { rules.member = member; }
  void setListIndex(int list) { rules.listIndex = list; }
  void RefreshControls() override;
  void RefreshSelection();
  bool validEntry() const { return rules.validEntry; }

  CompRestraintPointsRules rules;
  std::function<void()> onRefreshDrawing;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnInsert = nullptr, *btnClear = nullptr;
  QMenu* pmClear = nullptr;

  VeskCompMemberRestraintClass* currentPoint() const;
  void AddPoint();
  void CopyPoint();
  void InsertPoint();
  void DeletePoint();
  void ClearPoints(int code);
  void UpdateButtons();

 private:
  void FillRows();
  void WriteRow(int row, VeskCompMemberRestraintClass* point);
  void Changed();
  void EditNewDistance(VeskCompMemberRestraintClass* point);
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  VeskCompMemberRestraintClass* p_LastEdited = nullptr;
  bool p_Filling = false;
  QTimer p_Refill;
};
