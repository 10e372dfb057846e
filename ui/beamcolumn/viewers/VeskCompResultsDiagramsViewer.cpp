/*
 * Draws the result diagrams of one axis of a mark for the ticked load combinations and lets the
 * user pick a check point on them. The state is p_LoadAxis, toDraw, p_ActionType and cpX; the
 * controls change one of these, after which FitResults sets the world rectangle where needed and
 * pbMainPaint draws. A check point comes from the position list or from a click on the diagram,
 * and both ways keep the list, cpX and the marker stored in the mark in step. InitialiseControls
 * needs the mark and the system data to be set first.
 */
#include "VeskCompResultsDiagramsViewer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

#include "VeskColor.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompModel.h"
#include "VeskMessageDialogs.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskCompSystemData.h"
#include "VeskDrawingToolbars.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// Combination headings beyond this have no colour of their own.
constexpr int kColouredHeadings = 15;
// Neighbouring check points no further apart than this count as the two sides of one place.
constexpr double kSameDistance = 1e-6;
}  // namespace

// Gives the rounded distance of each check point, with a side where two share a place: 0, 1000,
// 1000, 2000 become "0", "1000 (L)", "1000 (R)", "2000". The first and last entries never get a
// side. The comparison uses the unrounded distances, so 1500.0 and 1500.4 both read "1500" without
// one.
QStringList CompCheckPointLocationTexts(const QList<double>& distances) {
  QStringList texts;
  const int n = int(distances.size());
  for (int i = 0; i < n; ++i) {
    QString text = QString::number(std::lround(distances[i]));
    // Excluding both ends also keeps the reads at i + 1 and i - 1 inside the list.
    if (i > 0 && i < n - 1) {
      if (std::fabs(distances[i] - distances[i + 1]) <= kSameDistance)
        text += QStringLiteral(" (L)");
      else if (std::fabs(distances[i] - distances[i - 1]) <= kSameDistance)
        text += QStringLiteral(" (R)");
    }
    texts.append(text);
  }
  return texts;
}

