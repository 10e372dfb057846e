/*
 * Fills the print option controls from the settings in RefreshControls and writes them back in
 * SaveData. p_Bindings carries the check boxes and spin boxes in both directions, while the
 * printer names and the logo go through accessors of their own. The border buttons depend on the
 * STD form check box and on the pages in the library that FrontLibrary supplies. The dialog class
 * at the end hands its data to the frame and, on OK, stores the frame before the settings file is
 * saved.
 */
#include "VeskSystemPrintDataEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskApplyAsBorderEditor.h"
#include "VeskCommonDataModule.h"
#include "VeskFormPages.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskSystemDataEditor.h"
#include "VeskModel.h"
#include "ZuviVeduvFormPageSource.h"

namespace {
constexpr int kMarginLow = 0;
constexpr int kMarginHigh = 50;  // mm
constexpr int kFontSizeLow = 4;
constexpr int kFontSizeHigh = 72;
// SaveData stores this very text as the printer name when the entry is selected.
const QString kDefaultPrinterEntry = QStringLiteral("Default Printer");

// Without a printer service the result is empty, and the two lists built from it still hold their
// fixed first entry.
QStringList InstalledPrinterNames() {
  const IVeskInstalledPrinters* printers = VeskInstalledPrinters();
  return printers ? printers->PrinterNames() : QStringList();
}
}  // namespace

QStringList VeskHardCopyPrinterList(const QStringList& installed) {
  QStringList list{kDefaultPrinterEntry};
  list += installed;
  return list;
}

// Two passes put the PDF names ahead of the others, and the second skips names the first has
// taken, so one holding both words appears once. Installed "Laser", "Acrobat Out" and "Pdf Out"
// give the file device, "Pdf Out", "Acrobat Out"; "Laser" is left out.
QStringList VeskPDFPrinterList(const QStringList& installed) {
  QStringList list{QString::fromLatin1(PDFFileDeviceName)};
  for (const QString& name : installed)
    if (name.toUpper().contains(QStringLiteral("PDF"))) list << name;
  for (const QString& name : installed)
    if (!name.toUpper().contains(QStringLiteral("PDF")) && name.toUpper().contains(QStringLiteral("ACROBAT")))
      list << name;
  return list;
}

