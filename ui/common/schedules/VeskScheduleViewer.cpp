#include "VeskScheduleViewer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompSystemData.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskMemberSchedule.h"
#include "VeskMessages.h"
#include "VeskPageBorder.h"
#include "VeskPrinters.h"
#include "VeskModulePrinting.h"
#include "VeskScheduleEditor.h"
#include "VeskScheduleViewDataEditor.h"
#include "VeskScheduleViewOptionsEditor.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskViewData.h"
#include "VeskWindowState.h"

namespace {

// The one floating view options window of the process.
QPointer<TFormVeskScheduleViewOptionsEditor>& ViewOptions() {
  static QPointer<TFormVeskScheduleViewOptionsEditor> editor;
  return editor;
}

struct TCADFormat {
  const char* caption;
  const char* filter;
};
// In the order of CADExportTypeSet from DXF.
constexpr TCADFormat kFormats[7] = {
    {"AutoCAD\u00AE DXF", "AutoCAD\u00AE DXF (*.dxf)|*.dxf"},
    {"AutoCAD\u00AE DWG", "AutoCAD\u00AE DWG (*.dwg)|*.dwg"},
    {"HPGL/2", "HPGL/2 (*.plt)|*.plt"},
    {"Adobe\u00AE Portable Document Format", "Adobe\u00AE Portable Document Format (*.pdf)|*.pdf"},
    {"Computer Graphics Metafile", "Computer Graphics Metafile (*.cgm)|*.cgm"},
    {"Scalable Vector Graphics", "Scalable Vector Graphics (*.svg)|*.svg"},
    {"SWF Flash", "SWF Flash (*.swf)|*.swf"},
};

QString FormatFilter() {
  QStringList parts;
  for (const TCADFormat& f : kFormats) parts << QString::fromUtf8(f.filter);
  return parts.join(u'|');
}

// "|"-separated pairs as a Qt file dialog filter.
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
  return out.join(QStringLiteral(";;"));
}

QString Underscored(QString text) { return text.replace(u' ', u'_'); }

}  // namespace

bool CheckScheduleCADFileName(const QString& name, const QString& what, QString& message) {
  if (!CheckFileName(name, what, message)) return false;
  const QString trimmed = name.trimmed();
  // A name of dots alone would climb out of the folder once joined.
  if (trimmed == QLatin1String(".") || trimmed == QLatin1String("..") || name.contains(u'/') ||
      name.contains(u'\\')) {
    message = u'\'' + name + QStringLiteral("' is not valid ") + what + u'.';
    return false;
  }
  return true;
}

