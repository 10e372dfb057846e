/*
 * Lets the user tick, order and print the job's reports. The tree mirrors the report selection
 * held in the settings: nodes point to selection items, and ticks and expansion are written back
 * to those items, so nodes can be thrown away and rebuilt. p_Filling is set while the code itself
 * fills controls, to keep the signal handlers from treating that as user input. InitialiseData
 * must come before the window is shown, since showEvent passes its data to the option editor and
 * builds the tree. PrintReports checks the selection and printer, runs the passes and keeps the
 * outcome for the dialog's caller.
 */
#include "VeskPrintReportsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskPageFrame.h"
#include "VeskPaintBox.h"
#include "VeskPrintReportRules.h"
#include "VeskReportItemEditor.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskTextUtils.h"
#include "VeskPageBorder.h"
#include "ZuviVeduvFormPageSource.h"

namespace {

// The item role under which a node keeps the address of its selection item; ItemOf reads it back.
constexpr int kItemRole = Qt::UserRole + 1;
const QString kDefaultPrinter = QStringLiteral("Default Printer");

bool IsPdfPrinterName(const QString& name) {
  // Upper case makes the test ignore case. It goes by the queue's name alone, so a PDF queue with
  // neither word in its name is missing from the PDF list.
  const QString upper = name.toUpper();
  return upper.contains(QStringLiteral("PDF")) || upper.contains(QStringLiteral("ACROBAT"));
}

}  // namespace

