/*
 * Runs a window that opens a CAD drawing or a picture, shows it, and saves, converts or prints it.
 * A load builds a new image beside the current one and replaces it once the read has worked, so a
 * failed or stopped read leaves the old one shown. The form owns the image and the navigator holds
 * a plain pointer to it, which sets the order in which images are swapped and freed. Reading keeps
 * events running from its progress callback, conversion to other DXF versions uses a worker thread
 * and a local event loop, and flags set by two small boxes stop them.
 */
#include "ZuviVeduvCADImageEditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QThread>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskCADData.h"
#include "VeskCADNavigator.h"
#include "VeskDXFVersions.h"
#include "VeskExceptions.h"
#include "VeskLibraryFile.h"
#include "VeskMessages.h"
#include "VeskVectorFiles.h"
#include "ZuviVeduvCADLayersEditor.h"
#include "ZuviVeduvCustomExportEditor.h"

namespace {
// Stands in for the file dialogs: while a function in it is empty, Open and SaveAs use the normal
// Qt dialog.
VeskCADFileDialogs& Dialogs() {
  static VeskCADFileDialogs dialogs;
  return dialogs;
}

// The parts curves are cut into, as the last editor left them.
TVeskCADCurveParts& CurrentCurveParts() {
  // One value for the whole run: SetCurveParts writes it, and a new editor and the next load start
  // from it.
  static TVeskCADCurveParts parts;
  return parts;
}

// A picture larger than this is not read (a file may claim any size).
constexpr int kPictureLimitMb = 256;
// The width given to zero-width lines while printing, in printer pixels.
constexpr double kPrintZeroWidth = 3;

// The texts keep the order of CADSaveEntries, because SaveAs turns the position of the chosen text
// back into an index.
QString SaveFilter() {
  // Built once per run: the entries never grow.
  static const QString filter = [] {
    QStringList entries;
    for (const CADSaveEntry& e : CADSaveEntries()) entries << CADSaveFilterText(e);
    return entries.join(QStringLiteral(";;"));
  }();
  return filter;
}

// Names an entity kind as the tree and the properties show it; a kind without a case gives an
// empty name.
QString KindName(TVeskCADEntityKind kind) {
  switch (kind) {
    case cek_Polyline: return QStringLiteral("LWPOLYLINE");
    case cek_Hatch: return QStringLiteral("HATCH");
    case cek_Circle: return QStringLiteral("CIRCLE");
    case cek_Text: return QStringLiteral("TEXT");
    case cek_Insert: return QStringLiteral("INSERT");
    case cek_Point: return QStringLiteral("POINT");
    case cek_Image: return QStringLiteral("IMAGE");
    case cek_Viewport: return QStringLiteral("VIEWPORT");
  }
  return QString();
}

// Three decimals and no exponent: 2.5 becomes 2.500.
QString Number(double v) { return QString::number(v, 'f', 3); }
}  // namespace

// Swaps in the given dialogs and hands back the ones before, so that a caller can put them back
// later.
VeskCADFileDialogs SetVeskCADFileDialogs(VeskCADFileDialogs dialogs) {
  VeskCADFileDialogs before = std::move(Dialogs());
  Dialogs() = std::move(dialogs);
  return before;
}

