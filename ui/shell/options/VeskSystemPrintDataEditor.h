#pragma once
// The print options of the current company and user: printers, margins,
// header and footer items, logo and border forms. The frame is a page of
// the program options editor and the whole of the print options dialog;
// nothing reaches the settings before SaveData.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>


#include "VeskBaseEditor.h"
#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "VeskFormPages.h"
#include "VeskOptionBindings.h"

struct VeskSystemDataSaveDataType;

// "Default Printer", then the installed printers in their order.
QStringList VeskHardCopyPrinterList(const QStringList& installed);
// "PDF file" (the suite's own writer) first, then the printers whose name
// holds "PDF" in any letter case, then those holding "ACROBAT".
QStringList VeskPDFPrinterList(const QStringList& installed);

class TFrameVeskSystemPrintDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskSystemPrintDataEditor(QWidget* parent = nullptr);

  void RefreshControls() override;
  // Writes every control into the settings.
  void SaveData();

  // Where the border forms come from: this source, else the front-page
  // library of the job model the dialog edits for; without a library the
  // border buttons stay disabled.
  IVeskFormPageSource* formPageSource = nullptr;
  IVeskFormPageCollection* FrontLibrary() const;
  // "STD forms as a portrait (landscape) border": the apply-as-border dialog.
  void OpenApplyAsBorder(bool portrait);

  QComboBox* cbSelectedPrinter = nullptr;
  QComboBox* cbSelectedPDFPrinter = nullptr;
  QSpinBox *sebLeftMargin = nullptr, *sebRightMargin = nullptr, *sebTopMargin = nullptr, *sebBottomMargin = nullptr;
  QLabel *lbLeftUnit = nullptr, *lbRightUnit = nullptr, *lbTopUnit = nullptr, *lbBottomUnit = nullptr;
  QSpinBox* sebMinimumFontSize = nullptr;
  QLineEdit* edLogoFileName = nullptr;
  QPushButton* btnLogoFileName = nullptr;
  QCheckBox *chbPrintPageNumbers = nullptr, *chbPrintRoundBorders = nullptr, *chbPrintDate = nullptr,
            *chbPrintTime = nullptr, *chbPrintAlternateMargins = nullptr, *chbPrintColor = nullptr,
            *chbPrintWarningMessages = nullptr, *chbPrintDuplex = nullptr, *chbPrintToFit = nullptr,
            *chbPrintUserName = nullptr, *chbPrintRegistrationNumber = nullptr, *chbPrintSTDFormAsBorder = nullptr;
  QPushButton* btnPortraitBorder = nullptr;
  QPushButton* btnLandscapeBorder = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void UpdateBorderButtons();
  void BrowseLogo();
  VeskOptionBindings p_Bindings;
  // The job's own source, made for the job model it was asked for.
  mutable std::unique_ptr<IVeskFormPageSource> p_JobForms;
  mutable const void* p_JobFormsModel = nullptr;
};

// The print options dialog of the report window, the input editors and the
// viewers: OK stores the frame and saves the settings file.
class TFormVeskSystemPrintDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSystemPrintDataEditor(QWidget* parent = nullptr);
  void InitialiseControls() override;

  TFrameVeskSystemPrintDataEditor* FrameSystemPrintDataEditor = nullptr;

 protected:
  void ActionOKExecute() override;
};
