#pragma once
// The dialog of one manufactured material's codes and manufactured data:
// a code grid and K1 table per design method on the tabs "Working stress"
// and "Limit state", one bearing/K12/CHI frame and the "Use test K1 for
// shear check" option that move with the active tab, the F't web boxes,
// and the check on OK. One snapshot of the material undoes every close but
// OK. The ZorIred and webbed-beam dialogs are this dialog with their grids.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "VeskLibraryDialog.h"
#include "VeskManufacturedCodeRules.h"
#include "VeskMaterialTypes.h"

class ManufacturedCodeClass;
class TFrameVeskTimberManufacturedCodeEditor;
class TFrameVeskTimberManufacturedCodeK1Editor;
class TFrameVeskTimberManufacturedCodeK12Editor;
class TimberMaterialClass;

class TFormVeskTimberManufacturedCodeEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTimberManufacturedCodeEditor(QWidget* parent = nullptr);

  TimberMaterialClass* material = nullptr;
  ManufacturedCodeClass* materialCode = nullptr;
  DesignMethodTypeSet markDesignMethod = dmt_PermissibleStress;

  QTabWidget* pcMain = nullptr;
  QWidget* TabSheetWorkingStress = nullptr;
  QWidget* TabSheetLimitState = nullptr;
  TFrameVeskTimberManufacturedCodeEditor* FrameCodesWS = nullptr;
  TFrameVeskTimberManufacturedCodeEditor* FrameCodesLS = nullptr;
  TFrameVeskTimberManufacturedCodeK1Editor* FrameK1WS = nullptr;
  TFrameVeskTimberManufacturedCodeK1Editor* FrameK1LS = nullptr;
  TFrameVeskTimberManufacturedCodeK12Editor* FrameK12 = nullptr;
  QCheckBox* chbUseK1 = nullptr;
  QLineEdit* ebFtWebWS = nullptr;
  QLineEdit* ebFtWebLS = nullptr;
  QLabel* lbFtWebWSUnit = nullptr;
  QLabel* lbFtWebLSUnit = nullptr;
  QLabel* lbFtWebWS = nullptr;
  QLabel* lbFtWebLS = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  void InitialiseControls() override;
  // Hands the material and code to the frames and initialises them.
  void InitialiseFrames();
  void pcMainChange();
  void chbUseK1Click();
  // Leaving an F't web box (also called by the tests).
  void ebExit(QLineEdit* edit);
  TFrameVeskTimberManufacturedCodeEditor* activeCodeFrame() const;
  TFrameVeskTimberManufacturedCodeK1Editor* activeK1Frame() const;

 protected:
  TFormVeskTimberManufacturedCodeEditor(QWidget* parent, VeskCodeGridKind kind, const QString& caption);
  // The code frames of the dialog's kind.
  virtual TFrameVeskTimberManufacturedCodeEditor* MakeCodeFrame(QWidget* parent);
  void BuildDialog();
  void ActionOKExecute() override;
  void RetakeItems() override;
  // Runs a dialog of one code from a grid; after its Cancel the frames
  // take their codes again by name.
  int RunCodeChild(TFormVeskLibraryDialog& child);
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceSharedControls();
  QWidget* MakeTab(TFrameVeskTimberManufacturedCodeEditor*& codes, TFrameVeskTimberManufacturedCodeK1Editor*& k1,
                   QLineEdit*& ftWeb, QLabel*& label, QLabel*& unit, DesignMethodTypeSet method);
  void FillFtWeb();
  VeskCodeGridKind p_Kind;
  QStringList p_CodeNamesBeforeChild;
  bool p_Built = false;
};

// After a check on OK failed: "Do you want to close this editor anyway?";
// No keeps the dialog open and clears its ignore-validation flag.
bool CloseAnywayAfterFailedCheck(TFormVeskBaseEmptyEditor* dialog);

// The unit label of a box in bold while the box has the focus, when the
// settings show focus colours.
void HighlightUnitLabel(const VeskSystemDataClass* settings, QWidget* box, QLabel* unit, bool focused);
