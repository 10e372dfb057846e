/*
 * Shows one floor's bracing results as a read-only, one-column grid above two groups of three
 * labels. The constructor builds empty controls, setFloorData only notes what to show, and
 * RefreshControls fetches the results and fills everything from that one copy. A new floor
 * therefore appears only after a refresh.
 */
#include "VeskBracingWallDataResults.h"

#include <QHeaderView>
#include <QVBoxLayout>

TFrameVeskBracingWallDataresults::TFrameVeskBracingWallDataresults(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskBracingWallDataResults"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  gbMain = new QGroupBox(QStringLiteral(" Moment checks about each corner "), this);
  gbMain->setObjectName(QStringLiteral("gbMain"));
  outer->addWidget(gbMain);
  auto* v = new QVBoxLayout(gbMain);
  StringGrid = new QTableWidget(1, 1, gbMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->horizontalHeader()->hide();
  StringGrid->verticalHeader()->hide();
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setSelectionMode(QAbstractItemView::NoSelection);
  // Room for four rows of the default height, so the grid is not squeezed away by its neighbours.
  StringGrid->setMinimumHeight(4 * StringGrid->verticalHeader()->defaultSectionSize());
  v->addWidget(StringGrid, 1);
  PanelLabels = new QFrame(gbMain);
  PanelLabels->setObjectName(QStringLiteral("PanelLabels"));
  auto* labels = new QVBoxLayout(PanelLabels);
  labels->setContentsMargins(0, 0, 0, 0);
  // Labels stack in the order of the calls below, north-south above east-west.
  const auto label = [&](const char* name) {
    auto* l = new QLabel(PanelLabels);
    l->setObjectName(QString::fromLatin1(name));
    labels->addWidget(l);
    return l;
  };
  ForceLabelNS = label("ForceLabelNS");
  ForceLabel2NS = label("ForceLabel2NS");
  ForceLabel3NS = label("ForceLabel3NS");
  ForceLabelEW = label("ForceLabelEW");
  ForceLabel2EW = label("ForceLabel2EW");
  ForceLabel3EW = label("ForceLabel3EW");
  v->addWidget(PanelLabels);
}

// Keeps bare pointers without taking ownership, so both objects must outlive their use by the next
// refresh.
void TFrameVeskBracingWallDataresults::setFloorData(VeskBracingModelClass* model, VeskBracingFloorDataClass* floor) {
  p_Model = model;
  p_FloorData = floor;
}

void TFrameVeskBracingWallDataresults::ShowDirection(const BracingDirectionResult& result, QLabel* first,
                                                     QLabel* second, QLabel* third) {
  // Black is set explicitly, so a direction that was red on the last refresh does not stay red.
  const QString colour = result.red ? QStringLiteral("color: red;") : QStringLiteral("color: black;");
  first->setText(result.first);
  second->setText(result.second);
  third->setText(result.third);
  for (QLabel* l : {first, second, third}) l->setStyleSheet(colour);
}

void TFrameVeskBracingWallDataresults::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Fetched anew on each refresh and kept, so results() matches what the controls show.
  p_Results = BracingFloorResultsOf(p_Model, p_FloorData);
  gbMain->setTitle(p_Results.caption);
  StringGrid->clearContents();
  const bool tieDowns = !p_Results.tieDowns.isEmpty();
  // Four lines with a tie-down text give five rows, without one four; no lines and no text leave
  // the grid empty.
  StringGrid->setRowCount(int(p_Results.lines.size()) + (tieDowns ? 1 : 0));
  // The lines are results, shaded as fixed cells; the tie-downs' last.
  const QBrush fixed = palette().brush(QPalette::Button);
  for (int r = 0; r < StringGrid->rowCount(); ++r) {
    // The row index equals the line count only when the extra tie-down row was added, so lines[r]
    // is never read past its end.
    const bool tieDownRow = r == p_Results.lines.size();
    auto* item = new QTableWidgetItem(tieDownRow ? p_Results.tieDowns : p_Results.lines[r]);
    item->setBackground(fixed);
    if (tieDownRow && p_Results.tieDownsRed) item->setForeground(QBrush(Qt::red));
    // The grid takes ownership of the item, and clearContents deletes it on the next refresh.
    StringGrid->setItem(r, 0, item);
  }
  // The labels are filled below even while the panel is hidden, so they hold no text from an
  // earlier floor.
  PanelLabels->setVisible(p_Results.labelsVisible);
  ShowDirection(p_Results.northSouth, ForceLabelNS, ForceLabel2NS, ForceLabel3NS);
  ShowDirection(p_Results.eastWest, ForceLabelEW, ForceLabel2EW, ForceLabel3EW);
  MuteChangeEvents = false;
}
