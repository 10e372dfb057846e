/*
 * Prints the design working of a slab mark: formulas with their numbers filled in, OK or FAIL
 * after the checks, then the recommendations. Printing runs from the registered drawer to
 * DidudiPrintRun, which calculates a mark, opens a page and passes its sections to
 * DidudiReportText; on a printer a section is first laid out on a measuring canvas to decide on a
 * page turn. DrawDidudiMemberSummary sends the same sections to a canvas without pages and without
 * calculating. The text routines share one cursor, whose rect moves down as lines are drawn and
 * whose p_Tab sets the indent. Results come from the mark's stored calculation data, so the
 * wording and literal factors here must be kept in step with the design code.
 */
#include "DidudiReportDrawers.h"

#include <QImage>
#include <cmath>

#include "DidudiInputChecks.h"
#include "DidudiSlabDesign.h"
#include "DidudiSlabSketch.h"
#include "ReportTextPrimitives.h"
#include "VeskDesignVerdict.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {

// Passed along with the text of every line. In the strings below, ^ pairs enclose superscripts, È
// pairs subscripts and Þ pairs letters meant for this font, so a mark must be closed again within
// its text.
const QString kSymbol = QStringLiteral("Symbol");

QString D(int decimals, double v) { return DecimalsText(decimals, v); }
// Thin sheets need the second place: 0.75 stays 0.75, while 1.0 and above is given with one place.
QString D21(double v) { return v < 1 ? D(2, v) : D(1, v); }

// The lines of one mark's report on one canvas: the same routine lays a
// block out on the measuring canvas and draws it on the page.
class DidudiReportText {
 public:
  // The mark's calculation data is bound by reference and must exist even for a mark that is not
  // designed. Values are read when a line is drawn, so any calculation has to be finished before
  // the first section runs.
  DidudiReportText(TReportCursor& rc, const ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings)
      : rc(rc), m(member), st(settings), d(member.calculationData()->calculationData) {}

  void InputBlock();
  void PositiveSection(int t, const QString& title);
  void NegativeSection(int t);
  void DeflectionSection(int t);
  void Recommendations();
  void NotDesigned();

  // The width a long line is broken to (0: not broken).
  int wrapWidth = 0;

 private:
  // Shared with the caller: when the print run resets this cursor's rect for a new page, the next
  // line follows there without a new text object.
  TReportCursor& rc;
  const ZudoVevezoMemberClass& m;
  const VeskSystemDataClass& st;
  const ZudoVevezoCalculationDataSaveDataType& d;

  // Cases are numbered 1 for a single span, 2 for the end span and 3 for an interior span of a
  // continuous slab. The record for t must exist, since the pointer is used directly.
  const ZudoVevezoCalculationRecordSaveDataType& Rec(int t) const {
    return m.calculationData()->GetData(t)->recordData;
  }
  // These six apply the settings' rounding rule for the kind of value. Stress also serves the kPa
  // loads of the input block, so a change of that rule shows there too.
  QString Force(double v) const { return RoundedText(st, VeskRoundingRule::Force, v); }
  QString Moment(double v) const { return RoundedText(st, VeskRoundingRule::Moment, v); }
  QString Distance(double v) const { return RoundedText(st, VeskRoundingRule::Distance, v); }
  QString Area(double v) const { return RoundedText(st, VeskRoundingRule::Area, v); }
  QString Inertia(double v) const { return RoundedText(st, VeskRoundingRule::Inertia, v); }
  QString Stress(double v) const { return RoundedText(st, VeskRoundingRule::Stress, v); }

  // The loading parameters as every working line takes them, each with
  // the places that keep it.
  QString PsiS() const { return KeptDecimalsText(m.lambdaS(), 2, 4); }
  QString PsiL() const { return KeptDecimalsText(m.lambdaL(), 1, 4); }
  QString Kcs() const { return KeptDecimalsText(m.Kcs(), 2, 4); }
  // The total dead load from the calculation, not the additional dead load the input block lists.
  QString G() const { return KeptDecimalsText(d.TotalDL, 2, 4); }
  QString Q() const { return KeptDecimalsText(m.liveLoad(), 2, 4); }
  // The long-term loads with the places that keep them, so the service
  // moments and deflections work from them.
  QString Imm() const { return KeptDecimalsText(d.DefImm, 2, 4); }
  QString Tot() const { return KeptDecimalsText(d.DefTotF, 2, 4); }
  QString Inc() const { return KeptDecimalsText(d.DefIncF, 2, 4); }
  // The effective span of the case in metres, as the service moments and
  // deflections take it.
  QString Lef(int t) const { return KeptDecimalsText(GetEffectiveSpan(m, ClearSpan(m, t)) / 1000.0, 1, 4); }

  void Line(const QString& text) { DrawReportLine(rc, text, QString(), kSymbol); }
  // The width a line of the text takes as Line draws it.
  int LineWidth(const QString& text) const {
    // Built from the same three arguments that Line passes on, so markup and symbol letters are
    // measured as they are drawn. A change to one must be made to the other, or the status word
    // shifts against its label.
    VeskDrawTextClass item(nullptr);
    item.SetData(text, QString(), kSymbol);
    return MeasureDrawTextWidth(rc.canvas, item);
  }
  // A text broken between words into lines of at most wrapWidth.
  void WrappedLines(const QString& text) { DrawWrappedReportLines(rc, text, wrapWidth, kSymbol); }
  void Blank() { DrawBlankReportLine(rc); }
  void Indented(const QString& text) {
    // A negative tab counts widths of "H", here two. Afterwards the tab goes to 0 rather than back
    // to its former value, so an indent set by the caller ends here as well.
    rc.rect.p_Tab = -2;
    Line(text);
    rc.rect.p_Tab = 0;
  }
  void Styled(const QString& text, int styles, double larger) {
    // Font and colour are put back when this object goes out of scope, so the line has to be drawn
    // inside the same scope. The same pattern limits the coloured text elsewhere in the class.
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), larger), styles));
    Line(text);
  }
  int LineLeft() const {
    // The left edge in canvas units: a tab of 0 or more is a plain distance, a negative one a
    // number of "H" widths. With Left 50, an "H" 12 wide and a tab of -2 this gives 50 + 24 = 74.
    const int tab = rc.rect.p_Tab;
    return rc.rect.Left + (tab >= 0 ? tab : -tab * GetOutputTextWidth(rc.canvas, QStringLiteral("H")));
  }
  // The label, then on the same line the status word: blue, or red and bold
  // for FAIL (black without colours, FAIL bold).
  void StatusLine(const QString& label, bool fail) {
    // Top and left are taken before the label is drawn, because Line moves the cursor down and the
    // status word belongs on the label's own line. The label's width is likewise measured before
    // the font can turn bold.
    const int top = rc.rect.Top, x = LineLeft();
    const int w = LineWidth(label);
    Line(label);
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, fail ? kReportRed : kReportBlue));
    if (fail) rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    DrawReportTextAt(rc, x + w, top, fail ? QStringLiteral("FAIL") : QStringLiteral("OK"));
  }
  // True gives ">", false "<=". In the checks ">" means failure; the sheeting and strength lines
  // of PositiveSection show that the sign and the verdict are separate matters.
  static QString Op(bool fail) { return fail ? QStringLiteral(">") : QStringLiteral("<="); }
  void Check(const QString& left, const QString& right, double demand, double limit) {
    // Reaching the limit exactly still passes. The values are compared as stored, not as rounded
    // for the text, so the status can depend on digits that the working line does not show.
    const bool fail = demand > limit;
    StatusLine(left + Op(fail) + right + QStringLiteral("    "), fail);
  }
};