TFormZuviVeduvCADImageEditor::TFormZuviVeduvCADImageEditor(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setWindowTitle(QStringLiteral("CAD file editor"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  SizeWithAspect = true;
  // Without a screen the size keeps its initial value. WriteRaster and WriteMetafile pass it to
  // CADRasterSize.
  if (QScreen* screen = QGuiApplication::primaryScreen()) screenSize = screen->size();
  auto* layout = new QVBoxLayout(this);
  toolBar = new QToolBar(this);
  // A button without a hint of its own shows its text as the tool tip.
  const auto add = [this](const QString& text, const QString& hint) {
    QAction* a = toolBar->addAction(text);
    a->setToolTip(hint.isEmpty() ? text : hint);
    return a;
  };
  actExit = add(QStringLiteral("Exit"), QStringLiteral("Close the editor"));
  actOpen = add(QStringLiteral("Open"), {});
  actSaveAs = add(QStringLiteral("Save as"), {});
  actPrint = add(QStringLiteral("Print"), QStringLiteral("Direct draw CAD to printer"));
  actPrintOneToOne = add(QStringLiteral("Print 1:1"), QStringLiteral("CAD printing 1:1"));
  toolBar->addSeparator();
  actZoomIn = add(QStringLiteral("+"), QStringLiteral("Zoom in"));
  actZoomOut = add(QStringLiteral("-"), QStringLiteral("Zoom out"));
  actScaleOne = add(QStringLiteral("1:1"), {});
  actZoomPrevious = add(QStringLiteral("Previous"), QStringLiteral("Zoom previous"));
  actFit = add(QStringLiteral("Fit"), QStringLiteral("Fit to window"));
  toolBar->addSeparator();
  actLayers = add(QStringLiteral("Layers"), {});
  actAllColours = add(QStringLiteral("Colours"), QStringLiteral("All colours"));
  actBlackWhite = add(QStringLiteral("B/W"), QStringLiteral("Black and white"));
  actWhiteBackground = add(QStringLiteral("White"), QStringLiteral("White background"));
  actBlackBackground = add(QStringLiteral("Black"), QStringLiteral("Black background"));
  actDrawingBox = add(QStringLiteral("Drawing box"), {});
  actDrawingBox->setCheckable(true);
  actOrbit = add(QStringLiteral("3D orbit"), QStringLiteral("3D orbit: drag to turn the drawing"));
  actOrbit->setCheckable(true);
  actAxes = add(QStringLiteral("3D axes"), {});
  actAxes->setCheckable(true);
  actGrid = add(QStringLiteral("Grid"), {});
  actGrid->setCheckable(true);
  toolBar->addSeparator();
  cbLayouts = new QComboBox(toolBar);
  cbLayouts->setMinimumWidth(120);
  cbLayouts->setToolTip(QStringLiteral("Layouts"));
  toolBar->addWidget(cbLayouts);
  toolBar->addWidget(new QLabel(QStringLiteral(" Columns count "), toolBar));
  seColumns = new QSpinBox(toolBar);
  seColumns->setRange(1, 255);
  seColumns->setValue(20);
  toolBar->addWidget(seColumns);
  const auto partsBox = [this](const QString& label, int value) {
    toolBar->addWidget(new QLabel(label, toolBar));
    auto* box = new QSpinBox(toolBar);
    box->setRange(TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax);
    box->setValue(value);
    // Read again only once the number is entered, not at each key.
    box->setKeyboardTracking(false);
    toolBar->addWidget(box);
    return box;
  };
  // The values are set before the boxes are connected below, so building the window does not start
  // a read.
  seCircleParts = partsBox(QStringLiteral(" Circle parsing parts "), CurrentCurveParts().circle);
  seSplineParts = partsBox(QStringLiteral(" Spline parsing parts "), CurrentCurveParts().spline);
  layout->addWidget(toolBar);

  pcTabs = new QTabWidget(this);
  navigator = new TVeskCADNavigator(pcTabs);
  pcTabs->addTab(navigator, QStringLiteral("Image"));
  auto* structure = new QSplitter(pcTabs);
  tvStructure = new QTreeWidget(structure);
  tvStructure->setHeaderLabel(QStringLiteral("Entities"));
  lstProperties = new QListWidget(structure);
  // The entity's own lines of the file, shown as plain text only.
  txtSource = new QPlainTextEdit(structure);
  txtSource->setReadOnly(true);
  txtSource->setLineWrapMode(QPlainTextEdit::NoWrap);
  structure->addWidget(tvStructure);
  structure->addWidget(lstProperties);
  structure->addWidget(txtSource);
  pcTabs->addTab(structure, QStringLiteral("Structure"));
  layout->addWidget(pcTabs, 1);

  auto* status = new QHBoxLayout;
  lblFile = new QLabel(this);
  lblTime = new QLabel(this);
  lblSize = new QLabel(this);
  lblCursor = new QLabel(this);
  lblNotDrawn = new QLabel(this);
  status->addWidget(lblFile, 1);
  for (QLabel* l : {lblNotDrawn, lblTime, lblSize, lblCursor}) status->addWidget(l);
  pbProgress = new QProgressBar(this);
  pbProgress->setRange(0, 100);
  pbProgress->setValue(0);
  pbProgress->setMaximumWidth(160);
  status->addWidget(pbProgress);
  layout->addLayout(status);

  // Made once and shown again for each load.
  breakBox = new QDialog(this, Qt::Tool | Qt::WindowStaysOnTopHint);
  breakBox->setObjectName(QStringLiteral("fmBreakForm"));
  breakBox->setWindowTitle(QStringLiteral("Loading..."));
  breakBox->setFixedSize(151, 76);
  btnBreakLoading = new QPushButton(QStringLiteral("Break loading"), breakBox);
  btnBreakLoading->setGeometry(8, 8, 125, 23);
  // Nothing is stopped here: the flag is read by the progress callback in LoadDrawing, which then
  // tells the reader to give up.
  connect(btnBreakLoading, &QPushButton::clicked, this, [this] { p_Break = true; });
  // Closing the box breaks the load as well.
  connect(breakBox, &QDialog::rejected, this, [this] { p_Break = p_LoadingNow; });

  convertBox = new QDialog(this);
  convertBox->setObjectName(QStringLiteral("fmConvertForm"));
  convertBox->setWindowTitle(QStringLiteral("Saving..."));
  convertBox->setModal(true);
  {
    auto* column = new QVBoxLayout(convertBox);
    lblConversion = new QLabel(convertBox);
    auto* busy = new QProgressBar(convertBox);
    // A range of 0 to 0 makes the bar show activity without a percentage, since the conversion
    // reports none here.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    btnCancelConversion = new QPushButton(QStringLiteral("Cancel"), convertBox);
    column->addWidget(lblConversion);
    column->addWidget(busy);
    column->addWidget(btnCancelConversion, 0, Qt::AlignRight);
  }
  // Raises the flag that the worker polls. After a click the box stays open until the thread has
  // ended, and SaveConverted enables the button again for the next run.
  const auto cancelConversion = [this] {
    p_CancelConversion = true;
    btnCancelConversion->setEnabled(false);
    lblConversion->setText(QStringLiteral("Cancelling..."));
  };
  connect(btnCancelConversion, &QPushButton::clicked, this, cancelConversion);
  // Closing the box cancels the conversion as well.
  connect(convertBox, &QDialog::rejected, this, cancelConversion);

  // Exit accepts the dialog and so does not pass through reject(). The tool bar is off while a
  // drawing loads, so it cannot be pressed then.
  connect(actExit, &QAction::triggered, this, &QDialog::accept);
  connect(actOpen, &QAction::triggered, this, &TFormZuviVeduvCADImageEditor::Open);
  connect(actSaveAs, &QAction::triggered, this, &TFormZuviVeduvCADImageEditor::SaveAs);
  connect(actPrint, &QAction::triggered, this, [this] { RunPrint(false); });
  connect(actPrintOneToOne, &QAction::triggered, this, [this] { RunPrint(true); });
  connect(actZoomIn, &QAction::triggered, navigator, &TVeskCADNavigator::ZoomIn);
  connect(actZoomOut, &QAction::triggered, navigator, &TVeskCADNavigator::ZoomOut);
  // Keeps the pan and can be undone with Previous, unlike Fit, which resets the pan and drops the
  // zoom history.
  connect(actScaleOne, &QAction::triggered, this, [this] { navigator->setScale(1); });
  connect(actZoomPrevious, &QAction::triggered, navigator, &TVeskCADNavigator::ZoomPrevious);
  connect(actFit, &QAction::triggered, navigator, &TVeskCADNavigator::Fit);
  connect(actLayers, &QAction::triggered, this, &TFormZuviVeduvCADImageEditor::ShowLayers);
  connect(actAllColours, &QAction::triggered, this, [this] {
    navigator->options.mode = TVeskCADRenderOptions::Colours;
    navigator->update();
  });
  connect(actBlackWhite, &QAction::triggered, this, [this] {
    navigator->options.mode = TVeskCADRenderOptions::Monochrome;
    navigator->update();
  });
  // The default colour changes with the background, white on black and black on white, so that
  // lines drawn in it stay visible.
  const auto background = [this](bool black) {
    navigator->background = black ? Qt::black : Qt::white;
    navigator->options.useDefaultColor = true;
    navigator->options.defaultColor = black ? 0xFFFFFF : 0;
    navigator->update();
  };
  connect(actWhiteBackground, &QAction::triggered, this, [background] { background(false); });
  connect(actBlackBackground, &QAction::triggered, this, [background] { background(true); });
  connect(actDrawingBox, &QAction::toggled, this, &TFormZuviVeduvCADImageEditor::SetDrawingBox);
  connect(actOrbit, &QAction::toggled, this, [this](bool on) {
    // The check of p_ThreeDAvailable keeps a paper layout or a picture from being turned even if
    // the action gets checked by code.
    navigator->setOrbit(on && p_ThreeDAvailable);
    ShowSize();
  });
  connect(actAxes, &QAction::toggled, this, [this](bool on) {
    navigator->axes = on && p_ThreeDAvailable;
    navigator->update();
  });
  // A turned view sends no cursor positions, so the last one would otherwise stay in the label
  // although it no longer fits.
  connect(navigator, &TVeskCADNavigator::viewTurned, this, [this] { lblCursor->clear(); });
  connect(actGrid, &QAction::toggled, this, [this](bool on) {
    navigator->grid = on;
    navigator->update();
  });
  connect(seColumns, &QSpinBox::valueChanged, this, [this](int columns) {
    navigator->columns = columns;
    navigator->update();
  });
  // activated comes from the user's choice and not from addItem or setCurrentIndex, so filling the
  // list in LoadFile and setting it in ChooseLayout do not call back here.
  connect(cbLayouts, &QComboBox::activated, this, &TFormZuviVeduvCADImageEditor::ChooseLayout);
  for (QSpinBox* box : {seCircleParts, seSplineParts})
    connect(box, &QSpinBox::valueChanged, this, [this] { SetCurveParts(seCircleParts->value(), seSplineParts->value()); });
  connect(navigator, &TVeskCADNavigator::cursorMoved, this, [this](const QPointF& p) {
    // The z shown is 0, as the position is a point in the plan.
    lblCursor->setText(QStringLiteral("%1; %2; %3").arg(Number(p.x()), Number(p.y()), Number(0)));
  });
  connect(pcTabs, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) {
      // The structure is only there for a CAD drawing.
      if (!p_Image || !p_Image->isDrawing()) {
        // Switching back emits the signal again with 0, and that call puts the file name in the
        // label.
        pcTabs->setCurrentIndex(0);
        return;
      }
      ShowStructure();
      lblFile->setText(QStringLiteral("Structure"));
    } else {
      lblFile->setText(QDir::toNativeSeparators(fileName));
    }
  });
  connect(tvStructure, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    lstProperties->clear();
    if (item) lstProperties->addItems(item->data(0, Qt::UserRole).toStringList());
    // UserRole holds the property lines and the role after it the handle, both stored by
    // ShowStructure. A refusal text replaces the source lines of whichever entity is picked.
    const int handle = item ? item->data(0, Qt::UserRole + 1).toInt() : -1;
    txtSource->setPlainText(!p_SourceRefusal.isEmpty() ? p_SourceRefusal
                                                       : p_Sources.value(handle).join(QLatin1Char('\n')));
  });
  // Comes last, because it touches the navigator, tabs, labels and actions made above.
  ClearWindow();
}