TFormVeskScheduleViewer::TFormVeskScheduleViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskScheduleViewer"));
  setWindowTitle(QStringLiteral("Member schedule"));
  helpKeyword = QStringLiteral("ScheduleDisplay");
  setMinimumSize(1200, 740);
  PageBitmap = QImage(500, 800, QImage::Format_RGB32);
  PageBitmap.fill(Qt::white);
  DummyImage = MeasuringImage(96, 96);
  DummyCanvas.SetDevice(&DummyImage);
  CADCanvas.SetDevice(&DummyImage);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  PanelTop = new QWidget(this);
  auto* top = new QVBoxLayout(PanelTop);
  top->setContentsMargins(0, 0, 0, 0);
  auto* row1 = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  top->addLayout(row1);
  top->addLayout(row2);
  auto button = [this](QHBoxLayout* row, const QString& caption, const QString& hint = QString()) {
    auto* b = new QPushButton(caption, PanelTop);
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    row->addWidget(b);
    return b;
  };
  btnClose = button(row1, QStringLiteral("&Close"));
  btnClose->setDefault(true);
  btnPrint = button(row1, QStringLiteral("&Print"));
  btnReset = button(row1, QStringLiteral("&Reset"),
                    QStringLiteral("Reset the widths of the schedule columns to the default values."));
  btnOptions = button(row1, QStringLiteral("&Options"));
  btnView = button(row1, QStringLiteral("&View"), QStringLiteral("View options"));
  btnHelp = button(row1, QStringLiteral("&Help"));
  row1->addWidget(new QLabel(QStringLiteral("Schedule name"), PanelTop));
  edScheduleName = new QLineEdit(PanelTop);
  edScheduleName->setReadOnly(true);
  row1->addWidget(edScheduleName, 1);
  row1->addWidget(new QLabel(QStringLiteral("Save CAD to"), PanelTop));
  edSaveCADTo = new QLineEdit(PanelTop);
  row1->addWidget(edSaveCADTo, 2);
  btnEditScheduleList = button(row1, QStringLiteral("&Edit schedules"), QStringLiteral("Edit schedules list..."));
  btnSaveAsCAD = button(row1, QStringLiteral("&Save as CAD"),
                        QStringLiteral("Saves the schedule below to a CAD file.  Useful for placing the schedule "
                                       "directly onto working drawings."));
  btnPreviousSchedule = button(row2, QStringLiteral("Previous schedule"));
  btnNextSchedule = button(row2, QStringLiteral("Next schedule"));
  btnPreviousPage = button(row2, QStringLiteral("Previous page"));
  btnNextPage = button(row2, QStringLiteral("Next page"));
  lblLegend = new QLabel(QStringLiteral("To modify the X-Section or the notes, place the mouse over the item you wish "
                                        "to modify and press the right mouse button. To modify the column widths move "
                                        "the column seperators below."),
                         PanelTop);
  lblLegend->setWordWrap(true);
  lblLegend->setStyleSheet(QStringLiteral("color: red"));
  row2->addWidget(lblLegend, 1);
  layout->addWidget(PanelTop);

  hdMain = new QHeaderView(Qt::Horizontal, this);
  auto* captions = new QStandardItemModel(0, 7, hdMain);
  captions->setHorizontalHeaderLabels({QString(), QStringLiteral("Code"), QStringLiteral("Section"),
                                       QStringLiteral("Revision"), QStringLiteral("Size"),
                                       QStringLiteral("Description"), QStringLiteral("Width")});
  hdMain->setModel(captions);
  hdMain->setSectionResizeMode(QHeaderView::Interactive);
  hdMain->setMinimumSectionSize(0);
  hdMain->setStretchLastSection(false);
  const int design[7] = {8, 33, 44, 49, 29, 62, 35};
  for (int i = 0; i < 7; ++i) SetSectionSilently(i, design[i]);
  connect(hdMain, &QHeaderView::sectionResized, this, [this](int section, int, int newWidth) {
    if (!p_SizingHeader) hdMainSized(section, newWidth);
  });
  hdMain->setFixedHeight(fontMetrics().height() + 10);
  layout->addWidget(hdMain);

  sbMain = new QScrollArea(this);
  sbMain->setFocusPolicy(Qt::StrongFocus);
  pbScheduleViewer = new QLabel;
  pbScheduleViewer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pbScheduleViewer->setAutoFillBackground(true);
  pbScheduleViewer->setMouseTracking(true);
  pbScheduleViewer->installEventFilter(this);
  sbMain->setWidget(pbScheduleViewer);
  sbMain->installEventFilter(this);
  layout->addWidget(sbMain, 1);

  PrintMenu = new QMenu(this);
  QMenu* printAll = PrintMenu->addMenu(QStringLiteral("All schedules"));
  QAction* allToPrinter = printAll->addAction(QStringLiteral("To printer"));
  ActionPrintAllToPDF = printAll->addAction(QStringLiteral("To PDF"));
  QMenu* printCurrent = PrintMenu->addMenu(QStringLiteral("Current schedule"));
  QAction* currentToPrinter = printCurrent->addAction(QStringLiteral("To printer"));
  ActionPrintCurrentToPDF = printCurrent->addAction(QStringLiteral("To PDF"));
  PrintMenu->addSeparator();
  QAction* printOptions = PrintMenu->addAction(QStringLiteral("Print options..."));
  connect(allToPrinter, &QAction::triggered, this, [this] { PrintSchedules(true, true); });
  connect(ActionPrintAllToPDF, &QAction::triggered, this, [this] { PrintSchedules(false, true); });
  connect(currentToPrinter, &QAction::triggered, this, [this] { PrintSchedules(true, false); });
  connect(ActionPrintCurrentToPDF, &QAction::triggered, this, [this] { PrintSchedules(false, false); });
  connect(printOptions, &QAction::triggered, this, &TFormVeskScheduleViewer::MenuItemPrintOptionsClick);
  connect(PrintMenu, &QMenu::aboutToShow, this, [this] {
    const bool pdf = veskSystemData() && veskSystemData()->canPrintToPDFPrinter();
    ActionPrintAllToPDF->setEnabled(pdf);
    ActionPrintCurrentToPDF->setEnabled(pdf);
  });

  SaveAsCADMenu = new QMenu(this);
  for (int group = 0; group < 2; ++group) {
    QMenu* sub = SaveAsCADMenu->addMenu(group == 0 ? QStringLiteral("All schedules") : QStringLiteral("Current schedule"));
    for (int i = 0; i < 7; ++i) {
      const int tag = group * 10 + i + 1;
      QAction* a = sub->addAction(QString::fromUtf8(kFormats[i].caption));
      a->setData(tag);
      const auto format = CADExportTypeSet(tag % 10 - 1);
      if (!CADExportAvailable(format)) {
        a->setEnabled(false);
        a->setToolTip(QStringLiteral("This installation cannot write %1 files.").arg(GetExportFileExtension(format)));
      }
      connect(a, &QAction::triggered, this, [this, tag] { SaveSchedulesAsCAD(CADExportTypeSet(tag % 10 - 1), tag <= 7); });
    }
    sub->setToolTipsVisible(true);
  }

  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintMenu->popup(QCursor::pos()); });
  connect(btnReset, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnResetClick);
  connect(btnOptions, &QPushButton::clicked, this, &TFormVeskScheduleViewer::ActionOptionsExecute);
  connect(btnView, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnViewClick);
  connect(btnHelp, &QPushButton::clicked, this, [this] { OpenEditorHelp(helpKeyword); });
  connect(btnEditScheduleList, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnEditScheduleListClick);
  connect(btnSaveAsCAD, &QPushButton::clicked, this, [this] { SaveAsCADMenu->popup(QCursor::pos()); });
  connect(btnPreviousPage, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnPreviousPageClick);
  connect(btnNextPage, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnNextPageClick);
  connect(btnPreviousSchedule, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnPreviousScheduleClick);
  connect(btnNextSchedule, &QPushButton::clicked, this, &TFormVeskScheduleViewer::btnNextScheduleClick);

  saveFileDialog = [this](const QString& filter, const QString& extension, const QString& folder,
                          const QString& proposed) {
    QFileDialog dialog(this, QStringLiteral("Save schedule as"), folder, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension.mid(1));
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
  resize(1200, 740);
}