// Drawn by the print run when output goes to the printer; the summary drawing leaves it out. It
// restates the inputs and uses no design results, so it can precede the refusal text of a mark
// that could not be designed.
void DidudiReportText::InputBlock() {
  Styled(QStringLiteral("Calculation of Didudi slab based on:"), kStyleBold, 2);
  for (const char* text : {"     Didudi II Composite Slabs.", "     Design Manual for Masonry Wall & Steel-Frame Construction",
                           "     Part A Composite Design Manual.", "     Produced by ZUR"})
    Styled(QString::fromLatin1(text), kStyleBold, 0);
  Blank();
  Styled(QStringLiteral("MARK : ") + m.markName() + QStringLiteral("  -  ") + m.description(), kStyleHeading, 2);
  Blank();
  Line(QStringLiteral("Input Criteria"));
  Blank();
  Line(QStringLiteral("Material Properties"));
  Indented(QStringLiteral("Concrete Density = ") + QString::number(m.density()) + QStringLiteral(" kg/m^3^,  f'ÈcÈ = ") +
           Stress(m.fc()) + QStringLiteral(" MPa,  fÈsyÈ = ") + Stress(m.fsy()) + QStringLiteral(" MPa"));
  Line(QStringLiteral("Deflection Limits"));
  Indented(QStringLiteral("Total = span/") + Distance(m.DLTotal()) + QStringLiteral(" mm,  Incremental = span/") +
           Distance(m.DLIncremental()) + QStringLiteral(" mm"));
  Line(QStringLiteral("Applied Loads"));
  Indented(QStringLiteral("Additional Dead Loads = ") + Stress(m.deadLoad()) + QStringLiteral(" kPa,  Live Loads = ") +
           Stress(m.liveLoad()) + QStringLiteral(" kPa"));
  Line(QStringLiteral("Loading Parameters"));
  rc.rect.p_Tab = -2;  // stays for the next heading
  Line(QStringLiteral("ÞyÞÈsÈ = ") + PsiS() + QStringLiteral(",  ÞyÞÈlÈ = ") + PsiL() + QStringLiteral(", kÈcsÈ = ") + Kcs());
  Line(QStringLiteral("Slab Details"));
  Indented(QStringLiteral("Slab thickness = ") + QString::number(m.thickness()) + QStringLiteral(" mm, span = ") +
           QString::number(m.spanLength()) + QStringLiteral(" mm, Number of spans = ") + QString::number(m.numberOf()) +
           QStringLiteral(", Thickness of Dazade (tbm) = ") + D21(m.Tbm()) + QStringLiteral(" mm"));
  // Top bars lie over internal supports, which a single span does not have.
  if (m.numberOf() > 1) {
    Line(QStringLiteral("For Continuous Spans"));
    Indented(QStringLiteral("Top reinforcement = Y") + QString::number(m.reoDiameter()) + QStringLiteral(" @ ") +
             QString::number(m.reoCenters()) + QStringLiteral(" c/c max with ") + QString::number(m.reoCover()) +
             QStringLiteral(" mm cover"));
  }
  Line(QStringLiteral("Durability"));
  Indented(QStringLiteral("Exposure Classification = ") + ExposureText(m.exposureType()) +
           QStringLiteral(", Degree of Cracking Control is ") + CrackingText(m.crackingType()));
}