// The child widgets are deleted by the base class after p_Image has gone, so the navigator must
// let go of the image first.
TFormZuviVeduvCADImageEditor::~TFormZuviVeduvCADImageEditor() { navigator->Clear(); }

// fileName has to be set before this runs. LoadFile shows its own message, and the name is cleared
// after a failed read so that UpdateEnabling turns the file actions off.
void TFormZuviVeduvCADImageEditor::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // A file that cannot be read is told, and the window opens empty.
  if (!fileName.isEmpty() && !LoadFile(fileName)) fileName.clear();
  UpdateEnabling();
}

// Empties the window but leaves fileName alone: LoadFile may have been given a reference to that
// very string, as InitialiseControls does, and still needs it afterwards.
void TFormZuviVeduvCADImageEditor::ClearWindow() {
  // Done before the reset, as the navigator would otherwise hold a pointer to a freed image.
  navigator->Clear();
  p_Image.reset();
  tvStructure->clear();
  lstProperties->clear();
  p_StructureBuilt = false;
  cbLayouts->clear();
  cbLayouts->setVisible(false);
  pcTabs->setCurrentIndex(0);
  pcTabs->setTabEnabled(1, false);
  for (QLabel* l : {lblFile, lblNotDrawn, lblTime, lblSize, lblCursor}) l->clear();
  SetThreeDAvailable();
}

