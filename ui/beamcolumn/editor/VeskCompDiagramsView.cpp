#include "VeskCompDiagramsView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QSet>

#include <cmath>

#include "CompCalculationPages.h"
#include "MemberDiagrams.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

int CompDiagramsMinimumHeight(const QFont& font) {
  // A line spacing is 1.25 text heights, as the load diagram's margins take it.
  const double spacing = 1.25 * QFontMetrics(font).height();
  constexpr double kStrips = 5;  // the load diagram's two and three result kinds
  constexpr double kLoadLines = 8 + 1;
  return int(std::ceil(kStrips / 2 * kLoadLines * spacing)) + 8;  // 8: the view's own border of 4
}

void PaintCompMemberDiagrams(QPainter& page, const QRect& area, VeskCompMemberClass& member,
                             VeskSystemDataClass& settings) {
  if (!member.calculated() || area.width() < 20 || area.height() < 20) return;
  const LoadAxisTypeSet axis = member.currentAxis();
  const int combination = std::max(1, int(member.compData.currentLCIndex));
  const CompDiagramPainter painter = CompMemberPainter(member, settings, axis);
  // The page's pens and font, as a report page gives them.
  TVeskCanvas pageCanvas;
  pageCanvas.setFont(page.font());
  std::unique_ptr<TVeskPaintBox> box = CreateReportPaintBox(nullptr, pageCanvas);
  const CompDiagramWorld world = GatherCompDiagramWorld(page.font(), *box, axis, area, settings, member);
  DrawCompDiagrams(page, *box, axis, combination, 0, world, area, settings, member, painter);
}

TVeskCompDiagramsView::TVeskCompDiagramsView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MemberDrawing"));
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  setMinimumHeight(CompDiagramsMinimumHeight(font()));
  ppmDrawing = new QMenu(this);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmDrawing->popup(mapToGlobal(p)); });
}

void TVeskCompDiagramsView::AddSwitch(const QString& caption, bool* value) {
  QAction* a = ppmDrawing->addAction(caption);
  a->setCheckable(true);
  a->setChecked(*value);
  connect(a, &QAction::toggled, this, [this, value](bool on) {
    *value = on;
    update();
  });
}

void TVeskCompDiagramsView::SetMember(VeskCompMemberClass* member, VeskSystemDataClass* settings) {
  p_Member = member;
  if (settings != p_Settings) {
    p_Settings = settings;
    ppmDrawing->clear();
    if (settings && settings->compSystemData()) {
      auto& comp = settings->compSystemData()->compData;
      AddSwitch(QStringLiteral("Show Base Load Case String"), &comp.ShowBaseLoadCaseString);
      AddSwitch(QStringLiteral("Show Magnitude String"), &comp.ShowMagnitudeString);
      AddSwitch(QStringLiteral("Show actual Cross Section"), &comp.ShowActualCrossSection);
    }
  }
  update();
}

void TVeskCompDiagramsView::paintEvent(QPaintEvent*) {
  if (!p_Member || !p_Settings) return;
  QPainter page(this);
  page.setFont(font());
  PaintCompMemberDiagrams(page, rect().adjusted(4, 4, -4, -4), *p_Member, *p_Settings);
}

void TVeskCompDiagramsView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) setMinimumHeight(CompDiagramsMinimumHeight(font()));
}