TFormVeskScheduleViewer::~TFormVeskScheduleViewer() {
  DummyCanvas.Detach();
  CADCanvas.Detach();
}

TFormVeskScheduleViewOptionsEditor* TFormVeskScheduleViewer::viewOptionsEditor() { return ViewOptions().data(); }

void TFormVeskScheduleViewer::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEmptyEditor::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
}

TFormVeskScheduleViewOptionsEditor* TFormVeskScheduleViewer::CreateViewOptionsEditor() {
  return new TFormVeskScheduleViewOptionsEditor(this);
}

VeskSystemCommonDataClass* TFormVeskScheduleViewer::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
}

void TFormVeskScheduleViewer::PrintSchedules(bool, bool) {}

void TFormVeskScheduleViewer::DrawSchedulePage(bool, bool, VeskCADDataClass*, VeskMemberScheduleClass*, TVeskRect&) {}

void TFormVeskScheduleViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  p_RefreshLock = true;
  VeskSystemDataClass* s = veskSystemData();
  if (s) {
    if (!p_ShowBorderTaken) {
      p_SavedShowBorder = s->systemData.ShowBorder;
      p_ShowBorderTaken = true;
    }
    s->systemData.ShowBorder = s->systemData.PrintBorderAroundSched;
    s->systemData.PrinterPageHeight = 297;
    s->systemData.PrinterPageWidth = 210;
    s->systemData.WarningCount = 0;
    CheckBorderFormMargins(this, nullptr, dynamic_cast<const VeskJobClass*>(veskJob()), *s);
    sbMain->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
    const QString folder = QFileInfo(s->lastDataPath()).absoluteFilePath();
    if (!s->lastDataPath().isEmpty() && QFileInfo(folder).isDir())
      edSaveCADTo->setText(folder.endsWith(u'/') ? folder : folder + u'/');
  }
  CurrentPage = 1;
  CountSchedules();
  p_RefreshLock = false;
  currentSchedule = p_Module ? p_Module->GetFirstUsedSchedule(s) : nullptr;
  ShowScheduleName();
  RefreshView();
}