// Reads into a local image or picture and replaces what is shown after that has worked. Returns
// false for a missing file, a failed read and a stopped one; the first two show an error here, and
// ReadDrawing has already told of the stop.
bool TFormZuviVeduvCADImageEditor::LoadFile(const QString& file) {
  if (!QFileInfo(file).isFile()) {
    ShowErrorMessage(QStringLiteral("Can not read File: %1\nThe file does not exist.").arg(file));
    return false;
  }
  p_Loading.start();
  // Without an image from here the file is tried as a raster picture below.
  std::unique_ptr<TVeskCADImage> image = LoadCADImageFile(file);
  QImage picture;
  QString error;
  if (image) {
    image->curveParts = CurrentCurveParts();
    // Stopped by the user: the window stays as it was.
    if (!ReadDrawing(*image, file, error) && error.isEmpty()) return false;
  } else {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A raster picture by what the file holds; an SVG picture is drawn
    // only under its own name (above), where what it names is checked.
    QString why;
    picture = ReadRasterPicture(file, kPictureLimitMb, &why);
    if (picture.isNull())
      error = QStringLiteral("The file %1 cannot be read here (%2): only DXF, HP-GL/2 (.plt), CGM and SVG drawings "
                             "and raster pictures can be opened.")
                  .arg(file, why);
    QApplication::restoreOverrideCursor();
  }
  if (!error.isEmpty()) {
    ShowErrorMessage(error);
    // A close asked for during the read was held back by reject(); it is carried out now that the
    // user has seen the message.
    if (p_CloseAfterLoad) reject();
    return false;
  }
  ClearWindow();
  fileName = file;
  if (image) {
    p_Image = std::move(image);
    if (p_Image->isDrawing()) {
      // The layout has to be chosen before the box, the list and SetThreeDAvailable below, which
      // go by currentLayout.
      SelectFirstNonEmptyLayout(p_Image.get());
      TVeskCADDrawing& d = p_Image->drawing();
      // The drawing box action keeps its state from one file to the next, so a new drawing gets
      // its box here.
      if (actDrawingBox->isChecked()) d.drawingBox = d.LayoutBox(d.currentLayout);
      for (const auto& l : d.layouts) cbLayouts->addItem(l->Name);
      cbLayouts->setCurrentIndex(d.currentLayout);
      cbLayouts->setVisible(!d.layouts.empty());
      pcTabs->setTabEnabled(1, true);
      lblNotDrawn->setText(CADNotDrawnNote(d));
    }
    SetThreeDAvailable();
    navigator->setImage(p_Image.get());
  } else {
    navigator->setPicture(picture);
  }
  lblFile->setText(QDir::toNativeSeparators(fileName));
  const qint64 seconds = p_Loading.elapsed() / 1000;
  // Minutes and seconds: 75 seconds are shown as 01:15.
  lblTime->setText(QString::asprintf("%.2d:%.2d", int(seconds / 60), int(seconds % 60)));
  ShowSize();
  UpdateEnabling();
  // A close asked for as the read ended.
  if (p_CloseAfterLoad) reject();
  return true;
}

// Wraps LoadDrawing in the wait cursor and turns its exceptions into results. A stop returns false
// with error left empty while other failures fill error; LoadFile and SetCurveParts rely on that
// difference.
bool TFormZuviVeduvCADImageEditor::ReadDrawing(TVeskCADImage& image, const QString& file, QString& error) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool read = false;
  try {
    read = LoadDrawing(image, file);
    if (!read) error = QStringLiteral("Can not read File: %1").arg(file);
  } catch (const ECADLoadStopped& e) {
    // Restored before the message, so that it does not open under the wait cursor. The reject()
    // below can go through because LoadDrawing has cleared p_LoadingNow by now.
    QApplication::restoreOverrideCursor();
    ShowInformationMessage(e.message());
    if (p_CloseAfterLoad) reject();
    return false;
  } catch (const EVeskException& e) {
    error = e.message();
  }
  QApplication::restoreOverrideCursor();
  return read;
}

// Reads the file while the window stays alive. Images that are not drawings are read in one call
// without progress or a way to stop. For drawings the reader calls back with a percentage, and a
// false answer from the callback asks it to stop.
bool TFormZuviVeduvCADImageEditor::LoadDrawing(TVeskCADImage& image, const QString& file) {
  if (!image.isDrawing()) return image.LoadFromFile(file);
  // Cleared before the read, otherwise a break or a close left from an earlier one would end this
  // one at once.
  p_Break = p_CloseAfterLoad = false;
  p_LoadingNow = true;
  // Only the break box answers while the file is read.
  toolBar->setEnabled(false);
  pcTabs->setEnabled(false);
  breakBox->move(mapToGlobal(rect().center()) - QPoint(breakBox->width() / 2, breakBox->height() / 2));
  breakBox->show();
  const QString before = lblFile->text();
  lblFile->setText(QStringLiteral("Loading %1").arg(QFileInfo(file).fileName()));
  const auto progress = [this](int percent) {
    pbProgress->setValue(percent);
    const qint64 seconds = p_Loading.elapsed() / 1000;
    lblTime->setText(QString::asprintf("%.2d:%.2d", int(seconds / 60), int(seconds % 60)));
    // Lets the break box and a close of the window be handled, which is where p_Break gets set.
    // Other clicks could start a second load inside this one, hence the lock above.
    QCoreApplication::processEvents();
    return !p_Break;
  };
  // Undoes the lock after success and failure alike. The label gets its old text back, which is
  // right when the read failed; after a success LoadFile writes the new name.
  const auto done = [&] {
    p_LoadingNow = false;
    breakBox->hide();
    pbProgress->setValue(0);
    toolBar->setEnabled(true);
    pcTabs->setEnabled(true);
    lblFile->setText(before);
  };
  try {
    const bool read = image.LoadFromFile(file, progress);
    done();
    return read;
  } catch (...) {
    // p_LoadingNow must be false again before the exception leaves, or reject() would keep holding
    // the window open.
    done();
    throw;
  }
}

// While a drawing loads, closing is put off, because the read is still running further up the call
// stack and uses this window. The read is told to stop, and once it has ended ReadDrawing or
// LoadFile calls this again.
void TFormZuviVeduvCADImageEditor::reject() {
  if (p_LoadingNow) {
    p_Break = p_CloseAfterLoad = true;
    return;
  }
  p_CloseAfterLoad = false;
  TFormVeskBaseEmptyEditor::reject();
}

