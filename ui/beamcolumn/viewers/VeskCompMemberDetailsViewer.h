#pragma once
// "Vesk comp Mark details": the mark details viewer of the beam/column
// module. "Geometry" shows the frame model of a frame mark, else the axes'
// span texts, spacing, pitch, same span and beam or column; "Material" the
// chosen span's material and size. Choosing a span makes it the mark's
// current span: the only change the viewer makes.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QStackedWidget>

#include "VeskMemberDetailsViewer.h"

class VeskCompMemberClass;

class TFormVeskCompMemberDetailsViewer : public TFormVeskMemberDetailsViewer {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberDetailsViewer(QWidget* parent = nullptr);

  void setVeskMember(VeskMemberClass* member) override;
  void RefreshData() override;

  QWidget* tsGeometry = nullptr;
  QWidget* tsMaterial = nullptr;
  QLineEdit* ebFrameModel = nullptr;
  QLineEdit* ebXAxis = nullptr;
  QLineEdit* ebYAxis = nullptr;
  QLineEdit* ebSpacing = nullptr;
  QLineEdit* ebPitch = nullptr;
  QCheckBox* chbApplySameSpan = nullptr;
  QLineEdit* ebBeamOrColumn = nullptr;
  QComboBox* cbMemberSpan = nullptr;
  QLineEdit* ebMaterial = nullptr;
  QLineEdit* ebSize = nullptr;
  QLineEdit* ebRotate = nullptr;
  QCheckBox* chbApplyToAllSpans = nullptr;
  QCheckBox* chbLaminateHorizontally = nullptr;
  // One page by material family, the values of the shown section.
  QStackedWidget* pcMaterial = nullptr;
  QWidget* tsTimber = nullptr;
  QWidget* tsSteel = nullptr;
  QWidget* tsConcrete = nullptr;
  QLineEdit* ebManufacturedCode = nullptr;
  QLineEdit* ebTimberDepth = nullptr;
  QLineEdit* ebTimberWidth = nullptr;
  QLineEdit* ebTimberGrade = nullptr;
  QLineEdit* ebTimberNumberOf = nullptr;
  QLineEdit* ebTimberSpacing = nullptr;
  QLineEdit* ebStructuralApplication = nullptr;
  QCheckBox* chbPoleShaved = nullptr;
  QCheckBox* chbTimberRemainGreen = nullptr;
  QLineEdit* ebEMC = nullptr;
  QLineEdit* ebSteelSize = nullptr;
  QLineEdit* ebSteelGrade = nullptr;
  QLineEdit* ebSteelNumberOf = nullptr;
  QLineEdit* ebSteelSpacing = nullptr;
  QLineEdit* ebConcreteSize = nullptr;
  QLineEdit* ebConcreteGrade = nullptr;
  QLineEdit* ebConcreteNumberOf = nullptr;
  QLineEdit* ebConcreteSpacing = nullptr;

  // As chosen in "Member span" (0-based).
  void ChooseSpan(int index);

 private:
  void FillMaterialPage();
  void FillTimberPage(const class VeskCompMaterialDataClass& data);
  QFormLayout* p_TimberForm = nullptr;
  VeskCompMemberClass* p_Comp = nullptr;
  bool p_Filling = false;
};

void RegisterCompMemberDetailsViewer();