void TFormVeskScheduleViewer::CountSchedules() { p_ScheduleCount = p_Module ? p_Module->numberOfMemberSchedules() : 0; }

void TFormVeskScheduleViewer::ShowScheduleName() {
  edScheduleName->setText(currentSchedule ? currentSchedule->name() : QString());
  btnOptions->setEnabled(currentSchedule != nullptr);
}

int TFormVeskScheduleViewer::ScrollBarWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

int TFormVeskScheduleViewer::PagePixelsPerInch() const {
  const VeskSystemDataClass* s = veskSystemData();
  if (!s || !s->systemData.SelectedPrinterValid || Printer().Printers().isEmpty()) return 152;
  const int pageHeight = Printer().PageHeight();
  if (pageHeight <= 0) return 152;
  const long dpi = std::lround(double(PageBitmap.height()) / pageHeight * Printer().PixelsPerInchY());
  return dpi > 0 ? int(dpi) : 152;
}

void TFormVeskScheduleViewer::RefreshView() { RefreshScheduleView(); }

void TFormVeskScheduleViewer::RefreshScheduleView() {
  VeskSystemDataClass* s = veskSystemData();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QSize before = PageBitmap.size();
  const int viewWidth = std::max(100, sbMain->viewport()->width() + (sbMain->verticalScrollBar()->isVisible() ? ScrollBarWidth() : 0));
  const int W = std::max(50, viewWidth - ScrollBarWidth() - 2);
  PageBitmap = QImage(viewWidth, std::max(1, int(W * 297.0 / 210.0)), QImage::Format_RGB32);
  PageBitmap.fill(Qt::white);
  TableLeft = 0;
  TotalHeight = 0;
  TotalWidth = 0;
  PageRect = TVeskRect();
  if (s) s->ResetPrintingCounters();
  TVeskRect rect;
  rect.Create(0, 0, W, PageBitmap.height());
  DrawSchedulePage(false, false, nullptr, currentSchedule, rect);
  p_PageCount = s ? s->totalPageCount() : 0;
  if (!currentSchedule) p_PageCount = 0;
  SetHeaderWidths();
  const int height = std::max(sbMain->viewport()->height(), TotalHeight);
  const int width = std::max(viewWidth, W);
  if (PageBitmap.size() != QSize(width, height)) {
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter p(&grown);
    p.drawImage(0, 0, PageBitmap);
    p.end();
    PageBitmap = grown;
  }
  UpdateActions();
  QApplication::restoreOverrideCursor();
  // A size change moves the scroll bars: once more on the new width.
  if (PageBitmap.size() != before && p_RefreshDepth == 0) {
    ++p_RefreshDepth;
    RefreshView();
    --p_RefreshDepth;
  }
  RepaintPage();
}