// Loads, spans, slip, flexure and minimum strength for case t. The formulas are text, and the
// results beside them come from the case's record, so a changed formula in the design does not
// change the wording here. The tab is switched between 0 for headings and -2 for working, and goes
// back to 0 on every way out.
void DidudiReportText::PositiveSection(int t, const QString& title) {
  const auto& r = Rec(t);
  Blank();
  Styled(title, kStyleHeading, 2);
  Blank();
  // An interior span comes after the end span's section of the same mark, which has already given
  // this note and the loads, so case 3 goes straight on to its moment region.
  if (t != 3 && SectionValuesComputed(m)) {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, kReportBlue));
    Line(QStringLiteral("Note: section properties for this depth computed from the decking's mechanics (see the README), "
                        "not the maker's table"));
  }
  if (t != 3) {
    // The loads in kPa with the places that keep them, so each combination
    // works from them.
    const QString g = G(), q = Q();
    // Dead and live load enter the following lines as these same two texts, so the figures a
    // reader multiplies are identical from line to line.
    Line(QStringLiteral("UDL's : with a total DL of g = ") + g + QStringLiteral(" kPa and Live Load of q = ") + q +
         QStringLiteral(" kPa"));
    Line(QStringLiteral("            (FÈdÈ)ÈlsÈ = g+q = ") + g + QStringLiteral("+") + q + QStringLiteral(" = ") + D(2, d.Dls) +
         QStringLiteral(" kPa"));
    // The combination the strength load took, the other beside it: the
    // decking maker's tables' 1.25G + 1.5Q, which lies above AS/NZS 1170.0's
    // 1.2G + 1.5Q, and never below its 1.35G.
    const DidudiStrengthLoad strength = StrengthLoad(d.TotalDL, m.liveLoad());
    // The governing combination is written first and the other follows as the smaller one. For g =
    // 4 and q = 3 the strength line gives 1.25 x 4 + 1.5 x 3 = 9.50 kPa, then (>= 1.35 x 4 = 5.40
    // kPa).
    const bool deadOnly = strength.DeadOnlyGoverns();
    const QString withLiveText = QStringLiteral("1.25g+1.5q = 1.25x") + g + QStringLiteral("+1.5x") + q + QStringLiteral(" = ") +
                                 D(2, strength.withLive);
    const QString deadOnlyText = QStringLiteral("1.35g = 1.35x") + g + QStringLiteral(" = ") + D(2, strength.deadOnly);
    const QString used = (deadOnly ? deadOnlyText : withLiveText) + QStringLiteral(" kPa  (>= ") +
                         (deadOnly ? withLiveText : deadOnlyText) + QStringLiteral(" kPa)");
    Line(QStringLiteral("            (FÈdÈ)ÈfÈ = ") + used);
    // Shear over an internal support is worked only for continuous slabs, and it takes the
    // strength load.
    if (t > 1) Line(QStringLiteral("            (FÈdÈ)ÈvsÈ = (FÈdÈ)ÈfÈ = ") + D(2, d.Dvs) + QStringLiteral(" kPa"));
    Line(QStringLiteral("            (1.25G+1.5Q: the decking maker's tables' loading, above AS/NZS 1170.0's 1.2G+1.5Q, "
                        "never below its 1.35G)"));
    // The live load part common to the total and the incremental load. With factors 0.7 and 0.4,
    // kcs = 2 and q = 3 it is (0.7 + 2 x 0.4) x 3 = 4.5 kPa. With g = 4 the total becomes 3 x 4 +
    // 4.5 = 16.5 and the incremental 2 x 4 + 4.5 = 12.5, the two differing by g.
    const QString longTerm = QStringLiteral("(") + PsiS() + QStringLiteral("+") + Kcs() + QStringLiteral("x") + PsiL() +
                             QStringLiteral(")x") + q;
    Line(QStringLiteral("            (FÈd.efÈ)ÈimmÈ = g+ÞyÞÈsÈq = ") + g + QStringLiteral("+") + PsiS() + QStringLiteral("x") + q +
         QStringLiteral(" = ") + Imm() + QStringLiteral(" kPa"));
    Line(QStringLiteral("            (FÈd.efÈ)ÈtotÈ = (1.0+kÈcsÈ)g+(ÞyÞÈsÈ+kÈcsÈÞyÞÈlÈ)q = (1.0+") + Kcs() + QStringLiteral(")x") + g +
         QStringLiteral("+") + longTerm + QStringLiteral(" = ") + Tot() + QStringLiteral(" kPa"));
    Line(QStringLiteral("            (FÈd.efÈ)ÈincÈ = kÈcsÈg+(ÞyÞÈsÈ+kÈcsÈÞyÞÈlÈ)q = ") + Kcs() + QStringLiteral("x") + g +
         QStringLiteral("+") + longTerm + QStringLiteral(" = ") + Inc() + QStringLiteral(" kPa"));
  }
  if (t > 1) {
    Blank();
    Styled(QStringLiteral("Positive Moment Region"), kStyleHeading, 0);
    Blank();
  }
  // These belong with the moment divisors further down: 0.8528 squared over 8 is 1/11 and 0.7071
  // squared over 8 is 1/16. An empty factor, for a single span, also drops its multiplication sign
  // from the slip line.
  const QString factor = t == 2 ? QStringLiteral("0.8528") : t == 3 ? QStringLiteral("0.7071") : QString();
  // The clear span every design formula takes, and the effective span of
  // the service moments.
  const int clear = ClearSpan(m, t);
  const QString span = QString::number(m.spanLength());
  // The bearings taken off depend on which ends of the span are outer ones. For a span of 3000,
  // end bearing 50 and internal bearing 100, the three cases read 3000 - 2 x 50, 3000 - 50 - 50
  // and 3000 - 100, each 2900 mm. The result printed after it comes from ClearSpan, so both must
  // follow the same rule.
  const QString clearWorking =
      t == dsc_Single ? QStringLiteral("span - 2 x end bearing = ") + span + QStringLiteral(" - 2 x ") + QString::number(m.endBearing())
      : t == dsc_End  ? QStringLiteral("span - end bearing - internal bearing/2 = ") + span + QStringLiteral(" - ") +
                           QString::number(m.endBearing()) + QStringLiteral(" - ") + QString::number(m.internalBearing() / 2)
                      : QStringLiteral("span - internal bearing = ") + span + QStringLiteral(" - ") +
                           QString::number(m.internalBearing());
  Line(QStringLiteral("Design length L = ") + clearWorking + QStringLiteral(" = ") + QString::number(clear) +
       QStringLiteral(" mm (clear span)"));
  // The second candidate for the effective span: clear span plus slab thickness plus sheet
  // thickness. With 2900, 120 and 1 it is 3021, so a span of 3000 is the lesser and is the one
  // used.
  const QString clearAndDepth = KeptDecimalsText(clear + m.thickness() + m.Tbm(), 0, 2);
  Line(QStringLiteral("Effective span LÈefÈ = lesser of span and L + DÈcsÈ, L + DÈcsÈ = ") + QString::number(clear) +
       QStringLiteral(" + ") + KeptDecimalsText(m.thickness() + m.Tbm(), 0, 2) + QStringLiteral(" = ") + clearAndDepth +
       QStringLiteral(": lesser of ") + span + QStringLiteral(" and ") + clearAndDepth + QStringLiteral(" = ") +
       KeptDecimalsText(GetEffectiveSpan(m, clear), 0, 2) + QStringLiteral(" mm"));
  // The clear span in metres, as the slip and flexure lines need it to give kN/m and kNm/m from
  // kPa. Deflections take the effective span instead.
  const QString Lm = KeptDecimalsText(clear / 1000.0, 1, 3);
  Line(QStringLiteral("Check Longitudinal Slip"));
  rc.rect.p_Tab = -2;
  // With a load of 7 kPa and L = 3 m a single span reads 7 x 3/2 = 10.5 kN/m; an end span would
  // carry the extra factor 0.8528, giving about 8.95.
  Line(QStringLiteral("V*ÈlsÈ = (FÈdÈ)ÈlsÈ") + factor + QStringLiteral("L/2 = ") + D(2, d.Dls) + QStringLiteral(" x ") +
       (factor.isEmpty() ? QString() : factor + QStringLiteral(" x ")) + Lm + QStringLiteral("/2 = ") + Force(r.VlsDes) +
       QStringLiteral(" kN/m  "));
  // By the figures in the text a bond length of 50 mm gives 0.6 x 700 x 50 / 1000 = 21 kN/m. The
  // 0.6 and 700 are wording only; the capacity itself is read from the record.
  Line(QStringLiteral("VÈlsÈ = UÞSÞÈoÈlÈbÈ = ") + Force(r.Vls) + QStringLiteral(" kN/m (U = 0.6 MPa, ÞSÞÈoÈ = 700mm/m, lÈbÈ = ") +
       Force(r.Lb) + QStringLiteral(" mm)"));
  {
    const bool fail = r.VlsDes > r.Vls;
    StatusLine(QStringLiteral("V*ÈlsÈ ") + Op(fail) + QStringLiteral(" VÈlsÈ    "), fail);
  }
  rc.rect.p_Tab = 0;
  Line(QStringLiteral("Check Flexure Strength"));
  rc.rect.p_Tab = -2;
  // The coefficient falls with continuity: for 9.5 kPa and L = 3 m the moment is 9.5 x 9 / 8 =
  // 10.69 kNm/m for a single span, 7.77 for an end span and 5.34 for an interior one.
  const QString divisor = t == 1 ? QStringLiteral("8") : t == 2 ? QStringLiteral("11") : QStringLiteral("16");
  Line(QStringLiteral("M^*+^ = (FÈdÈ)ÈfÈL^2^/") + divisor + QStringLiteral(" = ") + D(2, d.Df) + QStringLiteral(" x ") + Lm +
       QStringLiteral(" x ") + Lm + QStringLiteral("/") + divisor + QStringLiteral(" = ") + Moment(r.MomDesPos) +
       QStringLiteral(" kNm/m"));
  Line(QStringLiteral("ÞFÞM^*^ÈuoÈ = ") + Moment(r.MomPos) + QStringLiteral(" kNm/m"));
  Check(QStringLiteral("M^* ^"), QStringLiteral(" ÞFÞM^*^ÈuoÈ"), r.MomDesPos, r.MomPos);
  rc.rect.p_Tab = 0;
  Line(QStringLiteral("Check Minimum Strength in Bending"));
  rc.rect.p_Tab = -2;
  // The full sheet area in mm^2/m, worked here from the sheet thickness in mm: a 0.75 mm sheet has
  // 1678 x 0.75 = 1258.5. The effective area from the record is compared with it below.
  const double as = 1678 * m.Tbm();
  const QString asText = KeptDecimalsText(as, 0, 2);
  Line(QStringLiteral("AÈst.BIIÈ = 1678tÈbmÈ = 1678 x ") + KeptDecimalsText(m.Tbm(), 2, 4) + QStringLiteral(" = ") + asText +
       QStringLiteral(" mm^2^/m"));
  // Over the span, as the decking's rule takes it (not the clear span L).
  const QString cText = t == 2 ? QStringLiteral("x0.8528x") : t == 3 ? QStringLiteral("x0.7071x") : QStringLiteral("x");
  Line(QStringLiteral("(AÈst.BIIÈ)ÈefÈ = {[0.7") + cText + QStringLiteral("span/(6000tÈbmÈ)]+0.3}AÈst.BIIÈ = (0.7") +
       cText.chopped(1).replace(QStringLiteral("x"), QStringLiteral(" x ")) + QStringLiteral(" x ") + span + QStringLiteral("/(6000 x ") +
       KeptDecimalsText(m.Tbm(), 2, 4) + QStringLiteral(") + 0.3) x ") + asText + QStringLiteral(" = ") + Area(r.AstBIIeff) +
       QStringLiteral(" mm^2^/m"));
  // Here ">" is the favourable result: the rule yields more than the sheet has, so the whole sheet
  // counts. No status word is drawn, because either outcome is allowed; it only selects which
  // working follows.
  const bool fullyEffective = r.AstBIIeff > as;
  Line(QStringLiteral("(AÈst.BIIÈ)ÈefÈ ") + Op(fullyEffective) + QStringLiteral(" AÈst.BIIÈ  ") +
       (fullyEffective ? QStringLiteral("Þ\\Þ  sheeting is fully effective") : QStringLiteral("Þ\\Þ  sheeting is not fully effective")));
  if (fullyEffective) {
    Line(QStringLiteral("MÈupÈ = M^+^ÈuoÈ = ") + Moment(r.Mup) + QStringLiteral(" kNm/m  (ÞFÞ=0.8)"));
  } else {
    Line(QStringLiteral("d = DÈcsÈ-dÈcb.BIIÈ = ") + Distance(r.DPos) + QStringLiteral(" mm (dÈcb.BIIÈ = 15)"));
    // For f'c = 32 MPa the formula gives 0.85 - 0.007 x 4 = 0.822, printed as 0.82. The same value
    // serves the negative region.
    Line(QStringLiteral("ÞgÞ = [0.85-0.007(f'ÈcÈ-28)], >0.65 and <0.85 = ") + D(2, d.Gamma));
    Line(QStringLiteral("k^+^ÈuÈ = (1/0.85ÞgÞ)(AÈst.BIIÈ)ÈefÈ/bd)fÈsy.BIIÈ/f'c = ") + D(3, r.KuPos));
    const bool fail = r.KuPos > 0.4;
    StatusLine(QStringLiteral("k^+^ÈuÈ ") + Op(fail) + QStringLiteral(" 0.4"), fail);
    // Above 0.4 the remaining strength working does not apply and the section ends here. The tab
    // must be cleared first, or the next section's headings would start indented.
    if (fail) {
      Line(QStringLiteral("k^+^ÈuÈ exceeds requirements set in c.l. 8.1.3 AS3600"));
      rc.rect.p_Tab = 0;
      return;
    }
    Line(QStringLiteral("MÈupÈ = fÈsy.BIIÈ(AÈst.BIIÈ)ÈefÈd{1-0.6(AÈst.BIIÈ)ÈefÈ/bd)fÈsy.BIIÈ/f'c} = ") + Moment(r.Mup) +
         QStringLiteral(" kNm/m   (fÈsy.BIIÈ = 550 MPa)"));
  }
  Line(QStringLiteral("1.2MÈcrÈ = ") + Moment(1.2 * d.McrPos) + QStringLiteral(" kNm/m"));
  {
    // The strength in bending must reach 1.2 times the cracking moment; a cracking moment of 5
    // kNm/m asks for at least 6.
    const bool fail = 1.2 * d.McrPos > r.Mup;
    StatusLine(QStringLiteral("1.2MÈcrÈ ") + Op(fail) + QStringLiteral(" MÈupÈ    "), fail);
  }
  rc.rect.p_Tab = 0;
  if (t != 3) {
    // Its end support: the sheet is no anchored tension steel there.
    Blank();
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, kReportRed));
    Line(QString::fromLatin1(kDidudiEndShearNotChecked) + QStringLiteral(" (no anchored tension steel is taken there)"));
  }
}

