#pragma once
// "Load headings editor": the beam/column library of load-combination
// headings, each with its colour, flags, the factors and K1 values of the
// design method shown, and its deflection limits. Cancel puts the library
// back; OK writes it when it changed.
#include <memory>

#include <QColor>
#include <QString>

#include "VeskBaseEditor.h"

class QPushButton;
class QRadioButton;
class TVeskCellGrid;
class VeskCompFactorsClass;
class VeskCompHeadingsSnapshot;
class VeskCompLCFactorsCollectionClass;
class VeskCompLoadCombinationFactorsClass;
class VeskCompModelClass;

class TFormVeskCompLoadHeadingsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompLoadHeadingsEditor(QWidget* parent = nullptr);
  ~TFormVeskCompLoadHeadingsEditor() override;

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;

  void FillHeadingsGrid();
  void AddHeading(bool copy);
  void DeleteHeading();
  VeskCompLoadCombinationFactorsClass* GetSelectedHeading() const;
  // The refusal of a typed cell text; empty when the text is valid.
  QString ValidateHeadingCell(int column, int row, const QString& text) const;
  // The K1 selector on the current row (its result applied on OK).
  void SelectK1();
  // The factor set of the method shown.
  VeskCompFactorsClass* ShownFactors(VeskCompLoadCombinationFactorsClass* heading) const;

  VeskCompLCFactorsCollectionClass* p_LCFactorsCollection = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QRadioButton* rbWorkingStress = nullptr;
  QRadioButton* rbLimitStateStrength = nullptr;
  QRadioButton* rbLimitStateServiceability = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  VeskCompModelClass* compModel() const;
  void ShowHeadingRow(int row, VeskCompLoadCombinationFactorsClass* heading);
  void UpdateActions();
  QString StoreCell(int column, int row, const QString& text);

  std::unique_ptr<VeskCompHeadingsSnapshot> p_Snapshot;
  QColor p_Color;
};