// Without a printer argument the application's shared printer is used. The form does not own it,
// so a printer passed in must outlive the form.
TFormVeskPrintReports::TFormVeskPrintReports(QWidget* parent, TPrinter* printer)
    : TFormVeskBaseEditor(parent), p_Printer(printer ? printer : &Printer()) {
  setWindowTitle(QStringLiteral("Print report"));
  setObjectName(QStringLiteral("TFormVeskPrintReports"));
  auto* main = new QHBoxLayout(PanelMain);
  auto* group = new QGroupBox(QStringLiteral(" Reports to print "), PanelMain);
  auto* groupLayout = new QVBoxLayout(group);
  tvItemsToPrint = new QTreeWidget(group);
  tvItemsToPrint->setHeaderHidden(true);
  tvItemsToPrint->setObjectName(QStringLiteral("tvItemsToPrint"));
  groupLayout->addWidget(tvItemsToPrint);
  auto* treeButtons = new QGridLayout();
  chbShowFullPrintReportsTree = new QCheckBox(QStringLiteral("Full tree"), group);
  auto button = [&](const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, group);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    return b;
  };
  btnFullCollapse = button(QStringLiteral("Collapse"), QStringLiteral("Full collapse"));
  btnFullExpand = button(QStringLiteral("Expand"), QStringLiteral("Full expand"));
  btnMoveUp = button(QStringLiteral("Up"), QStringLiteral("Move Up"));
  btnMoveDown = button(QStringLiteral("Down"), QStringLiteral("Move Down"));
  btnSelectAllReports = button(QStringLiteral("Select all"), QStringLiteral("Select all reports"));
  btnUnselectAllReports = button(QStringLiteral("Unselect all"), QStringLiteral("Unselect all reports"));
  treeButtons->addWidget(chbShowFullPrintReportsTree, 0, 0);
  treeButtons->addWidget(btnFullCollapse, 0, 1);
  treeButtons->addWidget(btnFullExpand, 0, 2);
  treeButtons->addWidget(btnMoveUp, 1, 0);
  treeButtons->addWidget(btnMoveDown, 1, 1);
  treeButtons->addWidget(btnSelectAllReports, 1, 2);
  treeButtons->addWidget(btnUnselectAllReports, 1, 3);
  groupLayout->addLayout(treeButtons);
  main->addWidget(group, 3);

  auto* right = new QVBoxLayout();
  FrameReportItemEditor = new TFrameVeskReportItemEditor(PanelMain);
  right->addWidget(FrameReportItemEditor, 1);
  right->addWidget(new QLabel(QStringLiteral("Selected hard copy printer"), PanelMain));
  cbSelectedPrinter = new QComboBox(PanelMain);
  cbSelectedPrinter->setToolTip(QStringLiteral("Select printer"));
  right->addWidget(cbSelectedPrinter);
  right->addWidget(new QLabel(QStringLiteral("Selected PDF printer"), PanelMain));
  cbSelectedPDFPrinter = new QComboBox(PanelMain);
  cbSelectedPDFPrinter->setToolTip(QStringLiteral("Select PDF printer"));
  right->addWidget(cbSelectedPDFPrinter);
  btnPrintOptions = new QPushButton(QStringLiteral("Print Options"), PanelMain);
  btnPrintToPrinter = new QPushButton(QStringLiteral("Print to printer"), PanelMain);
  btnPrintToPDF = new QPushButton(QStringLiteral("Print to PDF"), PanelMain);
  right->addWidget(btnPrintOptions);
  right->addStretch();
  right->addWidget(btnPrintToPrinter);
  right->addWidget(btnPrintToPDF);
  main->addLayout(right, 2);
  StatusBar1 = new QStatusBar(this);
  if (layout()) layout()->addWidget(StatusBar1);
  resize(980, 640);

  connect(tvItemsToPrint, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
    // itemChanged is also sent when the code sets a text, data or a tick, so without this test
    // filling the tree would write to the selection.
    if (p_Filling) return;
    // A node without a tick box reads as unchecked, so inactive items are left out to keep their
    // stored selection.
    if (VeskReportSelectItemClass* item = ItemOf(node); item && item->activeItem())
      item->setSelected(node->checkState(0) == Qt::Checked);
  });
  connect(tvItemsToPrint, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
    // The buttons are brought up to date even during a rebuild, when the current node can vanish;
    // the option editor waits until the tree is complete.
    UpdateActions();
    if (!p_Filling) ShowReportItemEditor(node);
  });
  connect(chbShowFullPrintReportsTree, &QCheckBox::toggled, this, [this](bool on) {
    // setChecked in InitialiseControls sends this signal too, and must not rebuild the tree at
    // that point.
    if (p_Filling || !veskSystemData()) return;
    veskSystemData()->systemData.ShowFullPrintReportsTree = on;
    UpdateActiveReportItems();
  });
  connect(btnFullCollapse, &QPushButton::clicked, tvItemsToPrint, &QTreeWidget::collapseAll);
  connect(btnFullExpand, &QPushButton::clicked, tvItemsToPrint, &QTreeWidget::expandAll);
  connect(btnMoveUp, &QPushButton::clicked, this, [this] { MoveSelected(true); });
  connect(btnMoveDown, &QPushButton::clicked, this, [this] { MoveSelected(false); });
  auto selectAll = [this](bool state) {
    if (!veskSystemData()) return;
    // Ticking everything depends on what the job can print, so it needs the model; unticking
    // applies to the whole selection.
    if (state)
      SelectAllPrintableReports(*veskSystemData()->reportSelect(), jobModel());
    else
      veskSystemData()->reportSelect()->SelectAll(false);
    // Only the ticks are brought up to date; without a rebuild, expansion and current node stay as
    // they are.
    RefreshStateIcons();
    tvItemsToPrint->setFocus();
  };
  connect(btnSelectAllReports, &QPushButton::clicked, this, [selectAll] { selectAll(true); });
  connect(btnUnselectAllReports, &QPushButton::clicked, this, [selectAll] { selectAll(false); });
  // activated is sent for a user's choice only, so FillPrinterLists can set the boxes without
  // writing to the settings.
  connect(cbSelectedPrinter, &QComboBox::activated, this, [this] { PrinterChosen(cbSelectedPrinter, false); });
  connect(cbSelectedPDFPrinter, &QComboBox::activated, this, [this] { PrinterChosen(cbSelectedPDFPrinter, true); });
  connect(btnPrintOptions, &QPushButton::clicked, this, [this] {
    if (!veskSystemData()) return;
    TFormVeskSystemPrintDataEditor editor(this);
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    if (editor.exec() != QDialog::Accepted) return;
    // The lists are filled again to show the printer names the settings hold after the dialog; a
    // cancelled dialog leaves them alone.
    FillPrinterLists();
    CheckSelectedPrinters(*veskSystemData(), *p_Printer);
  });
  connect(btnPrintToPrinter, &QPushButton::clicked, this, [this] { PrintReports(true); });
  connect(btnPrintToPDF, &QPushButton::clicked, this, [this] { PrintReports(false); });
}

