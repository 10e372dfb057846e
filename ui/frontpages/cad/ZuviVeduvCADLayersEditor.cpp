/*
 * Shows one row per layer of the drawing and writes each click straight into that layer, so the
 * caller's view can follow at once through onLayersChanged. InitialiseControls fills the rows and
 * keeps a copy of the editable values, CellClicked changes a layer and refreshes its row, and done
 * puts the copies back unless the dialog was accepted. Row number, layer index and index in p_Kept
 * are the same number, so the layers must not be added, removed or reordered while the window is
 * open.
 */
#include "ZuviVeduvCADLayersEditor.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "VeskColor.h"

namespace {
QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.fillRect(QRect(1, 1, 12, 12), colour);
  painter.setPen(Qt::black);
  // drawRect with a one-pixel pen covers one pixel more than its size: 11 gives pixels 1 to 12,
  // the edge of the 12-pixel fill.
  painter.drawRect(QRect(1, 1, 11, 11));
  return QIcon(pixmap);
}
}  // namespace

TFormZuviVeduvCADLayersEditor::TFormZuviVeduvCADLayersEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("CAD Layers Editor"));
  auto* layout = new QVBoxLayout(PanelMain);
  lvLayers = new QTreeWidget(PanelMain);
  lvLayers->setRootIsDecorated(false);
  lvLayers->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvLayers->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("On"), QStringLiteral("Freeze"),
                             QStringLiteral("Color"), QStringLiteral("Plot")});
  lvLayers->header()->setDefaultAlignment(Qt::AlignCenter);
  lvLayers->setColumnWidth(colName, 250);
  for (int c = colOn; c <= colPlot; ++c) lvLayers->setColumnWidth(c, 75);
  layout->addWidget(lvLayers);
  resize(600, 360);
  chooseColour = [](QWidget* owner, const QColor& initial) { return QColorDialog::getColor(initial, owner); };
  connect(lvLayers, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
    CellClicked(lvLayers->indexOfTopLevelItem(item), column);
  });
}

void TFormZuviVeduvCADLayersEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  lvLayers->clear();
  // Emptied together with the rows, so a second call takes a new copy instead of appending to the
  // old one.
  p_Kept.clear();
  if (!image) return;
  for (const auto& l : image->layers) {
    p_Kept.append({l->Color, l->ColorIndex, l->Frozen, l->Plot, l->Visible});
    auto* item = new QTreeWidgetItem(lvLayers);
    item->setText(colName, l->Name);
    ShowRow(lvLayers->topLevelItemCount() - 1);
  }
}

void TFormZuviVeduvCADLayersEditor::ShowRow(int row) {
  QTreeWidgetItem* item = lvLayers->topLevelItem(row);
  if (!item || !image || row >= int(image->layers.size())) return;
  const TVeskCADLayer& l = *image->layers[size_t(row)];
  item->setText(colOn, l.Visible ? QStringLiteral("On") : QStringLiteral("Off"));
  item->setText(colFreeze, l.Frozen ? QStringLiteral("Frozen") : QStringLiteral("Thawed"));
  item->setIcon(colColor, Swatch(TColorToQColor(l.Color)));
  item->setText(colPlot, l.Plot ? QStringLiteral("Plot") : QStringLiteral("No plot"));
  for (int c = colOn; c <= colPlot; ++c) item->setTextAlignment(c, Qt::AlignCenter);
}

void TFormZuviVeduvCADLayersEditor::CellClicked(int row, int column) {
  if (!image || row < 0 || row >= int(image->layers.size())) return;
  TVeskCADLayer& l = *image->layers[size_t(row)];
  switch (column) {
    case colOn: l.Visible = !l.Visible; break;
    case colFreeze: l.Frozen = !l.Frozen; break;
    case colPlot: l.Plot = !l.Plot; break;
    case colColor: {
      const QColor chosen = chooseColour ? chooseColour(this, TColorToQColor(l.Color)) : QColor();
      // A cancelled colour dialog gives an invalid colour; leaving here keeps the layer and skips
      // the redraw.
      if (!chosen.isValid()) return;
      l.Color = QColorToTColor(chosen);
      // The old index must not stay beside a colour it was not set with; done restores the two
      // together.
      l.ColorIndex = 0;
      break;
    }
    default: return;  // the name changes nothing
  }
  ShowRow(row);
  if (onLayersChanged) onLayersChanged();
}

// QDialog passes accept and reject through here, so Escape undoes the changes just as Cancel does.
void TFormZuviVeduvCADLayersEditor::done(int result) {
  if (result != QDialog::Accepted && image) {
    for (int i = 0; i < p_Kept.size() && i < int(image->layers.size()); ++i) {
      TVeskCADLayer& l = *image->layers[size_t(i)];
      l.Color = p_Kept[i].color;
      l.ColorIndex = p_Kept[i].colorIndex;
      l.Frozen = p_Kept[i].frozen;
      l.Plot = p_Kept[i].plot;
      l.Visible = p_Kept[i].visible;
    }
    if (onLayersChanged) onLayersChanged();
  }
  TFormVeskBaseEditor::done(result);
}
