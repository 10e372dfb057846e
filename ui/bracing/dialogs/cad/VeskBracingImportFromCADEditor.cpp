/*
 * Shows a CAD drawing, lets its entities be picked, and on OK turns the picked ones into the lines
 * of the plan's import buffer. LoadDrawing replaces the drawing, the picks and the view history
 * together, because the picks are bare pointers into the drawing. The layers' Visible flags are
 * shared by both layer lists and decide what FitView fits. The canvas keeps no state of its own:
 * it paints from the dialog's view, options and picks and sends clicks to ClickAt, which works in
 * drawing units. The buffer is written only in ActionOKExecute.
 */
#include "VeskBracingImportFromCADEditor.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBracingModel.h"
#include "VeskCADFileSelector.h"
#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

// The drawing panel: the shown layers at the view's scale, the picked
// entities over them in red; clicks go to the dialog.
class TFormVeskBracingImportFromCADCanvas : public QWidget {
 public:
  // The owner is kept apart from the Qt parent, since the layout that takes the canvas gives it
  // another parent. p_Owner is the way back to the dialog.
  explicit TFormVeskBracingImportFromCADCanvas(TFormVeskBracingImportFromCADEditor* owner)
      : QWidget(owner), p_Owner(owner) {
    setObjectName(QStringLiteral("PanelDraw"));
    setMinimumSize(480, 360);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), p_Owner->background());
    const TVeskCADDrawing* d = p_Owner->drawing();
    if (!d) return;
    const TCADImportView& v = p_Owner->view();
    // The extents of the whole drawing, not just of the shown layers, because the anchor is the
    // drawing's own corner. As y runs upwards, bottom() is the highest y: for y from 0 to 3000 it
    // is 3000.
    const QRectF all = d->Extents();
    // The drawing's top left corner (left, highest y) where the view puts it.
    d->RenderAtScale(p, v.ToScreen(QPointF(all.left(), all.bottom())), v.scale, p_Owner->renderOptions());
    p.setRenderHint(QPainter::Antialiasing, true);
    // The points are turned into pixels before drawing, so the red lines are 3 pixels wide at any
    // zoom.
    p.setPen(QPen(QColor(230, 0, 0), 3));
    // Layers are not tested here: a picked entity stays red, and stays among those OK takes, after
    // its layer is hidden.
    for (const TVeskCADEntity* e : p_Owner->picked())
      for (const QLineF& s : CADEntitySegments(*e)) p.drawLine(v.ToScreen(s.p1()), v.ToScreen(s.p2()));
  }
  void mousePressEvent(QMouseEvent* event) override {
    // The right button is left to the context menu. If it counted as a click, it could drop the
    // pick the menu's actions start from.
    if (event->button() == Qt::LeftButton)
      p_Owner->ClickAt(event->position(), event->modifiers().testFlag(Qt::ShiftModifier));
  }
  void resizeEvent(QResizeEvent*) override { p_Owner->FitView(); }

 private:
  TFormVeskBracingImportFromCADEditor* p_Owner;
};

