// The loading-conditions record filled from a member's loads of one axis.
#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"  // FrameCreepMovesMember
#include "LoadingConditions.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"
#include "McKCombinationCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "Variable.h"

namespace loading_conditions_gather {

// Any type without its own case gives a null string, so the caller can store the result without
// testing the type first.
QString FrameSourceText(FrameModelTypeSet type) {
  switch (type) {
    case fmt_MultiFrame: return QStringLiteral("MULTIFRAME");
    case fmt_SpaceGass: return QStringLiteral("SpaceGass");
    case fmt_MicroStran: return QStringLiteral("MicroStran");
    default: return QString();
  }
}

// The combinations 1..15 whose multiplier on the axis is not 1, as
// "<heading name> x 1.25".
QStringList MultiplierTexts(const VeskCompMemberClass& m, const VeskCompMemberLoadClass& load, LoadAxisTypeSet axis) {
  // Walks the combinations in number order, so the texts come out in that order. A multiplier that
  // is not finite, or lies within 1e-9 of 1, gives no text: 1, 1.25, 1 for the first three
  // combinations yields one entry, made from the second. A combination without a heading still
  // prints its multiplier, after an empty name.
  QStringList out;
  const VeskCompCommonLCFactorsCollectionClass* headings = &m.headings();
  for (int c = 1; c <= kLoadCombinationCount; ++c) {
    const double v = load.CombinationMultiplier(c, axis);
    if (!std::isfinite(v) || std::fabs(v - 1) < 1e-9) continue;
    const VeskCompLoadCombinationFactorsClass* h = headings ? headings->GetLoadCombinationFactors(c) : nullptr;
    out << (h ? h->name() : QString()) + QStringLiteral(" x ") + DecimalsText(2, v);
  }
  return out;
}

// The UD load's name: of the linked list, else the one the load was read with.
QString UDLNameOf(const VeskCompMemberLoadClass& load) {
  // Trimmed on both paths, because UDLTable compares this name with those already seen and with
  // NONE, where stray blanks would make a separate entry.
  return (load.UDLoad() ? load.UDLoad()->name() : load.UDLVarible()).trimmed();
}

// Null when the member has no calculation data for the axis, so callers test the result before
// they read any cases. Each axis other than lat_YAxis takes the X data.
const VeskCompLoadCaseCollectionClass* AxisCases(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
  return data ? data->LCCollection() : nullptr;
}


// The strength table of the load-case structure: per set combination the
// factor of each load case, with the serviceability factor beside it under
// limit state, and the system factors each combination names.
CombinationFactorTable StrengthFactorTable(const VeskCompMemberClass& m, const VeskCompLoadCaseCollectionClass& cases) {
  // The vectors of the table run in parallel: entry i of factors, serviceability and the system
  // columns belongs to entry i of combinations. A combination that is not set is left out of all
  // of them, so with 1, 2 and 4 set, entry 2 is combination 4.
  CombinationFactorTable t;
  t.strength = true;
  t.limitState = m.useLS();
  const int last = std::min(cases.numberOfLoadCombinations(), kLoadCombinationCount);
  for (int c = 1; c <= last; ++c)
    if (const VeskCompLoadCombinationDataClass* lc = cases.GetLoadCombination(c); lc && lc->isSet())
      t.combinations.push_back(c);
  for (int k = 1; k <= cases.numberOfLoadCases(); ++k) t.cases.push_back(k);
  // The design method comes from the load cases and decides which factors a combination names,
  // whereas t.limitState comes from the member and decides which columns are filled.
  const bool limitStateMethod = cases.markDesignMethod() == dmt_LimitState;
  const bool systemColumns = cases.numberOfStrengthFactors() > 0;
  // The numbers in t.combinations were kept only where GetLoadCombination gave a set combination,
  // which is why lc is used below without a null test.
  for (int c : t.combinations) {
    std::vector<double> f, sf;
    for (int k : t.cases) {
      f.push_back(cases.GetCF(c, k, m.desStr1()));
      if (t.limitState) sf.push_back(cases.GetCF(c, k, QStringLiteral("LS2")));
    }
    t.factors.push_back(f);
    if (t.limitState) t.serviceability.push_back(sf);
    // Without strength system factors both system columns stay empty vectors, rather than being
    // filled with blank texts.
    if (!systemColumns) continue;
    const VeskCompLoadCombinationDataClass* lc = cases.GetLoadCombination(c);
    const McKCombinationCaseClass* own =
        limitStateMethod ? static_cast<const McKCombinationCaseClass*>(lc->LSStrengthCombFactors()) : lc->combFactors();
    // An index of 0 stands for no system factor, either because the combination has no factors or
    // because the collection does not find the one it names. It prints as a blank, which keeps the
    // column level with the combinations.
    const int s = own ? cases.IndexOfStrengthFactor(own->strengthFactor()) : 0;
    t.strengthSystem.push_back(s > 0 ? QString::number(s) : QString());
    if (!t.limitState) {
      const int d = lc->combFactors() ? cases.IndexOfDeflectionFactor(lc->combFactors()->deflectionFactor()) : 0;
      t.deflectionSystem.push_back(d > 0 ? QString::number(d) : QString());
    }
  }
  return t;
}

// Numbers each text with its index in the collection, the same index StrengthFactorTable writes in
// its system columns. A null entry is skipped without renumbering: if 2 is missing, the list reads
// 1 and 3, and a 3 in the table still finds its line.
void SystemFactorLists(const VeskCompLoadCaseCollectionClass& cases, LoadingConditionsData& d) {
  for (int k = 1; k <= cases.numberOfStrengthFactors(); ++k) {
    const StrengthFactorsClass* f = cases.GetStrengthFactor(k);
    if (!f) continue;
    d.strengthSystemFactors << QString::number(k) + QStringLiteral(":   ") + f->systemFactorStr();
    // Pushed together with the text above, so the kinds at position i describe the factor listed
    // at position i.
    d.strengthSystemKinds.push_back({f->Fb(), f->Ft(), f->Fs(), f->Fc(), f->Fp(), f->Fsj()});
  }
  for (int k = 1; k <= cases.numberOfDeflectionFactors(); ++k)
    if (const DeflectionFactorsClass* f = cases.GetDeflectionFactor(k))
      d.deflectionSystemFactors << QString::number(k) + QStringLiteral(":   ") + f->systemFactorStr();
}

// The UD loads of the applied member loads, each name once in order of
// first appearance, with the member's heading names by combination.
void UDLTable(const VeskCompMemberClass& m, const VeskCompMemberLoadCollectionClass& loads, LoadingConditionsData& d) {
  QStringList seen;
  for (int i = 1; i <= loads.numberOfMemberLoads(); ++i) {
    const VeskCompMemberLoadClass* l = loads.GetMemberLoad(i);
    // The same test as for the rows of the member load table, so a UD load is listed only if a
    // load that passes it refers to it.
    if (!l || l->loadCase().trimmed().isEmpty() || !l->toApply()) continue;
    const QString name = UDLNameOf(*l);
    const VeskCompMemberUDLoadClass* udl = l->UDLoad();
    if (!udl || name.isEmpty() || name.compare(QStringLiteral("NONE"), Qt::CaseInsensitive) == 0) continue;
    // Names differing only in case count as one, and the first spelling is kept: "Roof" followed
    // by "ROOF" gives a single entry called "Roof".
    if (seen.contains(name, Qt::CaseInsensitive)) continue;
    seen << name;
    // Splitting keeps empty parts, so the values hold their positions: "2,,3" gives three entries
    // with the middle one blank.
    d.udls.push_back({name, udl->description(), udl->UDLString().split(u',')});
    d.longMagnitudes = d.longMagnitudes || udl->hasLongMagnitude();
  }
  // With no UD load listed the combination names are left empty as well, since they serve as
  // headings for that table.
  if (d.udls.empty()) return;
  for (int c = 1; c <= kLoadCombinationCount; ++c) {
    const VeskCompLoadCombinationFactorsClass* h = m.headings().GetLoadCombinationFactors(c);
    // A missing heading adds a blank name instead of being skipped, so the name of combination c
    // stays at position c - 1.
    d.udlCombinationNames << (h ? h->name() : QString());
  }
}

// Both tables are indexed by the integer value of a variable's unit, so the order of the texts has
// to follow the order of the unit enumerators. Inserting a text in the middle would shift the unit
// printed for those after it.
const char* const kLoadUnitTexts[] = {"kPa", "kN", "kg/m^2", "degrees"};
const char* const kDimensionUnitTexts[] = {"degrees", "mm", "mm^2", "m", "m^2", "kPa", "kN/m\u00B3", "none"};

template <size_t N>
QString UnitText(const char* const (&texts)[N], int unit) {
  // The array's length is deduced as N, so a text added to a table widens the accepted range by
  // itself. The sign is tested before the cast to size_t, and a value outside the range gives a
  // null string.
  return unit >= 0 && size_t(unit) < N ? QString::fromUtf8(texts[unit]) : QString();
}

}  // namespace loading_conditions_gather