void TFormVeskScheduleViewer::UpdateActions() {
  btnPreviousPage->setEnabled(CurrentPage > 1);
  btnNextPage->setEnabled(CurrentPage < p_PageCount);
  btnPreviousPage->setVisible(p_PageCount > 1);
  btnNextPage->setVisible(p_PageCount > 1);
  const bool many = p_ScheduleCount > 2;
  btnPreviousSchedule->setVisible(many);
  btnNextSchedule->setVisible(many);
  VeskSystemDataClass* s = veskSystemData();
  btnPreviousSchedule->setEnabled(p_Module && currentSchedule && p_Module->GetPreviousUsedSchedule(currentSchedule, s));
  btnNextSchedule->setEnabled(p_Module && currentSchedule && p_Module->GetNextUsedSchedule(currentSchedule, s));
  btnOptions->setEnabled(currentSchedule != nullptr);
}

void TFormVeskScheduleViewer::SetSectionSilently(int section, int width) {
  p_SizingHeader = true;
  hdMain->resizeSection(section, std::max(0, width));
  p_SizingHeader = false;
}

void TFormVeskScheduleViewer::SetHeaderWidths() {
  if (!currentSchedule || !currentSchedule->viewData()) return;
  const VeskScheduleViewDataClass& v = *currentSchedule->viewData();
  const double reference = PageRect.Right - PageRect.Left;
  auto share = [reference](double fraction) { return int(std::lround(reference * fraction)); };
  SetSectionSilently(0, TableLeft);
  const int w1 = share(v.firstColWidth());
  const int w2 = v.showCrossSections() ? share(v.secondColWidth()) : 0;
  const int w3 = v.showRevisions() ? share(v.thirdColWidth()) : 0;
  const int w4 = share(v.fourtColWidth());
  SetSectionSilently(1, w1);
  SetSectionSilently(2, w2);
  SetSectionSilently(3, w3);
  SetSectionSilently(4, w4);
  SetSectionSilently(5, share(v.totalWidth()) - (w1 + w2 + w3 + w4));
}

void TFormVeskScheduleViewer::hdMainSized(int section, int newWidth) {
  if (!currentSchedule || !currentSchedule->viewData()) return;
  VeskScheduleViewDataClass& v = *currentSchedule->viewData();
  const double reference = PageRect.Right - PageRect.Left;
  // Before the first drawing there is no page to take shares of.
  if (section >= 1 && reference > 0) {
    int others = 0;
    for (int i = 1; i <= 5; ++i)
      if (i != section) others += hdMain->sectionSize(i);
    v.setTotalWidth((newWidth + others) / reference);
    const double share = newWidth / reference;
    switch (section) {
      case 1: v.setFirstColWidth(share); break;
      case 2: v.setSecondColWidth(share); break;
      case 3: v.setThirdColWidth(share); break;
      case 4: v.setFourtColWidth(share); break;
      default: break;
    }
  }
  RefreshView();
}

void TFormVeskScheduleViewer::btnResetClick() {
  if (!currentSchedule || !currentSchedule->viewData()) return;
  VeskScheduleViewDataClass& v = *currentSchedule->viewData();
  v.setFirstColWidth(0.1);
  v.setSecondColWidth(0.1);
  v.setThirdColWidth(0.1);
  v.setFourtColWidth(0.3);
  v.setTotalWidth(0.9);
  RefreshView();
}

void TFormVeskScheduleViewer::btnNextPageClick() {
  if (CurrentPage >= pageCount()) return;
  ++CurrentPage;
  RefreshView();
}

void TFormVeskScheduleViewer::btnPreviousPageClick() {
  if (CurrentPage <= 1) return;
  --CurrentPage;
  RefreshView();
}

void TFormVeskScheduleViewer::ShowSchedule(VeskMemberScheduleClass* schedule) {
  if (!schedule) return;
  currentSchedule = schedule;
  ShowScheduleName();
  if (auto* editor = ViewOptions().data()) {
    editor->scheduleViewData = currentSchedule->viewData();
    editor->SetData();
  }
  CurrentPage = 1;
  RefreshView();
}

