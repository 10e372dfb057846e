#include "VeskBracingPrintSettingsFrame.h"

#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskPrinterSettings.h"
#include "VeskSystemDataCollection.h"
#include "VeskClassRegistry.h"

namespace {

const char kDefaultPrinter[] = "Default Printer";

// The settings' entry a printer name stands for.
const VeskPrinterClass* PrinterEntry(const VeskSystemDataCollectionClass* printers, const QString& name,
                                     const QString& current) {
  if (!printers) return nullptr;
  return printers->GetPrinterByName(VeskSameText(name, QStringLiteral("Default Printer")) ? current : name);
}

}  // namespace

TFrameVeskBracingPrintSettings::TFrameVeskBracingPrintSettings(QWidget* parent) : QFrame(parent) {
  auto* v = new QVBoxLayout(this);
  chbPrintToLayout = new QCheckBox(QStringLiteral("Print layout"), this);
  chbPrintToLayout->setObjectName(QStringLiteral("chbPrintToLayout"));
  chbPrintToDetails = new QCheckBox(QStringLiteral("Print wall panel details"), this);
  chbPrintToDetails->setObjectName(QStringLiteral("chbPrintToDetails"));
  chbPrintLandscape = new QCheckBox(QStringLiteral("Print as landscape"), this);
  chbPrintLandscape->setObjectName(QStringLiteral("chbPrintLandscape"));
  chbSaveToCAD = new QCheckBox(QStringLiteral("Save to CAD"), this);
  chbSaveToCAD->setObjectName(QStringLiteral("chbSaveToCAD"));
  chbSaveToCAD->setToolTip(QStringLiteral("Save to CAD file"));
  for (QCheckBox* c : {chbPrintToLayout, chbPrintToDetails, chbPrintLandscape, chbSaveToCAD}) v->addWidget(c);
  auto* f = new QFormLayout;
  lbPrinter = new QLabel(QStringLiteral("Printer"), this);
  cbPrinter = new QComboBox(this);
  cbPrinter->setObjectName(QStringLiteral("cbPrinter"));
  cbPrinter->setEditable(true);
  lbPaperSize = new QLabel(QStringLiteral("Paper size"), this);
  cbPaperSize = new QComboBox(this);
  cbPaperSize->setObjectName(QStringLiteral("cbPaperSize"));
  cbPaperSize->setEditable(true);
  ebCADFileName = new QLineEdit(this);
  ebCADFileName->setObjectName(QStringLiteral("ebCADFileName"));
  ebCADFileName->setMaxLength(80);
  cbRatioType = new QComboBox(this);
  cbRatioType->setObjectName(QStringLiteral("cbRatioType"));
  const char* ratios[] = {"To fit", "1 : 500", "1 : 250", "1 : 200", "1 : 150",
                          "1 : 100", "1 : 75",  "1 : 50",  "1 : 25",  "1 : 20"};
  for (int i = 0; i < 10; ++i) cbRatioType->addItem(QLatin1String(ratios[i]), i);
  f->addRow(lbPrinter, cbPrinter);
  f->addRow(lbPaperSize, cbPaperSize);
  f->addRow(QStringLiteral("CAD file name"), ebCADFileName);
  f->addRow(QStringLiteral("Ratio type"), cbRatioType);
  v->addLayout(f);
  v->addStretch(1);

  const auto check = [this](QCheckBox* box, std::function<void(bool)> VeskPrintSettingsAccess::*setter) {
    connect(box, &QCheckBox::toggled, this, [this, setter](bool on) {
      if (!p_Filling && p_Access.*setter) (p_Access.*setter)(on);
    });
  };
  check(chbPrintToLayout, &VeskPrintSettingsAccess::setPrintToLayout);
  check(chbPrintToDetails, &VeskPrintSettingsAccess::setPrintToDetails);
  check(chbPrintLandscape, &VeskPrintSettingsAccess::setPrintLandscape);
  check(chbSaveToCAD, &VeskPrintSettingsAccess::setSaveToCAD);
  connect(cbPrinter, &QComboBox::activated, this, [this] {
    if (p_Filling || !p_Access.setPrinterName) return;
    p_Access.setPrinterName(cbPrinter->currentText());
    ShowPrinter();
  });
  connect(cbPaperSize, &QComboBox::activated, this, [this] {
    if (p_Filling || !p_Access.setPaperSize) return;
    p_Access.setPaperSize(cbPaperSize->currentText());
    Warn(lbPaperSize, QStringLiteral("Paper size"), false);
  });
  connect(ebCADFileName, &QLineEdit::editingFinished, this, [this] {
    if (p_Access.setCADFileName) p_Access.setCADFileName(ebCADFileName->text());
  });
  connect(cbRatioType, &QComboBox::activated, this, [this](int index) {
    if (!p_Filling && p_Access.setRatioType && index >= 0)
      p_Access.setRatioType(RatioTypeSet(cbRatioType->itemData(index).toInt()));
  });
}

