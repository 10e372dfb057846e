#pragma once
// One location's page of the material list editor: the entries of one
// list of the dead-load library (by load type) that stand at the page's
// location, in list order. Entries of other locations stay in the list
// untouched.
#include <QFrame>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

#include "VeskCellGrid.h"
#include "VeskLoadTypes.h"

class DeadLoadClass;
class DeadLoadCollectionClass;
class IVeskJobModel;
class UDLCalculationClass;
class VeskObjectClass;
class VeskSystemDataClass;

class TFrameVeskLoadMaterialListEditor : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskLoadMaterialListEditor(QWidget* parent = nullptr);
  ~TFrameVeskLoadMaterialListEditor() override;

  LocationTypeSet locationType = lt_Roof;
  QString loadType;  // "U", "P" or "M"
  // Raised after this page sorted the list, so that the others refill.
  std::function<void()> onSortLoads;

  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings);
  void RefreshData();
  // The library list of the load type; none without a load model.
  DeadLoadCollectionClass* loadCollection() const;
  DeadLoadClass* entryAt(int row) const;

  void ActionAddExecute(bool copy);
  void ActionDeleteExecute();
  void ActionSortExecute(bool ascending);
  void UpdateActions();

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnSortAsc = nullptr,
              *btnSortDes = nullptr, *btnSpellCheck = nullptr;

 private:
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  void ButtonClick(int row);
  void MarkLibraryModified();
  QString MagnitudeText(double value) const;

  VeskObjectClass* p_Job = nullptr;
  IVeskJobModel* p_Model = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  std::unique_ptr<UDLCalculationClass> p_UDLCalculation;
  std::vector<DeadLoadClass*> p_Rows;
};
