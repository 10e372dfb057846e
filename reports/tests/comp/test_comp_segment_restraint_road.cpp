// Steel segments made on the job road over the default libraries read from
// disk, saved, opened by a new process and printed to PDF: a segment is
// worked by AS 4100 Cl 5.6 only between ends held fully or partially (F or
// P), or from one to a free end; a cantilever never gains capacity when its
// root loses restraint, and a span held at neither end is not designed.
//
// The cantilever: 310UB40.4 grade 300 (fy 320), "r -2700", 10 kN on the top
// flange at its tip; combination 1 (1.35G): M* = 1.35 x 10 x 2.7 = 36.45
// kNm at the root, the bottom flange compressed. Ms = 202.45 kNm, Iy
// 7.646e6, J 156 558, Iw 1.650e11; alpha_m 1.25 (Table 5.6.2), kl 2.0 (a
// top-flange load on a segment with a free end, Table 5.6.3(2)).
//   FU: kt 1, le 5400, Mo 110.74, alpha_s 0.414, Mb 104.8; the free end's
//   Mob 138.43 gives alpha_s 0.483 and Mb' 97.71: phi Mb = 87.9 kNm.
//   PU: kt = 1 + (10.2 / 12.2)^3 x 283.6 / 2700 = 1.0614, le 5731.5, Mo
//   101.54, Mb 98.28, Mb' 92.26: phi Mb = 83.0 kNm.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "CompJobRoadFixture.h"
#include "WorkedChecks.h"

using namespace reports_test;

namespace {

class CompSegmentRestraintRoad : public JobRoadPrintFixture {};

// The root's top and bottom flange restraints: the bottom one is the
// critical flange. Both flanges held make the cross-section fully
// restrained (Cl 5.4.2.1) whatever each is called.
TEST_F(CompSegmentRestraintRoad, ACantileverNeverGainsCapacityWhenItsRootLosesRestraint) {
  const struct {
    const char* mark;
    MemberRestraintTypeSet top, bottom;
    const char* restraints;
    double phiMb;  // 0: not designed
  } rows[] = {
      {"C1", mrt_Full, mrt_Full, "FU", 87.9},           {"C2", mrt_Full, mrt_Partial, "PU", 83.0},
      {"C3", mrt_Lateral, mrt_Lateral, "FU", 87.9},     {"C4", mrt_Full, mrt_Lateral, "FU", 87.9},
      {"C5", mrt_Full, mrt_Unrestrained, "UU", 0},      {"C6", mrt_Unrestrained, mrt_Lateral, "LU", 0},
  };
  if (!InNewProcess())
    for (const auto& row : rows) {
      VeskCompMemberClass* m = AddCantilever(QLatin1String(row.mark), 10);
      VeskCompMemberRestraintClass* root = m->GetRestraintOnDistance(1, 0);
      ASSERT_NE(root, nullptr);
      root->setTopType(row.top);
      root->setBottomType(row.bottom);
    }
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCriticalCalculation}, &told);
  if (InNewProcess()) return;
  double held = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mark);
    const QString mark = QLatin1String(row.mark);
    QString page;
    for (const QString& p : pdf.texts)
      if (p.contains(QRegularExpression(QStringLiteral("Mark : ") + mark + QStringLiteral("\\b")))) page += p;
    ASSERT_FALSE(page.isEmpty());
    if (row.phiMb == 0) {
      // No capacity to take: not designed, naming the segment's restraints.
      EXPECT_EQ(told.value(QStringLiteral("designed ") + mark), QStringLiteral("0"));
      EXPECT_TRUE(page.contains(QStringLiteral("CAUTION : not designed - Segment 0 to 2700 mm about X-X restrained [") +
                                QLatin1String(row.restraints) + QStringLiteral("]: no member moment capacity")))
          << page.toStdString();
      EXPECT_FALSE(page.contains(QStringLiteral("Stress ratio"))) << page.toStdString();
      continue;
    }
    EXPECT_EQ(told.value(QStringLiteral("designed ") + mark), QStringLiteral("1"));
    EXPECT_TRUE(page.contains(QStringLiteral("condition [") + QLatin1String(row.restraints) + QStringLiteral("]")))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Load height kl = 2.00"))) << page.toStdString();
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Factored Allowable moment = (\\d+\\.\\d) kN.m")).match(page);
    ASSERT_TRUE(m.hasMatch()) << page.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), row.phiMb, 0.05);
    if (held == 0) held = m.captured(1).toDouble();
    // Never more than the root held fully.
    EXPECT_LE(m.captured(1).toDouble(), held + 1e-9);
  }
}

// A 250UB31.4 over 6000 with both ends "Unrestrained" on both flanges: one
// segment UU, which AS 4100 gives no member moment capacity. Not designed,
// saying why, never a capacity worked by the free end's rule.
TEST_F(CompSegmentRestraintRoad, ASpanHeldAtNeitherEndIsNotDesigned) {
  if (!InNewProcess()) {
    VeskCompMemberClass* m = AddLoadedSteelMark(QStringLiteral("B1"), QStringLiteral("6000"),
                                                QStringLiteral("Universal Beams"), QStringLiteral("250UB31.4"),
                                                QStringLiteral("300"), 5);
    m->RecalculateRestraints();
    for (int i = 1; i <= m->GetNumberOfRestraints(1); ++i) {
      m->GetRestraint(i, 1)->setTopType(mrt_Unrestrained);
      m->GetRestraint(i, 1)->setBottomType(mrt_Unrestrained);
    }
  }
  QMap<QString, QString> told;
  const PdfPages pdf = PagesInNewProcess({rt_CompCalculation, rt_CompCriticalCalculation}, &told);
  if (InNewProcess()) return;
  EXPECT_EQ(told.value(QStringLiteral("designed B1")), QStringLiteral("0"));
  const QString all = pdf.texts.join(QString());
  EXPECT_TRUE(all.contains(QStringLiteral("Segment 0 to 6000 mm about X-X restrained [UU]: no member moment capacity")))
      << all.toStdString();
  for (const char* absent : {"ADOPT", "5.6.2 (ii)", "Mb =", "NOT ADEQUATE", "NOT FULLY CHECKED"})
    EXPECT_FALSE(all.contains(QLatin1String(absent))) << absent << "\n" << all.toStdString();
}

}  // namespace