TFormVeskBracingImportFromCADEditor::TFormVeskBracingImportFromCADEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingImportFromCADEditor"));
  setWindowTitle(QStringLiteral("Import from CAD editor"));
  helpKeyword = QStringLiteral("Import from CAD editor");
  setSizeGripEnabled(true);
  auto* v = new QVBoxLayout(PanelMain);
  tbEdit = new QToolBar(QStringLiteral("Edit functions"), PanelMain);
  tbEdit->setObjectName(QStringLiteral("tbEdit"));
  v->addWidget(tbEdit);
  auto* h = new QHBoxLayout;
  v->addLayout(h, 1);
  auto* left = new QVBoxLayout;
  lbLayers = new QListWidget(PanelMain);
  lbLayers->setObjectName(QStringLiteral("lbLayers"));
  lbLayers->setFixedWidth(200);
  left->addWidget(lbLayers, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnUnselectAll->setObjectName(QStringLiteral("btnUnselectAll"));
  buttons->addWidget(btnSelectAll);
  buttons->addWidget(btnUnselectAll);
  left->addLayout(buttons);
  h->addLayout(left);
  PanelDraw = new TFormVeskBracingImportFromCADCanvas(this);
  h->addWidget(PanelDraw, 1);

  // Makes a toolbar action and stores it in the member passed by reference. Each run is followed
  // by UpdateActions and a repaint, so the functions given below only have to change state.
  auto action = [this](QAction*& a, const char* name, const QString& caption, std::function<void()> run) {
    a = tbEdit->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
      run();
      UpdateActions();
      PanelDraw->update();
    });
  };
  action(ActionOpen, "ActionOpen", QStringLiteral("Open"), [this] {
    TFormVeskCADFileSelector selector(this);
    selector.InitialiseData(nullptr, veskModel(), veskSystemData());
    if (!p_FileName.isEmpty()) selector.SelectFile(p_FileName);
    if (selector.exec() != QDialog::Accepted || selector.CADFileName.isEmpty()) return;
    // The file is remembered as the last one only after it has loaded, so a file that fails is not
    // offered next time.
    if (LoadDrawing(selector.CADFileName))
      if (VeskSystemDataClass* s = veskSystemData()) s->setLastCADFile(selector.CADFileName);
  });
  action(ActionPrint, "ActionPrint", QStringLiteral("Print"), [this] { RunPrint(false); });
  action(ActionPrint1, "ActionPrint1", QStringLiteral("Print 1:1"), [this] { RunPrint(true); });
  // The view is saved before it changes, so Previous view can undo it: from 0.1, Zoom in gives 0.2
  // and Previous view returns to 0.1. Only the scale is altered.
  auto zoom = [this](double factor) {
    p_Previous.push_back(p_View);
    p_View.scale *= factor;
  };
  action(ActionZoomIn, "ActionZoomIn", QStringLiteral("Zoom in"), [zoom] { zoom(2); });
  action(ActionZoomOut, "ActionZoomOut", QStringLiteral("Zoom out"), [zoom] { zoom(0.5); });
  action(ActionZoomReal, "ActionZoomReal", QStringLiteral("1:1"), [this] {
    p_Previous.push_back(p_View);
    // The scale is in pixels per drawing unit, so 1 draws one unit as one pixel, whatever its
    // length in millimetres.
    p_View.scale = 1;
  });
  action(ActionZoomPrevious, "ActionZoomPrevious", QStringLiteral("Previous view"), [this] {
    if (p_Previous.empty()) return;
    p_View = p_Previous.back();
    p_Previous.pop_back();
  });
  // Fit saves no view, so Previous view afterwards goes back to the one before the last zoom.
  action(ActionZoomRestore, "ActionZoomRestore", QStringLiteral("Fit"), [this] { FitView(); });
  action(ActionLayers, "ActionLayers", QStringLiteral("Layers"), [this] { ShowLayersWindow(); });
  tbEdit->addSeparator();
  action(ActionDrawAllColor, "ActionDrawAllColor", QStringLiteral("Colours"),
         [this] { p_Options.mode = TVeskCADRenderOptions::Colours; });
  action(ActionBlackWhite, "ActionBlackWhite", QStringLiteral("Black and white"),
         [this] { p_Options.mode = TVeskCADRenderOptions::Monochrome; });
  action(ActionWhiteBackground, "ActionWhiteBackground", QStringLiteral("White background"), [this] {
    // Background and default colour change together, black on white here and white on black below,
    // so that lines in the default colour do not vanish into the background.
    p_BlackBackground = false;
    p_Options.useDefaultColor = true;
    p_Options.defaultColor = 0x000000;
  });
  action(ActionBlackBackground, "ActionBlackBackground", QStringLiteral("Black background"), [this] {
    p_BlackBackground = true;
    p_Options.useDefaultColor = true;
    p_Options.defaultColor = 0xFFFFFF;
  });
  tbEdit->addSeparator();
  // Also drops an area whose first corner is already set, so that corner cannot be joined to a
  // later click.
  action(ActionSelect, "ActionSelect", QStringLiteral("Select"), [this] { p_AreaMode = p_AreaStarted = false; });
  action(ActionSelectInArea, "ActionSelectInArea", QStringLiteral("Select in area"), [this] {
    p_AreaMode = true;
    p_AreaStarted = false;
  });
  // Clicking a checkable action flips its tick. UpdateActions then sets both ticks from
  // p_AreaMode, so clicking the tool in use leaves it ticked.
  for (QAction* a : {ActionSelect, ActionSelectInArea}) a->setCheckable(true);
  ActionSelect->setChecked(true);
  ActionSelectSameColorSpans = new QAction(QStringLiteral("Select same color spans"), this);
  ActionSelectSameColorSpans->setObjectName(QStringLiteral("ActionSelectSameColorSpans"));
  ActionSelectSameColorSpansForLayer = new QAction(QStringLiteral("Select same color spans for layer"), this);
  ActionSelectSameColorSpansForLayer->setObjectName(QStringLiteral("ActionSelectSameColorSpansForLayer"));
  // Not made through the helper above, as these belong in the canvas's menu and not on the
  // toolbar. SelectSameColour therefore refreshes the actions and the canvas itself.
  connect(ActionSelectSameColorSpans, &QAction::triggered, this, [this] { SelectSameColour(false); });
  connect(ActionSelectSameColorSpansForLayer, &QAction::triggered, this, [this] { SelectSameColour(true); });
  PanelDraw->addActions({ActionSelectSameColorSpans, ActionSelectSameColorSpansForLayer});
  PanelDraw->setContextMenuPolicy(Qt::ActionsContextMenu);

  // A row is the layer's index in the drawing. itemChanged also fires for ticks set by code, which
  // is why the methods that fill or tick a list block its signals.
  connect(lbLayers, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { SetLayerShown(lbLayers->row(item), item->checkState() == Qt::Checked); });
  auto tickAll = [this](bool on) {
    {
      // Without the block each row would go through SetLayerShown and fit the view again: 50
      // layers, 50 fits. Here the flags are set together and the view is fitted once.
      const QSignalBlocker block(lbLayers);
      for (int i = 0; i < lbLayers->count(); ++i) lbLayers->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    if (p_Image)
      for (const auto& layer : p_Image->drawing().layers) layer->Visible = on;
    SyncLayerLists();
    FitView();
  };
  connect(btnSelectAll, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
  resize(1000, 640);
  UpdateActions();
}

TFormVeskBracingImportFromCADEditor::~TFormVeskBracingImportFromCADEditor() = default;

QColor TFormVeskBracingImportFromCADEditor::background() const {
  return p_BlackBackground ? QColor(Qt::black) : QColor(Qt::white);
}

void TFormVeskBracingImportFromCADEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // A remembered file that is gone opens the dialog empty.
  if (!p_FileName.isEmpty() && QFileInfo(p_FileName).isFile()) LoadDrawing(p_FileName);
  UpdateActions();
}

