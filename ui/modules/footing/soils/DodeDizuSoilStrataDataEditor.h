#pragma once
// "Soil strata data editor": the soils of the footing model's library with
// their unit weight, friction angle and cohesion; "..." opens a soil's depth
// tables in the soil editor. Cancel puts the whole library back from the
// dialog's one snapshot and links every footing to its soil again.
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"

class DodeDizuModelClass;
class DodeDizuSoilClass;
class DodeDizuSoilStrataDataClass;

// The refusal of a typed soil name (empty when the soil may take it): a
// name is checked as the soil stores it.
QString DodeDizuSoilNameRefusal(const DodeDizuSoilStrataDataClass& library, const DodeDizuSoilClass* soil,
                                const QString& text);
// The refusal of a typed soil mass (column 2), friction angle (3) or
// cohesion (4); empty when the column takes it.
QString DodeDizuSoilValueRefusal(int column, const QString& text, double& value);

class TFormDodeDizuSoilStrataDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuSoilStrataDataEditor(QWidget* parent = nullptr);

  enum Column { colName = 1, colSoilMass = 2, colFrictionAngle = 3, colCohesion = 4, colSoil = 5 };

  TVeskCellGrid* sgSoils = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSpellCheck = nullptr;
  QPushButton* btnSortUp = nullptr;
  QPushButton* btnSortDown = nullptr;

  void InitialiseControls() override;

  DodeDizuModelClass* footModel() const;
  DodeDizuSoilStrataDataClass* library() const;
  DodeDizuSoilClass* SoilOfRow(int row) const;  // 1-based
  DodeDizuSoilClass* selectedSoil() const;

  void AddSoil();
  void CopySoil();
  void DeleteSoil();
  void SpellCheckSoils();
  // 0 by name ascending, 1 descending.
  void SortSoils(int order);
  // The "..." of a row: the soil editor on that soil.
  void EditSoil(int row);
  void FillGrid();
  void UpdateActions();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  void SelectRow(int row);
  void AfterNew();

  bool p_Filling = false;
  bool p_ValidEntry = true;
};
