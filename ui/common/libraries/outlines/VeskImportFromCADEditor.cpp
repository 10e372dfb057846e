/*
 * Reads a CAD drawing into a private import shape, lists its layers with tick boxes, paints the
 * ticked layers' lines and copies them into the outline's own import shape. Data runs from
 * ReadDrawing through p_Drawing and the parallel list p_SpanLayers to PaintView and
 * btnImportClick, which apply the same filter, so the view shows what an import would take. The
 * outline must be set before InitialiseControls, because the snapshot taken there is what
 * UndoUnconfirmedChanges puts back. An import changes the outline at once, and the dialog result
 * decides later whether the change stays.
 */
#include "VeskImportFromCADEditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CommonOutline.h"
#include "VeskImportDXFReader.h"
#include "VeskImportFromCADData.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskOutlineView.h"
#include "VeskSystemData.h"

// p_Drawing starts as an empty shape, not null, so that painting or importing before a drawing is
// read finds no spans and needs no null check.
TFormVeskImportFromCADEditor::TFormVeskImportFromCADEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent), p_Drawing(std::make_unique<VeskImportFromCADDataClass>(nullptr)) {
  setWindowTitle(QStringLiteral("Import from CAD editor"));
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  lbLayers = new QListWidget(PanelMain);
  lbLayers->setObjectName(QStringLiteral("lbLayers"));
  lbLayers->setFixedWidth(224);
  left->addWidget(lbLayers, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("All"), PanelMain);
  btnSelectAll->setToolTip(QStringLiteral("Tick every layer"));
  btnUnselectAll = new QPushButton(QStringLiteral("None"), PanelMain);
  btnUnselectAll->setToolTip(QStringLiteral("Untick every layer"));
  btnImport = new QPushButton(QStringLiteral("Import"), PanelMain);
  buttons->addWidget(btnSelectAll);
  buttons->addWidget(btnUnselectAll);
  buttons->addWidget(btnImport);
  left->addLayout(buttons);
  main->addLayout(left);
  pbMain = new TVeskOutlineView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  main->addWidget(pbMain, 1);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { PaintView(); };
  TVeskRectF world;
  world.Create(0, 100, 2000, -100);
  pbMain->box().setWorldRect(world);
  // Both items only draw the view again.
  ActionSelectSameColorSpans = new QAction(QStringLiteral("Select same color spans"), pbMain);
  ActionSelectSameColorSpansForLayer = new QAction(QStringLiteral("Select same color spans for layer"), pbMain);
  pbMain->addActions({ActionSelectSameColorSpans, ActionSelectSameColorSpansForLayer});
  pbMain->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* a : {ActionSelectSameColorSpans, ActionSelectSameColorSpansForLayer})
    connect(a, &QAction::triggered, pbMain, [this] { pbMain->update(); });
  // A changed tick arrives here whether the user or the code set it, so the tick methods below
  // need no repaint of their own.
  connect(lbLayers, &QListWidget::itemChanged, this, [this] { pbMain->update(); });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAllClick(); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { btnUnselectAllClick(); });
  connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
  resize(900, 556);
}

TFormVeskImportFromCADEditor::~TFormVeskImportFromCADEditor() = default;

void TFormVeskImportFromCADEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Snapshot.Take(outline ? outline->importData() : nullptr);
  if (VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
}

// Runs on the way out. An accepted dialog keeps the imported shape; with other results the
// snapshot goes back, even if the Import button was pressed several times.
void TFormVeskImportFromCADEditor::UndoUnconfirmedChanges() {
  if (result() != QDialog::Accepted) p_Snapshot.Restore();
}