// For cases 2 and 3, the regions over internal supports. It reads the negative values of the
// case's record and the steel area common to both cases, and like PositiveSection it leaves the
// tab at 0 on both ways out.
void DidudiReportText::NegativeSection(int t) {
  const auto& r = Rec(t);
  Blank();
  Styled(QStringLiteral("Negative Region Over Internal Supports"), kStyleHeading, 0);
  Blank();
  rc.rect.p_Tab = -2;
  Line(QStringLiteral("Using top reinforcement over internal support (30% of span length) of Y") +
       QString::number(m.reoDiameter()) + QStringLiteral(" @ ") + Distance(m.reoCenters()) + QStringLiteral(" mm c/c"));
  Line(QStringLiteral("with ") + Distance(m.reoCover()) + QStringLiteral(" mm top cover gives A^-^ÈstÈ = ") + Area(d.AstNeg) +
       QStringLiteral(" mm^2^/m"));
  Blank();
  Line(QStringLiteral("Check Vertical Shear"));
  // The end span's shear at its internal support is raised by 15 percent: 9.5 kPa over L = 3 m
  // gives 1.15 x 9.5 x 3/2 = 16.39 kN/m, against 14.25 for an interior span.
  const QString shearFactor = t == 2 ? QStringLiteral("1.15") : QStringLiteral("1.0");
  const QString Lm = KeptDecimalsText(ClearSpan(m, t) / 1000.0, 1, 3);
  Line(QStringLiteral("V^*^ÈvsÈ = ") + shearFactor + QStringLiteral("(FÈdÈ)ÈvsÈL/2 = ") + shearFactor + QStringLiteral(" x ") +
       D(2, d.Dvs) + QStringLiteral(" x ") + Lm + QStringLiteral("/2 = ") + Force(r.Vvs) + QStringLiteral(" kN/m"));
  Line(QStringLiteral("ÞbÞÈ1È = 1.4-d/2000 > 1.1 = ") + D(1, r.Beta));
  Line(QStringLiteral("ÞFÞÈvÈVÈucÈ = ÞFÞÈvÈÞbÞÈ1Èbd(f'ÈcÈA^-^ÈstÈ/bd)^1/3^) = ") + Force(r.Vuc) +
       QStringLiteral(" kN/m (ÞFÞÈvÈ = 0.7)"));
  Check(QStringLiteral("V^*^ÈvsÈ "), QStringLiteral(" ÞFÞÈvÈVÈucÈ "), r.Vvs, r.Vuc);
  rc.rect.p_Tab = 0;
  Line(QStringLiteral("Check Flexure Strength"));
  rc.rect.p_Tab = -2;
  // An interior span is divided by 11 whatever the number of spans; for an end span it matters
  // whether there are two spans or more. With 9.5 kPa and L = 3 m that is 9.5 kNm/m for two spans
  // and 8.55 for three.
  const QString divisor = t == 3 ? QStringLiteral("11") : m.numberOf() == 2 ? QStringLiteral("9") : QStringLiteral("10");
  Line(QStringLiteral("M^*-^ = (FÈdÈ)ÈfÈL^2^/") + divisor + QStringLiteral(" = ") + D(2, d.Df) + QStringLiteral(" x ") + Lm +
       QStringLiteral(" x ") + Lm + QStringLiteral("/") + divisor + QStringLiteral(" = ") + Moment(r.MomDesNeg) +
       QStringLiteral(" kNm/m"));
  Line(QStringLiteral("ÞgÞ = [0.85-0.007(f'ÈcÈ-28)], >0.65 and <0.85 = ") + D(2, d.Gamma));
  Line(QStringLiteral("k^-^ÈuÈ = (1/0.85ÞgÞ)(A^-^ÈstÈ/bd)fÈsyÈ/f'c = ") + D(3, r.KuNeg));
  const bool kuFail = r.KuNeg > 0.4;
  StatusLine(QStringLiteral("k^-^ÈuÈ ") + Op(kuFail) + QStringLiteral(" 0.4"), kuFail);
  // Ends the section as the positive region does: strength and minimum steel are not worked out
  // for a section beyond the 0.4 limit.
  if (kuFail) {
    Line(QStringLiteral("k^-^ÈuÈ exceeds requirements set in c.l. 8.1.3 AS3600"));
    rc.rect.p_Tab = 0;
    return;
  }
  Line(QStringLiteral("ÞFÞM^-^ÈuoÈ = ÞFÞfÈsyÈA^-^ÈstÈd{1-0.6(A^-^ÈstÈ/bd)fÈsyÈ/f'ÈcÈ} = ") + Moment(r.MomNeg) +
       QStringLiteral(" kNm/m"));
  Check(QStringLiteral("M^*-^ "), QStringLiteral("ÞFÞM^-^ÈuoÈ"), r.MomDesNeg, r.MomNeg);
  rc.rect.p_Tab = 0;
  Line(QStringLiteral("Check Minimum Strength in Bending"));
  rc.rect.p_Tab = -2;
  // Steel ratio for a strip 1000 mm wide, with the depth in mm. An area of 400 mm^2/m at a depth
  // of 100 gives 0.0040, and with fsy = 400 the minimum is 1.4/400 = 0.0035, which passes. The
  // conditions keep both divisions from a zero divisor. The q here is that minimum ratio, not the
  // live load.
  const double depth = d.Dcs - m.reoCover();
  const double p = depth > 0 ? d.AstNeg / 1000 / depth : 0, q = m.fsy() > 0 ? 1.4 / m.fsy() : 0;
  Line(QStringLiteral("A^-^ÈstÈ/bd = ") + D(4, p));
  Line(QStringLiteral("1.4/fÈsyÈ = ") + D(4, q));
  StatusLine(QStringLiteral("1.4/fÈsyÈ ") + Op(q > p) + QStringLiteral(" A^-^ÈstÈ/bd"), q > p);
  rc.rect.p_Tab = 0;
}

