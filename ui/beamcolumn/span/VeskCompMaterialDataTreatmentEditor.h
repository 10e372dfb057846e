#pragma once
// The treatments of the span's timber, steel or concrete data: which of the
// treatments its library material offers are applied.
#include <QPushButton>
#include <QTableWidget>

#include "VeskCompSectionDataEditor.h"

class VeskMaterialDataClass;

class TFormVeskCompMaterialDataTreatmentEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMaterialDataTreatmentEditor(QWidget* parent = nullptr);

  // Set before InitialiseData: 0 timber, 1 steel, 2 concrete.
  int spanMaterialType = 0;
  void InitialiseControls() override;
  VeskMaterialDataClass* materialData() const { return p_Data; }

  void StringGridCheckBoxClick(int row);
  void btnSelectAllReportsClick();
  void btnUnselectAllReportsClick();

  QTableWidget* StringGrid = nullptr;
  QPushButton* btnSelectAllReports = nullptr;
  QPushButton* btnUnselectAllReports = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillRows();
  void SetAll(bool apply);
  VeskMaterialDataClass* p_Data = nullptr;
  bool p_Filling = false;
};

struct VeskCompDialogHost;
bool RunCompMaterialDataTreatmentEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
