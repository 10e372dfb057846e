/*
 * Draws a member's load and result diagrams in a widget and finds the support under a right click.
 * Painting and hit testing share one set-up and one test of whether diagrams are drawn at all, so
 * what can be clicked matches what is on the screen. The hit test does not remember the last
 * painting: it draws the load diagram again into a throwaway image and reads the support outlines
 * its paint box collected. The menu switches flip flags in the beam/column settings and start a
 * short timer that repaints. Without a member and settings, nothing is drawn or found.
 */
#include "VeskCompDiagramsView.h"

#include <QMouseEvent>

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSet>

#include <cmath>

#include "CompCalculationPages.h"
#include "MemberDiagrams.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "VeskCompSystemData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

int CompDiagramsMinimumHeight(const QFont& font) {
  // A line spacing is 1.25 text heights, as the load diagram's margins take it.
  const double spacing = 1.25 * QFontMetrics(font).height();
  // A double, so that kStrips / 2 is 2.5 and not the integer 2. With a text height of 16 the
  // spacing is 20, and 2.5 * 9 * 20 = 450 plus the border of 8 gives 458.
  constexpr double kStrips = 5;  // the load diagram's two and three result kinds
  constexpr double kLoadLines = 8 + 1;
  return int(std::ceil(kStrips / 2 * kLoadLines * spacing)) + 8;  // 8: the view's own border of 4
}

namespace {
// What the diagrams of a page are drawn from: the member's axis and
// combination, its painter, a report paint box and the diagrams' world.
struct CompDiagramsSetUp {
  LoadAxisTypeSet axis = lat_XAxis;
  int combination = 1;
  CompDiagramPainter painter;
  std::unique_ptr<TVeskPaintBox> box;
  CompDiagramWorld world;
};

// The axis comes first because the painter and the world are both made for it; the world also
// needs the finished paint box.
CompDiagramsSetUp SetUpCompDiagrams(const QFont& font, const QRect& area, VeskCompMemberClass& member,
                                    VeskSystemDataClass& settings) {
  CompDiagramsSetUp d;
  d.axis = member.currentAxis();
  // An index below 1 is read as combination 1, while 3 stays 3.
  d.combination = std::max(1, int(member.compData.currentLCIndex));
  d.painter = CompMemberPainter(member, settings, d.axis);
  // The page's pens and font, as a report page gives them.
  TVeskCanvas pageCanvas;
  pageCanvas.setFont(font);
  d.box = CreateReportPaintBox(nullptr, pageCanvas);
  d.world = GatherCompDiagramWorld(font, *d.box, d.axis, area, settings, member);
  return d;
}

// The one test both the painting and the support search pass, so no support is reported where no
// diagram was painted. A side under 20 pixels counts as no room.
bool DiagramsDrawn(const VeskCompMemberClass& member, const QRect& area) {
  return member.calculated() && area.width() >= 20 && area.height() >= 20;
}

// The supports' click lists of a member's drawing: the supports of an axis
// and the axial support.
constexpr int kSupportClickList = 8;
constexpr int kAxialSupportClickList = 9;
// How near a support a click counts (pixels): its outline is small.
constexpr int kSupportClickSlack = 3;
}  // namespace

void PaintCompMemberDiagrams(QPainter& page, const QRect& area, VeskCompMemberClass& member,
                             VeskSystemDataClass& settings) {
  if (!DiagramsDrawn(member, area)) return;
  CompDiagramsSetUp d = SetUpCompDiagrams(page.font(), area, member, settings);
  // The load texts the display switches ask for.
  DrawCompDiagrams(page, *d.box, d.axis, d.combination, 0, d.world, area, settings, member, d.painter, false);
}

