/*
 * Turns what a member holds into the array of numbers its load formulas are evaluated with, and
 * finds which dimension variables a load text names. UpdateMemberDesignVariables copies the
 * member's data into a plain input struct, writes angle variables into the load case texts of one
 * axis, then stores the array that MemberDesignVariables computes. That function sets start values
 * first and lets later steps overwrite them, so the order of its steps decides which source wins.
 * The name search and the defined check work on texts and lists alone and do not read the array.
 */
#include "MemberDesignVariables.h"

#include <QLocale>

#include <cmath>

#include "Variable.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompWindData.h"
#include "VeskInputCheck.h"

namespace member_design_variables {

bool Finite(double v) { return std::isfinite(v); }

// Dimension variables by code: SPC takes a length, LW0 .. LS8 lengths,
// angles and factors; AREA and LAREA areas.
void SetDimension(VariablesArray& values, const DesignDimensionVariable& v) {
  // A value that is NaN or infinite leaves the entry at its start value, so it cannot spread
  // through a formula.
  if (!Finite(v.value)) return;
  if (v.code == SPC) {
    // The load check counts an SPC variable as defining SPC: left at its
    // start value of 1 a load of 0.002*SPC would come out 600 times small.
    if (SpacingVariableUnit(v.units)) values[SPC] = v.units == TDimensionUnits::m ? v.value * 1000 : v.value;
  } else if (v.code >= LW0 && v.code <= LS8) {
    // Lengths are kept in millimetres, so 1.5 m is stored as 1500, while the other accepted units
    // go in unchanged. A unit not listed leaves the entry at 0.
    switch (v.units) {
      case TDimensionUnits::degrees:
      case TDimensionUnits::mm_:
      case TDimensionUnits::kPa_:
      case TDimensionUnits::kNm3:
      case TDimensionUnits::Factor: values[v.code] = v.value; break;
      case TDimensionUnits::m: values[v.code] = v.value * 1000; break;
      default: break;
    }
  } else if (v.code == AREA || v.code == LAREA) {
    // Areas are kept in square metres, unlike the lengths above: 250000 mm² becomes 0.25.
    if (v.units == TDimensionUnits::mm_2) values[v.code] = v.value / 1000 / 1000;
    if (v.units == TDimensionUnits::m_2) values[v.code] = v.value;
  }
}

void SetLoad(VariablesArray& values, const DesignLoadVariable& v) {
  if (!Finite(v.value)) return;
  // Codes outside these two ranges are ignored, so a load variable cannot overwrite a dimension
  // entry such as SPC.
  if (!((v.code >= FPL && v.code <= WDL) || (v.code >= SL1 && v.code <= SL3))) return;
  // kg/m² to kPa with g = 9.8 m/s².
  values[v.code] = v.units == TLoadUnits::kg_per_m2 ? v.value / 1000 * 9.8 : v.value;
}

}  // namespace member_design_variables

bool SpacingVariableUnit(TDimensionUnits units) {
  return units == TDimensionUnits::mm_ || units == TDimensionUnits::m;
}

double WindPressureOfSpeed(double speed) {
  // A speed of 40 m/s gives 0.6 * 1600 * 0.001 = 0.96 kPa; a speed that is not finite counts as no
  // wind.
  if (!std::isfinite(speed)) return 0;
  // Dynamic pressure q = ½ρv² with air density ρ = 1.2 kg/m³ gives 0.6 v² in Pa;
  // 0.001 turns Pa into kPa.
  return 0.6 * speed * speed * 0.001;
}

VariablesArray MemberDesignVariables(const DesignVariableInput& input) {
  using namespace member_design_variables;
  VariablesArray values;
  values.fill(1);
  for (int i = LW0; i <= LAREA; ++i) values[i] = 0;
  if (Finite(input.pitch)) values[PCH] = input.pitch;
  bool ok = false;
  // Only a plain number is accepted, read with a decimal point whatever the user's locale. A
  // formula or a missing text fails the conversion and makes RLL 0 instead of the start value 1.
  const double rll = QLocale::c().toDouble(input.roofLiveLoadText.trimmed(), &ok);
  values[RLL] = ok && Finite(rll) ? rll : 0;
  for (const DesignDimensionVariable& v : input.dimensionVariables) SetDimension(values, v);
  // The member's own spacing, when it has one, stays the SPC its results use.
  if (input.spacing != 0) values[SPC] = input.spacing;
  for (const DesignLoadVariable& v : input.loadVariables) SetLoad(values, v);
  if (Finite(input.length)) values[SPN] = input.length;
  const int count = int(input.spans.size());
  // Counts the spans that are not end overhangs. Spans of 900 (cantilever), 3000, 4000 and 800
  // (cantilever) give OHL 900, SPAN1 3000, SPAN2 4000 and OHR 800. A lone cantilever span goes to
  // OHL.
  int k = 1;
  for (int i = 0; i < count; ++i) {
    const DesignVariableSpan& span = input.spans[i];
    const double length = Finite(span.length) ? span.length : 0;
    if (i == 0 && span.isCantilever) {
      values[OHL] = length;
    } else if (i == count - 1 && count > 1 && span.isCantilever) {
      values[OHR] = length;
    } else {
      // There are nine span entries; the bound keeps a tenth inner span from writing into whatever
      // entry follows them.
      if (k <= 9) values[SPAN1 + k - 1] = length;
      ++k;
    }
  }
  const DesignWindInput& wind = input.wind;
  values[WPU] = WindPressureOfSpeed(input.designMethod == dmt_LimitState ? wind.ultimateSpeed : wind.permissibleSpeed);
  values[WPS] = WindPressureOfSpeed(wind.serviceSpeed);
  const auto& coefficients = wind.cyclonic ? wind.cyclonicCoefficients : wind.nonCyclonicCoefficients;
  for (int i = 0; i < 4; ++i) values[CPT1 + i] = Finite(coefficients[size_t(i)]) ? coefficients[size_t(i)] : 1;
  return values;
}

