#include "ActionDistribution.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "ActionTypeTexts.h"
#include "AxisCombinationActions.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "SpanMaterialData.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberFactorRules.h"

namespace action_distribution {

// Every active case is listed for support bearing, whose cases carry no value.
constexpr double kNominalBearingValue = 0.00001;

struct ShownRow {
  const ActionDistributionRow* row = nullptr;
  QString label;      // origin or base case; empty in the factored form without base cases
  QString valueText;  // how the value is made up, ending "   = " + the value
  double amount = 0;  // what the row adds to the total
  // How the value is made up for the value as printed (the text before
  // "   = "), so the value may take places that make the rows add up.
  std::function<QString(const QString&)> product;
  void Show(const QString& amountText) { valueText = product(amountText) + QStringLiteral("   = ") + amountText; }
};

QString CaseValueText(const VeskSystemDataClass& settings, ActionTypeSet type, double v) {
  switch (type) {
    case at_Axial:
    case at_Shear: return RoundedText(settings, VeskRoundingRule::Force, v);
    case at_Moment: return RoundedText(settings, VeskRoundingRule::Moment, v);
    case at_Deflect: return RoundedText(settings, VeskRoundingRule::Distance, v);
    default: return QString::number(v);
  }
}

QString TotalText(const VeskSystemDataClass& settings, ActionTypeSet type, double v) {
  return RoundedText(settings, type == at_Deflect ? VeskRoundingRule::Distance : VeskRoundingRule::Force, v);
}

double ReadBack(const QString& text) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

// A stored "value x factor [x ...]" with its value given the places (up to
// three more) that make it close with the result as printed; a text of any
// other form, or whose value is not the result over its factors, as stored.
QString ClosingProductText(const QString& stored, double result, const QString& resultText) {
  QStringList parts = stored.split(QStringLiteral(" x "));
  if (parts.size() < 2) return stored;
  double rest = 1;
  for (qsizetype i = 1; i < parts.size(); ++i) {
    bool ok = false;
    rest *= parts[i].trimmed().toDouble(&ok);
    if (!ok) return stored;
  }
  if (std::fabs(rest) < 1e-12 || !WorkedValueReads(result / rest, parts[0])) return stored;
  const QString first = parts[0].trimmed();
  const qsizetype point = first.indexOf(QLatin1Char('.'));
  const int places = point < 0 ? 0 : int(first.size() - point - 1);
  parts[0] = ClosingOperandTexts({{result / rest, places}}, [&](const QStringList& v) {
               return WorkedValueReads(v[0].toDouble() * rest, resultText);
             }).value(0);
  return parts.join(QStringLiteral(" x "));
}

std::vector<ShownRow> ShownRows(const ActionDistributionData& data, bool factored, bool showBaseCases,
                                const VeskSystemDataClass& settings) {
  std::vector<ShownRow> shown;
  const bool timberDeflection = data.timber && data.type == at_Deflect;
  for (const ActionDistributionRow& r : data.rows) {
    const double v = data.type == at_SupportBearing ? kNominalBearingValue : r.value;
    if (!std::isfinite(v) || std::fabs(v) <= 1e-6) continue;
    if (factored && (!std::isfinite(r.factor) || r.factor == 0)) continue;
    ShownRow s;
    s.row = &r;
    if (factored) {
      if (showBaseCases) s.label = QStringLiteral(" Base Case : ") + QString::number(r.caseNumber);
      // Products are built from the value as shown, so the line adds up.
      const QString vText = CaseValueText(settings, data.type, v);
      double product = ReadBack(vText) * r.factor;
      QString made = vText + QStringLiteral(" x ") + DecimalsText(2, r.factor);
      if (timberDeflection) {
        const double creep = std::isfinite(r.creep) ? r.creep : 1.0;
        made += QStringLiteral(" x ") + DecimalsText(1, creep);
        if (data.roundTimber) made += QStringLiteral(" x ") + DecimalsText(2, data.J9);
        product *= creep * (std::isfinite(data.J9) ? data.J9 : 1.0);
      }
      s.amount = product;
      s.product = [made](const QString&) { return made; };
    } else {
      s.label = r.origin;
      s.amount = v;
      const QString stored = r.resultString;
      s.product = [stored, v](const QString& amountText) { return ClosingProductText(stored, v, amountText); };
    }
    s.Show(TotalText(settings, data.type, s.amount));
    shown.push_back(s);
  }
  if (!factored && data.frameMoved && std::fabs(data.frameShare) > 1e-6) {
    // The frame's nodes moving: the chord between them at the point times
    // the creep factor, with the places that close its product.
    static const ActionDistributionRow frameRow{0, {}, {}, 0, 1, 1, QStringLiteral("Frame"), 0, {},
                                                QStringLiteral("(end nodes' movement x creep factor)")};
    ShownRow s;
    s.row = &frameRow;
    s.label = QStringLiteral("Nodes :");
    s.amount = data.frameShare;
    const double chord = -data.frameChord;
    const int places = RulePlaces(settings, VeskRoundingRule::Distance, chord);
    if (std::fabs(chord * data.frameCreep - data.frameShare) <= 1e-6 * std::max(1.0, std::fabs(data.frameShare))) {
      const QString factor = DecimalsText(2, data.frameCreep);
      s.product = [chord, places, factor](const QString& total) {
        return ClosingOperandTexts({{chord, places}},
                                   [&](const QStringList& t) {
                                     return WorkedValueReads(t[0].toDouble() * factor.toDouble(), total);
                                   })
                   .value(0) +
               QStringLiteral(" x ") + factor;
      };
    } else {
      s.product = [](const QString& total) { return total; };
    }
    s.Show(TotalText(settings, data.type, s.amount));
    shown.push_back(s);
  }
  return shown;
}

QString NoActionHeading(ActionTypeSet type, bool factored) {
  static const char* const stored[] = {"No Axial load at this location", "No shear at this location",
                                       "No moment at this location", "No deflection at this location"};
  static const char* const words[] = {"axial", "shear", "moment", "deflection"};
  if (type > at_Deflect) return QString();
  return factored ? QStringLiteral("No ") + QString::fromLatin1(words[type]) + QStringLiteral(" at this location")
                  : QString::fromLatin1(stored[type]);
}

double DrawDistribution(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                        bool showColumnHeads, bool factored, bool showBaseCases, VeskSystemDataClass& settings) {
  if (!data.hasActions) return 0;
  if (!factored || showBaseCases) DrawDesignMethodHeader(rc, data, showAnalysisKind, settings);

  TReportCanvasState state(rc.canvas);
  const int savedLeft = rc.rect.Left, savedRight = rc.rect.Right, savedTab = rc.rect.p_Tab;
  const QFont baseFont = rc.canvas.font();
  const QFont rowFont = ScaledReportFont(baseFont, 0.8);
  rc.rect.Right = 0;
  int widest = 0;
  auto keepWidest = [&] { widest = std::max(widest, rc.rect.Right); };

  std::vector<ShownRow> rows = ShownRows(data, factored, showBaseCases, settings);
  bool creepAboveOne = false;
  for (const ShownRow& s : rows) creepAboveOne = creepAboveOne || s.row->creep > 1;
  double preCamber = data.type == at_Deflect && std::isfinite(data.preCamber) ? data.preCamber : 0.0;
  if (factored && !creepAboveOne) preCamber = 0;
  // The rows' values and the pre-camber with the places that make them add
  // up to the total as printed.
  QString preCamberText = TotalText(settings, data.type, preCamber);
  if (rows.size() + (preCamber != 0 ? 1 : 0) > 1) {
    double sum = -preCamber;
    for (const ShownRow& s : rows) sum += s.amount;
    const QString totalText = TotalText(settings, data.type, sum);
    const VeskRoundingRule rule = data.type == at_Deflect ? VeskRoundingRule::Distance : VeskRoundingRule::Force;
    std::vector<LineOperand> terms;
    for (const ShownRow& s : rows) terms.push_back({s.amount, RulePlaces(settings, rule, s.amount)});
    if (preCamber != 0) terms.push_back({preCamber, RulePlaces(settings, rule, preCamber)});
    const QStringList shown = ClosingOperandTexts(terms, [&](const QStringList& t) {
      double v = 0;
      for (size_t i = 0; i < rows.size(); ++i) v += t[qsizetype(i)].toDouble();
      if (preCamber != 0) v -= t.last().toDouble();
      return WorkedValueReads(v, totalText);
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i].Show(shown[qsizetype(i)]);
    if (preCamber != 0) preCamberText = shown.last();
  }

  // "Derived from" follows "Load type" as the heads are drawn, bold.
  rc.canvas.setFont(WithReportStyles(baseFont, kStyleHeading));
  const int loadTypeHeadWidth = ReportTextWidth(rc.canvas, QStringLiteral("Load type  "));
  rc.canvas.setFont(rowFont);
  const int W = ReportTextWidth(rc.canvas, QStringLiteral("W"));
  const int derivedX = savedLeft + 23 * W + loadTypeHeadWidth;
  int loadTypeX = savedLeft + 23 * W;
  const QString name = ActionTypeName(data.type);
  int blankHeadsTop = -1;
  if (!rows.empty() && showColumnHeads) {
    rc.rect.Top += 5;
    rc.rect.Bottom = rc.rect.Top;
    rc.canvas.setFont(baseFont);
    DrawUnderlinedHeading(rc, name);
    keepWidest();
    rc.canvas.setFont(WithReportStyles(baseFont, kStyleHeading));
    const int top = rc.rect.Top;
    VeskDrawTextClass item(nullptr);
    item.SetData(name, QString());
    item.setMaxLength(21);
    item.setPadChr(QStringLiteral(" "));
    item.setTextAlign(taCenter);
    PadTextToFieldWidth(rc.canvas, item);
    if (!factored || showBaseCases) rc.rect.p_Tab -= 10;
    DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
    rc.rect.p_Tab = savedTab;
    DrawReportTextAt(rc, loadTypeX, top, QStringLiteral("Load type"));
    DrawReportTextAt(rc, derivedX, top, QStringLiteral("Derived from"));
    keepWidest();
    rc.canvas.setFont(rowFont);
  } else if (!rows.empty()) {
    blankHeadsTop = rc.rect.Top;
    DrawBlankReportLine(rc);
  }

  double total = 0;
  int valueX = savedLeft;
  QString lastText, lastAlignment;
  int lastTop = rc.rect.Top, lastLeft = savedLeft;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ShownRow& s = rows[i];
    const int top = rc.rect.Top;
    int lowest = top;
    rc.rect.Left = savedLeft;
    rc.rect.p_Tab = savedTab;
    if (!s.label.isEmpty() || !factored) {
      rc.rect.Right = 0;
      DrawReportLine(rc, s.label, i == 0 ? QStringLiteral("|:") : QStringLiteral(":"));
      if (i == 0) valueX = rc.rect.Right + 2 * W;
      keepWidest();
      lowest = std::max(lowest, rc.rect.Top);
    }
    rc.rect.Right = 0;
    const QString alignment = i == 0 ? QStringLiteral("|=") : QStringLiteral("=");
    DrawReportTextAt(rc, valueX, top, s.valueText, alignment);
    const int rowRight = rc.rect.Right;
    keepWidest();
    lastText = s.valueText, lastAlignment = QStringLiteral("="), lastTop = top, lastLeft = valueX;
    if (i == 0 && blankHeadsTop >= 0) {
      // The heads go into the blank line left above, after the first row.
      loadTypeX = rowRight + 2 * W;
      const QFont f = rc.canvas.font();
      rc.canvas.setFont(WithReportStyles(f, kStyleHeading));
      DrawReportTextAt(rc, loadTypeX, blankHeadsTop, QStringLiteral("Load type"));
      DrawReportTextAt(rc, derivedX, blankHeadsTop, QStringLiteral("Derived from"));
      rc.canvas.setFont(f);
    }
    if (!s.row->heading.isEmpty()) {
      DrawReportTextAt(rc, loadTypeX, top, s.row->heading);
      DrawReportTextAt(rc, derivedX, top,
                       !s.row->derived.isEmpty() ? s.row->derived
                                                 : QStringLiteral("(") + LoadHeightTypeText(s.row->loadHeightType) +
                                                       QStringLiteral(") ") + s.row->loadMagnitude);
      keepWidest();
    }
    rc.rect.Top = rc.rect.Bottom = std::max({lowest, rc.rect.Top, top});
    total += s.amount;
  }

  if (!rows.empty()) {
    if (preCamber != 0) {
      const QString text = QStringLiteral("Pre camber = -") + preCamberText;
      const QString alignment = factored ? QStringLiteral("=") : QString();
      lastTop = rc.rect.Top;
      DrawReportTextAt(rc, valueX, lastTop, text, alignment);
      keepWidest();
      lastText = text, lastAlignment = alignment, lastLeft = valueX;
    }
    // The last line again, underlined, exactly over itself: it closes the column.
    {
      const int below = rc.rect.Top;
      const QFont f = rc.canvas.font();
      rc.canvas.setFont(WithReportStyles(f, kStyleUnderline));
      DrawReportTextAt(rc, lastLeft, lastTop, lastText, lastAlignment);
      rc.canvas.setFont(f);
      rc.rect.Top = rc.rect.Bottom = std::max(below, rc.rect.Top);
    }
    total -= preCamber;
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral("Total  = ") + TotalText(settings, data.type, total) + QStringLiteral(" ") +
                     ActionTypeUnit(data.type),
                 QStringLiteral("="));
    item.setMaxLength(41);
    item.setPadChr(QStringLiteral(" "));
    item.setTextAlign(taRightJustify);
    PadTextToFieldWidth(rc.canvas, item);
    rc.rect.Left = valueX;
    rc.rect.p_Tab = savedTab + 5;
    DrawTextLineWithFonts(rc.canvas, rc.columns, rc.rect, item);
    keepWidest();
  } else {
    rc.canvas.setFont(baseFont);
    const QString heading = NoActionHeading(data.type, factored);
    if (!heading.isEmpty()) {
      if (factored) DrawBlankReportLine(rc);
      DrawUnderlinedHeading(rc, heading);
      keepWidest();
    }
  }
  if (!factored && preCamber != 0) {
    rc.rect.Left = savedLeft;
    rc.rect.p_Tab = savedTab;
    rc.canvas.setFont(ResizedReportFont(rc.canvas, baseFont, -1));
    DrawReportLine(rc, QStringLiteral("NOTE: PreCamber taken to reduce DL deflections Only"));
    keepWidest();
  }
  rc.rect.p_Tab = savedTab;
  rc.rect.Left = savedLeft;
  rc.rect.Right = std::max({widest, rc.rect.Right, savedRight});
  return rows.empty() ? 0.0 : total;
}

}  // namespace action_distribution