TFrameVeskSystemPrintDataEditor::TFrameVeskSystemPrintDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* printers = new QFormLayout;
  cbSelectedPrinter = new QComboBox(this);
  cbSelectedPrinter->setObjectName(QStringLiteral("cbSelectedPrinter"));
  cbSelectedPrinter->setToolTip(QStringLiteral("Select printer"));
  cbSelectedPDFPrinter = new QComboBox(this);
  cbSelectedPDFPrinter->setObjectName(QStringLiteral("cbSelectedPDFPrinter"));
  cbSelectedPDFPrinter->setToolTip(QStringLiteral("Select PDF printer"));
  printers->addRow(QStringLiteral("Selected hard copy printer"), cbSelectedPrinter);
  printers->addRow(QStringLiteral("Selected PDF printer"), cbSelectedPDFPrinter);
  layout->addLayout(printers);

  auto* middle = new QHBoxLayout;
  auto* margins = new QGroupBox(QStringLiteral(" Printer margins "), this);
  auto* grid = new QGridLayout(margins);
  // Builds one margin row and returns its spin box and unit label through the reference
  // parameters, which are the frame's members. The event filter on the spin box is what lets the
  // unit follow the focus.
  auto margin = [&](int row, const char* caption, QSpinBox*& spin, QLabel*& unit) {
    spin = new QSpinBox(margins);
    spin->setRange(kMarginLow, kMarginHigh);
    spin->installEventFilter(this);
    unit = new QLabel(QStringLiteral("mm"), margins);
    grid->addWidget(new QLabel(QString::fromLatin1(caption), margins), row, 0);
    grid->addWidget(spin, row, 1);
    grid->addWidget(unit, row, 2);
  };
  margin(0, "Left", sebLeftMargin, lbLeftUnit);
  margin(1, "Right", sebRightMargin, lbRightUnit);
  margin(2, "Top", sebTopMargin, lbTopUnit);
  margin(3, "Bottom", sebBottomMargin, lbBottomUnit);
  middle->addWidget(margins);

  auto* right = new QFormLayout;
  sebMinimumFontSize = new QSpinBox(this);
  sebMinimumFontSize->setRange(kFontSizeLow, kFontSizeHigh);
  sebMinimumFontSize->setToolTip(QStringLiteral("minimum font used when printing"));
  right->addRow(QStringLiteral("Minimum font size"), sebMinimumFontSize);
  auto* logoRow = new QHBoxLayout;
  edLogoFileName = new QLineEdit(this);
  btnLogoFileName = new QPushButton(QStringLiteral("..."), this);
  // Push buttons in a dialog are auto-default, so without this Enter in a field could open the
  // file dialog.
  btnLogoFileName->setAutoDefault(false);
  btnLogoFileName->setFixedWidth(30);
  logoRow->addWidget(edLogoFileName, 1);
  logoRow->addWidget(btnLogoFileName);
  right->addRow(QStringLiteral("Logo file name"), logoRow);
  middle->addLayout(right, 1);
  layout->addLayout(middle);

  auto* checks = new QGridLayout;
  int place = 0;
  auto check = [&](const char* caption, const char* hint) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), this);
    if (hint) box->setToolTip(QString::fromLatin1(hint));
    // Fills the grid column by column, seven boxes to a column: place 6 is row 6 of column 0,
    // place 7 starts column 1, and the twelfth box, place 11, lands in row 4 of column 1. The
    // order of the check calls below is therefore the order on screen.
    checks->addWidget(box, place % 7, place / 7);
    ++place;
    return box;
  };
  chbPrintPageNumbers = check("Print page numbers", nullptr);
  chbPrintRoundBorders = check("Print round borders", nullptr);
  chbPrintDate = check("Print date", nullptr);
  chbPrintTime = check("Print time", nullptr);
  chbPrintAlternateMargins = check("Print alternate margin offset (left/right)", "Active when printing duplex");
  chbPrintColor = check("Print in colour", nullptr);
  chbPrintWarningMessages = check("Print warning messages", nullptr);
  chbPrintDuplex = check("Print duplex", "Print to both sides of paper");
  chbPrintToFit = check("Print to fit (2 marks/page)", "Attempt to print 2 marks per page");
  chbPrintUserName = check("Print user name", nullptr);
  chbPrintRegistrationNumber = check("Print registration number", nullptr);
  chbPrintSTDFormAsBorder = check("Print STD form as a border", nullptr);
  layout->addLayout(checks);
  auto* borders = new QHBoxLayout;
  btnPortraitBorder = new QPushButton(QStringLiteral("STD forms as a portrait border"), this);
  btnLandscapeBorder = new QPushButton(QStringLiteral("STD forms as a landscape border"), this);
  for (QPushButton* b : {btnPortraitBorder, btnLandscapeBorder}) {
    b->setAutoDefault(false);
    borders->addWidget(b);
  }
  borders->addStretch(1);
  layout->addLayout(borders);
  layout->addStretch(1);

  using D = VeskSystemDataSaveDataType;
  // Pairs each check box with its settings field. The bindings take the pointers as they are now,
  // so this has to follow the creation of the controls, and a new option needs an entry here to be
  // shown and stored with the rest.
  p_Bindings.checks = {
      {chbPrintPageNumbers, &D::PrintPageNumbers},       {chbPrintAlternateMargins, &D::PrintAlternateMargins},
      {chbPrintWarningMessages, &D::PrintWarningMessages}, {chbPrintRoundBorders, &D::PrintRoundBorders},
      {chbPrintSTDFormAsBorder, &D::PrintSTDFormAsBorder}, {chbPrintDuplex, &D::PrintDuplex},
      {chbPrintDate, &D::PrintDate},                     {chbPrintTime, &D::PrintTime},
      {chbPrintUserName, &D::PrintUserName},             {chbPrintRegistrationNumber, &D::PrintRegistrationNumber},
      {chbPrintColor, &D::PrintColor},                   {chbPrintToFit, &D::PrintToFit},
  };
  p_Bindings.spins = {
      {sebMinimumFontSize, &D::MinimumFontSize}, {sebTopMargin, &D::TopMargin},     {sebBottomMargin, &D::BottomMargin},
      {sebLeftMargin, &D::LeftMargin},           {sebRightMargin, &D::RightMargin},
  };
  // The clicked signal comes from the user and not from setChecked, so RefreshControls has to call
  // UpdateBorderButtons itself after filling the boxes.
  connect(chbPrintSTDFormAsBorder, &QCheckBox::clicked, this, [this] { UpdateBorderButtons(); });
  connect(btnPortraitBorder, &QPushButton::clicked, this, [this] { OpenApplyAsBorder(true); });
  connect(btnLandscapeBorder, &QPushButton::clicked, this, [this] { OpenApplyAsBorder(false); });
  connect(btnLogoFileName, &QPushButton::clicked, this, [this] { BrowseLogo(); });
  connect(edLogoFileName, &QLineEdit::textChanged, this, [this](const QString& text) {
    edLogoFileName->setToolTip(text);
  });
}

void TFrameVeskSystemPrintDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  const VeskSystemDataSaveDataType& d = s->systemData;
  p_Bindings.Show(d);
  edLogoFileName->setText(s->companyBMP());

  const QStringList installed = InstalledPrinterNames();
  cbSelectedPrinter->clear();
  cbSelectedPrinter->addItems(VeskHardCopyPrinterList(installed));
  // MatchFixedString compares the whole name without regard to letter case, so a saved "LASER"
  // finds "Laser". A name that is not in the list falls back to entry 0, the default printer.
  const int printer = cbSelectedPrinter->findText(s->selectedPrinterName(), Qt::MatchFixedString);
  cbSelectedPrinter->setCurrentIndex(printer < 0 ? 0 : printer);
  cbSelectedPDFPrinter->clear();
  // Adding items to an emptied combo box selects the first one by itself, so the index is set
  // explicitly afterwards, to -1 when no PDF printer is saved. SaveData turns -1 back into an
  // empty name.
  cbSelectedPDFPrinter->addItems(VeskPDFPrinterList(installed));
  // A PDF printer that is no longer installed selects nothing.
  cbSelectedPDFPrinter->setCurrentIndex(
      s->selectedPDFPrinterName().isEmpty()
          ? -1
          : cbSelectedPDFPrinter->findText(s->selectedPDFPrinterName(), Qt::MatchFixedString));
  UpdateBorderButtons();
  MuteChangeEvents = false;
}

// Each orientation is checked on its own: a library with just a portrait border page enables just
// the portrait button, and clearing the check box disables both.
void TFrameVeskSystemPrintDataEditor::UpdateBorderButtons() {
  const bool asBorder = chbPrintSTDFormAsBorder->isChecked();
  btnPortraitBorder->setEnabled(asBorder && HasBorderPage(FrontLibrary(), true));
  btnLandscapeBorder->setEnabled(asBorder && HasBorderPage(FrontLibrary(), false));
}

// An assigned formPageSource takes precedence. Otherwise a source is built for the job model on
// first use and kept in the mutable members, because UpdateBorderButtons asks for the library
// repeatedly. The result can be null.
IVeskFormPageCollection* TFrameVeskSystemPrintDataEditor::FrontLibrary() const {
  if (formPageSource) return formPageSource->FrontLibrary();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Rebuilds only when the job model differs from the one last seen. A model that is not a
  // VeskModelClass casts to null, which drops the kept source. The old source is destroyed here,
  // so callers should fetch the library afresh and not hold it across a change of model.
  if (job != p_JobFormsModel) {
    p_JobForms = job ? std::make_unique<ZuviVeduvFormPageSource>(job, veskSystemData(), nullptr) : nullptr;
    p_JobFormsModel = job;
  }
  return p_JobForms ? p_JobForms->FrontLibrary() : nullptr;
}