void TFormVeskScheduleViewer::btnNextScheduleClick() {
  if (p_Module && currentSchedule) ShowSchedule(p_Module->GetNextUsedSchedule(currentSchedule, veskSystemData()));
}

void TFormVeskScheduleViewer::btnPreviousScheduleClick() {
  if (p_Module && currentSchedule) ShowSchedule(p_Module->GetPreviousUsedSchedule(currentSchedule, veskSystemData()));
}

void TFormVeskScheduleViewer::btnViewClick() {
  if (ViewOptions()) return;
  TFormVeskScheduleViewOptionsEditor* editor = CreateViewOptionsEditor();
  ViewOptions() = editor;
  editor->setAttribute(Qt::WA_DeleteOnClose);
  editor->veskSystemData = veskSystemData();
  editor->scheduleViewData = currentSchedule ? currentSchedule->viewData() : nullptr;
  editor->onDataChanged = [this] {
    CurrentPage = 1;
    RefreshView();
  };
  editor->onBorderChanged = [this] {
    VeskSystemDataClass* s = veskSystemData();
    if (s && s->systemData.PrintBorderAroundSched) {
      s->systemData.WarningCount = 0;
      CheckBorderFormMargins(this, nullptr, dynamic_cast<const VeskJobClass*>(veskJob()), *s);
    }
  };
  editor->onCloseForm = [] { ViewOptions().clear(); };
  editor->SetData();
  editor->adjustSize();
  const QPoint origin = sbMain->viewport()->mapToGlobal(QPoint(0, 0));
  const int right = sbMain->mapToGlobal(QPoint(sbMain->width(), 0)).x() - ScrollBarWidth() - 2;
  editor->move(right - editor->width(), origin.y() + 2);
  editor->show();
}

void TFormVeskScheduleViewer::ActionOptionsExecute() {
  if (!currentSchedule) return;
  TFormVeskScheduleViewDataEditor editor(this);
  editor.veskSystemCommonData = GetModuleSettings();
  editor.scheduleViewData = currentSchedule->viewData();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) RefreshView();
}

void TFormVeskScheduleViewer::btnEditScheduleListClick() {
  TFormVeskScheduleEditor editor(this);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  CurrentPage = 1;
  CountSchedules();
  currentSchedule = p_Module ? p_Module->GetFirstUsedSchedule(veskSystemData()) : nullptr;
  ShowScheduleName();
  RefreshView();
}

void TFormVeskScheduleViewer::MenuItemPrintOptionsClick() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  TFormVeskSystemPrintDataEditor editor(this);
  editor.InitialiseData(veskJob(), veskModel(), s);
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  CheckSelectedPrinters(*s, Printer());
  RefreshView();
}

bool TFormVeskScheduleViewer::SaveOneSchedule(VeskMemberScheduleClass* schedule, CADExportTypeSet format,
                                              const QString& path) {
  VeskSystemDataClass* s = veskSystemData();
  if (QFileInfo::exists(path) && !DeleteFileWithMessage(path)) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Restore {
    ~Restore() { QApplication::restoreOverrideCursor(); }
  } restore;
  CADCanvas.setFont(pbScheduleViewer->font());
  DummyCanvas.setFont(pbScheduleViewer->font());
  VeskCADDataClass cad(nullptr);
  cad.setFileName(path);
  cad.setExportClass(format);
  cad.setReverseY(true);
  const QString lastName = s ? s->lastFileName() : QString();
  cad.setBlockName(Underscored(lastName + u'_' + schedule->name()));
  cad.setLayer(cad.CreateAndAddLayer(Underscored(GetCADLayerPrefix() + schedule->name())));
  TVeskCADBlock* block = cad.CreateBlock(cad.GetNextBlockName());
  cad.setBlock(block);
  cad.setMainBlock(block);
  TVeskRect rect;
  rect.Create(0, 0, Printer().PageWidth(), Printer().PageHeight());
  DrawSchedulePage(false, true, &cad, schedule, rect);
  cad.AddBlockEntities(block);
  cad.setBlock(nullptr);
  cad.InsertBlockScaledToSize(block, 0, 0, 0, 0, 0);
  try {
    cad.SaveToFile();
  } catch (const std::exception& e) {
    ShowErrorMessage(QStringLiteral("The schedule %1 could not be written to \"%2\".\r\n%3")
                         .arg(schedule->name(), path, QString::fromUtf8(e.what())));
    return false;
  }
  return true;
}