// Decides whether orbit and axes are offered and turns both off. Call it after the image or its
// current layout has changed, since the answer depends on both.
void TFormZuviVeduvCADImageEditor::SetThreeDAvailable() {
  // The model space is the drawing in space; a paper layout is a sheet.
  p_ThreeDAvailable = p_Image && p_Image->isDrawing() && p_Image->drawing().currentLayout == 0;
  // A checked action runs its toggled handler here; the two calls after the loop cover an action
  // that was already unchecked.
  for (QAction* a : {actOrbit, actAxes}) a->setChecked(false);
  navigator->setOrbit(false);
  navigator->axes = false;
  UpdateEnabling();
}

// For a drawing the figures are its extents and its range in z, with three decimals; anything else
// shows a width and height rounded to whole numbers.
void TFormZuviVeduvCADImageEditor::ShowSize() {
  if (p_Image && p_Image->isDrawing()) {
    const QRectF e = p_Image->drawing().Extents();
    const auto [low, high] = p_Image->drawing().ZRange();
    lblSize->setText(QStringLiteral("%1 x %2 x %3").arg(Number(e.width()), Number(e.height()), Number(high - low)));
  } else {
    const QSizeF s = navigator->contentSize();
    lblSize->setText(QStringLiteral("%1 x %2").arg(int(std::lround(s.width()))).arg(int(std::lround(s.height()))));
  }
}

// Sets the actions from the present state, so it must run again after fileName, the image or the
// layout has changed. Layers needs a drawing, orbit and axes need the model space; Open and Exit
// are not touched here.
void TFormZuviVeduvCADImageEditor::UpdateEnabling() {
  const bool file = !fileName.isEmpty();
  const bool drawing = p_Image && p_Image->isDrawing();
  for (QAction* a : {actSaveAs, actPrint, actPrintOneToOne, actZoomIn, actZoomOut, actScaleOne, actZoomPrevious,
                     actFit, actAllColours, actBlackWhite, actWhiteBackground, actBlackBackground, actDrawingBox,
                     actGrid})
    a->setEnabled(file);
  actLayers->setEnabled(file && drawing);
  actOrbit->setEnabled(file && p_ThreeDAvailable);
  actAxes->setEnabled(file && p_ThreeDAvailable);
}

void TFormZuviVeduvCADImageEditor::Open() {
  const QString folder = fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
  QString file;
  if (Dialogs().open) {
    file = Dialogs().open(this, folder);
  } else {
    QStringList patterns = {QStringLiteral("*.dxf"), QStringLiteral("*.plt"), QStringLiteral("*.cgm"),
                            QStringLiteral("*.svg")};
    // The raster formats depend on the Qt plugins present, so they are asked for at run time.
    for (const QByteArray& f : QImageReader::supportedImageFormats()) patterns << QStringLiteral("*.") + QString::fromLatin1(f);
    file = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), folder,
                                        QStringLiteral("Drawings and pictures (%1);;All files (*)").arg(patterns.join(u' ')));
  }
  // An empty name means that the dialog was cancelled.
  if (!file.isEmpty()) LoadFile(file);
}

// Asks for a name and a format and leaves the writing to SaveTo. The format travels as an index
// into CADSaveEntries.
void TFormZuviVeduvCADImageEditor::SaveAs() {
  if (fileName.isEmpty() || navigator->isEmpty()) return;
  const QString proposed = QFileInfo(fileName).completeBaseName();
  int entry = -1;
  QString typed;
  if (Dialogs().save) {
    typed = Dialogs().save(this, proposed, entry);
  } else {
    QString selected;
    typed = QFileDialog::getSaveFileName(this, QStringLiteral("Save as"), QFileInfo(fileName).absolutePath() + u'/' + proposed,
                                         SaveFilter(), &selected);
    const QStringList entries = SaveFilter().split(QStringLiteral(";;"));
    // A filter text that is not found gives -1, which the check below treats like a cancelled
    // dialog.
    entry = int(entries.indexOf(selected));
  }
  if (typed.isEmpty() || entry < 0 || entry >= CADSaveEntries().size()) return;
  SaveTo(typed, CADSaveEntries()[entry]);
}

// Draws the plan and not an orbited view, at the size CADRasterSize gives. Needs p_Image, which
// SaveTo has checked before the call.
bool TFormZuviVeduvCADImageEditor::WriteRaster(const QString& file, const CADSaveEntry& entry, QString& error) {
  const QSize size = CADRasterSize(navigator->planSize(), screenSize);
  QImage picture(size, QImage::Format_RGB32);
  // A new QImage has undefined content, so the background must be filled in before anything is
  // drawn on it.
  picture.fill(navigator->background);
  {
    QPainter painter(&picture);
    if (p_Image->isDrawing())
      p_Image->drawing().Render(painter, QRectF(QPointF(0, 0), size), navigator->options);
    else
      p_Image->Draw(painter, QRectF(QPointF(0, 0), size));
  }
  QSaveFile out(file);
  // Formats other than BMP and JPEG are written as PNG.
  const char* format = entry.format == CADSaveFormat::BMP ? "BMP" : entry.format == CADSaveFormat::JPEG ? "JPEG" : "PNG";
  // Without commit QSaveFile drops what was written, and an existing file stays as it was.
  if (!out.open(QIODevice::WriteOnly) || !picture.save(&out, format) || !out.commit()) {
    error = QStringLiteral("Can not save File: %1\n%2").arg(file, out.errorString());
    return false;
  }
  return true;
}