void TFrameVeskBracingPrintSettings::Warn(QLabel* label, const QString& text, bool warns) {
  label->setText(text);
  label->setStyleSheet(warns ? QStringLiteral("color: red;") : QString());
}

void TFrameVeskBracingPrintSettings::Show(const VeskPrintSettingsAccess& access,
                                          const VeskSystemDataCollectionClass* printers, const QString& currentPrinter) {
  p_Access = access;
  p_Printers = printers;
  p_CurrentPrinter = currentPrinter;
  p_Filling = true;
  chbPrintToDetails->setVisible(bool(access.printToDetails));
  chbPrintToLayout->setChecked(access.printToLayout && access.printToLayout());
  chbPrintToDetails->setChecked(access.printToDetails && access.printToDetails());
  chbPrintLandscape->setChecked(access.printLandscape && access.printLandscape());
  chbSaveToCAD->setChecked(access.saveToCAD && access.saveToCAD());
  ebCADFileName->setText(access.cadFileName ? access.cadFileName() : QString());
  cbRatioType->setCurrentIndex(cbRatioType->findData(int(access.ratioType ? access.ratioType() : rt_ToFit)));
  cbPrinter->clear();
  for (int i = 1; printers && i <= printers->numberOfPrinters(); ++i) cbPrinter->addItem(printers->GetPrinter(i)->name());
  cbPrinter->addItem(QLatin1String(kDefaultPrinter));
  p_Filling = false;
  ShowPrinter();
}

void TFrameVeskBracingPrintSettings::ShowPrinter() {
  const bool was = p_Filling;
  p_Filling = true;
  const QString name = p_Access.printerName ? p_Access.printerName() : QString();
  const int index = cbPrinter->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (index >= 0) cbPrinter->setCurrentIndex(index);
  else cbPrinter->setEditText(name);
  const VeskPrinterClass* entry = PrinterEntry(p_Printers, name, p_CurrentPrinter);
  if (!entry) Warn(lbPrinter, QStringLiteral("Printer NOT found"), true);
  else if (entry->isConnected()) Warn(lbPrinter, QStringLiteral("Printer"), false);
  else Warn(lbPrinter, QStringLiteral("Printer NOT connected"), true);
  p_Filling = was;
  FillPapers();
}

void TFrameVeskBracingPrintSettings::FillPapers() {
  const bool was = p_Filling;
  p_Filling = true;
  const QString paper = p_Access.paperSize ? p_Access.paperSize() : QString();
  cbPaperSize->clear();
  const VeskPrinterClass* entry =
      PrinterEntry(p_Printers, p_Access.printerName ? p_Access.printerName() : QString(), p_CurrentPrinter);
  if (!entry) {
    cbPaperSize->setEditText(paper);
    Warn(lbPaperSize, QStringLiteral("Paper size NOT valid"), true);
  } else {
    for (int i = 1; i <= entry->numberOfPaperSizes(); ++i) cbPaperSize->addItem(entry->GetPaperSize(i)->name());
    const int index = cbPaperSize->findText(paper, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0) {
      cbPaperSize->setCurrentIndex(index);
      Warn(lbPaperSize, QStringLiteral("Paper size"), false);
    } else {
      cbPaperSize->setEditText(paper);
      Warn(lbPaperSize, QStringLiteral("Paper size NOT found"), true);
    }
  }
  p_Filling = was;
}
