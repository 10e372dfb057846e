#pragma once
// Ticks the sections of a frame model whose spans the frame member editor
// then selects. Cancel puts the sections' ticks back.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"

class VeskCompFrameModelClass;

class TFormVeskCompFrameSectionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompFrameSectionEditor(QWidget* parent = nullptr);

  VeskCompFrameModelClass* frameModel = nullptr;  // set before InitialiseData
  void InitialiseControls() override;
  void SetAll(bool state);

  QTableWidget* sgSections = nullptr;
  QPushButton *btnSelectAll = nullptr, *btnUnselectAll = nullptr;

 private:
  void FillGrid();
  bool p_Filling = false;
};