// Records the plan as vector commands instead of pixels. It has no error text of its own, so a
// failure while writing can reach SaveTo only as an exception.
bool TFormZuviVeduvCADImageEditor::WriteMetafile(const QString& file, const CADSaveEntry& entry) {
  const QSize size = CADRasterSize(navigator->planSize(), screenSize);
  const QRectF target(QPointF(0, 0), size);
  const TVeskVectorPage page = RecordVectorPage(size, [&](QPainter& painter) {
    // A background other than paper's is a part of the picture.
    if (navigator->background != Qt::white) painter.fillRect(target, navigator->background);
    if (p_Image->isDrawing())
      p_Image->drawing().Render(painter, target, navigator->options);
    else
      p_Image->Draw(painter, target);
  });
  // 25.4 / 96 is about 0.2646, the millimetres of one pixel at 96 to the inch, so 960 pixels come
  // to 254 mm. A format other than EMF is written as WMF.
  SaveVectorPageToFile(page, entry.format == CADSaveFormat::EMF ? TVeskVectorFormat::EMF : TVeskVectorFormat::WMF,
                       25.4 / 96, file);
  return true;
}

// Picks the writer by the entry and tells the user how it went. The raster flag is looked at
// first, and the metafile formats are reached through it as well. Returns true when the file was
// written, and false after a refusal, a failure or a cancelled dialog.
bool TFormZuviVeduvCADImageEditor::SaveTo(const QString& typed, const CADSaveEntry& entry) {
  if (!entry.available) {
    ShowErrorMessage(CADSaveNotAvailableMessage(entry));
    return false;
  }
  const QString file = CADSaveFileName(typed, entry);
  QString error;
  // One override cursor is set here and one restore follows the try block, so a branch that
  // removes it for a dialog has to set it again or return.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool drawing = p_Image && p_Image->isDrawing();
  const bool metafile = entry.format == CADSaveFormat::EMF || entry.format == CADSaveFormat::WMF;
  bool done = false;
  QString left;
  try {
    if (entry.raster) {
      if (!p_Image)
        error = QStringLiteral("Unknown format");
      else
        done = metafile ? WriteMetafile(file, entry) : WriteRaster(file, entry, error);
    } else if (!p_Image) {
      error = QStringLiteral("Raster drawings can not be saved to CAD format");
    } else if (entry.format == CADSaveFormat::PDF) {
      QApplication::restoreOverrideCursor();
      // The dialog edits a copy, so pdfParams keeps its values whatever is chosen.
      TVeskCADPDFExportParams params = pdfParams;
      TFormZuviVeduvCustomExportEditor settings(this);
      settings.exportParams = &params;
      settings.InitialiseData(veskJob(), veskModel(), veskSystemData());
      // The cursor was already restored above, so nothing is left to undo here.
      if (settings.exec() != QDialog::Accepted) return false;
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (drawing) {
        done = WriteCADDrawingPDF(p_Image->drawing(), params, file, error);
      } else {
        error = QStringLiteral("Only CAD drawings can be saved as PDF here.");
      }
    } else {
      // An entry without a CAD format or DXF version of its own falls back to DXF and R2000.
      const CADExportTypeSet format = CADExportFormatOf(entry.format).value_or(cet_DXF);
      const TVeskDXFVersion version = CADDXFVersionOf(entry.format).value_or(TVeskDXFVersion::R2000);
      // R2000 and the formats other than DXF are written straight away on this thread; the
      // remaining DXF versions go through the worker.
      if (format == cet_DXF && version != TVeskDXFVersion::R2000) {
        bool cancelled = false;
        // The conversion box has a button to press, so the wait cursor is lifted while it is open.
        QApplication::restoreOverrideCursor();
        done = SaveConverted(file, version, error, cancelled);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A cancel is the user's own wish and is told as information, not as an error.
        if (cancelled) {
          QApplication::restoreOverrideCursor();
          ShowInformationMessage(error);
          return false;
        }
        // Leaves the branch here, so no notes are made for a file that was not written.
        if (!done) throw EFileWriteError(error);
      } else {
        SaveCADImageToFile(*p_Image, format, file, version);
        done = true;
      }
      QStringList notes = {drawing ? CADNotSavedNote(p_Image->drawing(), format) : QString(),
                           CADPlotScaleNote(drawing ? p_Image->drawing().Frame().size() : p_Image->size(), format)};
      // Removes the empty notes, so that no message is shown when there is nothing to tell.
      notes.removeAll(QString());
      left = notes.join(u' ');
    }
  } catch (const EVeskException& e) {
    error = e.message();
  }
  QApplication::restoreOverrideCursor();
  if (!done) ShowErrorMessage(error);
  // What the file could not keep is told, never lost unseen.
  if (done && !left.isEmpty()) ShowInformationMessage(QStringLiteral("%1 was saved. %2").arg(file, left));
  return done;
}

// Converts on a worker thread and waits in a local event loop, so the caller still gets the result
// as from a plain call. On return cancelled tells a stop from a failure, and error holds the
// message of either.
bool TFormZuviVeduvCADImageEditor::SaveConverted(const QString& file, TVeskDXFVersion version, QString& error,
                                                 bool& cancelled) {
  // The drawing is only read while it converts; the box keeps the window
  // from changing it.
  const TVeskCADImage& image = *p_Image;
  // Reset before the thread starts, or the cancel of an earlier run would stop this one.
  p_CancelConversion = false;
  bool stopped = false;
  QString failure;
  // The lambda uses locals of this method by reference. That holds because the method waits for
  // the thread before it returns, and stopped and failure are read here only after that wait.
  std::unique_ptr<QThread> worker(QThread::create([&] {
    // An exception that left the thread's function would end the program, so the ones caught below
    // are turned into text for the caller.
    try {
      SaveCADImageToFile(image, cet_DXF, file, version, [this] { return p_CancelConversion.load(); });
    } catch (const EDXFConversionCancelled& e) {
      stopped = true;
      failure = e.message();
    } catch (const EVeskException& e) {
      failure = e.message();
    } catch (const std::exception& e) {
      failure = QStringLiteral("Cannot save file \"%1\": %2").arg(file, QString::fromLocal8Bit(e.what()));
    }
  }));
  lblConversion->setText(
      QStringLiteral("Converting %1 to DXF %2...").arg(QFileInfo(file).fileName(), DXFVersionName(version)));
  btnCancelConversion->setEnabled(true);
  // The window's events go on while the drawing converts; the box closes
  // when the thread ends (closed before, it told the conversion to stop,
  // which it does within a poll).
  QEventLoop converting;
  // Connected before start, since a short conversion could finish first. The loop belongs to this
  // thread, so the quit is queued and still arrives if the worker ends before exec begins.
  connect(worker.get(), &QThread::finished, &converting, &QEventLoop::quit);
  worker->start();
  convertBox->open();
  converting.exec();
  // finished is emitted shortly before the thread has really ended. After the wait the locals can
  // be read and the thread object can be deleted.
  worker->wait();
  convertBox->hide();
  cancelled = stopped;
  error = failure;
  return failure.isEmpty();
}

