#pragma once
// The nogging rules of a wall face or of the noggings above or below an
// opening: on or off, aligned with the wall's noggings (openings only),
// evenly spaced rows or a row per custom height.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "VeskBaseEmptyEditor.h"

class TVeskCellGrid;
class VeskBracingNoggingRulesClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFrameVeskBracingNoggingRulesEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingNoggingRulesEditor(QWidget* parent = nullptr);
  ~TFrameVeskBracingNoggingRulesEditor() override;

  VeskBracingNoggingRulesClass* noggingRules() const { return p_Rules; }
  void setNoggingRules(VeskBracingNoggingRulesClass* rules) { p_Rules = rules; }
  bool editState() const { return p_EditState; }
  void setEditState(bool value);

  void RefreshControls() override;
  void ShowFrame() override;

  QCheckBox* chbApply = nullptr;
  QCheckBox* chbAlignWith = nullptr;
  QRadioButton* rbEqual = nullptr;
  QRadioButton* rbCustom = nullptr;
  QStackedWidget* pcNogging = nullptr;
  QSpinBox* sebNumberOfRows = nullptr;
  TVeskCellGrid* sgRows = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnDelete = nullptr;

  void Add();
  void Delete();

 private:
  void EnableControls();
  void FillRows();
  TVeskCellVerdict RowEdited(const TVeskCellEdit& edit);
  QWidget* p_Type = nullptr;
  VeskBracingNoggingRulesClass* p_Rules = nullptr;
  bool p_EditState = false;
};