// The outlines exist only as a by-product of drawing, so each call draws the load diagram once.
// The area and font must be those of the painting, or the outlines lie beside the picture.
QList<CompDrawnSupport> CompDiagramSupports(const QRect& area, const QFont& font, VeskCompMemberClass& member,
                                            VeskSystemDataClass& settings) {
  QList<CompDrawnSupport> drawn;
  if (!DiagramsDrawn(member, area)) return drawn;
  CompDiagramsSetUp d = SetUpCompDiagrams(font, area, member, settings);
  // The load diagram alone, laid out and drawn as the page draws it, so
  // that its paint box holds where each support was drawn.
  ActionKindFlags flags{};
  // The result shapes the layout and tells the load diagram's world whether there are action kinds
  // to show, so it is needed before both.
  const int kinds = MarkNonZeroActionKinds(d.axis, member, flags, false, 0, d.combination);
  const bool column = member.isColumn();
  const QRect load = LayOutCompDiagrams(area, kinds, column, settings.systemData.MoveDrawingsDown,
                                        QFontMetrics(font).horizontalAdvance(QStringLiteral("WW")))
                         .loadRect;
  TVeskPaintBox& box = *d.box;
  // At least one pixel each way, should the layout leave the load diagram no room.
  box.SetBounds(load.left(), load.top(), std::max(1, load.width()), std::max(1, load.height()));
  SetLoadDiagramWorld(box, d.world, kinds > 0, column, settings.systemData.PrintToPrinter);
  box.Clear(true);
  // Large enough for page coordinates, not just for the area's size: an area of 300 by 200 at (4,
  // 4) ends at (303, 203) and needs 304 by 204. The pixels are not read.
  QImage scratch(area.right() + 1, area.bottom() + 1, QImage::Format_RGB32);
  {
    QPainter page(&scratch);
    // A painter on an image does not start with the view's font, and the load texts must take the
    // same room as on the page.
    page.setFont(font);
    PrintLoadDiagram(page, box, load, settings, d.axis, d.combination, member, d.painter);
  }
  // The axial support first: a click on it is for it.
  for (const int list : {kAxialSupportClickList, kSupportClickList}) {
    // A list may be absent, which the loop condition covers; its entries count from 1.
    const ClickListClass* clicks = box.GetClickList(list);
    for (int i = 1; clicks && i <= clicks->count(); ++i) {
      const auto* poly = dynamic_cast<const ClickPolyClass*>(clicks->GetClick(i));
      VeskCompSupportClass* support = list == kAxialSupportClickList
                                          ? static_cast<VeskCompSupportClass*>(member.axialMemberSupport())
                                          : member.GetMemberSupport(clicks->clickedID(i));
      if (!poly || !support) continue;
      QPolygon outline;
      // The box records points relative to the load diagram. With that at (4, 30), a point (10,
      // 20) becomes (14, 50) on the page.
      for (const TPoint& p : poly->pts) outline << p.ToQPoint() + load.topLeft();
      drawn.append({support, outline});
    }
  }
  return drawn;
}

// The inserted word is capitalised whatever it replaces, and a caption that already fits the state
// comes back unchanged: "Show Magnitude String" turns into "Hide Magnitude String" only while on.
QString CompSwitchCaption(const QString& caption, bool on) {
  QString text = caption;
  return on ? text.replace(QStringLiteral("Show"), QStringLiteral("Hide"), Qt::CaseInsensitive)
            : text.replace(QStringLiteral("Hide"), QStringLiteral("Show"), Qt::CaseInsensitive);
}

TVeskCompDiagramsView::TVeskCompDiagramsView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MemberDrawing"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setMinimumHeight(CompDiagramsMinimumHeight(font()));
  ppmDrawing = new QMenu(this);
  ppmDrawing->setObjectName(QStringLiteral("ppmDrawing"));
  ppmSupport = new QMenu(this);
  ppmSupport->setObjectName(QStringLiteral("ppmSupport"));
  ppmAxialSupport = new QMenu(this);
  ppmAxialSupport->setObjectName(QStringLiteral("ppmAxialSupport"));
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { OpenPopup(p); });
  using S = VeskCompSystemDataSaveDataType;
  // The order of these five calls is relied on: RefreshDisplaySwitches matches the actions to
  // their settings by position and takes the first three for the load strings.
  AddSwitch("ActionShowBaseLoadCaseString", QStringLiteral("Show Base Load Case String"), &S::ShowBaseLoadCaseString);
  AddSwitch("ActionShowMagnitudeString", QStringLiteral("Show Magnitude String"), &S::ShowMagnitudeString);
  AddSwitch("ActionShowMagnSourceString", QStringLiteral("Show Magnitude Source String"), &S::ShowMagnSourceString);
  AddSwitch("ActionDrawCompactedLoads", QStringLiteral("Show as Combined Loads"), &S::DrawCompactedLoads);
  AddSwitch("ActionShowActualCrossSection", QStringLiteral("Show actual Cross Section"), &S::ShowActualCrossSection);
  RefreshDisplaySwitches();
  // Clicks in a row redraw once.
  Timer1.setSingleShot(true);
  // Starting a running timer begins the 50 ms again, so a burst of clicks repaints once, after the
  // last of them.
  Timer1.setInterval(50);
  connect(&Timer1, &QTimer::timeout, this, [this] { update(); });
}