// Works from service moments to effective inertias, then to the total and incremental deflections
// and the crack control mesh. For case 1 the negative region is left out. Lengths here are the
// effective span in metres, while the limits use the full span in mm.
void DidudiReportText::DeflectionSection(int t) {
  const auto& r = Rec(t);
  Blank();
  Styled(QStringLiteral("Deflections"), kStyleHeading, 0);
  Blank();
  Line(QStringLiteral("Total"));
  rc.rect.p_Tab = -2;
  if (t > 1) Line(QStringLiteral("Positive Moment Region"));
  // The service moments and deflections over the effective span Lef (m).
  const QString lef = Lef(t);
  // One working line for a service moment. The coefficient carries a factor of 1000, which the
  // division removes: k = 70, 6.1 kPa and 3 m give 70 x 6.1 x 9 / 1000 = 3.84 kNm/m. The moment is
  // passed in from the record, so name, coefficient and moment must belong together.
  const auto service = [&](const QString& name, const QString& k, double kValue, double moment) {
    Line(name + QStringLiteral(" = k") + k + QStringLiteral("(FÈd.efÈ)ÈimmÈ(LÈefÈ)^2^/1000 = ") + KeptDecimalsText(kValue, 0, 2) +
         QStringLiteral(" x ") + Imm() + QStringLiteral(" x ") + lef + QStringLiteral(" x ") + lef + QStringLiteral("/1000 = ") +
         Moment(moment) + QStringLiteral(" kNm/m  (LÈefÈ = ") + lef + QStringLiteral(" m)"));
  };
  service(QStringLiteral("M^+^ÈsÈ"), QStringLiteral("È2È"), r.K2, r.MsPos);
  Line(QStringLiteral("now with IÈcrÈ =") + Inertia(d.IcrPos) + QStringLiteral("x10^6^ mm^4^/m, IÈgÈ = ") + Inertia(d.IgPos) +
       QStringLiteral("x10^6^ mm^4^/m and MÈcrÈ = ") + Moment(d.McrPos) + QStringLiteral(" kNm/m"));
  Line(QStringLiteral("I^+^ÈefÈ = IÈcrÈ+(IÈgÈ-IÈcrÈ)(MÈcrÈ/M^+^ÈsÈ)^3^ = ") + Inertia(r.IefPos) + QStringLiteral("x10^6^ mm^4^/m"));
  // The formula exceeds the gross inertia once the service moment drops below the cracking moment.
  // With Icr = 10, Ig = 40 and a moment ratio of 1.1 it gives 10 + 30 x 1.331 = 49.9, which is
  // above 40 and marked FAIL.
  StatusLine(QStringLiteral("I^+^ÈefÈ ") + Op(r.IefPos > d.IgPos) + QStringLiteral(" IÈgÈ"), r.IefPos > d.IgPos);
  Line(QStringLiteral("EÈcÈ = 0.043(ÞrÞÈcÈ^1.5^)(f'ÈcÈ)^0.5^ = ") + Inertia(d.Ec) + QStringLiteral(" MPa"));
  if (t > 1) {
    Line(QStringLiteral("Negative Moment Region"));
    Line(QStringLiteral("n = EÈsÈ/EÈcÈ = ") + D(1, d.N) + QStringLiteral("  (EÈsÈ = 200000 MPa)"));
    Line(QStringLiteral("bdÈnÈ = 2nA^-^ÈstÈ(d-dÈnÈ) Þ\\Þ dÈnÈ = ") + Distance(d.Dn) + QStringLiteral(" mm  (d=slab depth - reo cover)"));
    Line(QStringLiteral("IÈcrÈ = [(bdÈnÈ^3^)/3]+nA^-^ÈstÈ(d-dÈnÈ)^2^ = ") + Inertia(d.IcrNeg) + QStringLiteral("x10^6^ mm^4^/m"));
    Line(QStringLiteral("IÈgÈ = bDÈcsÈ^3^/12 = ") + Inertia(d.IgNeg) + QStringLiteral("x10^6^ mm^4^/m"));
    Line(QStringLiteral("MÈcrÈ = 0.6(f'ÈcÈ)^0.5^(bDÈcsÈ^2^/6) = ") + Moment(d.McrNeg) + QStringLiteral(" kNm/m"));
    service(QStringLiteral("M^-^ÈsaÈ"), QStringLiteral("ÈlaÈ"), r.Kla, r.MsaNeg);
    Line(QStringLiteral("I^-^ÈefaÈ = IÈcrÈ+(IÈgÈ-IÈcrÈ)(MÈcrÈ/M^-^ÈsaÈ)^3^ = ") + Inertia(r.IefaNeg) + QStringLiteral("x10^6^ mm^4^/m"));
    StatusLine(QStringLiteral("I^-^ÈefaÈ ") + Op(r.IefaNeg > d.IgNeg) + QStringLiteral(" IÈgÈ"), r.IefaNeg > d.IgNeg);
    // An interior span has a support moment at both ends, so the two inertias are averaged before
    // being averaged with midspan. With 20, 30 and 45 that is (25 + 45)/2 = 35. An end span has
    // one such support: (20 + 45)/2 = 32.5.
    if (t == 3) {
      service(QStringLiteral("M^-^ÈsbÈ"), QStringLiteral("ÈlbÈ"), r.Klb, r.MsbNeg);
      Line(QStringLiteral("I^-^ÈefbÈ = IÈcrÈ+(IÈgÈ-IÈcrÈ)(MÈcrÈ/M^-^ÈsbÈ)^3^ = ") + Inertia(r.IefbNeg) +
           QStringLiteral("x10^6^ mm^4^/m"));
      StatusLine(QStringLiteral("I^-^ÈefbÈ ") + Op(r.IefbNeg > d.IgNeg) + QStringLiteral(" IÈgÈ"), r.IefbNeg > d.IgNeg);
      Line(QStringLiteral("Þ\\Þ IÈefÈ = [(I^-^ÈefaÈ+I^-^ÈefbÈ)/2+I^+^ÈefÈ]/2 = ") + Inertia(r.Ief) + QStringLiteral("x10^6^ mm^4^/m"));
    } else {
      Line(QStringLiteral("Þ\\Þ IÈefÈ = [I^-^ÈefaÈ+I^+^ÈefÈ]/2 = ") + Inertia(r.Ief) + QStringLiteral("x10^6^ mm^4^/m"));
    }
  }
  // Lef in m and Ief in 10^6 mm^4/m: Lef^4 x 10^12 / (1000 Ec Ief x 10^6)
  // = Lef^4 / (Ec Ief / 1000); Ec and Ief with the places that close both.
  const auto worked = [&](const QString& load, const QStringList& v) {
    // Reads the printed texts back as numbers, so the result is what a reader gets from the line.
    // With K3 = 5, a load of 5 kPa, 3 m, Ec = 25000 and Ief = 10 the divisor is 250 and the
    // deflection 5 x 5 x 81 / 250 = 8.1 mm. The order in v is Ec, then Ief, as listed below.
    const double l = lef.toDouble(), den = v[0].toDouble() * v[1].toDouble() / 1000;
    return den > 0 ? r.K3 * load.toDouble() * l * l * l * l / den : 0.0;
  };
  const QStringList ecIef = ClosingOperandTexts(
      {{d.Ec, RulePlaces(st, VeskRoundingRule::Inertia, d.Ec)}, {r.Ief, RulePlaces(st, VeskRoundingRule::Inertia, r.Ief)}},
      [&](const QStringList& v) {
        // Both loads have to work out, because the same two texts of Ec and Ief appear in the
        // total and in the incremental line.
        return WorkedValueReads(worked(Tot(), v), Distance(r.DefTot)) && WorkedValueReads(worked(Inc(), v), Distance(r.DefInc));
      });
  const auto deflection = [&](const QString& name, const QString& load, double value) {
    Line(name + QStringLiteral(" = kÈ3È(FÈd.efÈ)") + (load == Tot() ? QStringLiteral("ÈtotÈ") : QStringLiteral("ÈincÈ")) +
         QStringLiteral("LÈefÈ^4^/(1000EÈcÈIÈefÈ) = ") + D(1, r.K3) + QStringLiteral(" x ") + load + QStringLiteral(" x ") + lef +
         QStringLiteral(" x ") + lef + QStringLiteral(" x ") + lef + QStringLiteral(" x ") + lef + QStringLiteral("/(") + ecIef[0] +
         QStringLiteral(" x ") + ecIef[1] + QStringLiteral("/1000) = ") + Distance(value) + QStringLiteral(" mm"));
  };
  deflection(QStringLiteral("ÞDÞÈtotÈ"), Tot(), r.DefTot);
  Line(QStringLiteral("   (kÈ3È = ") + D(1, r.K3) + QStringLiteral(", LÈefÈ = ") + lef + QStringLiteral(" m, IÈefÈ in 10^6^ mm^4^/m)"));
  // The limit is taken from the full span, not the effective one: 3000 mm with span/250 allows 12
  // mm. A divisor below 1 counts as 1, which avoids a division by zero.
  Check(QStringLiteral("ÞDÞÈtotÈ "), QStringLiteral(" span/") + QString::number(m.DLTotal()), r.DefTot,
        m.spanLength() / double(std::max(1, m.DLTotal())));
  rc.rect.p_Tab = 0;
  Line(QStringLiteral("Incremental"));
  rc.rect.p_Tab = -2;
  deflection(QStringLiteral("ÞDÞÈincÈ"), Inc(), r.DefInc);
  Check(QStringLiteral("ÞDÞÈincÈ "), QStringLiteral(" span/") + QString::number(m.DLIncremental()), r.DefInc,
        m.spanLength() / double(std::max(1, m.DLIncremental())));
  Line(QStringLiteral("Min Transverse Reinforcement = ") + Area(d.AstCrack) + QStringLiteral(" mm^2^/m"));
  // The bottom mesh is tested first, as 0 there means that none was found. Whether the mesh is
  // split into top and bottom is told by MeshTop alone; the slab thickness in the sentence is not
  // tested here.
  if (d.MeshBottom == 0) {
    // No mesh of the list gives the area: nothing to adopt.
    StatusLine(QStringLiteral("No mesh of the list provides this area    "), true);
  } else if (d.MeshTop != 0) {
    Line(QStringLiteral("Since slab thickness is > 250, half of this area must be in the top half of the slab"));
    Line(QStringLiteral("Þ\\Þ Adopt F") + QString::number(d.MeshTop) + QStringLiteral(" mesh top and F") +
         QString::number(d.MeshBottom) + QStringLiteral(" mesh bottom"));
  } else {
    Line(QStringLiteral("Þ\\Þ Adopt F") + QString::number(d.MeshBottom) + QStringLiteral(" mesh"));
  }
  rc.rect.p_Tab = 0;
}