// Reads into a fresh shape and a local layer list, and takes them over after the reader has
// succeeded. On an import error the old drawing, layer rows and ticks are still in place and the
// result is false.
bool TFormVeskImportFromCADEditor::ReadDrawing(const QString& fileName) {
  auto read = std::make_unique<VeskImportFromCADDataClass>(nullptr);
  QStringList spanLayers;
  try {
    ReadImportDataFromCADFile(fileName, *read, &spanLayers);
  } catch (const ECADImportError& e) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, e.message(), helpKeyword);
    return false;
  }
  // The shape and its layer list must be replaced together: span i, counted from 1, has its layer
  // at index i - 1 of p_SpanLayers.
  p_Drawing = std::move(read);
  p_SpanLayers = spanLayers;
  // Filling the rows would otherwise raise itemChanged for new items; one update after the loop is
  // enough.
  const QSignalBlocker block(lbLayers);
  lbLayers->clear();
  QStringList seen;
  // One row per layer name, in the order of first appearance. Spans on layers A, B, A give the
  // rows A and B, both ticked.
  for (const QString& layer : p_SpanLayers) {
    if (seen.contains(layer)) continue;
    seen << layer;
    auto* item = new QListWidgetItem(layer, lbLayers);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  p_Drawing->SetPaintBox(pbMain->box());
  pbMain->update();
  return true;
}

QStringList TFormVeskImportFromCADEditor::layers() const {
  QStringList names;
  for (int i = 0; i < lbLayers->count(); ++i) names << lbLayers->item(i)->text();
  return names;
}

// Looks the layer up by its row text; a name without a row counts as unticked.
bool TFormVeskImportFromCADEditor::Ticked(const QString& layer) const {
  for (int i = 0; i < lbLayers->count(); ++i)
    if (lbLayers->item(i)->text() == layer) return lbLayers->item(i)->checkState() == Qt::Checked;
  return false;
}

void TFormVeskImportFromCADEditor::SetLayerTicked(const QString& layer, bool ticked) {
  for (int i = 0; i < lbLayers->count(); ++i)
    if (lbLayers->item(i)->text() == layer) lbLayers->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TFormVeskImportFromCADEditor::btnSelectAllClick() {
  for (int i = 0; i < lbLayers->count(); ++i) lbLayers->item(i)->setCheckState(Qt::Checked);
}

void TFormVeskImportFromCADEditor::btnUnselectAllClick() {
  for (int i = 0; i < lbLayers->count(); ++i) lbLayers->item(i)->setCheckState(Qt::Unchecked);
}

// Clears the box, draws the ticked spans and then calls UpdateScreen. The ticks are read afresh on
// each paint, so no list of visible spans has to be kept up to date.
void TFormVeskImportFromCADEditor::PaintView() {
  TVeskPaintBox& b = pbMain->box();
  b.Clear(true);
  TVeskCanvas& canvas = b.canvas();
  // Red (0x00BBGGRR), 3 pixels.
  canvas.setPen(TVeskPen{0x0000FF, 3, psSolid, pmCopy});
  // Both bounds are tested so that i - 1 stays a valid index if the layer list is shorter than the
  // span list. Spans lacking an end node are passed over, since both ends are read below.
  for (int i = 1; i <= p_Drawing->numberOfSpans() && i <= p_SpanLayers.size(); ++i) {
    const VeskImportSpanClass* span = p_Drawing->GetSpan(i);
    if (!span->INode() || !span->JNode() || !Ticked(p_SpanLayers.at(i - 1))) continue;
    b.DDrawLine(span->INode()->X(), span->INode()->Y(), span->JNode()->X(), span->JNode()->Y());
  }
  b.UpdateScreen();
}

void TFormVeskImportFromCADEditor::btnImportClick() {
  if (!outline) return;
  VeskImportFromCADDataClass* target = outline->importData();
  // Cleared first, so a second import replaces the first instead of adding to it. With no layer
  // ticked the outline is left with an empty shape.
  target->Clear();
  for (int i = 1; i <= p_Drawing->numberOfSpans() && i <= p_SpanLayers.size(); ++i) {
    const VeskImportSpanClass* span = p_Drawing->GetSpan(i);
    if (!span->INode() || !span->JNode() || !Ticked(p_SpanLayers.at(i - 1))) continue;
    // In sequence, so that the nodes' order is the same with every compiler.
    VeskImportNodeClass* from = target->FindOrAddNode(span->INode()->point());
    target->AddSpan(from, target->FindOrAddNode(span->JNode()->point()));
  }
  target->SetModified();
}

void TFormVeskImportFromCADEditor::ActionOKExecute() {
  // Without layer rows there is nothing to import, and btnImportClick would clear the shape the
  // outline already has. With rows, OK imports again, so the ticks as they stand at that moment
  // count.
  if (lbLayers->count() > 0) btnImportClick();
  accept();
}
