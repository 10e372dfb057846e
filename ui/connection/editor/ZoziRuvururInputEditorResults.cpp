// The connection editor's results picture: the check table of the current
// joint, drawn off screen just big enough, its cells clickable.
#include <QLabel>
#include <QPainter>
#include <QScrollArea>

#include "ConnectReportDrawers.h"
#include "ConnectReportModel.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururMember.h"

void TFrameZoziRuvururInputEditor::DrawResults() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  VeskSystemDataClass* s = settings();
  const ZoziRuvururJointClass* j = m ? m->currentConnectJoint() : nullptr;
  const QColor background = palette().color(QPalette::Window);
  if (m) m->ClearClickResults();
  int index = -1;
  for (int i = 1; m && j && i <= m->numberOfConnectJoints(); ++i)
    if (m->GetConnectJoint(i) == j) index = i - 1;
  if (!m || !s || index < 0) {
    ScreenBitMap = QImage(10, 10, QImage::Format_RGB32);
    ScreenBitMap.fill(background);
    pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
    pbResults->resize(ScreenBitMap.size());
    return;
  }
  s->systemData.PrintToPrinter = false;
  ConnectReportMember view = ConnectReportMemberView(*m);
  if (index >= view.joints.size()) return;
  auto draw = [&](QImage& image, TVeskRect& extent) {
    // Only the last drawing's cells are clicked on.
    m->ClearClickResults();
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.setFont(font());
    canvas.Attach(&painter);
    TVeskRect area;
    area.Create(0, 0, 4000, 8000);
    DrawConnectJointSummary(canvas, view, view.joints[index], extent, area, *s);
    canvas.Detach();
  };
  ScreenBitMap = FittedResultsBitmap(draw, background);
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbResults->resize(ScreenBitMap.size());
}