TFormVeskPrintReports::~TFormVeskPrintReports() = default;

// Null when there is no model or it is of another class, so callers test the result or pass the
// null on.
VeskModelClass* TFormVeskPrintReports::jobModel() const { return dynamic_cast<VeskModelClass*>(veskModel()); }

void TFormVeskPrintReports::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskSystemDataClass* settings = veskSystemData();
  if (!settings) return;
  if (VeskModelClass* model = jobModel()) {
    // The summary takes over the selection before the printing properties are updated from the
    // model.
    if (auto* summary = dynamic_cast<VeskReportSummaryClass*>(model->reportSummary()))
      summary->UpdateFromReportSelect(settings->reportSelect());
    UpdateCurrentPrintingProperties(*model);
  }
  settings->reportSelect()->UpdateReportItemList();
  // Guards the toggled handler: the tree is built later, in showEvent.
  p_Filling = true;
  chbShowFullPrintReportsTree->setChecked(settings->systemData.ShowFullPrintReportsTree);
  p_Filling = false;
  FillPrinterLists();
}

void TFormVeskPrintReports::FillPrinterLists() {
  VeskSystemDataClass* settings = veskSystemData();
  cbSelectedPrinter->clear();
  cbSelectedPDFPrinter->clear();
  const QStringList installed = p_Printer->Printers();
  cbSelectedPrinter->addItem(kDefaultPrinter);
  cbSelectedPrinter->addItems(installed);
  // The suite's own PDF file first, then the PDF queues.
  cbSelectedPDFPrinter->addItem(QString::fromLatin1(PDFFileDeviceName));
  for (const QString& name : installed)
    if (IsPdfPrinterName(name)) cbSelectedPDFPrinter->addItem(name);
  if (!settings) return;
  // Matching ignores case. A stored name that is not in the list gives index -1 and an empty box,
  // so a missing printer is not shown as another one.
  cbSelectedPDFPrinter->setCurrentIndex(cbSelectedPDFPrinter->findText(settings->selectedPDFPrinterName(),
                                                                       Qt::MatchFixedString));
  const QString printer = settings->systemData.SelectedPrinterName.ToString();
  // A blank name selects entry 0, the default printer; a name no longer installed gives -1. The
  // index must be set even then, because adding the first entry has already made it current.
  const int index = printer.trimmed().isEmpty() ? 0 : cbSelectedPrinter->findText(printer, Qt::MatchFixedString);
  cbSelectedPrinter->setCurrentIndex(index);
}

void TFormVeskPrintReports::PrinterChosen(QComboBox* box, bool pdf) {
  VeskSystemDataClass* settings = veskSystemData();
  const QString name = box->currentText();
  if (!settings || name.isEmpty()) return;
  if (pdf) {
    // The suite's own PDF device is accepted by name; another name must still be installed, since
    // queues can vanish while the window is open. Otherwise the stored name stays.
    if (VeskSameText(name, QString::fromLatin1(PDFFileDeviceName)) || p_Printer->IndexOfPrinter(name) >= 0)
      settings->setSelectedPDFPrinterName(name);
    return;
  }
  // "Default Printer" is stored as no name, which prints to the default.
  if (name == kDefaultPrinter)
    settings->setSelectedPrinterName(QString());
  else if (p_Printer->IndexOfPrinter(name) >= 0)
    settings->setSelectedPrinterName(name);
}

void TFormVeskPrintReports::ShowReportItemEditor(QTreeWidgetItem* node) {
  VeskReportSelectItemClass* item = ItemOf(node);
  // Without an item the editor keeps what it shows, unlike an inactive item, which hides it.
  if (!item) return;
  if (!item->activeItem()) {
    FrameReportItemEditor->hide();
    return;
  }
  // The item is set before the controls are refreshed from it, and the frame is shown last so that
  // it does not appear with the previous report's options.
  FrameReportItemEditor->setReportSelectItem(item);
  FrameReportItemEditor->RefreshControls();
  FrameReportItemEditor->show();
}

