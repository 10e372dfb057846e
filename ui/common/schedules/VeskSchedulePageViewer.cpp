/*
 * Provides the shared window of the schedule viewers: a header for the column widths above a
 * scrolling picture of the page. The page is kept in PageBitmap, which RefreshView brings up to
 * date and RepaintPage copies into the visible label. Showing and resizing the window trigger a
 * refresh unless p_RefreshLock is set. The class also asks for CAD file targets and keeps the
 * window's place between uses. While the dialog is open it replaces the ShowBorder setting, and
 * done() puts the old value back.
 */
#include "VeskSchedulePageViewer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>

#include <climits>
#include <cmath>

#include "VeskJob.h"
#include "VeskModulePrinting.h"
#include "VeskMessages.h"
#include "VeskPageBorder.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskWindowState.h"

namespace {

// "|"-separated pairs as a Qt file dialog filter.
QString QtFilter(const QString& filter) {
  // The parts alternate between caption and pattern, and only the captions are kept. Qt reads the
  // pattern from the brackets in a caption: "A (*.a)|*.a|B (*.b)|*.b" becomes "A (*.a);;B (*.b)".
  // A last part without a partner is dropped.
  const QStringList parts = filter.split(u'|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i];
  return out.join(QStringLiteral(";;"));
}

}  // namespace

TFormVeskSchedulePageViewer::TFormVeskSchedulePageViewer(QWidget* parent, const QStringList& headerCaptions)
    : TFormVeskBaseEmptyEditor(parent) {
  PageBitmap = QImage(500, 800, QImage::Format_RGB32);
  PageBitmap.fill(Qt::white);
  DummyImage = MeasuringImage(96, 96);
  // Both canvases start on a small measuring image, so they have a device before any page is
  // drawn.
  DummyCanvas.SetDevice(&DummyImage);
  CADCanvas.SetDevice(&DummyImage);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  PanelTop = new QWidget(this);
  PanelTopLayout = new QVBoxLayout(PanelTop);
  PanelTopLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(PanelTop);

  hdMain = new QHeaderView(Qt::Horizontal, this);
  auto* captions = new QStandardItemModel(0, int(headerCaptions.size()), hdMain);
  captions->setHorizontalHeaderLabels(headerCaptions);
  hdMain->setModel(captions);
  hdMain->setSectionResizeMode(QHeaderView::Interactive);
  // Without this the style's minimum would stop a section from being made narrower, down to 0.
  hdMain->setMinimumSectionSize(0);
  hdMain->setStretchLastSection(false);
  // The signal comes for sizes set by code as well as for dragging; p_SizingHeader tells them
  // apart.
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
  // Mouse events are watched on the label and keys on the scroll area; both arrive in eventFilter.
  pbScheduleViewer->installEventFilter(this);
  sbMain->setWidget(pbScheduleViewer);
  sbMain->installEventFilter(this);
  layout->addWidget(sbMain, 1);

  // The dialog sits behind a function member so that it can be replaced. An empty result means the
  // user cancelled.
  saveFileDialog = [this](const QString& filter, const QString& extension, const QString& folder,
                          const QString& proposed) {
    QFileDialog dialog(this, QStringLiteral("Save schedule as"), folder, QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt wants the suffix without its dot, so ".abc" is passed as "abc".
    dialog.setDefaultSuffix(extension.mid(1));
    dialog.selectFile(proposed);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
}

TFormVeskSchedulePageViewer::~TFormVeskSchedulePageViewer() {
  // The canvases point at DummyImage, so they let go of it before the members are destroyed.
  DummyCanvas.Detach();
  CADCanvas.Detach();
}

void TFormVeskSchedulePageViewer::AddCADFormatActions(QMenu* menu, const std::function<void(CADExportTypeSet)>& save) {
  for (int i = 0; i < int(CADExportFormats().size()); ++i) {
    const CADExportTypeSet format = CADExportFormats()[size_t(i)];
    QAction* a = menu->addAction(CADFileFilterCaption(format));
    // The action carries the format's position counted from 1.
    a->setData(i + 1);
    // A format that cannot be written stays listed with its reason.
    if (!CADExportAvailable(format)) {
      a->setEnabled(false);
      a->setToolTip(CADExportUnavailableReason(format));
    }
    // The callback is copied into the connection, and with the menu as context the connection ends
    // when the menu is destroyed.
    QObject::connect(a, &QAction::triggered, menu, [save, format] { save(format); });
  }
  // A QMenu does not show its actions' tool tips by default, and the reason for a disabled format
  // would stay hidden.
  menu->setToolTipsVisible(true);
}

QString TFormVeskSchedulePageViewer::CADFormatFilter() { return CADExportFilterList().join(u'|'); }

TFormVeskSchedulePageViewer::TCADTarget TFormVeskSchedulePageViewer::AskCADTarget(QString& path, const QString& folder,
                                                                                  const QString& fileName,
                                                                                  const QString& extension, bool many,
                                                                                  bool& yesToAll) {
  // A free path is saved to without a question. Yes to all is kept in the caller's variable, so
  // later files of the same run are not asked about. Ignore skips this file, and an answer other
  // than the listed ones, such as Cancel, stops the run.
  while (QFileInfo::exists(path) && !yesToAll) {
    VeskMessageRequest q;
    q.DialogType = VeskMsgDlgType::mtConfirmation;
    q.Text = QStringLiteral("The file \"") + path + QStringLiteral("\" already exists. Do you wish to overwrite this file?");
    q.Buttons = mbYes | mbNo | mbCancel;
    if (many) q.Buttons = q.Buttons | mbIgnore | mbYesToAll;
    q.DefaultButton = mbYes;
    q.HelpKeyword = QStringLiteral("ScheduleDisplay");
    q.Owner = this;
    const int answer = VeskMessages().showDialog(q);
    if (answer == mrYes) return TCADTarget::Save;
    if (answer == mrYesToAll) {
      yesToAll = true;
      return TCADTarget::Save;
    }
    if (answer == mrIgnore) return TCADTarget::Skip;
    if (answer != mrNo) return TCADTarget::Stop;
    const QString chosen = saveFileDialog ? saveFileDialog(CADFormatFilter(), extension, folder, fileName) : QString();
    // No leads to a new file name, which is accepted only if no such file exists. After a
    // cancelled dialog or a name already in use, path is unchanged and the question about the
    // first file comes again.
    if (!chosen.isEmpty() && !QFileInfo::exists(chosen)) {
      path = chosen;
      return TCADTarget::Save;
    }
  }
  return TCADTarget::Save;
}

// Returns the folder with a closing slash, ready for a file name to be added, so "C:/cad" becomes
// "C:/cad/". An empty result means that the error has already been shown and nothing can be saved.
QString TFormVeskSchedulePageViewer::CADFolderOf(const QString& typed) {
  QString folder = typed.trimmed();
  // Without a folder the files would land wherever the program runs.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    ShowErrorMessage(QStringLiteral("The folder \"%1\" to save CAD to does not exist.").arg(folder));
    return QString();
  }
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

void TFormVeskSchedulePageViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  TakeShowBorder();
}

void TFormVeskSchedulePageViewer::TakeShowBorder() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  // The old value is saved only once. A second call would otherwise save the value this dialog has
  // set itself, and done() could not bring back the user's.
  if (!p_ShowBorderTaken) {
    p_SavedShowBorder = s->systemData.ShowBorder;
    p_ShowBorderTaken = true;
  }
  s->systemData.ShowBorder = s->systemData.PrintBorderAroundSched;
}

int TFormVeskSchedulePageViewer::ScrollBarWidth() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// Works out how many bitmap pixels stand for one inch of paper by scaling the printer's resolution
// to the bitmap's height. With a bitmap 1754 high and a printer page of 7016 at 600 per inch, the
// result is 1754 / 7016 * 600 = 150. Without a usable printer or page height, or when the result
// rounds to 0, it is 152.
int TFormVeskSchedulePageViewer::PagePixelsPerInch() const {
  const VeskSystemDataClass* s = veskSystemData();
  if (!s || !s->systemData.SelectedPrinterValid || Printer().Printers().isEmpty()) return 152;
  const int pageHeight = Printer().PageHeight();
  if (pageHeight <= 0) return 152;
  const long dpi = std::lround(double(PageBitmap.height()) / pageHeight * Printer().PixelsPerInchY());
  return dpi > 0 ? int(dpi) : 152;
}

// The resize signal is raised inside resizeSection, so the flag needs to be set only around that
// call. Negative widths become 0.
void TFormVeskSchedulePageViewer::SetSectionSilently(int section, int width) {
  p_SizingHeader = true;
  hdMain->resizeSection(section, std::max(0, width));
  p_SizingHeader = false;
}

// The old picture is kept at the top left, new space is white, and whatever lies outside a smaller
// size is cut off.
void TFormVeskSchedulePageViewer::FitPageBitmap(const QSize& wanted) {
  if (PageBitmap.size() == wanted) return;
  QImage grown(wanted, QImage::Format_RGB32);
  grown.fill(Qt::white);
  QPainter p(&grown);
  p.drawImage(0, 0, PageBitmap);
  // Painting has to be finished before the image is handed over to PageBitmap.
  p.end();
  PageBitmap = grown;
}

// If drawing changed the bitmap's size, the page is drawn once more for the new size.
// p_RefreshDepth is 1 during that second pass, so a further change of size does not start a third.
void TFormVeskSchedulePageViewer::FinishRefresh(const QSize& before) {
  if (PageBitmap.size() != before && p_RefreshDepth == 0) {
    ++p_RefreshDepth;
    RefreshView();
    --p_RefreshDepth;
  }
  RepaintPage();
}

void TFormVeskSchedulePageViewer::MenuItemPrintOptionsClick() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  TFormVeskSystemPrintDataEditor editor(this);
  editor.InitialiseData(veskJob(), veskModel(), s);
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  if (result != QDialog::Accepted) return;
  // The options may have changed the printer selection, and the page resolution depends on it, so
  // this comes before the redraw.
  CheckSelectedPrinters(*s, Printer());
  RefreshView();
}