void TFormZuviVeduvCADImageEditor::RunPrint(bool oneToOne) {
  if (fileName.isEmpty() || navigator->isEmpty()) return;
  QPrinter printer(QPrinter::HighResolution);
  const QSizeF size = navigator->planSize();
  // Set before the dialog opens, so it starts from this orientation; a square goes to portrait.
  printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(oneToOne ? QStringLiteral("CAD printing 1:1") : QStringLiteral("Direct draw CAD to printer"));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintTo(printer, oneToOne);
}

// Prints the plan on one page. At 1:1 it is placed from the point (0, 0) and not scaled to the
// page, so what is larger runs off it; otherwise it is fitted and centred.
void TFormZuviVeduvCADImageEditor::PrintTo(QPrinter& printer, bool oneToOne) {
  QPainter painter;
  if (navigator->isEmpty() || !painter.begin(&printer)) {
    ShowErrorMessage(QStringLiteral("The printer could not be started for %1.").arg(fileName));
    return;
  }
  // The window's own options stay as they are; the print widens hairlines.
  TVeskCADRenderOptions options = navigator->options;
  options.zeroWidth = kPrintZeroWidth;
  options.plotting = true;
  const QRectF page(0, 0, printer.width(), printer.height());
  const QSizeF content = navigator->planSize();
  const bool drawing = p_Image && p_Image->isDrawing();
  if (oneToOne) {
    // A drawing unit in the drawing's own units: the printer's dots per
    // millimetre times the unit's millimetres.
    const double perUnit = CADOneToOnePixelsPerUnit(drawing ? &p_Image->drawing() : nullptr, printer.resolution());
    if (drawing) {
      p_Image->drawing().RenderAtScale(painter, QPointF(0, 0), perUnit, options);
    } else {
      const QRectF target(QPointF(0, 0), content * perUnit);
      if (p_Image)
        p_Image->Draw(painter, target);
      else
        painter.drawImage(target, navigator->picture());
    }
  } else {
    QSizeF fitted = content;
    fitted.scale(page.size(), Qt::KeepAspectRatio);
    // Content of 200 x 100 on a page of 4000 x 6000 becomes 4000 x 2000 with its top at 2000, half
    // of the height left over.
    const QRectF target(page.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    if (drawing)
      p_Image->drawing().Render(painter, target, options);
    else if (p_Image)
      p_Image->Draw(painter, target);
    else
      painter.drawImage(target, navigator->picture());
  }
  painter.end();
  navigator->update();
}

// The layers window gets a pointer to the shown drawing and not a copy, so its changes can be
// painted at once through the callback. It runs with exec, so the pointer is not used after this
// method returns.
void TFormZuviVeduvCADImageEditor::ShowLayers() {
  if (!p_Image || !p_Image->isDrawing()) return;
  TFormZuviVeduvCADLayersEditor layers(this);
  layers.image = &p_Image->drawing();
  layers.onLayersChanged = [this] {
    navigator->update();
    ShowSize();
  };
  layers.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // At the top right of the drawing area.
  const QPoint corner = navigator->mapToGlobal(QPoint(navigator->width(), 0));
  layers.move(corner.x() - layers.width(), corner.y());
  layers.exec();
  navigator->update();
}

// Takes new numbers of curve parts and, if they differ from the stored ones, reads the file again,
// because the image must have them before it is read. Numbers out of range are clamped first, so a
// call may pass anything.
void TFormZuviVeduvCADImageEditor::SetCurveParts(int circle, int spline) {
  TVeskCADCurveParts parts;
  parts.circle = std::clamp(circle, TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax);
  parts.spline = std::clamp(spline, TVeskCADCurveParts::kMin, TVeskCADCurveParts::kMax);
  const bool changed = parts.circle != CurrentCurveParts().circle || parts.spline != CurrentCurveParts().spline;
  CurrentCurveParts() = parts;
  // The boxes are set to the clamped values; with their signals on, this would call SetCurveParts
  // again.
  for (QSpinBox* box : {seCircleParts, seSplineParts}) box->blockSignals(true);
  seCircleParts->setValue(parts.circle);
  seSplineParts->setValue(parts.spline);
  for (QSpinBox* box : {seCircleParts, seSplineParts}) box->blockSignals(false);
  if (!changed || !p_Image || !p_Image->isDrawing()) {
    navigator->update();
    return;
  }
  auto image = std::make_unique<TVeskCADImage>(TVeskCADImage::cik_DXF);
  image->curveParts = parts;
  p_Loading.start();
  QString error;
  if (!ReadDrawing(*image, fileName, error)) {
    // The drawing shown stays.
    if (!error.isEmpty()) ShowErrorMessage(error);
    return;
  }
  // The layers as the user left them, and the layout shown.
  const TVeskCADDrawing& before = p_Image->drawing();
  TVeskCADDrawing& after = image->drawing();
  // Whole layer records are copied by name; a layer the old drawing did not have keeps what the
  // file says.
  for (auto& layer : after.layers)
    if (const TVeskCADLayer* old = before.FindLayer(layer->Name)) *layer = *old;
  // The file may have changed on disk since it was first read, so the index is checked against the
  // new layouts.
  if (before.currentLayout < int(after.layouts.size())) after.currentLayout = before.currentLayout;
  after.drawingBox = before.drawingBox;
  // The navigator gets the new image while the old one still exists; the assignment after it frees
  // the old one and leaves image empty.
  navigator->setImage(image.get());
  p_Image = std::move(image);
  // The tree holds texts of the old drawing, so it is emptied here and built again when the
  // Structure tab is next opened.
  p_StructureBuilt = false;
  tvStructure->clear();
  lstProperties->clear();
  txtSource->clear();
  ShowSize();
  if (p_CloseAfterLoad) reject();
}

// Works as the handler of the action and as a direct call. When the action differs, checking it
// comes back here through toggled with both equal, and that second call does the work.
void TFormZuviVeduvCADImageEditor::SetDrawingBox(bool on) {
  if (actDrawingBox->isChecked() != on) {
    actDrawingBox->setChecked(on);  // toggles back here
    return;
  }
  if (p_Image && p_Image->isDrawing()) {
    TVeskCADDrawing& d = p_Image->drawing();
    // An empty rectangle stands for no box.
    d.drawingBox = on ? d.LayoutBox(d.currentLayout) : QRectF();
  }
  // The box is a part of the plan.
  actOrbit->setChecked(false);
  navigator->Fit();
}

void TFormZuviVeduvCADImageEditor::ChooseLayout(int index) {
  if (!p_Image || !p_Image->isDrawing()) return;
  TVeskCADDrawing& d = p_Image->drawing();
  // Also catches the -1 that a list without a choice gives.
  if (index < 0 || index >= int(d.layouts.size())) return;
  d.currentLayout = index;
  // The new layout's box when the drawing box is on.
  d.drawingBox = actDrawingBox->isChecked() ? d.LayoutBox(index) : QRectF();
  cbLayouts->setCurrentIndex(index);
  // Must follow the change of currentLayout, because layout 0 alone offers orbit and axes.
  SetThreeDAvailable();
  p_StructureBuilt = false;
  navigator->Fit();
  ShowSize();
}

// Fills the tree on the first look at the tab and then does nothing until a load, another layout
// or new curve parts clear p_StructureBuilt.
void TFormZuviVeduvCADImageEditor::ShowStructure() {
  if (p_StructureBuilt || !p_Image || !p_Image->isDrawing()) return;
  p_StructureBuilt = true;
  tvStructure->clear();
  txtSource->clear();
  // Only a DXF file is text of its entities.
  p_SourceRefusal.clear();
  // The file's lines are looked up by entity handle. p_SourceRefusal is passed along for a reason
  // why they cannot be given, which the selection handler shows in their place.
  p_Sources = p_Image->kind() == TVeskCADImage::cik_DXF ? CADEntitySources(fileName, p_SourceRefusal)
                                                        : QHash<int, QStringList>();
  const TVeskCADDrawing& d = p_Image->drawing();
  const auto describe = [](const TVeskCADEntity& e) {
    // A true colour comes before the index, and an empty layer name is shown as 0.
    QStringList lines = {QStringLiteral("Kind: %1").arg(KindName(e.Kind)),
                         QStringLiteral("Layer: %1").arg(e.Layer.isEmpty() ? QStringLiteral("0") : e.Layer),
                         QStringLiteral("Color: %1").arg(e.TrueColor ? QStringLiteral("true colour")
                                                         : e.ColorIndex == CADColorByLayer
                                                             ? QStringLiteral("by layer")
                                                             : QString::number(e.ColorIndex))};
    if (!e.LineType.isEmpty()) lines << QStringLiteral("Line type: %1").arg(e.LineType);
    if (e.Kind == cek_Circle) lines << QStringLiteral("Radius: %1").arg(Number(e.Radius));
    if (e.Kind == cek_Text) lines << QStringLiteral("Text: %1").arg(e.Text) << QStringLiteral("Height: %1").arg(Number(e.Height));
    if (e.Kind == cek_Insert && e.Block) lines << QStringLiteral("Block: %1").arg(e.Block->Name);
    if (e.Kind == cek_Image) lines << QStringLiteral("File: %1").arg(e.PictureFile);
    if (e.Kind == cek_Viewport)
      lines << QStringLiteral("View height: %1").arg(Number(e.Height)) << QStringLiteral("Twist: %1").arg(Number(e.Angle));
    // One line a point, with a z when the entity holds z values.
    for (qsizetype i = 0; i < e.Points.size(); ++i) {
      const QPointF p = e.Points[i];
      lines << (e.Z.isEmpty() ? QStringLiteral("Point: %1; %2").arg(Number(p.x()), Number(p.y()))
                              : QStringLiteral("Point: %1; %2; %3").arg(Number(p.x()), Number(p.y()), Number(e.ZAt(i))));
    }
    return lines;
  };
  // A std::function, so that the lambda can call itself for the entities of a block. Depth counts
  // from 0 at the top, and its limit ends the descent even if blocks refer to each other in a
  // circle.
  std::function<void(QTreeWidgetItem*, const TVeskCADEntity&, int)> add = [&](QTreeWidgetItem* parent,
                                                                              const TVeskCADEntity& e, int depth) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvStructure);
    item->setText(0, KindName(e.Kind));
    item->setData(0, Qt::UserRole, describe(e));
    item->setData(0, Qt::UserRole + 1, e.Handle);
    // A block's entities below its reference, as deep as a drawing may nest.
    if (e.Kind == cek_Insert && e.Block && depth < CADMaxBlockDepth)
      for (const auto& child : e.Block->Entities) add(item, *child, depth + 1);
  };
  // An index outside the layouts leaves the tree empty.
  if (d.currentLayout >= 0 && d.currentLayout < int(d.layouts.size()))
    for (const auto& e : d.layouts[size_t(d.currentLayout)]->Entities) add(nullptr, *e, 0);
}
