/*
 * Draws the section block of a concrete span: picture and size heading, two columns of section
 * constants, then the crossing members where they apply. The rows are first gathered into two
 * lists according to the concrete type, and one helper draws both lists. The columns start from
 * the same saved top, and the second is placed from the width the first one reached. At the end
 * the lower and wider of the two set the extent merged into the caller's cursor.
 */
#include "ConcreteSectionText.h"

#include <algorithm>

#include "ConcreteMaterial.h"
#include "CrossingData.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskDrawRoutines.h"
#include "VeskSystemData.h"

namespace {

// One printed constant. The label and unit are UTF-8 text carrying the report's own markup, such
// as ^2^ for a raised 2, and the rule selects the rounding of the value between them.
struct ConcreteSectionRow {
  const char* label;
  double value;
  VeskRoundingRule rule;
  const char* unit;
};

// The flag is true for the left column only, so just its first row passes "|=" and the rest,
// including the whole second column, pass "=".
void DrawConcreteSectionRows(TReportCursor& rc, const VeskSystemDataClass& settings,
                             const std::vector<ConcreteSectionRow>& rows, bool first) {
  for (size_t i = 0; i < rows.size(); ++i)
    DrawReportLine(rc,
                   QString::fromUtf8(rows[i].label) + RoundedText(settings, rows[i].rule, rows[i].value) +
                       QString::fromUtf8(rows[i].unit),
                   first && i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
}

}  // namespace

void WriteConcreteSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                    VeskSystemDataClass& settings, const VeskCompCheckPointClass* point) {
  const VeskCompMemberSpanClass* memberSpan = member.GetMemberSpan(point ? point->spanIndex() : 1);
  const VeskCompMaterialDataClass* material = memberSpan ? memberSpan->materialData() : nullptr;
  MemberSpanConcreteDataClass* concrete = material ? material->concreteData() : nullptr;
  const ConcreteMaterialSizeClass* size = concrete ? concrete->materialSize() : nullptr;
  // Any missing link down to the size ends here, before anything is drawn or the cursor moved.
  // Past this point memberSpan, material and concrete are known not to be null.
  if (!size) return;
  TReportCanvasState state(rc.canvas);
  using RR = VeskRoundingRule;

  TReportCursor text = StartSectionBlock(rc, *concrete, member.memberRotation());
  {
    // The inner scope limits the bold, enlarged font to the size heading.
    TReportCanvasState bold(rc.canvas);
    rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 1), kStyleBold));
    DrawReportLine(text, memberSpan->GetSizeString());
  }
  // The heading's right edge is kept for the final extent, then cleared, so a long size name does
  // not push the second column away from the first.
  const int headingRight = text.rect.Right;
  text.rect.Right = 0;
  DrawReportLine(text, QStringLiteral("(Primary section)"));

  // Sums over the members side by side; radii, E and strength are each member's own.
  const double n = std::max(1, int(material->numberOf()));
  // A span without a material is treated as ct_MSF, which shows the x rows on the left and the y
  // rows on the right.
  const ConcreteType kind = concrete->material() ? concrete->material()->typeOfConcrete() : ct_MSF;
  const std::vector<ConcreteSectionRow> nRows{{"Inn = ", n * size->Inn(), RR::Inertia, " x 10^6^ mm^4^"},
                                              {"Znn = ", n * size->Znn(), RR::Inertia, " x 10^3^ mm^3^"},
                                              {"Snn = ", n * size->Snn(), RR::Inertia, " x 10^3^ mm^3^"},
                                              {"Rnn = ", size->Rnn(), RR::Distance, " mm"}};
  std::vector<ConcreteSectionRow> left{{"CSA = ", n * size->csa(), RR::Area, " mm^2^"},
                                       {"Ixx = ", n * size->Ixx(), RR::Inertia, " x 10^6^ mm^4^"},
                                       {"Zxx = ", n * size->Zxx(), RR::Inertia, " x 10^3^ mm^3^"},
                                       {"Sxx = ", n * size->Sxx(), RR::Inertia, " x 10^3^ mm^3^"},
                                       {"Rxx = ", size->Rxx(), RR::Distance, " mm"}};
  // The n rows appear at most once: under the x rows for ct_UA, or in place of the y rows for
  // ct_EA.
  if (kind == ct_UA) left.insert(left.end(), nRows.begin(), nRows.end());
  // No torsion constant J or warping constant Iw: a reinforced concrete span
  // is not checked in torsion or lateral buckling, and the library's values
  // (J equal to Ixx) mean nothing for it.

  std::vector<ConcreteSectionRow> right{{"E = ", size->ymod(), RR::Stress, " MPa"}};
  if (kind == ct_EA) {
    right.insert(right.end(), nRows.begin(), nRows.end());
  } else {
    right.push_back({"Iyy = ", n * size->Iyy(), RR::Inertia, " x 10^6^ mm^4^"});
    right.push_back({"Zyy = ", n * size->Zyy(), RR::Inertia, " x 10^3^ mm^3^"});
    right.push_back({"Syy = ", n * size->Syy(), RR::Inertia, " x 10^3^ mm^3^"});
    right.push_back({"Ryy = ", size->Ryy(), RR::Distance, " mm"});
  }
  // ct_UA has by now x and n rows on the left and y rows on the right, and the p rows complete the
  // right column.
  if (kind == ct_UA) {
    right.push_back({"Ipp = ", n * size->Ipp(), RR::Inertia, " x 10^6^ mm^4^"});
    right.push_back({"Zpp = ", n * size->Zpp(), RR::Inertia, " x 10^3^ mm^3^"});
    right.push_back({"Spp = ", n * size->Spp(), RR::Inertia, " x 10^3^ mm^3^"});
    right.push_back({"Rpp = ", size->Rpp(), RR::Distance, " mm"});
  }
  // Without a grade the strength line is still printed, with a value of 0.
  const ConcreteMaterialGradeClass* grade = concrete->materialGrade();
  // The grade's strength is the concrete's characteristic strength f'c.
  right.push_back({"f'c = ", grade ? grade->strength() : 0.0, RR::Stress, " MPa"});

  // Saved before the first column moves the cursor down, so that both columns can start level.
  const int valuesTop = text.rect.Top;
  DrawConcreteSectionRows(text, settings, left, true);
  const int firstLeft = text.rect.Left, firstBottom = text.rect.Top;
  TReportCursor second(rc.canvas);
  second.columns = text.columns;
  second.rect = text.rect;
  // The gap is eight widths of the letter H in the current font, so it grows with the text.
  second.rect.Left = text.rect.Right + 8 * rc.canvas.TextWidth(QStringLiteral("H"));
  second.rect.Top = second.rect.Bottom = valuesTop;
  second.rect.Right = 0;
  DrawConcreteSectionRows(second, settings, right, false);

  TVeskRect below = second.rect;
  below.Left = firstLeft;
  // The next text starts under the longer column. For ct_MSF the left has five rows and the right
  // six, so the right one decides.
  below.Top = below.Bottom = std::max({firstBottom, second.rect.Top, second.rect.Bottom});
  below.Right = std::max({headingRight, text.rect.Right, second.rect.Right});
  below.p_Tab = 0;
  text.rect = below;
  text.columns = second.columns;
  const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
  // Crossing members are written when the member carries a G load, or when its frequency factors
  // exist and ask for a dynamic check.
  if (member.hasGLoad() || (nf && nf->checkDynamics()))
    WriteCrossingMemberProperties(text, member, &memberSpan->crossingDataInForce());
  MergeReportExtent(rc.rect, text.rect);
  rc.columns = text.columns;
}
