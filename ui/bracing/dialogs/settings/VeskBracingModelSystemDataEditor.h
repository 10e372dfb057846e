#pragma once
// "Bracing model data editor": the model options and, on "Preferences",
// the bracing model's default component data: a description and a span
// material of the library for each kind of framing component, sorted,
// saved into a template of the library or loaded from one. Edits act on
// the model at once; any close but OK puts the bracing model's settings
// back as they were when the dialog opened, a loaded template with them.
#include <QGroupBox>
#include <QPushButton>

#include <functional>

#include "VeskStream.h"
#include "VeskModelSystemDataEditor.h"
#include "VeskBracingConstants.h"

class TVeskCellGrid;
class VeskBracingCommonDataCollectionClass;
class VeskBracingModelSystemDataClass;
class VeskBracingStudDefaultDataClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

// The component type as the settings grid shows it.
QString StudComponentTypeText(WallStudTypeSet type);

class TFormVeskBracingModelSystemDataEditor : public TFormVeskModelSystemDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingModelSystemDataEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void done(int result) override;

  QWidget* tsPreferences = nullptr;
  QGroupBox* gbDefaults = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnLoad = nullptr;

  void Sort(int order);
  // Opens the template dialog in save or load mode; the grid is filled
  // again after its OK.
  void EditTemplates(bool saveMode);

  static constexpr int columnType = 1;
  static constexpr int columnDescription = 2;
  static constexpr int columnMaterial = 3;

 private:
  VeskBracingStudDefaultDataClass* item(int row) const;
  int count() const;
  void FillGrid();
  TVeskCellVerdict CellEdited(const TVeskCellEdit& edit);

  VeskBracingCommonDataCollectionClass* p_Library = nullptr;
  VeskBracingModelSystemDataClass* p_BracingSettings = nullptr;
  VeskMemoryStream p_Taken;
  bool p_HasTaken = false;
};