TFormVeskCompResultsDiagramsViewer::TFormVeskCompResultsDiagramsViewer(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompResultsDiagramsViewer"));
  setWindowTitle(QStringLiteral("Results diagrams viewer"));
  setMinimumSize(1200, 740);
  setWindowState(Qt::WindowMaximized);
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  btnClose = new QPushButton(QStringLiteral("Close"), this);
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
  top->addWidget(btnClose);
  gbAxisSelect = CreateCompAxisSelect(QStringLiteral(" &Axis "), this, rbXAxis, rbYAxis,
                                      [this](LoadAxisTypeSet axis) { AxisClick(axis); });
  top->addWidget(gbAxisSelect);
  sbButtons = new QScrollArea(this);
  sbButtons->setObjectName(QStringLiteral("sbButtons"));
  sbButtons->setFixedHeight(70);
  auto* boxes = new QWidget;
  // The boxes fill columns of two: box 1 at (4, 10), box 2 below it at (4, 32), box 3 at (84, 10).
  // No layout manages them, so the container has to be resized by hand for the scroll area to know
  // its extent.
  int left = 4, boxTop = 10;
  for (int i = 1; i <= kCombinationBoxes; ++i) {
    auto* box = new QCheckBox(boxes);
    box->setObjectName(QStringLiteral("BC%1CheckBoxX").arg(i));
    box->setGeometry(left, boxTop, 75, 17);
    if (i % 2 == 1) {
      boxTop += 17 + 5;
    } else {
      left += 75 + 5;
      boxTop = 10;
    }
    // clicked comes only from the user, not from setChecked, so filling the boxes in code does not
    // run LCCheckBoxClick. The action buttons below rely on the same rule, and the position list
    // uses activated likewise.
    connect(box, &QCheckBox::clicked, this, [this, box] { LCCheckBoxClick(box); });
    CheckBoxes[i - 1] = box;
  }
  boxes->resize(left + 80, 60);
  sbButtons->setWidget(boxes);
  top->addWidget(sbButtons, 1);
  btnCriticalLoads = new QPushButton(QStringLiteral("Dynamic loads"), this);
  btnCriticalLoads->setObjectName(QStringLiteral("btnCriticalLoads"));
  connect(btnCriticalLoads, &QPushButton::clicked, this, [this] {
    // The dialog is reached through a hook that may be empty. It gets a callback, so that this
    // viewer can redesign the mark and redraw.
    if (p_Member && CompViewerDialogs().criticalResults)
      CompViewerDialogs().criticalResults(this, *p_Member, [this] { RecalculateAndRefresh(); });
  });
  top->addWidget(btnCriticalLoads);
  auto* locations = new QVBoxLayout;
  locations->addWidget(new QLabel(QStringLiteral("View calc at"), this));
  cbLocations = new QComboBox(this);
  cbLocations->setObjectName(QStringLiteral("cbLocations"));
  cbLocations->setToolTip(QStringLiteral("Select a position"));
  connect(cbLocations, &QComboBox::activated, this, [this](int index) { cbLocationsChange(index); });
  locations->addWidget(cbLocations);
  top->addLayout(locations);
  gbResults = new QGroupBox(this);
  auto* results = new QHBoxLayout(gbResults);
  rbMoment = new QRadioButton(QStringLiteral("Moment"), gbResults);
  rbShear = new QRadioButton(QStringLiteral("Shear"), gbResults);
  rbDeflection = new QRadioButton(QStringLiteral("Deflection"), gbResults);
  rbAxial = new QRadioButton(QStringLiteral("Axial"), gbResults);
  const struct {
    QRadioButton* button;
    ActionTypeSet type;
  } choices[] = {{rbMoment, at_Moment}, {rbShear, at_Shear}, {rbDeflection, at_Deflect}, {rbAxial, at_Axial}};
  for (const auto& c : choices) {
    results->addWidget(c.button);
    const ActionTypeSet type = c.type;
    connect(c.button, &QRadioButton::clicked, this, [this, type] { SetActionType(type); });
  }
  top->addWidget(gbResults);
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(this);
  layout->addWidget(FramePaintBoxToolBar);
  pbMain = new TVeskCompPaintBoxView(this);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  layout->addWidget(pbMain, 1);
  FramePaintBoxToolBar->setPaintBox(&pbMain->box());
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    FitResults();
    pbMain->update();
  };
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { pbMainPaint(); };
  // A left press picks a check point, and with Ctrl held it snaps to the nearest one. While a zoom
  // window is being drawn, the press belongs to the zoom.
  pbMain->box().OnMouseDown = [this](TVeskPaintBox* box, TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && !box->zoomingWindow()) pbMainMouse(x, y, shift & ssCtrl);
  };
  // Dragging with the left button moves the marker along freely, without snapping.
  pbMain->box().OnMouseMove = [this](TVeskPaintBox* box, TShiftState shift, int x, int y) {
    if ((shift & ssLeft) && !box->zoomingWindow()) pbMainMouse(x, y, false);
  };
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  ppm2DView = new QMenu(this);
  MenuItemShowBearings = ppm2DView->addAction(QStringLiteral("Show bearings"));
  MenuItemShowSupports = ppm2DView->addAction(QStringLiteral("Show supports"));
  pbMain->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbMain, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppm2DView->popup(pbMain->mapToGlobal(p)); });
  // Finds the option's address afresh at each click, and gives null when there is no system data;
  // MenuItemShowClick then does nothing.
  auto option = [this](bool VeskCompSystemDataSaveDataType::* field) -> bool* {
    VeskSystemDataClass* s = veskSystemData();
    return s && s->compSystemData() ? &(s->compSystemData()->compData.*field) : nullptr;
  };
  connect(MenuItemShowBearings, &QAction::triggered, this, [this, option] {
    MenuItemShowClick(MenuItemShowBearings, option(&VeskCompSystemDataSaveDataType::ShowBearingOnResult));
  });
  connect(MenuItemShowSupports, &QAction::triggered, this, [this, option] {
    MenuItemShowClick(MenuItemShowSupports, option(&VeskCompSystemDataSaveDataType::ShowSupportOnResult));
  });
}

TFormVeskCompResultsDiagramsViewer::~TFormVeskCompResultsDiagramsViewer() {
  if (CompViewerDialogs().releaseCriticalResults) CompViewerDialogs().releaseCriticalResults();
}

// The caption names what the next click will do: with bearings shown it reads "Hide bearings". If
// the word is already right, nothing is replaced, so repeated calls do no harm.
void TFormVeskCompResultsDiagramsViewer::SetShowCaption(QAction* item, bool on) {
  QString caption = item->text();
  if (on)
    caption.replace(QStringLiteral("Show"), QStringLiteral("Hide"));
  else
    caption.replace(QStringLiteral("Hide"), QStringLiteral("Show"));
  item->setText(caption);
}

