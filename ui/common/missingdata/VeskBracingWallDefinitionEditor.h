#pragma once
// The wall definitions of the bracing library in a grid: name, leaf
// thicknesses and colours. Add and Edit open the details editor.
#include <functional>

#include "VeskBracingLibraryListEditor.h"

class TFormVeskBracingWallDefinitionDetailsEditor;
class VeskBracingWallDefinitionClass;

class TFormVeskBracingWallDefinitionEditor : public TFormVeskBracingLibraryListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallDefinitionEditor(QWidget* parent = nullptr);

  VeskBracingWallDefinitionClass* wallDefinition() const;
  // Runs the details editor, given our job, model and settings; a test
  // answers in its place.
  std::function<int(TFormVeskBracingWallDefinitionDetailsEditor&)> runDetails;

 protected:
  int count() const override;
  VeskObjectClass* item(int i) const override;
  void FillGridHeader() override;
  void FillGridRow(int row, VeskObjectClass* item) override;
  VeskObjectClass* CreateItem() override;
  int RunDetails(VeskObjectClass* item) override;
  void RemoveItem(VeskObjectClass* item) override;
  void Sort(int sortIndex) override;
  QString DeleteQuestion() const override;
  int lastCellColumn() const override { return 6; }
};