void TFormVeskBracingImportFromCADEditor::Tell(const QString& message) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer, message, helpKeyword);
}

// Reads into a new image and takes it over only on success, so a file that cannot be read leaves
// the present drawing, picks and view as they were.
bool TFormVeskBracingImportFromCADEditor::LoadDrawing(const QString& fileName) {
  auto image = std::make_unique<TVeskCADImage>(TVeskCADImage::cik_DXF);
  double mm = 1;
  QString message;
  if (!ReadCADImportFile(fileName, *image, mm, message)) {
    Tell(message);
    return false;
  }
  // Must come before the new image is moved in: that destroys the old drawing, and the picks would
  // point at freed entities.
  p_Picked.clear();
  p_Image = std::move(image);
  // Kept for later: both OK and the 1:1 print need it to turn drawing units into millimetres.
  p_MmPerUnit = mm;
  p_FileName = fileName;
  // Saved views were fitted to the old drawing and mean nothing for the new one.
  p_Previous.clear();
  FillLayers();
  SyncLayerLists();
  FitView();
  UpdateActions();
  return true;
}

// Adds one row per layer in the drawing's order, which SetLayerShown relies on to find the layer
// from the row.
void TFormVeskBracingImportFromCADEditor::FillLayers() {
  const QSignalBlocker block(lbLayers);
  lbLayers->clear();
  if (!p_Image) return;
  for (const auto& layer : p_Image->drawing().layers) {
    auto* item = new QListWidgetItem(layer->Name, lbLayers);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(layer->Visible ? Qt::Checked : Qt::Unchecked);
  }
}

// Both lists end here. The flag is written first, then copied to the lists, and the view is fitted
// to the layers still shown.
void TFormVeskBracingImportFromCADEditor::SetLayerShown(int row, bool shown) {
  if (!p_Image || row < 0 || row >= int(p_Image->drawing().layers.size())) return;
  p_Image->drawing().layers[size_t(row)]->Visible = shown;
  SyncLayerLists();
  FitView();
}