// Flips the option in the system data itself, so the choice is not tied to this window. The bounds
// are computed with that data, hence the new fit before the repaint.
void TFormVeskCompResultsDiagramsViewer::MenuItemShowClick(QAction* item, bool* option) {
  if (!option) return;
  *option = !*option;
  SetShowCaption(item, *option);
  FitResults();
  pbMain->update();
}

// Sets the state before filling the controls, because the fill methods read it: toDraw decides the
// ticks, and p_LoadAxis decides which combinations and check points are listed.
void TFormVeskCompResultsDiagramsViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return;
  if (const VeskCompSystemDataClass* comp = s->compSystemData()) {
    SetShowCaption(MenuItemShowBearings, comp->compData.ShowBearingOnResult);
    SetShowCaption(MenuItemShowSupports, comp->compData.ShowSupportOnResult);
  }
  pbMain->box().setColor(s->systemData.BackgroundColour);
  toDraw = 0;
  p_ActionType = at_Moment;
  if (p_Entry) {
    toDraw |= CombinationSetOf(p_Entry->LCIndex);
    const ActionTypeSet t = p_Entry->ActionType;
    // An entry with any other action, such as a stress or the load diagram's default, opens on the
    // moment diagram.
    p_ActionType = t == at_Axial || t == at_Shear || t == at_Deflect ? t : at_Moment;
  } else {
    toDraw |= CombinationSetOf(p_Member->compData.currentLCIndex);
  }
  rbAxial->setChecked(p_ActionType == at_Axial);
  rbShear->setChecked(p_ActionType == at_Shear);
  rbDeflection->setChecked(p_ActionType == at_Deflect);
  rbMoment->setChecked(p_ActionType == at_Moment);
  p_LoadAxis = CompViewedAxis(*p_Member);
  p_Member->setCurrentAxis(p_LoadAxis);
  // The choice of axis is offered only when the other axis has applied combinations too.
  gbAxisSelect->setVisible(!CompAppliedCombinations(*p_Member, OtherAxis(p_LoadAxis)).isEmpty());
  {
    // Keeps the initial setting of the buttons from being taken for a click on an axis.
    const QSignalBlocker bx(rbXAxis), by(rbYAxis);
    rbXAxis->setChecked(p_LoadAxis == lat_XAxis);
    rbYAxis->setChecked(p_LoadAxis == lat_YAxis);
  }
  btnCriticalLoads->setEnabled(CompDynamicLoadsApply(*p_Member) && CompViewerDialogs().criticalResults);
  FillCombinationBoxes();
  FillLocations();
  UpdateAxialChoice();
  FitResults();
}

// The vertical ratio is worked out from the paint box, whose size may have changed since
// InitialiseControls, so the fit is done again.
void TFormVeskCompResultsDiagramsViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  FitResults();
  pbMain->update();
}

// Gives each applied combination of the axis a box, ticked according to toDraw. The box's position
// and the combination's number differ: with combinations 2 and 5 applied, box 1 carries tag 2, box
// 2 carries tag 5 and box 3 becomes "Show all".
void TFormVeskCompResultsDiagramsViewer::FillCombinationBoxes() {
  p_Filling = true;
  for (QCheckBox* box : CheckBoxes) box->hide();
  if (!p_Member) return;
  const VeskCompLCFactorsCollectionClass* headings = p_Member->LCFactorsCollection();
  int i = 0;
  for (int j : CompAppliedCombinations(*p_Member, p_LoadAxis)) {
    // Keeps the last box free for "Show all", which also keeps CheckBoxes[i] below within the
    // array.
    if (i >= kCombinationBoxes - 1) break;
    ++i;
    QCheckBox* box = CheckBoxes[i - 1];
    box->setText(p_Member->GetCombinedHeading(j, p_LoadAxis));
    QColor colour = Qt::black;
    // The colour goes by the box's position, not by the combination's number, and stays black when
    // there are no factors for that position.
    if (i <= kColouredHeadings && headings && i <= headings->numberOfLoadCombinationFactors())
      colour = TColorToQColor(headings->GetLoadCombinationFactors(i)->color());
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, colour);
    box->setPalette(palette);
    box->setProperty("tag", j);
    box->setChecked(InCombinationSet(toDraw, j));
    box->show();
  }
  // "Show all" appears only when there are at least two combinations to choose from.
  if (i >= 2) {
    QCheckBox* all = CheckBoxes[i];
    all->setText(QStringLiteral("Show all"));
    // An earlier fill may have used this box for a coloured heading, so its palette is reset.
    all->setPalette(palette());
    all->setProperty("tag", kShowAllTag);
    all->setChecked(InCombinationSet(toDraw, kShowAllTag));
    all->show();
  }
  p_Filling = false;
}