QList<CompDrawnSupport> TVeskCompDiagramsView::DrawnSupports() {
  if (!p_Member || !p_Settings) return {};
  return CompDiagramSupports(rect().adjusted(4, 4, -4, -4), font(), *p_Member, *p_Settings);
}

// Widens the search one pixel at a time over all supports, so a direct hit beats a near one and
// the axial support wins at equal distance. A point 2 pixels left of an outline is found at slack
// 2 through the step (2, 0). Diagonals are not tried.
VeskCompSupportClass* TVeskCompDiagramsView::SupportAt(const QPoint& at) {
  const QList<CompDrawnSupport> drawn = DrawnSupports();
  for (int slack = 0; slack <= kSupportClickSlack; ++slack)
    for (const CompDrawnSupport& d : drawn)
      for (const QPoint& step : {QPoint(0, 0), QPoint(slack, 0), QPoint(-slack, 0), QPoint(0, slack), QPoint(0, -slack)})
        if (d.outline.containsPoint(at + step, Qt::OddEvenFill)) return d.support;
  return nullptr;
}

void TVeskCompDiagramsView::OpenPopup(const QPoint& at) {
  VeskCompSupportClass* support = SupportAt(at);
  QMenu* menu = ppmDrawing;
  // A support is found only when a member is set, so p_Member is not null here.
  if (support) menu = support == p_Member->axialMemberSupport() ? ppmAxialSupport : ppmSupport;
  if (support && onSupportMenu) onSupportMenu(support);
  if (!support && onDrawingMenu) onDrawingMenu();
  // After the callbacks, so that the captions and states show any setting they changed.
  RefreshDisplaySwitches();
  p_LastPopup = menu;
  menu->popup(mapToGlobal(at));
}

void TVeskCompDiagramsView::AddSwitch(const char* name, const QString& caption,
                                      bool VeskCompSystemDataSaveDataType::*value) {
  QAction* a = ppmDrawing->addAction(caption);
  a->setObjectName(QLatin1String(name));
  // The first caption is kept as data because the shown text is rewritten at each refresh.
  a->setData(caption);
  connect(a, &QAction::triggered, this, [this, value] {
    // The settings are looked up at the click, not when connecting, so one connection serves
    // whichever settings SetMember gave last.
    if (!p_Settings || !p_Settings->compSystemData()) return;
    bool& on = p_Settings->compSystemData()->compData.*value;
    on = !on;
    RefreshDisplaySwitches();
    Timer1.start();
  });
  p_Switches << a;
}

void TVeskCompDiagramsView::RefreshDisplaySwitches() {
  const VeskCompSystemDataClass* comp = p_Settings ? p_Settings->compSystemData() : nullptr;
  for (QAction* a : p_Switches) a->setEnabled(comp != nullptr);
  if (!comp) return;
  const auto& c = comp->compData;
  // In the order of the AddSwitch calls; a new switch needs its place in both.
  const bool on[] = {c.ShowBaseLoadCaseString, c.ShowMagnitudeString, c.ShowMagnSourceString, c.DrawCompactedLoads,
                     c.ShowActualCrossSection};
  // A frame alternative geometry's combined loads carry no load strings.
  const bool strings = !(p_Member && p_Member->memberType() == mt_CompFrameAltGeo && c.DrawCompactedLoads);
  for (int i = 0; i < p_Switches.size() && i < int(std::size(on)); ++i) {
    p_Switches[i]->setText(CompSwitchCaption(p_Switches[i]->data().toString(), on[i]));
    if (i < 3) p_Switches[i]->setEnabled(strings);
  }
}

// The view only keeps the two pointers and does not own what they point to. Null for either
// empties the picture.
void TVeskCompDiagramsView::SetMember(VeskCompMemberClass* member, VeskSystemDataClass* settings) {
  p_Member = member;
  p_Settings = settings;
  RefreshDisplaySwitches();
  update();
}

void TVeskCompDiagramsView::paintEvent(QPaintEvent*) {
  if (!p_Member || !p_Settings) return;
  QPainter page(this);
  page.setFont(font());
  // The same inset of 4 as in DrawnSupports; changing one alone shifts the click outlines off the
  // picture.
  PaintCompMemberDiagrams(page, rect().adjusted(4, 4, -4, -4), *p_Member, *p_Settings);
}

void TVeskCompDiagramsView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onDoubleClick) onDoubleClick();
  QWidget::mouseDoubleClickEvent(event);
}

void TVeskCompDiagramsView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The least height is counted in text lines, so it has to follow the font.
  if (event->type() == QEvent::FontChange) setMinimumHeight(CompDiagramsMinimumHeight(font()));
}
