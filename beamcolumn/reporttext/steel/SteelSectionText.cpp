/*
 * Lays out the section block with the picture on the left, two columns of properties beside it,
 * and the built-up pieces and crossing members below where they apply. The text runs on its own
 * cursor, whose rectangle is moved by hand between the columns, while the caller's cursor takes up
 * the picture. At the end the extent of the text is merged back and the caller's cursor is placed
 * under whichever reaches lower. The steps depend on their order, because each column is placed
 * from the extents left by the lines before it.
 */
#include "SteelSectionText.h"

#include <algorithm>

#include "CrossingData.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskDrawRoutines.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

const QString kMm2 = QStringLiteral(" mm^2^"), kE6mm4 = QStringLiteral(" x 10^6^ mm^4^"),
              kE3mm3 = QStringLiteral(" x 10^3^ mm^3^"), kMm = QStringLiteral(" mm");

// The same four kinds as IsColdFormedSteel, but a separate list: a kind added to one does not
// reach the other. For these the block shows a left and a right Z about y and no S rows.
bool EffectiveYModuli(SteelType t) { return t == ZPR || t == CPR || t == LSB || t == TH; }

}  // namespace

void WriteSteelSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 const VeskCompCheckPointClass* point, VeskSystemDataClass& settings) {
  const VeskCompMemberSpanClass* span = member.GetMemberXYSpan(member.usesXLists(axis), point ? point->spanIndex() : 1);
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  const MemberSpanSteelDataClass* steel = material ? material->steelData() : nullptr;
  const SteelMaterialSizeClass* size = steel ? steel->materialSize() : nullptr;
  const SteelMaterialClass* kind = steel ? steel->material() : nullptr;
  const SteelMaterialGradeClass* grade = steel ? steel->materialGrade() : nullptr;
  // Leaves before anything is drawn, with the caller's cursor untouched. A size that is not null
  // also proves that span and steel are not null, which the code below relies on without testing
  // again.
  if (!size || !kind || !grade) return;
  TReportCanvasState state(rc.canvas);
  const auto R = [&](RR r, double v) { return RoundedText(settings, r, v); };
  const SteelType t = kind->typeOfSteel();

  // The copy keeps the caller's position for the text. Bottom is cleared because a value left from
  // an earlier block would enter the maximum that places the next block.
  TVeskRect work = rc.rect;
  rc.rect.Bottom = 0;
  // Picture: 200 x 350 dots at 300 dpi.
  const int ppi = rc.canvas.pixelsPerInch();
  TVeskRect box;
  // The size follows the output resolution, so a canvas of 600 pixels per inch gets a box of 400 x
  // 700.
  box.Create(rc.rect.Left, rc.rect.Top, rc.rect.Left + ScaleByResolution(200, ppi), rc.rect.Top + ScaleByResolution(350, ppi));
  const_cast<MemberSpanSteelDataClass*>(steel)->DrawCrossSection(rc.canvas, box, member.memberRotation(), false, nullptr);
  MergeReportExtent(rc.rect, box);
  work.Left = box.Right + rc.canvas.TextWidth(QStringLiteral("W")) / 2 + 5;
  work.Top = box.Top;
  // Right and Bottom start from 0 so that what they grow to is the extent of this text alone.
  work.Right = work.Bottom = 0;
  work.p_Tab = 0;
  TReportCursor text(rc.canvas);
  // The columns go in with the local cursor here and are handed back to rc in the last statement,
  // so changes made on the way are kept.
  text.columns = rc.columns;
  text.rect = work;
  {
    TReportCanvasState bold(rc.canvas);
    rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 1), kStyleBold));
    DrawReportLine(text, QStringLiteral("Try : ") + span->GetSizeString());
  }
  // The width of the bold heading is set aside and Right is cleared. Otherwise a long size string
  // would push column 2 far to the right; the width rejoins the extent near the end.
  const int headingRight = text.rect.Right;
  text.rect.Right = 0;
  DrawBlankReportLine(text);
  DrawReportLine(text, QStringLiteral("(Primary section)"));
  // Remembered so that column 2 can start level with the first row of column 1.
  const int rowsTop = text.rect.Top;
  const QString eq = QStringLiteral("=");
  const auto row = [&](const QString& label, double v, RR rule, const QString& unit, const QString& align = QStringLiteral("=")) {
    DrawReportLine(text, label + R(rule, v) + unit, align);
  };
  // Shared because two kinds need these rows in different places: UA prints them in column 1 below
  // the xx values, EA in column 2 instead of the yy values.
  const auto nRows = [&] {
    row(QStringLiteral("I\u00C8nn\u00C8 = "), size->Inn(), RR::Inertia, kE6mm4);
    row(QStringLiteral("Z\u00C8nn\u00C8 = "), size->Znn(), RR::Inertia, kE3mm3);
    row(QStringLiteral("S\u00C8nn\u00C8 = "), size->Snn(), RR::Inertia, kE3mm3);
    row(QStringLiteral("R\u00C8nn\u00C8 = "), size->Rnn(), RR::Distance, kMm);
  };
  // Column 1.
  row(QStringLiteral("CSA = "), size->csa(), RR::Area, kMm2, QStringLiteral("|="));
  row(QStringLiteral("I\u00C8xx\u00C8 = "), size->Ixx(), RR::Inertia, kE6mm4);
  row(QStringLiteral("Z\u00C8xx\u00C8 = "), size->Zxx(), RR::Inertia, kE3mm3);
  // The blank line holds the place of the S row. Without it Rxx would move up to the fourth row
  // and no longer stand beside Ryy, which is fifth in column 2.
  if (EffectiveYModuli(t))
    DrawReportLine(text, QStringLiteral(" "), eq);
  else
    row(QStringLiteral("S\u00C8xx\u00C8 = "), size->Sxx(), RR::Inertia, kE3mm3);
  row(QStringLiteral("R\u00C8xx\u00C8 = "), size->Rxx(), RR::Distance, kMm);
  if (t == UA) nRows();
  // The torsion constant is a fourth power, the warping constant a sixth.
  row(QStringLiteral("J = "), size->Jxy(), RR::Inertia, QStringLiteral(" x 10^3^ mm^4^"));
  row(QStringLiteral("I\u00C8w\u00C8 = "), size->Iw(), RR::Inertia, QStringLiteral(" x 10^9^ mm^6^"));
  // Kept because the cursor is about to move up again; whatever is printed below both columns
  // returns to this left edge and must clear this depth.
  const int firstLeft = text.rect.Left, firstBottom = std::max(text.rect.Top, text.rect.Bottom);
  // Column 2, eight "H" right of the widest line so far.
  text.rect.Left = text.rect.Right + 8 * rc.canvas.TextWidth(QStringLiteral("H"));
  text.rect.Top = rowsTop;
  text.rect.Bottom = 0;
  row(QStringLiteral("E = "), size->ymod(), RR::Stress, QStringLiteral(" MPa"));
  if (t == EA) {
    nRows();
  } else {
    row(QStringLiteral("I\u00C8yy\u00C8 = "), size->Iyy(), RR::Inertia, kE6mm4);
    // Both branches print two rows, so Ryy stays in the fifth row whichever moduli are shown.
    if (EffectiveYModuli(t)) {
      row(QStringLiteral("Z\u00C8yyL\u00C8 = "), size->ZeyL(), RR::Inertia, kE3mm3);
      row(QStringLiteral("Z\u00C8yyR\u00C8 = "), size->ZeyR(), RR::Inertia, kE3mm3);
    } else {
      row(QStringLiteral("Z\u00C8yy\u00C8 = "), size->Zyy(), RR::Inertia, kE3mm3);
      row(QStringLiteral("S\u00C8yy\u00C8 = "), size->Syy(), RR::Inertia, kE3mm3);
    }
    row(QStringLiteral("R\u00C8yy\u00C8 = "), size->Ryy(), RR::Distance, kMm);
  }
  // These become rows six to nine of column 2, level with the nn rows that UA has in column 1.
  if (t == UA) {
    row(QStringLiteral("I\u00C8pp\u00C8 = "), size->Ipp(), RR::Inertia, kE6mm4);
    row(QStringLiteral("Z\u00C8pp\u00C8 = "), size->Zpp(), RR::Inertia, kE3mm3);
    row(QStringLiteral("S\u00C8pp\u00C8 = "), size->Spp(), RR::Inertia, kE3mm3);
    row(QStringLiteral("R\u00C8pp\u00C8 = "), size->Rpp(), RR::Distance, kMm);
  }
  row(QStringLiteral("F\u00C8y\u00C8 = "), grade->gradeValues(), RR::Stress, QStringLiteral(" MPa"));
  if (steel->isComposite()) {
    text.rect.Left = firstLeft;
    text.rect.Top = std::max(text.rect.Top, firstBottom);
    QStringList pieces;
    span->UpdateBuildUpSizeStrings(pieces);
    {
      TReportCanvasState bold(rc.canvas);
      rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 1), kStyleBold));
      DrawBlankReportLine(text);
      DrawReportLine(text, QStringLiteral("Built up section includes :"));
    }
    for (const QString& p : pieces) DrawReportLine(text, p);
    DrawReportLine(text, QStringLiteral("Note: The primary section only is used for strength checks"));
    DrawReportLine(text, QStringLiteral("      The additional sections are only assumed to increase the stiffness"));
    DrawReportLine(text, QStringLiteral("      The designer must provide details on the connections required to"));
    DrawReportLine(text, QStringLiteral("      for the composite section required."));
  }
  // For a plain section the cursor still stands in column 2. Without moving it back to the left
  // edge and below the deeper column, the crossing members would be written beside or over the
  // properties.
  text.rect.Left = firstLeft;
  text.rect.Top = std::max(firstBottom, std::max(text.rect.Top, text.rect.Bottom));
  text.rect.Right = std::max(headingRight, text.rect.Right);
  const VeskCompNaturalFrequencyFactorsClass* floor = member.naturalFrequencyFactors();
  // Either condition is enough. A member without frequency factors is judged on hasGLoad alone.
  if (member.hasGLoad() || (floor && floor->checkDynamics()))
    WriteCrossingMemberProperties(text, member, &span->crossingDataInForce());
  MergeReportExtent(rc.rect, text.rect);
  // The next block starts below both the picture and the text.
  rc.rect.Top = rc.rect.Bottom = std::max(rc.rect.Bottom, text.rect.Top);
  rc.columns = text.columns;
}
