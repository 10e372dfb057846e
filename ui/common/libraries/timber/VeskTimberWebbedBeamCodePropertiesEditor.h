#pragma once
// The parts of one webbed-beam code: the timber of its top and bottom
// flanges, web and blocking, the web's type, gluing and nailing, and the
// blocking spacing. Any close but OK puts the material back from the
// dialog's own snapshot.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "VeskLibraryDialog.h"

class TFrameVeskCommonTimberDataEditor;
class TimberWebbedBeamCodeClass;

class TFormVeskTimberWebbedBeamCodePropertiesEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberWebbedBeamCodePropertiesEditor(QWidget* parent = nullptr);

  TimberWebbedBeamCodeClass* webbedBeamCode = nullptr;

  QTabWidget* pcMain = nullptr;
  TFrameVeskCommonTimberDataEditor* FrameTopFlange = nullptr;
  TFrameVeskCommonTimberDataEditor* FrameBottomFlange = nullptr;
  TFrameVeskCommonTimberDataEditor* FrameWeb = nullptr;
  TFrameVeskCommonTimberDataEditor* FrameBlocking = nullptr;
  QComboBox* cbWebType = nullptr;
  QCheckBox* chbGlued = nullptr;
  QCheckBox* chbNailed = nullptr;
  QGroupBox* gbNailData = nullptr;
  QLineEdit* ebNailDiameter = nullptr;
  QLineEdit* ebNailSpacing = nullptr;
  QComboBox* cbSpacing = nullptr;

  void InitialiseControls() override;
  // Leaving a box (also called by the tests).
  void ebNailDiameterExit();
  void ebNailSpacingExit();
  void cbSpacingExit();

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillNailBoxes();
};
