// The section block of a steel span by section kind: the rows of both
// columns, read from the library size the span uses.
#include "SteelTextTestSupport.h"

#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelSectionText.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"

namespace steel_section_text_test {

class SteelSectionTextTest : public steel_text_test::SteelTextTest {
 protected:
  // The beam's span set to a library size of the kind; x values 10 .. 15,
  // y 20 .. 25, n 30 .. 33, p 40 .. 43 so every row shows where it came from.
  void UseKind(SteelType type) {
    beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
    SteelMaterialClass* m = job.AddSteel(QStringLiteral("Kind"), type, QStringLiteral("S1"), QStringLiteral("300"));
    SteelMaterialSizeClass* s = m->GetSize(1);
    s->setCsa(1000);
    s->setIxx(10);
    s->setZxx(11);
    s->setSxx(12);
    s->setRxx(13);
    s->setJxy(14);
    s->setIw(15);
    s->setIyy(20);
    s->setZyy(21);
    s->setSyy(22);
    s->setRyy(23);
    s->setZeyL(24);
    s->setZeyR(25);
    s->setInn(30);
    s->setZnn(31);
    s->setSnn(32);
    s->setRnn(33);
    s->setIpp(40);
    s->setZpp(41);
    s->setSpp(42);
    s->setRpp(43);
    s->GetGrade(1)->setGradeValues(300);
    MemberSpanSteelDataClass* d = beam->member->GetMemberSpan(1)->materialData()->steelData();
    d->setMaterial(m);
    d->setMaterialSize(s);
    d->setMaterialGrade(s->GetGrade(1));
  }
  // The lines of one column (runs left of x, or from x on): the columns are
  // drawn one after the other, each with its own line heights, so a line
  // ends where the baseline moves on; its runs read left to right.
  QStringList Column(bool right, double x) const {
    std::vector<std::vector<const RecordingPaintEngine::Text*>> lines;
    double baseline = -1e9;
    for (const auto& r : device.engine.texts) {
      if ((r.baseline.x() >= x - 0.5) != right) continue;
      if (lines.empty() || std::abs(r.baseline.y() - baseline) > 9) {
        lines.emplace_back();
        baseline = r.baseline.y();
      }
      lines.back().push_back(&r);
    }
    QStringList out;
    for (auto& runs : lines) {
      std::stable_sort(runs.begin(), runs.end(), [](const auto* a, const auto* b) { return a->baseline.x() < b->baseline.x(); });
      QString line;
      for (const auto* r : runs) line += r->text;
      out << line;
    }
    return out;
  }
  // The label of each line ("Ixx" of "Ixx = 10.0 ..."), the blank row kept.
  static QStringList Labels(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) out << l.section(QStringLiteral(" = "), 0, 0);
    return out;
  }
  // Within the gap before column 2: its labels stand right-aligned to the
  // "=" column, so a longer one starts left of "E", by less than the gap
  // of eight "H".
  double SecondColumn() const {
    for (const auto& r : device.engine.texts)
      if (r.text.trimmed() == QStringLiteral("E")) return r.baseline.x() - 4 * Width(QStringLiteral("H"));
    return 1e9;
  }
};

TEST_F(SteelSectionTextTest, RowsFollowTheSectionKind) {
  struct Case {
    SteelType type;
    QStringList first, second;
  };
  const Case cases[] = {
      // Equal angle: its principal n axis in place of the y rows.
      {EA, {"CSA", "Ixx", "Zxx", "Sxx", "Rxx", "J", "Iw"}, {"E", "Inn", "Znn", "Snn", "Rnn", "Fy"}},
      // Unequal angle: n rows in column 1, p rows in column 2.
      {UA, {"CSA", "Ixx", "Zxx", "Sxx", "Rxx", "Inn", "Znn", "Snn", "Rnn", "J", "Iw"},
       {"E", "Iyy", "Zyy", "Syy", "Ryy", "Ipp", "Zpp", "Spp", "Rpp", "Fy"}},
      // Z purlin: a blank row for Sxx, left and right effective y moduli.
      {ZPR, {"CSA", "Ixx", "Zxx", " ", "Rxx", "J", "Iw"}, {"E", "Iyy", "ZyyL", "ZyyR", "Ryy", "Fy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    device.engine.texts.clear();
    UseKind(c.type);
    WriteSteelSectionProperties(rc, *beam->member, lat_XAxis, nullptr, settings);
    const double x = SecondColumn();
    QStringList first = Labels(Column(false, x));
    // The heading, a blank line and "(Primary section)" come first.
    ASSERT_GE(first.size(), 2) << All();
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("Try : "))) << All();
    EXPECT_EQ(first[1], QStringLiteral("(Primary section)"));
    first = first.mid(2);
    EXPECT_EQ(first.join(u','), c.first.join(u',')) << All();
    EXPECT_EQ(Labels(Column(true, x)).join(u','), c.second.join(u',')) << All();
  }
}

TEST_F(SteelSectionTextTest, TorsionAndWarpingConstantsCarryTheirUnits) {
  UseKind(UB);
  WriteSteelSectionProperties(rc, *beam->member, lat_XAxis, nullptr, settings);
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("Try : "))) << all;
  // Raised runs follow their base: "10" "3", "mm" "4".
  EXPECT_TRUE(Holds(QStringLiteral("J = 14.0 x 103 mm4"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Iw = 15.0 x 109 mm6"))) << all;
}

// A beam with the same spans about both axes keeps them in its X lists:
// its Y-axis page shows the same section.
TEST_F(SteelSectionTextTest, TheYAxisOfABeamWithTheSameSpansShowsItsSection) {
  UseKind(UB);
  ASSERT_TRUE(beam->member->compData.ApplySameSpan);
  ASSERT_EQ(beam->member->GetNumberOfMemberXYSpans(false), 0);
  WriteSteelSectionProperties(rc, *beam->member, lat_YAxis, nullptr, settings);
  EXPECT_TRUE(Holds(QStringLiteral("Try : "))) << All();
  EXPECT_TRUE(Holds(QStringLiteral("J = 14.0 x 103 mm4"))) << All();
}

}  // namespace steel_section_text_test
