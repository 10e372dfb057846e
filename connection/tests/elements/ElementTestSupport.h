#pragma once
// A 3D view that records what the joint pieces ask of it: matrix steps (in
// millimetres and degrees), the lists compiled and called, the colours.
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

#include "../../../graphics/tests/SilentOpenGL.h"
#include "../model/ConnectionModelTestSupport.h"
#include "ColumnHaunchSteelData.h"
#include "RafterHaunchSteelData.h"

namespace connection_test {

class RecordingGL : public SilentOpenGL {
 public:
  void PushMatrix() override { calls << QStringLiteral("push"); }
  void PopMatrix() override { calls << QStringLiteral("pop"); }
  void Translate(double x, double y, double z) override {
    calls << QStringLiteral("move %1 %2 %3").arg(x * 1000, 0, 'f', 3).arg(y * 1000, 0, 'f', 3).arg(z * 1000, 0, 'f', 3);
  }
  void Rotate(double a, double x, double y, double z) override {
    calls << QStringLiteral("turn %1 about %2%3%4").arg(a, 0, 'f', 3).arg(x).arg(y).arg(z);
  }
  void NewList(std::uint32_t) override { ++compiled; }
  void CallList(std::uint32_t) override { ++called; }
  void Color(double r, double g, double b) override { colours.push_back({r, g, b}); }
  void TessellateContour(const QList<TPoint3Dd>& contour, const std::function<void(VeskGLPrimitive)>&,
                         const std::function<void(const TPoint3Dd&)>&, const std::function<void()>&) override {
    for (const TPoint3Dd& p : contour)
      if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) ++notFinite;
  }
  // Number of pieces drawn: each calls its list once.
  int pieces() const { return called; }
  QStringList calls;
  int compiled = 0, called = 0, notFinite = 0;
  struct Rgb {
    double r, g, b;
  };
  std::vector<Rgb> colours;
};

// The move of the first piece placed with exactly these turns after it.
inline QString MoveBefore(const QStringList& calls, const QStringList& turns) {
  for (int i = 0; i + turns.size() < calls.size(); ++i) {
    if (!calls[i].startsWith(QLatin1String("move"))) continue;
    bool match = true;
    for (int k = 0; k < turns.size() && match; ++k) match = calls[i + 1 + k] == turns[k];
    if (match && (i + 1 + turns.size() >= calls.size() || !calls[i + 1 + turns.size()].startsWith(QLatin1String("turn"))))
      return calls[i];
  }
  return QString();
}

// C1's knee: an apex-equal joint at the column top, a 310UB40.4 rafter at
// 10 degrees, haunches of the rafter's size on both sides (300 deep, 1200
// long), two outside M20 bolts top and bottom.
inline ZoziRuvururJointClass* AddC1Knee(ZoziRuvururMemberClass& member, const ZoziRuvururSystemDataClass* settings) {
  ZoziRuvururJointClass* knee = member.CreateAndAddConnectJoint();
  knee->setJointType(jt_ApexEqual);
  knee->setConnectionType(ct_EndPlate);
  knee->setPositionType(pt_Top);
  knee->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  knee->rafterSteelData()->setRafterAngle(10);
  for (HaunchSteelDataClass* h : {static_cast<HaunchSteelDataClass*>(knee->columnHaunchSteelData()),
                                  static_cast<HaunchSteelDataClass*>(knee->rafterHaunchSteelData())}) {
    h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    h->setApplyHaunch(true);
    h->setEndDepth(300);
    h->haunchData.HaunchLength = 1200;
  }
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(knee->boltTopData()),
                           static_cast<BoltDataClass*>(knee->boltBottomData())}) {
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
    b->setBoltCountType(bct_TwoOutside);
  }
  knee->CalculateGeometry(settings);
  return knee;
}

}  // namespace connection_test