// Fills one of two shapes of the record. With the load-case structure it takes the cases, factor
// tables and system factors and returns early; otherwise it takes the frame link or the member
// loads, then the dead and live factors. Fields of the shape not taken keep their defaults.
LoadingConditionsData GatherLoadingConditions(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace loading_conditions_gather;
  LoadingConditionsData d;
  d.loadCaseStructure = member.compData.UseVeskDLDLoadStructure;
  const VeskCompLoadCaseCollectionClass* cases = AxisCases(member, axis);
  if (d.loadCaseStructure) {
    for (int i = 1; cases && i <= cases->numberOfLoadCases(); ++i)
      if (const VeskCompLoadCaseClass* lc = cases->GetLoadCase(i))
        d.loadCases.push_back({i, lc->loadType(), lc->magnitude(), lc->location(), lc->applyJ2()});
    if (cases) {
      d.factorTables.push_back(StrengthFactorTable(member, *cases));
      SystemFactorLists(*cases, d);
    }
    return d;
  }
  const MemberTypeSet type = member.memberType();
  d.frameMember = type == mt_CompFrame || type == mt_CompFrameAltGeo;
  if (d.frameMember) {
    // A frame member whose model is null or of another class leaves frameLinked false and the
    // frame fields at their defaults. It gets no member load rows either, as those belong to the
    // other branch.
    if (const auto* frame = dynamic_cast<const VeskCompFrameModelClass*>(member.frameModel())) {
      d.frameLinked = true;
      d.frameSource = FrameSourceText(frame->modelType());
      d.frameFile = QFileInfo(frame->sourceFile()).fileName();
      d.frameDate = DateTimeToText(frame->dateEdited());
      d.frameCreepFactor = frame->frameCreepFactor();
      d.frameCreepApplied = FrameCreepMovesMember(member);
    }
  } else if (const VeskCompMemberLoadCollectionClass* loads =
                 axis == lat_YAxis ? member.memberLoadsY() : member.memberLoadsX()) {
    // Shared by the page's own list and the X list on a Y page. The argument of names the axis the
    // list belongs to, which the multipliers need, and can differ from the axis of the page.
    const auto rows = [&](const VeskCompMemberLoadCollectionClass& list, LoadAxisTypeSet of, bool axialOnly) {
      for (int i = 1; i <= list.numberOfMemberLoads(); ++i) {
        const VeskCompMemberLoadClass* l = list.GetMemberLoad(i);
        if (!l || l->loadCase().trimmed().isEmpty() || !l->toApply()) continue;
        if (axialOnly && l->loadType().trimmed().toUpper() != QStringLiteral("A")) continue;
        MemberLoadRow row;
        row.loadCase = l->loadCase();
        row.type = l->loadType();
        row.magnitude = MemberLoadMagnitudeText(l->magnitude(), UDLNameOf(*l), MultiplierTexts(member, *l, of));
        row.angle = l->loadAngleStr();
        row.heightType = int(l->loadHeightType());
        // 0 means no reaction, 1 a reaction of a local load and 2 a reaction of a load that is not
        // local.
        row.reactionAxis = l->hasReaction() ? (l->localLoad() ? 1 : 2) : 0;
        row.location = l->location();
        row.locationAlong = l->locationAlong();
        // CriticalCase is compared with a position in the page's own list. The test of the axis
        // keeps an X load that happens to have the same position from being marked on the Y page.
        row.critical = of == axis && i == member.compData.CriticalCase;
        d.memberLoads.push_back(row);
      }
    };
    rows(*loads, axis, false);
    // The axial loads of the X list act about both axes: the Y page works
    // them, so its table lists them.
    if (axis == lat_YAxis && member.hasAxialLoad())
      if (const VeskCompMemberLoadCollectionClass* x = member.memberLoadsX(); x && x != loads) rows(*x, lat_XAxis, true);
    UDLTable(member, *loads, d);
  }
  // Dead and live factors of each applied combination's heading of that name.
  if (member.hasLoadsToApply() && cases) {
    const int last = std::min(cases->numberOfLoadCombinations(), kLoadCombinationCount);
    for (int c = 1; c <= last; ++c) {
      const VeskCompLoadCombinationDataClass* lc = cases->GetLoadCombination(c);
      // Combinations not applied on this axis add no row, so a row's position in the table is not
      // its combination number.
      if (!lc || !lc->appliedAxis()) continue;
      const VeskCompLCFactorsCollectionClass* headings = &member.headings();
      // The factors are looked up by the combination's name, while the heading text is taken by
      // its number. If no heading has that name, h is null and dead and live both print as zero.
      const VeskCompLoadCombinationFactorsClass* h = headings ? headings->GetLoadCombinationFactorsByName(lc->name()) : nullptr;
      LoadingConditionsData::Combination row;
      row.heading = headings ? headings->GetCombinedHeading(c) : QString();
      row.applyToOther = h && h->applyToOther();
      const VeskCompFactorsClass* strength =
          h ? (member.useLS() ? static_cast<const VeskCompFactorsClass*>(h->lSStrength()) : h->workingStress()) : nullptr;
      row.dead = DecimalsText(2, strength ? strength->deadLoad() : 0.0);
      row.live = DecimalsText(2, strength ? strength->liveLoad() : 0.0);
      // Under limit state the serviceability live factor follows in brackets when it differs from
      // the strength one: 1.25 and 0.75 give "1.25 (0.75)", while equal factors print once.
      if (member.useLS() && h && h->lSServiceability() && strength &&
          std::fabs(h->lSServiceability()->liveLoad() - strength->liveLoad()) > 1e-9)
        row.live += QStringLiteral(" (") + DecimalsText(2, h->lSServiceability()->liveLoad()) + QStringLiteral(")");
      d.combinationFactors.push_back(row);
    }
  }
  return d;
}