QString LoadHeightTypeText(int loadHeightType) {
  static const char* const texts[] = {"T", "C", "B", "Roof", "Wall", "Lintel", "Floor", "Special"};
  if (loadHeightType < 0 || loadHeightType >= int(std::size(texts))) return QString();
  return QString::fromLatin1(texts[loadHeightType]);
}

void DrawDesignMethodHeader(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                            VeskSystemDataClass& settings) {
  if (settings.systemData.ShowDesignMethod) return;
  QString text = data.useLS ? QStringLiteral("LIMIT STATE DESIGN") : QStringLiteral("PERMISSABLE STRESS DESIGN");
  text += data.newZealand ? QStringLiteral("(NZ)") : QStringLiteral("(AUS)");
  if (showAnalysisKind)
    text += data.complex ? QStringLiteral(" : COMPLEX ANALYSIS") : QStringLiteral(" : SIMPLE ANALYSIS");
  DrawTextWithStyle(rc, text, kStyleHeading);
  DrawBlankReportLine(rc);
  settings.systemData.ShowDesignMethod = true;
}

double DrawActionDistribution(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                              bool showColumnHeads, VeskSystemDataClass& settings) {
  return action_distribution::DrawDistribution(rc, data, showAnalysisKind, showColumnHeads, false, true, settings);
}