void TFormVeskBracingImportFromCADEditor::SyncLayerLists() {
  // p_LayersList is null until the Layers window has first been opened, hence the test.
  for (QListWidget* list : {lbLayers, p_LayersList}) {
    if (!list) continue;
    // Without the block, a tick set here would call SetLayerShown, which calls this method again.
    const QSignalBlocker block(list);
    const int layers = p_Image ? int(p_Image->drawing().layers.size()) : 0;
    if (list->count() != layers) {
      list->clear();
      for (int i = 0; i < layers; ++i) {
        auto* item = new QListWidgetItem(p_Image->drawing().layers[size_t(i)]->Name, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      }
    }
    for (int i = 0; i < layers; ++i)
      list->item(i)->setCheckState(p_Image->drawing().layers[size_t(i)]->Visible ? Qt::Checked : Qt::Unchecked);
  }
}

void TFormVeskBracingImportFromCADEditor::ShowLayersWindow() {
  if (!p_Image) return;
  // Made on first use, then kept and shown again. It is opened with show, not exec, so the drawing
  // stays usable beside it.
  if (!p_LayersWindow) {
    p_LayersWindow = new QDialog(this);
    p_LayersWindow->setObjectName(QStringLiteral("FormCADLayers"));
    p_LayersWindow->setWindowTitle(QStringLiteral("Layers"));
    auto* v = new QVBoxLayout(p_LayersWindow);
    p_LayersList = new QListWidget(p_LayersWindow);
    p_LayersList->setObjectName(QStringLiteral("lvLayers"));
    v->addWidget(p_LayersList);
    connect(p_LayersList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      SetLayerShown(p_LayersList->row(item), item->checkState() == Qt::Checked);
    });
    p_LayersWindow->resize(220, 260);
  }
  SyncLayerLists();
  // At the drawing's top right corner.
  const QPoint corner = PanelDraw->mapToGlobal(QPoint(PanelDraw->width() - p_LayersWindow->width(), 0));
  // The right edges meet: on a canvas 800 wide, a window 220 wide starts at x = 580.
  p_LayersWindow->move(corner);
  p_LayersWindow->show();
  p_LayersWindow->raise();
}

// Replaces the current zoom without saving it. Loading, resizing and changing layers come through
// here, so each of them ends in a fitted view.
void TFormVeskBracingImportFromCADEditor::FitView() {
  p_View.window = PanelDraw->size();
  if (p_Image) p_View.Fit(ShownCADExtents(p_Image->drawing()));
  PanelDraw->update();
}

void TFormVeskBracingImportFromCADEditor::ClickAt(const QPointF& screen, bool shift) {
  if (!p_Image) return;
  // From here on distances are in drawing units, so the five pixel reach below depends on the
  // zoom: 5 / 0.05 = 100 units at scale 0.05, 2.5 units at scale 2. The floor of 1e-12 prevents a
  // division by zero.
  const QPointF world = p_View.ToWorld(screen);
  if (p_AreaMode) {
    // An area takes two clicks. The first corner is kept in drawing units, so zooming before the
    // second click does not shift it.
    if (!p_AreaStarted) {
      p_AreaCorner = world;
      p_AreaStarted = true;
      return;
    }
    p_AreaStarted = false;
    PickInArea(QRectF(p_AreaCorner, world));
    return;
  }
  // Five pixels either way.
  const TVeskCADEntity* e = PickCADEntity(p_Image->drawing(), world, 5 / std::max(p_View.scale, 1e-12));
  // A plain click starts a new selection, so one that hits nothing clears the picks; with Shift
  // they are kept.
  if (!shift) p_Picked.clear();
  // An entity may be listed once only: a second entry would hand its lines to the buffer twice and
  // upset the test for exactly one pick.
  if (e && std::find(p_Picked.begin(), p_Picked.end(), e) == p_Picked.end()) p_Picked.push_back(e);
  UpdateActions();
  PanelDraw->update();
}

// Adds to the present picks with or without Shift, leaving out those already there.
void TFormVeskBracingImportFromCADEditor::PickInArea(const QRectF& world) {
  if (!p_Image) return;
  for (const TVeskCADEntity* e : CADEntitiesInArea(p_Image->drawing(), world))
    if (std::find(p_Picked.begin(), p_Picked.end(), e) == p_Picked.end()) p_Picked.push_back(e);
  UpdateActions();
  PanelDraw->update();
}