// Adds or removes the box's tag in toDraw. "Show all" is a member of the same set and needs no
// case of its own.
void TFormVeskCompResultsDiagramsViewer::LCCheckBoxClick(QCheckBox* box) {
  if (p_Filling || !box) return;
  const int tag = box->property("tag").toInt();
  if (box->isChecked())
    toDraw |= CombinationSetOf(tag);
  else
    toDraw &= ~CombinationSetOf(tag);
  UpdateAxialChoice();
  FitResults();
  pbMain->update();
}

// Enables the axial choice when at least one applied combination of the axis has an axial action
// other than zero, whether it is ticked or not. Without calculation data last is 0, so no
// combination passes and the choice is disabled.
void TFormVeskCompResultsDiagramsViewer::UpdateAxialChoice() {
  bool axial = false;
  if (p_Member) {
    const VeskCompCalculationDataClass* data = CompAxisData(*p_Member, p_LoadAxis);
    const int last = data && data->LCCollection() ? data->LCCollection()->indexOfLastAppliedLoadCombination() : 0;
    for (int j : CompAppliedCombinations(*p_Member, p_LoadAxis))
      if (j <= last &&
          GetMaxAbsInternalAction(p_LoadAxis, at_Axial, *p_Member, p_Member->GetMatchingLCIndex(p_LoadAxis, j), j) != 0)
        axial = true;
  }
  rbAxial->setEnabled(axial);
}

void TFormVeskCompResultsDiagramsViewer::SetActionType(ActionTypeSet type) {
  p_ActionType = type;
  FitResults();
  pbMain->update();
}

// Sets the world rectangle to the bounds of the ticked results plus a margin. It does not repaint;
// callers that need a new picture call update() afterwards.
void TFormVeskCompResultsDiagramsViewer::FitResults() {
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return;
  TVeskPaintBox& box = pbMain->box();
  const QSet<int> combinations = CombinationsOf(toDraw);
  double ratio = p_Member->GetVerticalRatio(box, p_LoadAxis, combinations, s, p_ActionType);
  // A ratio that is infinite or not a number would spoil the whole rectangle, so 1 stands in for
  // it.
  if (!std::isfinite(ratio)) ratio = 1;
  TVeskRectF r;
  p_Member->GetBoundingResultsRectByType(p_LoadAxis, combinations, r, s, ratio, p_ActionType);
  // Both margins are taken before any edge moves, so opposite sides get the same amount: a width
  // of 4000 grows by 200 on the left and 200 on the right.
  const float dx = r.Width() * 0.05f, dy = r.Height() * 0.05f;
  r.Left -= dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom -= dy;
  box.setWorldRect(r);
}

void TFormVeskCompResultsDiagramsViewer::pbMainPaint() {
  VeskSystemDataClass* s = veskSystemData();
  TVeskPaintBox& box = pbMain->box();
  box.Clear(true);
  if (p_Member && s) {
    const QSet<int> combinations = CombinationsOf(toDraw);
    // Worked out with the same inputs and fallback as in FitResults. If the two differed, the
    // diagrams would no longer match the rectangle fitted for them.
    double ratio = p_Member->GetVerticalRatio(box, p_LoadAxis, combinations, s, p_ActionType);
    if (!std::isfinite(ratio)) ratio = 1;
    p_Member->DrawResultsToPaintBox(box, s, p_LoadAxis, combinations, p_ActionType, cpX, ratio);
  }
  // Runs without a mark as well, so the cleared page still reaches the screen.
  box.UpdateScreen();
}

// Rebuilds the list for the current axis and selects cpX if it is among the points. The items hold
// plain addresses of check points, so the list must be filled again whenever the check points are
// replaced.
void TFormVeskCompResultsDiagramsViewer::FillLocations() {
  const QSignalBlocker block(cbLocations);
  cbLocations->clear();
  if (!p_Member) return;
  const VeskCompCalculationDataClass* data = CompAxisData(*p_Member, p_LoadAxis);
  if (!data) return;
  QList<double> distances;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) distances.append(data->GetCheckPoint(i)->distance());
  const QStringList texts = CompCheckPointLocationTexts(distances);
  // The cast to the base class comes before the one to void*, because the address is read back as
  // that base class and compared with cpX.
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i)
    cbLocations->addItem(texts[i - 1], QVariant::fromValue<void*>(
                                           static_cast<VeskCompBasicCheckPointClass*>(data->GetCheckPoint(i))));
  cbLocations->setCurrentIndex(-1);
  for (int i = 0; i < cbLocations->count(); ++i)
    if (cbLocations->itemData(i).value<void*>() == cpX) cbLocations->setCurrentIndex(i);
}