void TFormVeskScheduleViewer::SaveSchedulesAsCAD(CADExportTypeSet format, bool allSchedules) {
  if (!p_Module) return;
  VeskSystemDataClass* s = veskSystemData();
  VeskMemberScheduleClass* everything = p_Module->memberAllSchedules();
  auto wanted = [&](VeskMemberScheduleClass* schedule) {
    if (!schedule || !schedule->saveToCAD() || schedule == everything) return false;
    return allSchedules ? p_Module->MemberScheduleIsUsed(schedule) : schedule == currentSchedule;
  };
  bool any = false;
  for (int i = 1; i <= p_Module->numberOfMemberSchedules(); ++i) any = any || wanted(p_Module->GetMemberSchedule(i));
  if (!any) {
    ShowInformationMessage(allSchedules ? QStringLiteral("No schedule has been marked to be saved as CAD.")
                                        : QStringLiteral("Current schedule is not marked to be saved as CAD."));
    return;
  }
  QString folder = edSaveCADTo->text().trimmed();
  // Without a folder the files would land wherever the program runs.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    ShowErrorMessage(QStringLiteral("The folder \"%1\" to save CAD to does not exist.").arg(folder));
    return;
  }
  if (!folder.endsWith(u'/')) folder += u'/';
  const QString extension = GetExportFileExtension(format);
  const QString moduleWord = (s ? s->applicationName() : QString()).mid(4).toUpper();
  const QString canonicalFolder = QDir::cleanPath(QDir(folder).absolutePath());
  QStringList saved;
  bool leftUnsaved = false;
  bool yesToAll = false;
  for (int i = 1; i <= p_Module->numberOfMemberSchedules(); ++i) {
    VeskMemberScheduleClass* schedule = p_Module->GetMemberSchedule(i);
    if (!wanted(schedule)) continue;
    // A typed name is checked as typed; a blank one falls back to the
    // schedule's name made a file name.
    const QString typed = schedule->commonScheduleData.CADFileName.ToString();
    const QString CADName = typed.trimmed().isEmpty() ? schedule->CADFileName() : typed;
    QString message;
    if (!CheckScheduleCADFileName(CADName, QStringLiteral("File name for schedule ") + schedule->name(), message)) {
      ShowErrorMessage(message);
      leftUnsaved = true;
      continue;
    }
    const QString fileName = (s ? s->lastFileName() : QString()) + u'_' + moduleWord + u'_' + CADName + extension;
    QString path = folder + fileName;
    // The written file stays in the chosen folder.
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != canonicalFolder) {
      ShowErrorMessage(u'\'' + CADName + QStringLiteral("' is not valid File name for schedule ") + schedule->name() +
                       u'.');
      leftUnsaved = true;
      continue;
    }
    bool skip = false, stop = false;
    while (QFileInfo::exists(path) && !yesToAll) {
      VeskMessageRequest q;
      q.DialogType = VeskMsgDlgType::mtConfirmation;
      q.Text = QStringLiteral("The file \"") + path + QStringLiteral("\" already exists. Do you wish to overwrite this file?");
      q.Buttons = mbYes | mbNo | mbCancel | mbIgnore | mbYesToAll;
      q.DefaultButton = mbYes;
      q.Owner = this;
      const int answer = VeskMessages().showDialog(q);
      if (answer == mrYes) break;
      if (answer == mrYesToAll) {
        yesToAll = true;
        break;
      }
      if (answer == mrIgnore) {
        skip = true;
        break;
      }
      if (answer != mrNo) {
        skip = stop = true;
        break;
      }
      const QString chosen = saveFileDialog ? saveFileDialog(FormatFilter(), extension, folder, fileName) : QString();
      if (!chosen.isEmpty() && !QFileInfo::exists(chosen)) {
        path = chosen;
        break;
      }
    }
    if (skip) {
      leftUnsaved = true;
      if (stop) break;
      continue;
    }
    if (SaveOneSchedule(schedule, format, path)) saved << path;
    else leftUnsaved = true;
  }
  // Schedules after a Cancel are left unsaved too.
  if (allSchedules) {
    if (!leftUnsaved && !saved.isEmpty()) ShowInformationMessage(QStringLiteral("All marked schedules have been saved."));
    else if (!saved.isEmpty())
      ShowInformationMessage(QStringLiteral("Next marked schedules have been saved:") + u'\r' + saved.join(u'\r'));
    else ShowInformationMessage(QStringLiteral("No marked schedules have been saved."));
  } else {
    ShowInformationMessage(saved.isEmpty() ? QStringLiteral("Current schedule has Not been saved.")
                                           : QStringLiteral("Current schedule has been saved."));
  }
}