void TFormVeskBracingImportFromCADEditor::SelectSameColour(bool sameLayer) {
  // Exactly one pick is needed, as it supplies the colour and, with sameLayer, the layer to match.
  if (!p_Image || p_Picked.size() != 1) return;
  for (const TVeskCADEntity* e : SameColourCADEntities(p_Image->drawing(), p_Picked.front(), sameLayer))
    p_Picked.push_back(e);
  UpdateActions();
  PanelDraw->update();
}

void TFormVeskBracingImportFromCADEditor::UpdateActions() {
  // Open is not in the list below, as it must work before there is a drawing.
  const bool shown = p_Image != nullptr;
  for (QAction* a : {ActionPrint, ActionPrint1, ActionLayers, ActionZoomIn, ActionZoomOut, ActionZoomReal, ActionZoomPrevious, ActionZoomRestore,
                     ActionDrawAllColor, ActionBlackWhite, ActionWhiteBackground, ActionBlackBackground, ActionSelect,
                     ActionSelectInArea})
    a->setEnabled(shown);
  ActionSelect->setChecked(!p_AreaMode);
  ActionSelectInArea->setChecked(p_AreaMode);
  const bool one = shown && p_Picked.size() == 1;
  ActionSelectSameColorSpans->setEnabled(one);
  ActionSelectSameColorSpansForLayer->setEnabled(one);
}

void TFormVeskBracingImportFromCADEditor::RunPrint(bool oneToOne) {
  if (!p_Image) return;
  QPrinter printer(QPrinter::HighResolution);
  const QRectF extents = ShownCADExtents(p_Image->drawing());
  // Set before the dialog runs, so the user sees it and can still change it. 6000 by 4000 gives
  // landscape; equal sides give portrait.
  printer.setPageOrientation(extents.width() > extents.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(oneToOne ? QStringLiteral("CAD import printing 1:1") : QStringLiteral("Direct draw CAD to printer"));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintTo(printer, oneToOne);
}

// Prints on the printer as it is set up, without asking, and returns false if there is no drawing
// or the printer does not start.
bool TFormVeskBracingImportFromCADEditor::PrintTo(QPrinter& printer, bool oneToOne) {
  if (!p_Image) return false;
  QPainter painter;
  if (!painter.begin(&printer)) {
    Tell(QStringLiteral("The printer could not be started for %1.").arg(QFileInfo(p_FileName).fileName()));
    return false;
  }
  // The window's own look stays; the print widens hairlines to 3 dots.
  TVeskCADRenderOptions options = p_Options;
  options.zeroWidth = 3;
  options.plotting = true;
  const TVeskCADDrawing& d = p_Image->drawing();
  // True size depends on the unit and the printer's resolution: at 1 mm per unit and 600 dots per
  // inch it is 600 / 25.4, about 23.6 dots per unit. Only one page is made, so what lies beyond
  // its edge is not printed.
  if (oneToOne) {
    // The drawing's top left corner at the page's.
    d.RenderAtScale(painter, QPointF(0, 0), CADOneToOnePixelsPerUnit(p_MmPerUnit, printer.resolution()), options);
  } else {
    d.Render(painter, FittedCADPrintRect(d.Extents().size(), QRectF(0, 0, printer.width(), printer.height())), options);
  }
  // Ended here so that the print job is complete before the caller is told of success.
  painter.end();
  PanelDraw->update();
  return true;
}

void TFormVeskBracingImportFromCADEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  FitView();
}

void TFormVeskBracingImportFromCADEditor::ActionOKExecute() {
  VeskBracingModelClass* m = p_Model;
  if (!m) {
    auto* job = dynamic_cast<VeskModelClass*>(veskModel());
    m = job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
  }
  // With nothing picked the buffer stays as it was.
  if (m && !p_Picked.empty()) {
    // Every pick is checked before the buffer is written. A refusal leaves the buffer and the
    // picks alone and the dialog open.
    if (const QString refusal = CADSegmentsRefusal(p_Picked, p_MmPerUnit, p_FileName); !refusal.isEmpty()) {
      Tell(refusal);
      return;
    }
    try {
      m->UpdateImportData(CADSegmentLines(p_Picked, p_MmPerUnit));
    } catch (const EVeskException& e) {
      Tell(e.message());
      return;
    }
  }
  // Also reached with no model or no picks, so OK then closes the dialog without an import.
  TFormVeskBaseEditor::ActionOKExecute();
}