void TFrameVeskSystemPrintDataEditor::OpenApplyAsBorder(bool portrait) {
  TFormVeskApplyAsBorderEditor dialog(this);
  // The orientation and the library are handed over before the dialog is initialised and run.
  dialog.pagePortrait = portrait;
  dialog.library = FrontLibrary();
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  dialog.exec();
  ReleaseDimmer();
}

void TFrameVeskSystemPrintDataEditor::BrowseLogo() {
  const QFileInfo current(edLogoFileName->text());
  // Browsing starts beside the current logo if that file exists; an empty or missing name starts
  // in the program's folder.
  const QString folder = current.isFile() ? current.absolutePath() : QCoreApplication::applicationDirPath();
  QFileDialog dialog(this, QStringLiteral("Logo file name"), folder);
  const QStringList filters = VeskImageOpenFilters();
  dialog.setNameFilters(filters);
  // The fifth filter is preselected; the size check keeps at(4) within a shorter list.
  if (filters.size() >= 5) dialog.selectNameFilter(filters.at(4));
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    edLogoFileName->setText(QDir::toNativeSeparators(dialog.selectedFiles().first()));
}

bool TFrameVeskSystemPrintDataEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  // Gaining focus makes the margin's unit bold if ShowFocusColor is set, and losing it always
  // makes it normal again. Other watched objects find no unit and change nothing. The event is
  // handed on to the base filter in either case, so the spin box is not cut off from its focus
  // change.
  if (in || event->type() == QEvent::FocusOut) {
    QLabel* unit = watched == sebLeftMargin     ? lbLeftUnit
                   : watched == sebRightMargin  ? lbRightUnit
                   : watched == sebTopMargin    ? lbTopUnit
                   : watched == sebBottomMargin ? lbBottomUnit
                                                : nullptr;
    if (unit) {
      QFont font = unit->font();
      font.setBold(in && veskSystemData() && veskSystemData()->systemData.ShowFocusColor);
      unit->setFont(font);
    }
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameVeskSystemPrintDataEditor::SaveData() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  VeskSystemDataSaveDataType& d = s->systemData;
  // Store writes directly into systemData, past the setters, so the settings must be marked as
  // modified here when it reports a change. The logo and printer names below go through setters.
  if (p_Bindings.Store(d)) s->SetModified();
  s->setCompanyBMP(edLogoFileName->text());
  s->setSelectedPrinterName(cbSelectedPrinter->currentText());
  s->setSelectedPDFPrinterName(cbSelectedPDFPrinter->currentIndex() < 0 ? QString()
                                                                         : cbSelectedPDFPrinter->currentText());
}

// ---------------------------------------------------------------------------

TFormVeskSystemPrintDataEditor::TFormVeskSystemPrintDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Print Options Editor"));
  helpKeyword = QStringLiteral("System_Print_Options");
  auto* layout = new QVBoxLayout(PanelMain);
  FrameSystemPrintDataEditor = new TFrameVeskSystemPrintDataEditor(PanelMain);
  layout->addWidget(FrameSystemPrintDataEditor);
}

void TFormVeskSystemPrintDataEditor::InitialiseControls() {
  // The frame receives the job, model and settings first, before the base class initialises the
  // dialog's controls.
  FrameSystemPrintDataEditor->InitialiseData(veskJob(), veskModel(), veskSystemData());
  TFormVeskBaseEditor::InitialiseControls();
}

void TFormVeskSystemPrintDataEditor::ActionOKExecute() {
  // The controls must reach the settings before the save, or the file would keep the old values.
  FrameSystemPrintDataEditor->SaveData();
  SaveSettingsOfEditor(this, veskSystemData());
  TFormVeskBaseEditor::ActionOKExecute();
}
