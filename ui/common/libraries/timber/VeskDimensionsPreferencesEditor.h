#pragma once
// The widths preferred with each depth of a dimensions collection: the
// depths, the widths and the selected depth's preferred widths. The width
// list itself never changes here; any close but OK puts the preferences
// back.
#include <QLabel>
#include <QPushButton>

#include "VeskLibraryDialog.h"

class DepthDimensionClass;
class TVeskCellGrid;
class VeskDimensionsCollectionClass;
class WidthDimensionClass;

class TFormVeskDimensionsPreferencesEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskDimensionsPreferencesEditor(QWidget* parent = nullptr);

  VeskDimensionsCollectionClass* dimensionsCollection = nullptr;
  // On: the lists belong to the timber library's current material.
  bool timbeCollection = false;
  QString depthCaption, widthCaption;

  QLabel *lbDepth = nullptr, *lbPreferred = nullptr, *lbWidth = nullptr;
  TVeskCellGrid *StringGridDepth = nullptr, *StringGridPreferred = nullptr, *StringGridWidth = nullptr;
  QPushButton *btnAdd = nullptr, *btnAddAll = nullptr, *btnRemove = nullptr, *btnRemoveAll = nullptr;

  void InitialiseControls() override;
  void FillGrids();
  void FillPreferredGrid();
  DepthDimensionClass* selectedDepth() const;
  WidthDimensionClass* selectedWidth() const;
  WidthDimensionClass* selectedPreferredWidth() const;
  void AddWidth();
  void AddAllWidths();
  void RemoveWidth();
  void RemoveAllWidths();
  void UpdateActions();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool p_Filling = false;
};