void TFormVeskPrintReports::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // The editor needs its data, form source and printer before the tree is built, because restoring
  // the current node can already open a report in it.
  FrameReportItemEditor->InitialiseDataOnly(veskJob(), veskModel(), veskSystemData());
  // Showing the window again replaces the source and destroys the former one, so the editor's
  // pointer must be renewed straight after.
  p_Forms = std::make_unique<ZuviVeduvFormPageSource>(jobModel(), veskSystemData(), p_Printer);
  FrameReportItemEditor->formSource = p_Forms.get();
  FrameReportItemEditor->printer = p_Printer;
  UpdateActiveReportItems();
  // Falls back to the first node when none is current; an empty tree gives null, which is ignored.
  ShowReportItemEditor(tvItemsToPrint->currentItem() ? tvItemsToPrint->currentItem() : tvItemsToPrint->topLevelItem(0));
  ShowJobInStatusBar();
  tvItemsToPrint->setFocus();
}

// The free function of the same name does the marking; the leading :: is needed because the member
// hides it. The tree is rebuilt afterwards because the marks decide which nodes appear and which
// have a tick box.
void TFormVeskPrintReports::UpdateActiveReportItems() {
  if (!veskSystemData()) return;
  ::UpdateActiveReportItems(*veskSystemData()->reportSelect(), jobModel());
  RebuildReportTree();
}