void TFormVeskScheduleViewer::RepaintPage() {
  const int width = std::max(1, PageBitmap.width() - ScrollBarWidth() - 2);
  pbScheduleViewer->setPixmap(QPixmap::fromImage(PageBitmap.copy(0, 0, width, PageBitmap.height())));
  pbScheduleViewer->resize(width, PageBitmap.height());
}

void TFormVeskScheduleViewer::RestoreWindowPlace() {
  VeskApplicationSettingsClass* app = GetScheduleWindowSettings();
  VeskLastScreenPositionClass* place = app ? app->lastSchedulePosition() : nullptr;
  if (!place) return;
  if (place->formHeight() > 0 && place->formWidth() > 0) resize(place->formWidth(), place->formHeight());
  move(place->formLeft(), place->formTop());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize area = screen ? screen->availableSize() : QSize(INT_MAX, INT_MAX);
  if (place->formMaximized() || width() >= area.width() || height() >= area.height()) setWindowState(Qt::WindowMaximized);
}

void TFormVeskScheduleViewer::StoreWindowPlace() {
  VeskApplicationSettingsClass* app = GetScheduleWindowSettings();
  VeskLastScreenPositionClass* place = app ? app->lastSchedulePosition() : nullptr;
  if (!place) return;
  const bool maximised = isMaximized();
  place->setFormMaximized(maximised);
  place->setFormLeft(x());
  if (!maximised) {
    place->setFormHeight(height());
    place->setFormWidth(width());
    place->setFormTop(y());
  }
}

void TFormVeskScheduleViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  RestoreWindowPlace();
  if (!p_RefreshLock) RefreshView();
}

void TFormVeskScheduleViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  if (!p_RefreshLock && isVisible()) RefreshView();
}

void TFormVeskScheduleViewer::done(int result) {
  StoreWindowPlace();
  if (VeskSystemDataClass* s = veskSystemData(); s && p_ShowBorderTaken) s->systemData.ShowBorder = p_SavedShowBorder;
  p_ShowBorderTaken = false;
  if (auto* editor = ViewOptions().data()) editor->close();
  TFormVeskBaseEmptyEditor::done(result);
}

bool TFormVeskScheduleViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbScheduleViewer && event->type() == QEvent::MouseButtonPress) {
    sbMain->setFocus();
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) PageRightClicked(mouse->position().toPoint());
    return false;
  }
  if (watched == pbScheduleViewer && event->type() == QEvent::MouseMove) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    pbScheduleViewer->setCursor(PageItemAt(at) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return false;
  }
  if (watched == sbMain && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* bar = sbMain->verticalScrollBar();
    if (key->key() == Qt::Key_PageDown) {
      bar->setValue(bar->value() + bar->pageStep());
      return true;
    }
    if (key->key() == Qt::Key_PageUp) {
      bar->setValue(bar->value() - bar->pageStep());
      return true;
    }
  }
  return TFormVeskBaseEmptyEditor::eventFilter(watched, event);
}