void TFormVeskCompResultsDiagramsViewer::cbLocationsChange(int index) {
  if (!p_Member || index < 0) return;
  cpX = static_cast<const VeskCompBasicCheckPointClass*>(cbLocations->itemData(index).value<void*>());
  if (cpX) {
    SetMarker(p_Member->GetDoublePointOnDistance(cpX->distanceCal()));
  }
  pbMain->update();
}

// Makes a click the current check point. With snap the nearest point is taken and the marker moves
// onto it; without it the marker stays at the click and cpX is whatever lies at that distance,
// possibly nothing.
void TFormVeskCompResultsDiagramsViewer::SelectCheckPointAt(int x, int y, bool snap) {
  if (!p_Member) return;
  // The mark must have the clicked position before it is asked for checkPointDistance() below.
  SetMarker(pbMain->box().CanvasToWorld(x, y));
  const VeskCompCalculationDataClass* data = CompAxisData(*p_Member, p_LoadAxis);
  cpX = nullptr;
  if (data) {
    if (snap) {
      cpX = data->CheckPointClosestToDistance(false, p_Member->checkPointDistance());
      if (cpX) SetMarker(p_Member->GetDoublePointOnDistance(cpX->distance()));
    } else {
      cpX = data->CheckPointOnDistanceInd(false, p_Member->checkPointDistance());
    }
  }
  const QSignalBlocker block(cbLocations);
  cbLocations->setCurrentIndex(-1);
  // Without a check point the list is left with no selection.
  for (int i = 0; i < cbLocations->count(); ++i)
    if (cpX && cbLocations->itemData(i).value<void*>() == cpX) cbLocations->setCurrentIndex(i);
  pbMain->update();
}

void TFormVeskCompResultsDiagramsViewer::pbMainMouse(int x, int y, bool ctrl) { SelectCheckPointAt(x, y, ctrl); }

// p_LoadAxis is changed first, since the three refills read it. toDraw is kept, so a combination
// ticked on one axis is ticked on the other if it applies there.
void TFormVeskCompResultsDiagramsViewer::AxisClick(LoadAxisTypeSet axis) {
  if (!p_Member) return;
  p_LoadAxis = axis;
  p_Member->setCurrentAxis(axis);
  FillCombinationBoxes();
  FillLocations();
  UpdateAxialChoice();
  pbMain->update();
}

void TFormVeskCompResultsDiagramsViewer::RecalculateAndRefresh() {
  VeskSystemDataClass* s = veskSystemData();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  if (!p_Member || !s || !model) return;
  // The place is remembered as a distance because a new design can replace the check points, after
  // which the old pointer could not be used to find it again.
  const double distance = cpX ? cpX->distance() : 0;
  // As Design designs it: entries it refuses leave the mark not designed
  // and are told as the window tells them.
  if (const QString refusal = model->DesignMember(this, *p_Member, s, false); !refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    ShowMessageDialog(this, &dimmer, refusal);
  }
  FillLocations();
  const VeskCompCalculationDataClass* data = CompAxisData(*p_Member, p_LoadAxis);
  // The nearest new point takes over, as the design may not put one at exactly the old distance.
  // With none chosen before, the point nearest to 0 is taken.
  cpX = data ? data->CheckPointClosestToDistance(false, distance) : nullptr;
  SetMarker(cpX ? p_Member->GetDoublePointOnDistance(cpX->distance()) : QPointF(-1, -1));
  // This fill comes after cpX is set, so that the list selects the new point.
  FillLocations();
  pbMain->update();
}

// The marker lives in the mark's saved data, not in the viewer. The point (-1, -1) is what this
// viewer stores when there is no check point to mark.
void TFormVeskCompResultsDiagramsViewer::SetMarker(const QPointF& point) {
  if (!p_Member) return;
  p_Member->compData.CheckPointX = float(point.x());
  p_Member->compData.CheckPointY = float(point.y());
}

void TFormVeskCompResultsDiagramsViewer::btnCloseClick() {
  // Resets the marker before closing, as it would otherwise stay in the mark after the window is
  // gone.
  SetMarker(QPointF(-1, -1));
  done(QDialog::Accepted);
}