void TFormVeskSchedulePageViewer::RepaintPage() {
  // The picture leaves room for the vertical scroll bar and 2 pixels more: a bitmap 1100 wide with
  // a bar of 17 shows 1081. The width stays at least 1 for very small windows.
  const int width = std::max(1, PageBitmap.width() - ScrollBarWidth() - 2);
  pbScheduleViewer->setPixmap(QPixmap::fromImage(PageBitmap.copy(0, 0, width, PageBitmap.height())));
  pbScheduleViewer->resize(width, PageBitmap.height());
}

void TFormVeskSchedulePageViewer::RestoreWindowPlace() {
  VeskApplicationSettingsClass* app = GetScheduleWindowSettings();
  VeskLastScreenPositionClass* place = app ? app->lastSchedulePosition() : nullptr;
  if (!place) return;
  // A stored size counts only if both values are positive; otherwise the window keeps the size it
  // has.
  if (place->formHeight() > 0 && place->formWidth() > 0) resize(place->formWidth(), place->formHeight());
  move(place->formLeft(), place->formTop());
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no screen known the limits are so large that the size alone never maximises the window.
  const QSize area = screen ? screen->availableSize() : QSize(INT_MAX, INT_MAX);
  // The comparison uses the size just restored, so a window stored on a larger screen opens
  // maximised on a smaller one.
  if (place->formMaximized() || width() >= area.width() || height() >= area.height()) setWindowState(Qt::WindowMaximized);
}