// Closes a designed mark with the verdict. Only Adopt and NotFullyChecked go on to the
// specification of slab, mesh and bars; any other verdict ends with the refusal in red.
void DidudiReportText::Recommendations() {
  Blank();
  Blank();
  Styled(QStringLiteral("RECOMMENDATIONS"), kStyleHeading, 2);
  Blank();
  const VeskVerdict verdict = MemberVerdict(m, m.calculated());
  if (verdict != VeskVerdict::Adopt && verdict != VeskVerdict::NotFullyChecked) {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, kReportRed));
    Line(QStringLiteral("Data entered does not meet requirements Þ\\Þ SLAB NOT ADOPTED"));
    return;
  }
  // The first entry is the sentence about the slab and is drawn now; the rest are kept for the end
  // of the block, after the details they qualify. The list must hold at least the first entry.
  const QList<VeskVerdictLine> lines =
      VerdictLines(verdict, QString::number(m.thickness()) + QStringLiteral(" mm thick slab supported by a ") +
                                D21(m.Tbm()) + QStringLiteral("mm Didudi II tray"),
                   {}, m.checksNotMade());
  {
    TReportCanvasState keep(rc.canvas);
    // A slab adopted with checks left open has its sentence in red. The scope ends right after it,
    // so the details that follow return to the normal colour.
    if (verdict != VeskVerdict::Adopt) rc.canvas.setFontColor(ReportColour(st, kReportRed));
    Line(lines.first().text);
  }
  QString span = m.numberOf() == 1
                     ? QStringLiteral("for a span of ") + QString::number(m.spanLength()) + QStringLiteral(" mm")
                     : QStringLiteral("for a continuous span of ") + QString::number(m.spanLength()) + QStringLiteral(" mm");
  if (m.numberOf() == 2) span += QStringLiteral(" (2 spans only)");
  Line(QStringLiteral("with f'c of ") + QString::number(m.fc()) + QStringLiteral(" MPa ") + span + QStringLiteral("."));
  if (d.MeshTop != 0)
    Line(QStringLiteral("Place F") + QString::number(d.MeshTop) + QStringLiteral(" mesh top and F") +
         QString::number(d.MeshBottom) + QStringLiteral(" mesh bottom to control cracking."));
  else
    Line(QStringLiteral("Place a layer F") + QString::number(d.MeshBottom) + QStringLiteral(" mesh to control cracking."));
  if (m.numberOf() > 1)
    Line(QStringLiteral("Place Y") + QString::number(m.reoDiameter()) + QStringLiteral(" bars at ") +
         QString::number(m.reoCenters()) + QStringLiteral(" mm c/c, ") + QString::number(m.reoCover()) +
         QStringLiteral(" mm cover over center supports."));
  Line(DidudiZincCoatingLine(m));
  Line(QStringLiteral("NOTE: Propping has not been considered as part of this design.  Refer to Didudi manuals for propping information."));
  // What the design left out, under the recommendations it qualifies.
  TReportCanvasState keep(rc.canvas);
  rc.canvas.setFontColor(ReportColour(st, kReportRed));
  // Starts at 1 because the first entry already stands at the top of the block. With nothing left
  // out the loop draws nothing.
  for (qsizetype i = 1; i < lines.size(); ++i) Line(lines[i].text);
}

