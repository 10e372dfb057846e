#pragma once
// "Soil editor": the bearing pressures by founding depth and the skin
// frictions by depth of the soil library's current soil. The opener sets
// the library's currentSoil before InitialiseData; Cancel puts the soil back
// as it was from the dialog's one snapshot.
#include <QPushButton>
#include <QTabWidget>

#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"

class DodeDizuBearingPressureClass;
class DodeDizuModelClass;
class DodeDizuSoilClass;

// Checks a typed depth (column 1) or pressure (column 2) of a depth table:
// empty when the text is a number the column takes, else the refusal.
QString DodeDizuDepthTableRefusal(int column, const QString& label, const QString& text, double& value);

class TFormDodeDizuSoilEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuSoilEditor(QWidget* parent = nullptr);

  // One tab: its grid and its buttons; the skin-friction tab works on the
  // soil's second table.
  struct TPage {
    bool skinFriction = false;
    QWidget* tab = nullptr;
    TVeskCellGrid* grid = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSortUp = nullptr;
    QPushButton* btnSortDown = nullptr;
  };

  QTabWidget* PageControl = nullptr;
  TPage BearingPressure;
  TPage SkinFriction;

  void InitialiseControls() override;

  DodeDizuModelClass* footModel() const;
  DodeDizuSoilClass* soil() const;
  // Row i (1-based) of a page's table, none past its end.
  DodeDizuBearingPressureClass* EntryOfRow(const TPage& page, int row) const;
  int EntryCount(const TPage& page) const;
  DodeDizuBearingPressureClass* selectedEntry(const TPage& page) const;

  void AddEntry(TPage& page);
  void CopyEntry(TPage& page);
  void DeleteEntry(TPage& page);
  // 0 ascending, 1 descending founding depth.
  void SortEntries(TPage& page, int order);
  void FillGrid(TPage& page);
  void UpdateActions();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildPage(TPage& page, const QString& caption, const QString& valueHeader);
  TVeskCellVerdict CheckCell(TPage& page, const TVeskCellEdit& edit);
  void SelectRow(TPage& page, int row);
  void AfterNew(TPage& page);

  bool p_Filling = false;
  bool p_ValidEntry = true;
};