void TFormVeskSchedulePageViewer::StoreWindowPlace() {
  VeskApplicationSettingsClass* app = GetScheduleWindowSettings();
  VeskLastScreenPositionClass* place = app ? app->lastSchedulePosition() : nullptr;
  if (!place) return;
  const bool maximised = isMaximized();
  place->setFormMaximized(maximised);
  place->setFormLeft(x());
  // A maximised window reports the size of the screen, so the stored height, width and top stay as
  // they were for the normal state.
  if (!maximised) {
    place->setFormHeight(height());
    place->setFormWidth(width());
    place->setFormTop(y());
  }
}

void TFormVeskSchedulePageViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // The place is restored before the refresh, so that the page is drawn for the final window size.
  RestoreWindowPlace();
  if (!p_RefreshLock) RefreshView();
}

void TFormVeskSchedulePageViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  // Resizes before the window is visible are skipped, since showEvent does the first refresh.
  if (!p_RefreshLock && isVisible()) RefreshView();
}

void TFormVeskSchedulePageViewer::done(int result) {
  // The geometry is read before the base class closes the window. ShowBorder is given back after
  // any result, and clearing the flag lets a later use save the setting afresh.
  StoreWindowPlace();
  if (VeskSystemDataClass* s = veskSystemData(); s && p_ShowBorderTaken) s->systemData.ShowBorder = p_SavedShowBorder;
  p_ShowBorderTaken = false;
  TFormVeskBaseEmptyEditor::done(result);
}

bool TFormVeskSchedulePageViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbScheduleViewer && event->type() == QEvent::MouseButtonPress) {
    // The label takes no focus by itself, and the page keys below work only while the scroll area
    // has it.
    sbMain->setFocus();
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) PageRightClicked(mouse->position().toPoint());
    return false;
  }
  if (watched == pbScheduleViewer && event->type() == QEvent::MouseMove) {
    // The label shows the bitmap from its top left corner at full scale, so a mouse position on it
    // is also a position on the page.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    pbScheduleViewer->setCursor(PageItemAt(at) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return false;
  }
  // The two page keys are handled here and reported as used, so the scroll area does not act on
  // them again. The scroll bar limits the value to its own range, which makes the ends of the page
  // need no test.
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