// Takes the place of the sections for a mark without results. The reason can be long and is broken
// to wrapWidth, which the caller sets beforehand; without a known reason the first line stands
// alone.
void DidudiReportText::NotDesigned() {
  Blank();
  Line(QStringLiteral("Didudi slab ") + m.markName() + QStringLiteral(" NOT designed."));
  const QString why = DidudiInputProblem(m);
  if (!why.isEmpty()) {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, kReportRed));
    WrappedLines(why);
  }
}

// The sections of a designed mark in order, each a block of its own.
template <class Block>
void ForEachSection(const ZudoVevezoMemberClass& m, Block block) {
  // Sections are handed over as callables rather than drawn here, so the print run can call one
  // twice, for measuring and for drawing. A single span gives 2 blocks, two spans give 3, and
  // three or more give 6. SpanTyp is written into the mark's own data before the blocks of a case
  // and keeps the last case afterwards.
  auto* data = m.calculationData();
  if (m.numberOf() == 1) {
    data->calculationData.SpanTyp = 1;
    block([](DidudiReportText& t) { t.PositiveSection(1, QStringLiteral("Positive Moment - Single Span")); });
    block([](DidudiReportText& t) { t.DeflectionSection(1); });
    return;
  }
  data->calculationData.SpanTyp = 2;
  block([](DidudiReportText& t) { t.PositiveSection(2, QStringLiteral("End Span of Multi-Span slab (Mpos)")); });
  block([](DidudiReportText& t) { t.NegativeSection(2); });
  // The end span's deflection is checked for any number of spans.
  block([](DidudiReportText& t) { t.DeflectionSection(2); });
  if (m.numberOf() > 2) {
    data->calculationData.SpanTyp = 3;
    const QString title = QStringLiteral("Interior Span of ") + QString::number(m.numberOf()) + QStringLiteral(" Span slab");
    // The title is captured by value, so the block carries its own copy through the measuring and
    // the drawing call.
    block([title](DidudiReportText& t) { t.PositiveSection(3, title); });
    block([](DidudiReportText& t) { t.NegativeSection(3); });
    block([](DidudiReportText& t) { t.DeflectionSection(3); });
  }
}

// Prints marks one after another with one set of canvas settings. Setup must run before the first
// PrintMember, since it sets the font that page margins, sections and measuring depend on. The run
// object has to outlive this one, which keeps references into it.
class DidudiPrintRun {
 public:
  DidudiPrintRun(TReportRun& run) : run(run), canvas(*run.canvas), st(*run.settings), sd(run.settings->systemData) {
    // Blocks are measured at the resolution they are printed at, so one
    // that will not fit on the page is never drawn past its foot.
    scratchImage = run.printer ? MeasuringImage(run.printer->PixelsPerInchX(), run.printer->PixelsPerInchY())
                               : QImage(1, 1, QImage::Format_ARGB32);
    // The canvas is given the address of a member, so the image is declared ahead of it: members
    // are destroyed in reverse order, and the image then outlives the canvas using it.
    scratch.SetDevice(&scratchImage);
  }