void ApplyDegreeVariables(VeskCompLoadCaseCollectionClass& collection,
                          const QList<DesignDimensionVariable>& variables) {
  for (const DesignDimensionVariable& v : variables) {
    // The range leaves out SPC and the areas, which cannot be angles.
    if (v.units != TDimensionUnits::degrees || v.code < LW0 || v.code > LS8 || !std::isfinite(v.value)) continue;
    for (int i = 1; i <= collection.numberOfLoadCases(); ++i)
      collection.GetLoadCase(i)->ReplacePitchVariables(v.code, v.value);
  }
}

namespace member_design_variables {

// The name stands in the text as a whole word of A-Z, 0-9 and _; a plain
// search, since building a pattern per name and load cost more than the
// rest of a member's load cases.
bool NamedAsWord(const QString& text, QStringView name) {
  // Lower-case letters do not count as word characters, so the text must be upper-cased before it
  // gets here.
  const auto wordChar = [](QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
  };
  if (name.isEmpty()) return false;
  // A rejected hit does not end the search: in "SPC1*SPC" the first SPC fails on the digit behind
  // it and the second one matches.
  for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
    const qsizetype end = at + name.size();
    if ((at == 0 || !wordChar(text[at - 1])) && (end == text.size() || !wordChar(text[end]))) return true;
  }
  return false;
}

}  // namespace member_design_variables

QList<Variables> DimensionVariablesNamed(const QString& text) {
  const qsizetype quote = text.indexOf(QLatin1Char('\''));
  const QString t = (quote < 0 ? text : text.left(quote)).toUpper();
  QList<Variables> named;
  // The table is indexed by code, so its rows must stay in the order of the enum. Each name is
  // listed once, in code order, however often the text repeats it.
  for (int code = SPC; code <= LAREA; ++code)
    if (member_design_variables::NamedAsWord(t, FormulaVariableTable[size_t(code)].Name)) named << Variables(code);
  return named;
}

bool CheckDimensionVariableDefined(Variables code, const QList<Variables>& defined, int spacing) {
  if (defined.contains(code) || (code == SPC && spacing != 0)) return true;
  RegisterInputError(icc_CalculationHalted,
                     QStringLiteral("The variable ") + FormulaVariableTable[size_t(code)].Name.toString() +
                         QStringLiteral(" has not been defined\r\nDefine and set this variable before continuing"));
  return false;
}

void UpdateMemberDesignVariables(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  DesignVariableInput input;
  input.spacing = member.spacing();
  input.pitch = member.pitch();
  input.length = member.memberLength();
  input.designMethod = member.markDesignMethod();
  for (int i = 1; i <= member.numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* s = member.GetMemberSpan(i);
    input.spans << DesignVariableSpan{s->spanLength(), s->isCantilever()};
  }
  if (VeskCompMemberUDLoadClass* roof = member.GetMemberUDLoad(2))
    if (const UDLoadCaseClass* entry = roof->UDLoadCaseToRead(2)) input.roofLiveLoadText = entry->magnitude();
  if (VariableCollectionClass* variables = member.variables()) {
    for (int i = 1; i <= variables->numberOfDimensionVariables(); ++i) {
      const DimensionVariableClass* v = variables->GetDimensionVariable(i);
      input.dimensionVariables << DesignDimensionVariable{v->code(), v->value(), v->units()};
    }
    for (int i = 1; i <= variables->numberOfLoadVariables(); ++i) {
      const LoadVariableClass* v = variables->GetLoadVariable(i);
      input.loadVariables << DesignLoadVariable{v->code(), v->value(), v->units()};
    }
  }
  // Without wind data the speeds stay 0 and the coefficients 1, so WPU and WPS become 0.
  if (const VeskCompWindDataClass* wind = member.windData()) {
    input.wind.ultimateSpeed = wind->WSU();
    input.wind.permissibleSpeed = wind->WSP();
    input.wind.serviceSpeed = wind->WSS();
    input.wind.cyclonic = wind->cyclonic();
    for (int n = 1; n <= 4; ++n) {
      input.wind.cyclonicCoefficients[size_t(n - 1)] = wind->CPT(n, true);
      input.wind.nonCyclonicCoefficients[size_t(n - 1)] = wind->CPT(n, false);
    }
  }
  if (VeskCompLoadCaseCollectionClass* cases = axis == lat_YAxis ? member.LCCollectionY() : member.LCCollectionX())
    ApplyDegreeVariables(*cases, input.dimensionVariables);
  member.setDesignVariables(MemberDesignVariables(input));
}