// Call it after GatherLoadingConditions on the same record: it reads loadCaseStructure and
// frameMember from there to choose where to look for variables. Both lists are cleared first, so a
// second call does not double them, and a frame member ends with none.
void GatherLoadingVariables(const VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass& settings,
                            LoadingConditionsData& d) {
  using namespace loading_conditions_gather;
  d.dimensionVariables.clear();
  d.loadVariables.clear();
  const VariableCollectionClass* variables = member.variables();
  if (!variables || d.frameMember) return;
  const VeskCompLoadCaseCollectionClass* cases = AxisCases(member, axis);
  const VeskCompMemberLoadCollectionClass* loads = axis == lat_YAxis ? member.memberLoadsY() : member.memberLoadsX();
  // Whether the loads use the code; applied: some load that uses it is applied.
  const auto used = [&](Variables code, bool& applied) {
    applied = false;
    if (d.loadCaseStructure) return cases && cases->VariableUsed(code, applied);
    return loads && loads->VariableUsed(code, applied);
  };
  for (int i = 1; i <= variables->numberOfDimensionVariables(); ++i) {
    const DimensionVariableClass* v = variables->GetDimensionVariable(i);
    bool applied = false;
    if (!v || !used(v->code(), applied)) continue;
    // The unit picks the rounding: degrees get one decimal, mm and m the Distance rule, and the
    // remaining units the Area rule.
    const TDimensionUnits unit = v->units();
    const QString value = unit == TDimensionUnits::degrees ? DecimalsText(1, v->value())
                          : unit == TDimensionUnits::mm_ || unit == TDimensionUnits::m
                              ? RoundedText(settings, VeskRoundingRule::Distance, v->value())
                              : RoundedText(settings, VeskRoundingRule::Area, v->value());
    // The last field is true for a variable that is used, but only by loads that are not applied.
    d.dimensionVariables.push_back(
        {v->codeName(), v->description(), value, UnitText(kDimensionUnitTexts, int(unit)), !applied});
  }
  // Load variables are listed for the load-case structure only; the member load table goes without
  // them.
  if (!d.loadCaseStructure) return;
  for (int i = 1; i <= variables->numberOfLoadVariables(); ++i) {
    const LoadVariableClass* v = variables->GetLoadVariable(i);
    bool applied = false;
    if (!v || !used(v->code(), applied)) continue;
    d.loadVariables.push_back({v->codeName(), v->description(), RoundedText(settings, VeskRoundingRule::Force, v->value()),
                               UnitText(kLoadUnitTexts, int(v->units())), !applied});
  }
}

// Draws nothing for a member without loads. The variables are gathered second because they depend
// on what the first step stored in the record.
void DrawLoadingConditions(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                           LoadAxisTypeSet axis) {
  if (!member.hasLoads()) return;
  LoadingConditionsData d = GatherLoadingConditions(member, axis);
  GatherLoadingVariables(member, axis, settings, d);
  DrawLoadingConditions(rc, settings, d);
}
