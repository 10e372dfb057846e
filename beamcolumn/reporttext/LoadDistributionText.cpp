/*
 * Prints how the load sharing factor G was reached for the load cases that take part in one
 * combination. It recalculates nothing: the stored stiffnesses, coefficients and G are set into
 * the text of the formula, so the page shows what the engine found. Each printed record takes one
 * of three forms: overhang with its facia, complex method with its formula, or the bare result.
 * Without reduction data or load cases nothing is drawn.
 */
#include "LoadDistributionText.h"

#include "CommonCrossingData.h"
#include "LoadReduction.h"
#include "LoadReductionData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"

void WriteLoadDistribution(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                           const VeskCompCheckPointClass& point, int combination) {
  const VeskCompCalculationDataClass* data = axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
  const LoadReductionClass* reduction = data ? data->loadReduction() : nullptr;
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!reduction || !cases) return;
  const auto& rd = reduction->reductionData;
  // A point without span data is treated as not complex, which leads to the short form of the
  // result.
  const bool complex = point.spanMaterialData && point.spanMaterialData->basicData.Complex;
  const auto two = [](double v) { return DecimalsText(2, v); };
  bool printed = false;
  for (int i = 1; i <= reduction->numberOfData(); ++i) {
    const LoadReductionDataClass* e = reduction->GetData(i);
    // The index serves as both record number and load case number, so the two collections must
    // keep the same order. A case with factor 0 in this combination is passed over, and the
    // heading waits for the first case that is printed.
    if (!e || cases->GetCF(combination, i, member.desStr1()) == 0) continue;
    if (!printed) {
      VeskDrawTextClass heading(nullptr);
      heading.SetData(QStringLiteral("Load distribution calculations"), QString());
      DrawTextLineWithStyle(rc, heading, kStyleHeading);
    }
    printed = true;
    const auto& d = e->reductionData;
    // A type other than rt_G42 or rt_G43 is labelled with 5.
    const QString digit = d.DataType == rt_G42 ? QStringLiteral("2") : d.DataType == rt_G43 ? QStringLiteral("3")
                                                                                             : QStringLiteral("5");
    const QString label = QStringLiteral("g\u00C84") + digit + QStringLiteral("\u00C8 = ");
    DrawReportLine(rc, QStringLiteral("Load sharing applied") + (complex ? QStringLiteral(" - Complex Method") : QString()));
    if (rd.UseOHG45) {
      DrawReportLine(rc, QStringLiteral("According to AS1684 "));
      DrawReportLine(rc, QStringLiteral("For Overhangs/Cantilevers load sharing factor is"));
      // The cast gives null for a missing facia or one of another class; the text then takes the
      // timber form with sizes and E of 0.
      const auto* facia = dynamic_cast<const CommonCrossingDataClass*>(e->faciaData);
      QString line;
      if (facia && facia->useModulas())
        line = QStringLiteral("With Modulas = ") + two(facia->modulas()) + QStringLiteral(" MPa");
      else if (facia && facia->spanMaterialType() == smt_Steel)
        line = QStringLiteral("With Steel Facia :  Ixx = ") + DecimalsText(3, facia->Ixx()) + QStringLiteral(" x 10^6^ mm^4^");
      else
        line = QStringLiteral("With Timber Facia : ") + QString::number(facia ? facia->depth() : 0) + QStringLiteral(" x ") +
               QString::number(facia ? facia->width() : 0);
      // YMod is scaled to thousands: 10500 MPa prints as 10.5 x 10^3.
      line += QStringLiteral(" & E = ") + DecimalsText(1, (facia ? facia->YMod() : 0) / 1000) + QStringLiteral(" x 10^3^ MPa");
      DrawReportLine(rc, line);
      DrawReportLine(rc, QStringLiteral("which gives h\u00C8r\u00C8 = ") + two(rd.Hb) + QStringLiteral(" and h\u00C8f\u00C8 = ") +
                             two(rd.hc));
      QString g = label + two(VeskCompMemberClass::GetOHFactors(1)) + QStringLiteral(" log(h\u00C8r\u00C8/h\u00C8f\u00C8) + ") +
                  two(VeskCompMemberClass::GetOHFactors(2)) + QStringLiteral(" => ") + two(d.G);
      // The note depends on exact equality with the stored limit, not on the printed digits.
      // Against a limit of 0.4, a G of 0.401 also prints as 0.40 but gets no note.
      if (d.G == VeskCompMemberClass::GetOHFactors(8))
        g += QStringLiteral(" (min. value allowed.)");
      else if (d.G == VeskCompMemberClass::GetOHFactors(9))
        g += QStringLiteral(" (max. value allowed.)");
      DrawReportLine(rc, g);
    } else {
      // Span and the n value belong to this record, while the spacing is common to the whole
      // reduction. GeneralNumberText keeps a fraction in the spacing, so 412.5 isn't rounded.
      DrawReportLine(rc, QStringLiteral("for BLC = ") + QString::number(i) + QStringLiteral(" & with Span (L) = ") +
                             WholeNumberText(d.Spn) + QStringLiteral(", Spacing (s) = ") + GeneralNumberText(rd.Spc) +
                             QStringLiteral(" mm  n\u00C8C\u00C8 = ") + WholeNumberText(d.V3));
      if (complex) {
        const bool grid = d.DataType == rt_G42;
        const bool ls = member.useLS();
        DrawReportLine(rc, grid ? (ls ? QStringLiteral("Concentrated Load on Grid System Cl. E8.2")
                                      : QStringLiteral("Concentrated Load on Grid System Cl. C8.2"))
                                : (ls ? QStringLiteral("Partial Area Load  - Cl. E8.3")
                                      : QStringLiteral("Partial Area Load  - Cl. C8.3")));
        DrawReportLine(rc, QStringLiteral("now, h\u00C8B\u00C8 = E\u00C8B\u00C8I \u00C8B\u00C8/L^3^ = ") + two(rd.Hb) +
                               QStringLiteral(" & ") + QStringLiteral(" h\u00C8C\u00C8 = E\u00C8C\u00C8I \u00C8C\u00C8/s^3^ = ") +
                               two(rd.hc));
        AdvanceLineFraction(rc, 4);
        // Picks the coefficient pair: factors 1 and 2 for a concentrated load on a grid, 6 and 7
        // for a partial area load. The limits compared below, factors 4 and 5, serve both.
        const int k = grid ? 1 : 6;
        QString g = label + two(VeskCompMemberClass::GetCompFact(k)) + QStringLiteral("*log(h\u00C8B\u00C8/(") +
                    WholeNumberText(d.V3) + QStringLiteral(" * h\u00C8C\u00C8)) + ") +
                    two(VeskCompMemberClass::GetCompFact(k + 1)) + QStringLiteral(" => ") + two(d.G);
        if (d.G == VeskCompMemberClass::GetCompFact(4))
          g += QStringLiteral(" (min. value allowed.)");
        else if (d.G == VeskCompMemberClass::GetCompFact(5))
          g += QStringLiteral(" (max. value allowed.)");
        DrawReportLine(rc, g);
      } else {
        DrawReportLine(rc, label + QStringLiteral(" => ") + two(d.G));
      }
    }
    AdvanceLineFraction(rc, 2);
  }
  // The closing blank line is tied to the heading, so a combination with no printed case leaves
  // the cursor where it was.
  if (printed) DrawBlankReportLine(rc);
}
