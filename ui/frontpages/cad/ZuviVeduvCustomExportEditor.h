#pragma once
// "CAD custom export editor": the settings with which a CAD drawing is
// written as PDF. The parameters change only with OK.
#include "VeskBaseEditor.h"
#include "VeskCADPDFExport.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// One entry of the standard page sizes: "%s" stands for the unit.
struct CADStandardPageSize {
  QString text;
  double widthMm, heightMm;
};
// The 80 standard sizes, each upright and turned.
const QList<CADStandardPageSize>& CADStandardPageSizes();

class TFormZuviVeduvCustomExportEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvCustomExportEditor(QWidget* parent = nullptr);

  // The parameters edited, or none: nothing is then read or written.
  TVeskCADPDFExportParams* exportParams = nullptr;
  // The caller's options object; not used.
  void* options = nullptr;

  void InitialiseControls() override;
  void UpdateEnabling();

  QRadioButton *rbStandard = nullptr, *rbCustom = nullptr, *rbPlotSettings = nullptr;
  QComboBox* cbStandard = nullptr;
  QComboBox* cbUnits = nullptr;
  QLineEdit *edWidth = nullptr, *edHeight = nullptr, *edMargin = nullptr;
  QRadioButton *rbColour = nullptr, *rbBlackWhite = nullptr, *rbGrey = nullptr;
  QPushButton *btnBackground = nullptr, *btnDefault = nullptr;
  QSlider* tbQuality = nullptr;
  QRadioButton *rbModel = nullptr, *rbAllLayouts = nullptr, *rbByName = nullptr, *rbAllAndModel = nullptr,
               *rbCurrent = nullptr;
  QLineEdit* edLayoutNames = nullptr;
  QCheckBox* chbSaveLineWeight = nullptr;
  QLineEdit *edLineWeightScale = nullptr, *edNullWidth = nullptr;
  QLineEdit *edTitle = nullptr, *edAuthor = nullptr, *edSubject = nullptr, *edKeywords = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  bool ReadNumbers(TVeskCADPDFExportParams& p);
  TColor p_Background = 0xFFFFFF, p_Default = 0;
  QButtonGroup* p_Layouts = nullptr;
};