double DrawFactoredActionDistribution(TReportCursor& rc, const ActionDistributionData& data, bool showAnalysisKind,
                                      bool showColumnHeads, bool showBaseCases, VeskSystemDataClass& settings) {
  return action_distribution::DrawDistribution(rc, data, showAnalysisKind, showColumnHeads, true, showBaseCases,
                                               settings);
}

ActionDistributionData GatherActionDistribution(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                int combination, ActionTypeSet type,
                                                const VeskCompBasicCheckPointClass* otherPoint,
                                                const VeskCompBasicCheckPointClass& point,
                                                const VeskSystemDataClass&, bool factored) {
  ActionDistributionData d;
  d.type = type;
  d.useLS = member.useLS();
  d.newZealand = member.materialCodeType() != mct_Australia;
  const SpanMaterialDataClass* span = point.spanMaterialData;
  if (span) {
    d.timber = span->basicData.MaterialType == smt_Timber;
    d.complex = span->basicData.Complex;
    d.roundTimber = span->basicData.RoundTimber;
    d.J9 = span->spanData.J9;
  }
  const InternalActionsClass* actions = point.GetIntAct(type);
  d.hasActions = actions != nullptr;
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!actions || !cases) return d;
  const int n = cases->numberOfActiveLoadCases();
  for (int k = 1; k <= n; ++k) {
    const VeskCompLoadCaseClass* lc = cases->GetLoadCase(k);
    const InternalActionsLoadCaseDataClass* lcd = actions->GetLoadCaseData(k);
    if (!lc) continue;
    ActionDistributionRow r;
    r.caseNumber = k;
    r.origin = lc->origin();
    r.heading = lc->GetHeadings(combination);
    r.loadHeightType = int(lc->loadHeightType());
    r.loadMagnitude = lc->loadMagnitude();
    if (factored) {
      r.value = lcd ? lcd->applied() : 0;
      r.factor = CombinationFactor(member, *cases, type, combination, k);
      if (d.timber && type == at_Deflect) r.creep = GetLoadCaseCreepFactor(member, *cases, point, combination, k);
    } else if (const InternalActionsLoadCaseCombinationDataClass* c = lcd ? lcd->GetCombinationData(combination)
                                                                          : nullptr) {
      // A deflection row is the case's deflection at the point for the
      // combination, which the engine keeps as this result.
      r.value = c->resultValue();
      r.resultString = c->resultString();
    }
    d.rows.push_back(r);
  }
  if (type == at_Deflect && span && member.canApplyPreCamber() && span->spanData.ApplyPreCamber &&
      std::fabs(span->spanData.CamberRatio) > 1e-6) {
    const double distance = otherPoint ? otherPoint->distance() : factored ? 0.0 : point.distance();
    d.preCamber = TimberPreCamberAt(span->spanData.CamberRatio, distance, member.memberLength());
  }
  // The combination's deflection of a member taken from a frame holds its
  // frame's nodes moving; the cases hold the member's own.
  if (type == at_Deflect && !factored && combination >= 1 && combination <= actions->numberOfCombinationData())
    if (const std::optional<FrameSupportMovement> moved =
            FrameSupportMovementAt(member, axis, point.spanIndex(), point.distance(), combination)) {
      double own = -d.preCamber;
      for (const ActionDistributionRow& r : d.rows)
        if (std::isfinite(r.value)) own += r.value;
      const double total = -actions->GetCombinationData(combination)->resultValue();
      d.frameMoved = true;
      d.frameShare = std::isfinite(total) ? total - own : 0.0;
      d.frameChord = moved->chord;
      d.frameCreep = moved->creep;
    }
  return d;
}

double DrawActionDistribution(TReportCursor& rc, const VeskCompMemberClass& member, bool showAnalysisKind,
                              bool showColumnHeads, int combination, ActionTypeSet type,
                              const VeskCompBasicCheckPointClass* otherPoint,
                              const VeskCompBasicCheckPointClass& point, LoadAxisTypeSet axis,
                              VeskSystemDataClass& settings) {
  return DrawActionDistribution(
      rc, GatherActionDistribution(member, axis, combination, type, otherPoint, point, settings, false),
      showAnalysisKind, showColumnHeads, settings);
}

double DrawFactoredActionDistribution(TReportCursor& rc, const VeskCompMemberClass& member, bool showAnalysisKind,
                                      bool showColumnHeads, int combination, ActionTypeSet type, bool showBaseCases,
                                      const VeskCompBasicCheckPointClass* otherPoint,
                                      const VeskCompBasicCheckPointClass& point, LoadAxisTypeSet axis,
                                      VeskSystemDataClass& settings) {
  return DrawFactoredActionDistribution(
      rc, GatherActionDistribution(member, axis, combination, type, otherPoint, point, settings, true),
      showAnalysisKind, showColumnHeads, showBaseCases, settings);
}
