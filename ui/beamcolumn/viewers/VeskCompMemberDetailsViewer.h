#pragma once
// "Vesk comp Mark details": the mark details viewer of the beam/column
// module. "Geometry" shows the frame model of a frame mark, else the axes'
// span texts, spacing, pitch, same span and beam or column; "Material" the
// chosen span's material and size. Choosing a span makes it the mark's
// current span: the only change the viewer makes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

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
  QCheckBox* chbApplyToAllSpans = nullptr;

  // As chosen in "Member span" (0-based).
  void ChooseSpan(int index);

 private:
  void FillMaterialPage();
  VeskCompMemberClass* p_Comp = nullptr;
  bool p_Filling = false;
};

void RegisterCompMemberDetailsViewer();