VeskReportSelectItemClass* TFormVeskPrintReports::ItemOf(const QTreeWidgetItem* node) const {
  // The pointer is stored as an integer, and a node without one gives null. It is valid only while
  // the selection item lives, so the tree must be rebuilt if items are replaced.
  return node ? reinterpret_cast<VeskReportSelectItemClass*>(node->data(0, kItemRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* TFormVeskPrintReports::NodeOf(const VeskReportSelectItemClass* item) const {
  // Walks the whole tree, and gives null for an item that the short tree leaves out.
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (ItemOf(*it) == item) return *it;
  return nullptr;
}

void TFormVeskPrintReports::AddReportTreeNodes(QTreeWidgetItem* parent, VeskReportSelectItemClass* item) {
  const bool full = veskSystemData()->systemData.ShowFullPrintReportsTree;
  // Selection items are counted from 1, not 0.
  for (int i = 1; i <= item->numberOfSelectItems(); ++i) {
    VeskReportSelectItemClass* c = item->GetSelectItem(i);
    // The short tree drops an item that is neither active nor has an active item, together with
    // its whole branch. An inactive group with an active report stays, as the report needs its
    // parent node.
    if (!full && !c->activeItem() && !c->hasActiveItem()) continue;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvItemsToPrint);
    node->setText(0, c->name());
    node->setData(0, kItemRole, QVariant::fromValue(quintptr(c)));
    if (c->activeItem()) {
      node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
      node->setCheckState(0, c->selected() ? Qt::Checked : Qt::Unchecked);
    } else {
      node->setFlags(node->flags() & ~Qt::ItemIsUserCheckable);
      // Qt draws a tick box whenever the check role holds a value, even if the user cannot change
      // it, so the role is left empty for inactive items.
      node->setData(0, Qt::CheckStateRole, QVariant());
    }
    AddReportTreeNodes(node, c);
  }
}

// State is kept by item because the nodes are about to be deleted. Items without a node keep the
// expansion stored earlier.
void TFormVeskPrintReports::SaveTreeState() {
  p_CurrentItem = ItemOf(tvItemsToPrint->currentItem());
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (VeskReportSelectItemClass* item = ItemOf(*it)) item->setExpanded((*it)->isExpanded());
}

void TFormVeskPrintReports::RestoreTreeState() {
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (VeskReportSelectItemClass* item = ItemOf(*it)) (*it)->setExpanded(item->expanded());
  // Runs after p_Filling is cleared, so making the node current also loads its options into the
  // editor. If the item has no node now, nothing is selected.
  if (QTreeWidgetItem* node = NodeOf(p_CurrentItem)) tvItemsToPrint->setCurrentItem(node);
  // Called directly because no signal comes when the current node does not change.
  UpdateActions();
  if (FrameReportItemEditor) FrameReportItemEditor->RefreshCheckStates();
}

void TFormVeskPrintReports::RebuildReportTree() {
  if (!veskSystemData()) return;
  // Must come before clear(), which deletes the nodes it reads. On the first build the tree is
  // empty, so the expansion stored in the items is left untouched and then applied.
  SaveTreeState();
  p_Filling = true;
  tvItemsToPrint->clear();
  AddReportTreeNodes(nullptr, veskSystemData()->reportSelect());
  p_Filling = false;
  RestoreTreeState();
}

void TFormVeskPrintReports::ToggleNodeState(QTreeWidgetItem* node) {
  VeskReportSelectItemClass* item = ItemOf(node);
  if (!item || !item->activeItem()) return;
  // p_Filling stays clear on purpose: the itemChanged handler carries the new tick to the
  // selection item.
  node->setCheckState(0, node->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// The reverse of the itemChanged handler: ticks are taken from the items, with p_Filling set so
// that they are not written back.
void TFormVeskPrintReports::RefreshStateIcons() {
  p_Filling = true;
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (VeskReportSelectItemClass* item = ItemOf(*it); item && item->activeItem())
      (*it)->setCheckState(0, item->selected() ? Qt::Checked : Qt::Unchecked);
  p_Filling = false;
}

void TFormVeskPrintReports::UpdateActions() {
  VeskReportSelectItemClass* item = ItemOf(tvItemsToPrint->currentItem());
  const bool full = veskSystemData() && veskSystemData()->systemData.ShowFullPrintReportsTree;
  // Moving is offered only in the full tree, where no sibling is hidden and the order on screen is
  // the complete order.
  btnMoveUp->setEnabled(item && full && item->canMoveUp());
  btnMoveDown->setEnabled(item && full && item->canMoveDown());
  btnSelectAllReports->setEnabled(item != nullptr);
  btnUnselectAllReports->setEnabled(item != nullptr);
  // Printing does not depend on the current node; PrintReports makes its own checks and tells the
  // user what is missing.
  btnPrintToPDF->setEnabled(true);
  btnPrintToPrinter->setEnabled(true);
}

void TFormVeskPrintReports::MoveSelected(bool up) {
  VeskReportSelectItemClass* item = ItemOf(tvItemsToPrint->currentItem());
  // Checked again here because the method is public and can be called without its button being
  // enabled.
  if (!item || !(up ? item->canMoveUp() : item->canMoveDown())) return;
  SaveTreeState();
  item->MoveSelectItem(up);
  // The rebuild shows the new order and finds the current node again by its item, not by its
  // position.
  RebuildReportTree();
}

bool TFormVeskPrintReports::ValidateReportItems() {
  if (!veskSystemData()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString message = ValidateReportItemsText(*veskSystemData()->reportSelect(), jobModel());
  // The normal pointer returns before the message is shown, so that the user does not answer it
  // under a wait cursor.
  QApplication::restoreOverrideCursor();
  if (message.isEmpty()) return true;
  ShowInformationMessage(message);
  return false;
}

TReportPrintOutcome TFormVeskPrintReports::PrintReports(bool toHardCopy) {
  // Stays empty on each early return below. Those returns also leave p_LastOutcome alone, so a
  // refused attempt does not erase the record of an earlier print.
  TReportPrintOutcome outcome;
  VeskSystemDataClass* settings = veskSystemData();
  if (!settings || !ValidateReportItems()) return outcome;
  if (!SelectReportPrinter(this, toHardCopy, *settings, *p_Printer)) return outcome;
  // The suite's own PDF file is written without a print queue, so the search for a reachable
  // printer is skipped for it.
  const bool ownFile =
      !toHardCopy && VeskSameText(settings->selectedPDFPrinterName(), QString::fromLatin1(PDFFileDeviceName));
  if (!ownFile) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool reachable = PrinterIsAvailable(*p_Printer);
    QApplication::restoreOverrideCursor();
    if (!reachable) {
      ShowInformationMessage(QStringLiteral("Cannot find printer \"%1\"").arg(GetCurrentPrinterName(*p_Printer)));
      return outcome;
    }
  }
  auto& sd = settings->systemData;
  // Whatever the printing raises, the flags go back to what they were and
  // the window is usable.
  struct PrintingState {
    TFormVeskPrintReports& form;
    VeskSystemDataSaveDataType& sd;
    // The old values are read when restore is created, so it must be declared before the flags
    // below are changed.
    bool printingJobSummary = sd.PrintingJobSummary;
    bool printToPrinter = sd.PrintToPrinter;
    bool updateSummary = sd.UpdateSummary;
    // Runs on every way out from here, including an exception that the handler below does not
    // catch.
    ~PrintingState() {
      sd.PrintingJobSummary = printingJobSummary;
      sd.PrintToPrinter = printToPrinter;
      sd.UpdateSummary = updateSummary;
      form.setEnabled(true);
    }
  } restore{*this, sd};
  // Keeps the user from starting a second print or changing the selection while this one runs.
  setEnabled(false);
  sd.PrintingJobSummary = true;
  // Set for PDF output as well; the passes learn the kind of output from toHardCopy.
  sd.PrintToPrinter = true;
  VeskModelClass* model = jobModel();
  TReportRun run;
  run.printer = p_Printer;
  run.settings = settings;
  run.job = dynamic_cast<const VeskJobClass*>(veskJob());
  run.model = model;
  run.summary = model ? dynamic_cast<VeskReportSummaryClass*>(model->reportSummary()) : nullptr;
  // run holds pointers to locals of this call, such as outcome and forms, so it must not be kept
  // beyond it.
  run.outcome = &outcome;
  // A source of its own per run: the job's page variables are filled anew.
  ZuviVeduvFormPageSource forms(model, settings, p_Printer);
  run.forms = &forms;
  // Warnings are counted per run, so those of an earlier print must not carry over.
  sd.WarningCount = 0;
  CheckBorderFormMargins(this, &forms, run.job, *settings);
  // The main report's and each form's file are proposed in the job's folder.
  run.chooseFile = [this, settings](const QString& caption, const QString& proposedName) {
    return ChooseReportPdfFile(this, caption, JobFolderPdfPath(*settings, proposedName));
  };
  // Text is measured on an image with the screen's resolution. The image is declared before the
  // canvas that points to it and is therefore destroyed after it.
  QImage screenImage = MeasuringImage(logicalDpiX(), logicalDpiY());
  TVeskCanvas measure;
  measure.SetDevice(&screenImage);
  try {
    PrintReportPasses(measure, run, toHardCopy);
  } catch (const std::exception& e) {
    // A print that broke off halfway must not be reported as printed, so what the passes had
    // recorded is dropped.
    outcome = TReportPrintOutcome();
    // The suite's exceptions carry their text as a QString; others give bytes in the local
    // encoding, which must be converted.
    const auto* ve = dynamic_cast<const EVeskException*>(&e);
    ShowInformationMessage(ve ? ve->message() : QString::fromLocal8Bit(e.what()));
  }
  // Also reached after a caught exception, so the file name of this run does not stay on the
  // printer for the next one.
  if (ownFile) p_Printer->SetPDFFileName(QString());
  // The user is told what the print did, whatever the button.
  if (outcome.printed) StatusBar1->showMessage(PrintOutcomeSummary(outcome));
  p_LastOutcome = outcome;
  return outcome;
}

void TFormVeskPrintReports::ShowJobInStatusBar() {
  const auto* job = dynamic_cast<const VeskJobClass*>(veskJob());
  const VeskSystemDataClass* settings = veskSystemData();
  // Folder, file name and extension are joined from the settings: "C:/Jobs" and "Shed" give
  // "C:/Jobs/Shed.3VJB". Without settings the path is empty, and without a job only the reference
  // is missing.
  QString text = settings ? QDir(settings->lastDataPath()).filePath(settings->lastFileName() + QStringLiteral(".3VJB"))
                          : QString();
  if (job) text += QStringLiteral("    Reference : ") + job->refNo();
  StatusBar1->showMessage(text);
}

void TFormVeskPrintReports::done(int result) {
  // Saved before the base closes the window, for accepting and cancelling alike. Expansion lives
  // on in the selection items and returns at the next opening; the current node is kept by the
  // form alone and is lost with it.
  SaveTreeState();
  TFormVeskBaseEditor::done(result);
}

TReportPrintOutcome RunPrintReportsDialog(QWidget* owner, VeskObjectClass* job, VeskModelClass* model,
                                          VeskSystemDataClass* settings) {
  TFormVeskPrintReports form(owner);
  form.InitialiseData(job, model, settings);
  // The dialog's own result is not used: what counts is the last print, which may have happened
  // long before the window was closed. The outcome is copied out before the form is destroyed.
  form.exec();
  return form.lastOutcome();
}

// Only the function is handed over here; a window is created for each call and destroyed when it
// closes.
void RegisterPrintReportsDialog() { SetVeskPrintReportsDialog(RunPrintReportsDialog); }
