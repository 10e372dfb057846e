#pragma once
// The panel types (editBracings) or the opening types of the bracing
// library in a grid, with the kind a new one takes. Add and Edit open the
// details editor; in select mode a double click picks the row's type.
#include <QComboBox>

#include <functional>

#include "VeskBracingLibraryListEditor.h"

class TFormVeskBracingVoidDetailsEditor;
class VeskBracingCommonVoidClass;

class TFormVeskBracingVoidEditor : public TFormVeskBracingLibraryListEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingVoidEditor(QWidget* parent = nullptr);

  // Set by the opener before InitialiseData.
  bool editBracings = true;
  bool selectMode = false;

  void InitialiseControls() override;
  VeskBracingCommonVoidClass* bracingVoid() const;
  // Runs the details editor, given our job, model and settings; a test
  // answers in its place.
  std::function<int(TFormVeskBracingVoidDetailsEditor&)> runDetails;

  QComboBox* cbBracingVoidType = nullptr;

 protected:
  void GridDoubleClicked() override;
  int count() const override;
  VeskObjectClass* item(int i) const override;
  void FillGridHeader() override;
  void FillGridRow(int row, VeskObjectClass* item) override;
  VeskObjectClass* CreateItem() override;
  int RunDetails(VeskObjectClass* item) override;
  void RemoveItem(VeskObjectClass* item) override;
  void Sort(int sortIndex) override;
  QString DeleteQuestion() const override;
  int lastCellColumn() const override { return 10; }
  bool mayAdd() const override { return cbBracingVoidType->count() > 0; }
};