  void PrintMember(ZudoVevezoMemberClass& m) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("member : ") + m.markName(), 2);
    // A mark prints its latest results; one that cannot be designed says so.
    m.Calculate(true, true, false, run.settings, nullptr);
    // The standard forms for the start of the mark go out before its own page is opened; the
    // matching call near the end, with false, follows the last section.
    if (sd.PrintingJobSummary && m.currPrintToComps()) PrintStandardForms(run, rt_DidudiCalculation, true, m.STDSelection());
    // Must come before the cursor is copied and the wrap width worked out, because it sets both
    // the page's starting cursor and its right limit.
    StartPage();
    VeskReportSummaryItemClass* entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, &m) : nullptr;
    TReportCursor rc(canvas);
    rc.rect = cursor;
    DidudiReportText text(rc, m, st);
    text.wrapWidth = pageRight - cursor.Left;
    if (sd.PrintToPrinter) {
      text.InputBlock();
      DrawBlankReportLine(rc);
    }
    if (!m.calculated()) {
      text.NotDesigned();
      const QString why = DidudiInputProblem(m);
      ReportMarkNotCalculated(run, entry, m.markName(), why.isEmpty() ? QStringLiteral("not designed") : why);
    } else {
      // Each section is first checked for room, which may turn the page and reset rc, and is then
      // drawn through the same text object. The sections are therefore kept whole, and the
      // recommendations below are treated alike.
      ForEachSection(m, [&](auto section) {
        FitOrBreak(rc, m, section, text.wrapWidth);
        section(text);
      });
      FitOrBreak(rc, m, [](DidudiReportText& t) { t.Recommendations(); }, text.wrapWidth);
      text.Recommendations();
      MarkEntryVerdict(entry, MemberVerdict(m, m.calculated()));
      if (DidudiSlabFailsNothing(m)) {
        const int W = GetOutputTextWidth(canvas, QStringLiteral("W"));
        // The description is set in by two widths of "W", and its width is reduced on the right by
        // as much. The cursor belongs to this mark alone, so the shift does not reach the next
        // one.
        rc.rect.Left += 2 * W;
        DrawDidudiSlabDescription(canvas, rc.rect, rc.rect.Right - 2 * W - rc.rect.Left, m, st, nullptr);
        DrawBlankReportLine(rc);
      }
    }
    // Done after the last section, when the page turns of this mark have taken place.
    if (entry) entry->UpdatePageCount(run.settings);
    if (sd.PrintingJobSummary && m.currPrintToComps()) PrintStandardForms(run, rt_DidudiCalculation, false, m.STDSelection());
    if (run.progress) run.progress->IncreaseProgress();
  }

  void Setup() {
    QFont font = canvas.font();
    if (st.systemFont()) st.systemFont()->PasteDataTo(font);
    canvas.setFont(font);
    // Without colour printing the base text is black from the start; status and warning colours
    // pass through ReportColour, which is given the same settings.
    if (sd.PrintToPrinter && !sd.PrintColor) canvas.setFontColor(0);
    // Last, so that the measuring canvas receives the finished font and colour.
    CopyCanvasSettings(canvas, scratch);
  }

 private:
  TReportRun& run;
  TVeskCanvas& canvas;
  const VeskSystemDataClass& st;
  VeskSystemDataSaveDataType& sd;
  QImage scratchImage;
  TVeskCanvas scratch;
  TVeskRect cursor;
  int usableBottom = 0;
  int pageRight = 0;

  void StartPage() {
    // The run's first page is the one the dispatcher opened.
    StartReportPage(run, rt_DidudiCalculation, true);
    TVeskRect area;
    DrawReportPageBorder(run, area);
    // The foot limit for blocks, 15 canvas units above the bottom of the framed area. FitOrBreak
    // uses the same distance after a page turn, and the two must agree.
    usableBottom = area.Bottom - 15;
    pageRight = area.Right - GetOutputTextWidth(canvas, QStringLiteral("W"));
    cursor = TVeskRect{};
    cursor.Left = area.Left + GetOutputTextWidth(canvas, QStringLiteral("W"));
    cursor.Top = cursor.Bottom = area.Top;
  }

  // Printing: a block that would run below the page starts a new page. It
  // is measured broken into the lines it is drawn in.
  template <class Section>
  void FitOrBreak(TReportCursor& rc, const ZudoVevezoMemberClass& m, Section section, int wrapWidth) {
    // Other output is one continuous drawing without page turns, so nothing is measured.
    if (!sd.PrintToPrinter) return;
    TReportCursor probe(scratch);
    // Copied again for each block, since the canvas settings at this point, not those of Setup,
    // decide how high the block becomes.
    CopyCanvasSettings(canvas, probe.canvas);
    // The trial starts at the current position, so its bottom can be compared directly with the
    // page's limit. Only this copy moves; rc stays where it is until the block is drawn.
    probe.rect = rc.rect;
    DidudiReportText measured(probe, m, st);
    measured.wrapWidth = wrapWidth;
    section(measured);
    if (probe.rect.Bottom <= usableBottom) return;
    // The new page gets its own frame, and the limit and the left edge are taken from it again.
    // Assigning to rc.rect moves the drawing too, because the text object holds a reference to
    // this cursor. The fresh rect also clears the tab.
    StartNextReportPage(run);
    TVeskRect area;
    DrawReportPageBorder(run, area);
    usableBottom = area.Bottom - 15;
    rc.rect = TVeskRect{};
    rc.rect.Left = area.Left + GetOutputTextWidth(canvas, QStringLiteral("W"));
    rc.rect.Top = rc.rect.Bottom = area.Top;
  }
};

ZudoVevezoModelClass* DidudiModelOf(const TReportRun& run) {
  // A run started for a whole model goes straight to its slab model. Otherwise the chain of
  // parents above the mark is searched, and null comes back when there is neither a model nor a
  // mark, or no slab model above it.
  if (run.model) return dynamic_cast<ZudoVevezoModelClass*>(run.model->didudiModel());
  for (VeskObjectClass* p = run.member ? run.member->parent() : nullptr; p; p = p->parent())
    if (auto* slab = dynamic_cast<ZudoVevezoModelClass*>(p)) return slab;
  return nullptr;
}

}  // namespace

bool DidudiMemberPrints(const ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings) {
  // Two separate print marks: the job summary uses currPrintToComps, an ordinary calculation
  // report printToComps.
  return settings.systemData.PrintingJobSummary ? member.currPrintToComps() : member.printToComps();
}

void PrintDidudiCalculation(TReportRun& run, ZudoVevezoModelClass& model, ZudoVevezoMemberClass* only) {
  if (!run.canvas || !run.settings) return;
  TReportCanvasState keep(*run.canvas);
  DidudiPrintRun printing(run);
  printing.Setup();
  // A mark asked for by itself is printed without consulting its print flags; those apply to the
  // run over the whole model.
  if (only) {
    printing.PrintMember(*only);
    return;
  }
  // Members are numbered from 1 to the count inclusive. Empty places are skipped.
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    ZudoVevezoMemberClass* m = model.GetMember(i);
    if (m && DidudiMemberPrints(*m, *run.settings)) printing.PrintMember(*m);
  }
}

void DrawDidudiMemberSummary(TVeskCanvas& canvas, ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings,
                             TVeskRect& area, int wrapWidth) {
  // The caller's canvas gets its font and colours back on return. The mark is drawn with the
  // results it already has, so it must have been calculated before.
  TReportCanvasState keep(canvas);
  TReportCursor rc(canvas);
  // Drawing starts at the origin, whatever area held on entry; area is output only and receives
  // the cursor's rect at the end.
  rc.rect = TVeskRect{};
  DidudiReportText text(rc, member, settings);
  text.wrapWidth = wrapWidth;
  if (!member.calculated()) {
    text.NotDesigned();
  } else {
    ForEachSection(member, [&](auto section) { section(text); });
    text.Recommendations();
    if (DidudiSlabFailsNothing(member)) {
      const int W = GetOutputTextWidth(canvas, QStringLiteral("W"));
      rc.rect.Left += 2 * W;
      DrawDidudiSlabDescription(canvas, rc.rect, rc.rect.Right - 2 * W - rc.rect.Left, member, settings, nullptr);
      // Undone here because the rect is handed back to the caller, whose area would otherwise
      // begin two widths of "W" too far right.
      rc.rect.Left -= 2 * W;
      DrawBlankReportLine(rc);
    }
  }
  area = rc.rect;
}

void RegisterDidudiReportDrawers(TReportDispatchTable& table) {
  table.SetDrawer(rt_DidudiCalculation, [](TReportRun& run, VeskReportSelectItemClass&) {
    // Without a slab model the report draws nothing. The cast gives null both when the run has no
    // mark and when its mark is of another kind, and in both cases the whole model is printed.
    if (ZudoVevezoModelClass* model = DidudiModelOf(run))
      PrintDidudiCalculation(run, *model, dynamic_cast<ZudoVevezoMemberClass*>(run.member));
  });
}
