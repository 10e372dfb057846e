/*
 * Turns a member's loads, headings, spans and variables into the load cases and combinations of
 * each axis, and those into calculation load cases. BuildMemberLoadCases comes first: it either
 * refreshes a stored load structure or gathers plain inputs from the member and hands them to
 * BuildAxisLoadCases, X before Y. BuildMemberCalculationLoadCases then merges the collections of
 * both axes into the axis's calculation input, and StoreCalculationLoadCases reads that input with
 * the design values. The steps share the member, whose current axis some of them change, so they
 * must run in this order.
 */
#include "MemberLoadSteps.h"

#include <cmath>
#include <vector>

#include "AxisLoadCases.h"
#include "CalculationLoadCases.h"
#include "MemberDesignVariables.h"
#include "TimberGrade.h"
#include "Variable.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoad.h"
#include "VeskCompMemberUDLoad.h"
#include "MemberSpanTimberData.h"
#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "ReferenceLoadTexts.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"

#include <map>
#include <memory>

namespace member_load_steps {

// Moves the collection's 1-based headings into a 0-based list, so heading i sits at i - 1. The
// list holds plain pointers into the collection and must not outlive it. A null collection gives
// an empty list.
QList<VeskCompLoadCombinationFactorsClass*> HeadingList(const VeskCompCommonLCFactorsCollectionClass* headings) {
  QList<VeskCompLoadCombinationFactorsClass*> list;
  if (!headings) return list;
  for (int i = 1; i <= headings->numberOfLoadCombinationFactors(); ++i)
    list << headings->GetLoadCombinationFactors(i);
  return list;
}

// Any axis other than X is taken as Y, here and in AxisCollection.
VeskCompMemberLoadCollectionClass* AxisLoads(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return axis == lat_XAxis ? member.memberLoadsX() : member.memberLoadsY();
}

VeskCompLoadCaseCollectionClass* AxisCollection(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  return axis == lat_XAxis ? member.LCCollectionX() : member.LCCollectionY();
}

// Gives one entry per span, timber or not, so that entry j - 1 always belongs to span j.
QList<LoadDurationSpan> DurationSpans(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  QList<LoadDurationSpan> spans;
  for (int j = 1; j <= AxisSpanCount(member, axis); ++j) {
    LoadDurationSpan d;
    const VeskCompMaterialDataClass* m = AxisSpan(member, axis, j)->materialData();
    // A span with no material, another material or no timber data yields null here and keeps the
    // default LoadDurationSpan.
    const MemberSpanTimberDataClass* t = m && m->spanMaterialType() == smt_Timber ? m->timberData() : nullptr;
    if (t) {
      d.timber = true;
      d.manufactured = t->manufactured();
      d.timberJ2 = t->J2();
      d.gradeMoisture = t->materialGrade() ? t->materialGrade()->moisture() : 0;
    }
    spans << d;
  }
  return spans;
}

}  // namespace member_load_steps

// Pitch counts on the X axis only; on the other axis the load's own angle decides alone. On X the
// angle used is the difference of the two: pitch 20 with load angle 5 gives "*cos(15.00)", and
// equal angles give no text.
QString LoadAngleFactorText(LoadAxisTypeSet axis, const QString& loadType, double pitch, double loadAngle) {
  const QString op = loadType.trimmed().toUpper() == QStringLiteral("A") ? QStringLiteral("/") : QStringLiteral("*");
  // Angles within 1e-6 of zero count as none, so rounding noise in a pitch adds no factor to the
  // load text.
  const auto zero = [](double v) { return std::fabs(v) <= 1e-6; };
  const auto text = [&](double angle) { return op + QStringLiteral("cos(") + QString::number(angle, 'f', 2) + u')'; };
  if (axis != lat_XAxis) return zero(loadAngle) ? QString() : text(loadAngle);
  if (zero(pitch) && zero(loadAngle)) return QString();
  if (zero(loadAngle)) return text(pitch);
  const double e = std::fabs(pitch - loadAngle);
  return zero(e) ? QString() : text(e);
}

// Flattens one load into plain values and texts. The magnitude stays text at this stage, and the
// angle factor is kept apart from it in angleText. Collections counted from 1 on the member land
// in arrays counted from 0.
MemberLoadInput MemberLoadInputOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                  const VeskCompMemberLoadClass& load, int number) {
  MemberLoadInput in;
  in.loadCase = load.loadCase();
  in.loadType = load.loadType();
  in.magnitude = load.loadData.Magnitude.ToString();
  in.location = load.location();
  // A distributed load whose location is only a comment (a load mark's
  // note) loads the whole span, as "0" does; the comment stays a comment.
  if (load.isLoadTypeUS() && in.location.trimmed().startsWith(QLatin1Char('\'')))
    in.location = QStringLiteral("0 ") + in.location.trimmed();
  in.angleText = LoadAngleFactorText(axis, load.loadType(), member.pitch(), load.loadAngle());
  in.loadHeight = load.loadHeightType();
  in.columnSelfWeight = load.isColumnSW();
  in.toApply = load.toApply();
  in.number = number;
  in.sourceName = load.sourceLoadName();
  if (const VeskCompMemberUDLoadClass* ud = load.UDLoad()) {
    in.udName = ud->name();
    // The name "NONE", in any letter case and with blanks around it, means that no distributed
    // load is attached. The cases below are copied whatever this flag says.
    in.hasUDLoad = in.udName.trimmed().toUpper() != QStringLiteral("NONE");
    in.udImported = ud->isImported();
    // Stops at the shorter of the load's own case count and kLoadCombinationCount; entries past
    // the end keep their defaults.
    for (int i = 1; i <= ud->numberOfUDLoadCases() && i <= kLoadCombinationCount; ++i) {
      const UDLoadCaseClass* c = ud->UDLoadCaseToRead(i);
      in.ud[std::size_t(i - 1)] = MemberLoadUDCase{c->isSet(), c->magnitude(), c->location(), c->applyLocation()};
    }
  }
  SetLoadCaseDurationData(in, member_load_steps::DurationSpans(member, axis));
  for (int i = 1; i <= kLoadCombinationCount; ++i) {
    const double f = load.CombinationMultiplier(i, axis);
    // An infinite or NaN multiplier becomes 1, leaving the load unscaled, because a NaN would
    // otherwise spread through every sum it enters.
    in.multipliers[std::size_t(i - 1)] = std::isfinite(f) ? f : 1;
  }
  in.yLoadAxis = load.loadAxis() == lat_YAxis;
  return in;
}

// Takes a snapshot of the other member's headings and elastic results; later changes to that
// member do not reach it. Without calculation data for the axis, the reactions and moments stay
// zero.
ReferencedMember ReferencedMemberOf(const VeskCompMemberClass& member, bool yAxis) {
  ReferencedMember r;
  r.calculated = member.calculated();
  for (const VeskCompLoadCombinationFactorsClass* h : member_load_steps::HeadingList(&member.headings()))
    r.headingNames << h->name();
  for (const VeskCompLoadCombinationFactorsClass* h :
       member_load_steps::HeadingList(member.appliedLCFactorsCollection()))
    r.appliedHeadings << ReferencedHeading{h->name(), h->applyToOther(), h->elasticAxialLoad()};
  // Supports count among those that react: the s-th of them holds the
  // combinations' reaction record s.
  const VeskCompCalculationDataClass* data = yAxis ? member.calculationDataY() : member.calculationDataX();
  // reactionIndexBySupport gets an entry on every pass, so it always has nine, with 0 where there
  // is no reaction.
  for (int s = 1; s <= 9; ++s) {
    const bool reacts = member.GetReactionIndex(s) > 0;
    r.reactionIndexBySupport << (reacts ? s : 0);
    if (!reacts) continue;
    std::array<double, kLoadCombinationCount> reaction{}, moment{};
    for (int j = 1; data && j <= std::min(kLoadCombinationCount, data->numberOfCombinationData()); ++j) {
      const CalculationCombinationDataClass* c = data->GetCombinationData(j);
      // A combination with fewer reaction records than s leaves its entry at zero.
      if (s > c->numberOfReactionData()) continue;
      const CombinationBasicReactionDataSaveDataType& g = c->GetReactionData(s)->globalData()->reactionData;
      reaction[std::size_t(j - 1)] = g.ElasticReaction;
      moment[std::size_t(j - 1)] = g.ElasticMoment;
    }
    // Pads with zero records so that record s always sits at s - 1. If 1 and 3 react but 2 does
    // not, the list becomes record 1, zeros, record 3.
    while (r.reactions.size() < s - 1) {
      r.reactions << std::array<double, kLoadCombinationCount>{};
      r.moments << std::array<double, kLoadCombinationCount>{};
    }
    r.reactions << reaction;
    r.moments << moment;
  }
  return r;
}

namespace member_load_steps {

// The members of the member's model by mark, read once per axis.
ReferenceLoadContext ReferenceContextOf(const VeskCompMemberClass& member, const VeskSystemDataClass* settings) {
  ReferenceLoadContext refs;
  refs.mark = member.markName();
  const double pitch = member.pitch();
  if (std::fabs(pitch) > 1e-6) refs.pitchText = QStringLiteral("*cos(") + QString::number(pitch, 'f', 2) + u')';
  if (const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr)
    refs.axialReactsPositiveDown = comp->compData.AxialReactsPosDown;
  // The map is held by a shared pointer, so copies of the lookup use the same cache and it lives
  // as long as any of them. Entries of a std::map do not move when others are added, so pointers
  // already handed out stay valid.
  auto read = std::make_shared<std::map<std::pair<QString, bool>, ReferencedMember>>();
  const VeskCommonBaseModelClass* model = member.model();
  refs.lookup = [read, model](const QString& mark, bool yAxis) -> const ReferencedMember* {
    // The axis is part of the key because the reactions differ between X and Y. Marks are
    // upper-cased, so "b1" and "B1" share one entry.
    const auto key = std::make_pair(mark.toUpper(), yAxis);
    if (auto it = read->find(key); it != read->end()) return &it->second;
    const auto* other = model ? dynamic_cast<const VeskCompMemberClass*>(model->GetMemberByMarkName(mark)) : nullptr;
    // A mark that is not found, or names something other than a VeskCompMemberClass, is not
    // cached; it is searched for again at the next request.
    if (!other) return nullptr;
    return &read->emplace(key, ReferencedMemberOf(*other, yAxis)).first->second;
  };
  return refs;
}

}  // namespace member_load_steps

// Collects everything BuildAxisLoadCases needs into a target, a list of inputs and a context, then
// returns its result. The axis set here remains the member's current one, as this function does
// not restore the earlier axis.
bool BuildMemberAxisLoadCases(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                              const VeskSystemDataClass* settings) {
  using namespace member_load_steps;
  member.setCurrentAxis(axis);
  AxisLoadCaseTarget target;
  target.collection = AxisCollection(member, axis);
  target.headings = HeadingList(&member.headings());
  target.appliedHeadings = HeadingList(member.appliedLCFactorsCollection());
  target.headingCollection = &member.headings();
  target.appliedCollection = member.appliedLCFactorsCollection();
  target.limitState = member.useLS();
  target.xAxis = axis == lat_XAxis;
  target.positions = &member;
  target.numberOfSpans = AxisSpanCount(member, axis);
  if (const VariableCollectionClass* v = member.variables())
    for (int i = 1; i <= v->numberOfDimensionVariables(); ++i) {
      const DimensionVariableClass* d = v->GetDimensionVariable(i);
      // A spacing variable counts as defined only if SpacingVariableUnit accepts its units; other
      // codes are listed whatever their units.
      if (d->code() != SPC || SpacingVariableUnit(d->units())) target.definedVariables << d->code();
    }
  target.spacing = member.spacing();
  const VeskCompMemberLoadCollectionClass* loads = AxisLoads(member, axis);
  MemberLoadCaseContext context;
  context.limitState = target.limitState;
  // An axis without a load collection still gets one combination, and its input list starts empty.
  context.combinations = loads ? loads->numberOfCombinationCases() : 1;
  // Headings beyond kLoadCombinationCount are left out, as the context arrays are indexed by
  // heading. Entry h belongs to heading h + 1.
  for (int h = 0; h < target.headings.size() && h < kLoadCombinationCount; ++h) {
    const VeskCompLoadCombinationFactorsClass* heading = target.headings[h];
    context.modifyByPitch[std::size_t(h)] = heading->modifyByPitch();
    context.deadFactor[std::size_t(h)] =
        target.limitState ? heading->lSStrength()->deadLoad() : heading->workingStress()->deadLoad();
  }
  QList<MemberLoadInput> inputs;
  for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i)
    inputs << MemberLoadInputOf(member, axis, *loads->GetMemberLoad(i), i);
  // A stud group's design case adds its own single load after the loads.
  if (axis == lat_XAxis && member.designGroupOfStuds())
    if (const VeskCompMemberSingleLoadClass* single = member.currentSingleMemberLoad()) {
      // The single load is numbered after the others: with four member loads it becomes number 5.
      // It joins the X axis only.
      inputs << MemberLoadInputOf(member, axis, *single, int(inputs.size()) + 1);
      inputs.back().singleLoad = true;
    }
  // A local object passed by address, so the pointer is good only for the duration of the call
  // below.
  const ReferenceLoadContext references = ReferenceContextOf(member, settings);
  return BuildAxisLoadCases(target, inputs, context, &references);
}

namespace member_load_steps {

// Gives null without a collection. Callers pass combination and label numbers that may have no
// heading, so they test the result before using it.
VeskCompLoadCombinationFactorsClass* HeadingAt(const VeskCompCommonLCFactorsCollectionClass* headings, int i) {
  return headings ? ItemWithin(i, headings->numberOfLoadCombinationFactors(),
                               [&](int k) { return headings->GetLoadCombinationFactors(k); })
                  : nullptr;
}

// The factor that decides whether a case takes part: limit-state strength
// or working stress.
double DesignFactorOf(const VeskCompLoadCombinationDataClass& c, bool limitState, int u) {
  // Callers treat a factor above zero as taking part; zero and negative factors both leave the
  // case out.
  const McKCombinationCaseClass* set = limitState ? static_cast<const McKCombinationCaseClass*>(c.LSStrengthCombFactors())
                                                  : c.combFactors();
  return set->factAt(u);
}

}  // namespace member_load_steps

// Works in two passes: first each combination in use takes the data of its applied heading, then
// each load case gets its creep values and heading names. The second pass relies on the factors
// and label numbers written by the first.
void RefreshStoredLoadCases(VeskCompLoadCaseCollectionClass& collection, VeskCompMemberClass& member,
                            LoadAxisTypeSet axis) {
  using namespace member_load_steps;
  const bool ls = member.useLS();
  const VeskCompCommonLCFactorsCollectionClass* headings = &member.headings();
  VeskCompCommonLCFactorsCollectionClass* applied = member.appliedLCFactorsCollection();
  // Must come before the loop, which writes the heading data over these defaults.
  collection.SetLoadCombinationDataDefaults();
  const int combinations = collection.numberOfLoadCombinations();
  // One slot more than there are combinations, so it can be indexed by the 1-based p; slot 0 is
  // unused.
  std::vector<bool> taken(std::size_t(combinations + 1), false);
  for (int p = 1; p <= combinations; ++p) {
    VeskCompLoadCombinationDataClass* c = collection.GetLoadCombination(p);
    // Combination 1 is taken whether or not it is set.
    if (p > 1 && !c->isSet()) continue;
    taken[std::size_t(p)] = true;
    // Refreshes the applied heading first, so the lookup by name below reads current factors. The
    // name is used because a heading's place among the applied ones need not be p.
    if (applied && headings) applied->UpdateLoadCombinationFactors(*headings, p);
    const VeskCompLoadCombinationFactorsClass* own = HeadingAt(headings, p);
    const VeskCompLoadCombinationFactorsClass* h = own && applied ? applied->GetLoadCombinationFactorsByName(own->name())
                                                                  : nullptr;
    // Without an applied heading the combination keeps its defaults but still counts as taken in
    // the second pass.
    if (!h) continue;
    ApplyHeadingToCombination(*c, *h, ls, h->combinationNumber());
    c->setLabelNumber(h->combinationNumber());
    c->setAppliedAxis(true);
    // Combination numbers start at 1 and LoadLabels at 0: number 1 gives the first label, while
    // number 0 gives -1 and so NONE, as does a number past the last label.
    const int label = h->combinationNumber() - 1;
    c->setLoadLabel(label >= 0 && label < int(LoadLabels::NONE) ? LoadLabels(label) : LoadLabels::NONE);
    c->setName(h->name());
  }
  // Every case creeps as a dead load on its span's material.
  MemberLoadInput dead;
  dead.loadCase = QStringLiteral("A");
  SetLoadCaseDurationData(dead, DurationSpans(member, axis));
  for (int u = 1; u <= collection.numberOfLoadCases(); ++u) {
    VeskCompLoadCaseClass* lc = collection.GetLoadCase(u);
    // The same J2 goes to both the J2S and J2US fields. spanMoisture is read with the index of
    // spanJ2, so it must be at least as long.
    for (int j = 1; j <= dead.spanJ2.size(); ++j) {
      VeskCompLoadCaseSpanDataClass* span = lc->UpdateSpanData(j);
      span->setJ2S(dead.spanJ2[j - 1]);
      span->setJ2US(dead.spanJ2[j - 1]);
      span->setMoisture(dead.spanMoisture[j - 1]);
    }
    const VeskCompLoadCombinationDataClass* first = collection.GetLoadCombination(1);
    const bool inFirst = first && DesignFactorOf(*first, ls, u) > 0;
    for (int p = 1; p <= combinations; ++p) {
      const VeskCompLoadCombinationDataClass* c = collection.GetLoadCombination(p);
      if (!taken[std::size_t(p)] || DesignFactorOf(*c, ls, u) <= 0) continue;
      // A case that takes part in combination 1 carries that combination's heading in all its
      // others too. With labels 1 and 3 and positive factors in both, it gets heading 1 at p = 1
      // and at p = 3.
      const int index = inFirst ? first->labelNumber() : c->labelNumber();
      if (const VeskCompLoadCombinationFactorsClass* h = HeadingAt(headings, index)) lc->SetHeadings(p, h->name());
    }
    lc->setBaseCaseNumber(u);
  }
}

// With a stored structure the result is always true, even if no combination found a heading, and
// both collections must exist because they are dereferenced.
bool BuildMemberLoadCases(VeskCompMemberClass& member, const VeskSystemDataClass* settings) {
  if (member.useVeskDLDLoadStructure()) {
    // The stored structure already holds the cases; only its combination
    // data, creep and headings follow the member.
    RefreshStoredLoadCases(*member.LCCollectionX(), member, lat_XAxis);
    RefreshStoredLoadCases(*member.LCCollectionY(), member, lat_YAxis);
    return true;
  }
  // If X fails, this function leaves the Y collection as it was, so it may still hold the cases of
  // an earlier run.
  if (!BuildMemberAxisLoadCases(member, lat_XAxis, settings)) return false;
  return BuildMemberAxisLoadCases(member, lat_YAxis, settings);
}

// Needs the load cases of both axes to be up to date, since the other axis's collection goes in
// along with the rotation and the axial transfer setting. The result lands in the collection that
// StoreCalculationLoadCases reads.
bool BuildMemberCalculationLoadCases(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  using namespace member_load_steps;
  CalculationLoadCaseInput input;
  input.target = AxisCalculationData(member, axis)->LCCollection();
  input.own = AxisCollection(member, axis);
  input.other = AxisCollection(member, OtherAxis(axis));
  input.ownIsX = axis == lat_XAxis;
  input.rotation = member.memberRotation();
  input.transferAxial = member.transferAxial();
  input.headings = HeadingList(&member.headings());
  input.appliedHeadings = HeadingList(member.appliedLCFactorsCollection());
  return BuildCalculationLoadCases(input);
}

void StoreCalculationLoadCases(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  // Emptied first, so a repeated call replaces the calculation cases instead of adding to them.
  cases->ClearLoadCases();
  member.setCurrentAxis(axis);
  // Read once, after the axis is set, so all cases of the axis are evaluated with the same design
  // values.
  const VariablesArray values = member.designVariables();
  const VeskCompLoadCaseCollectionClass* input = data->LCCollection();
  for (int i = 1; i <= input->numberOfLoadCases(); ++i) {
    // Cases are added in input order, so calculation case i matches load case i of the input.
    VeskCompCalcLoadCaseClass* c = cases->CreateAndAddLoadCase1();
    c->UpdatePropertiesFromLC(*input->GetLoadCase(i), values);
    // Depends on the member type alone, so it is the same for every case; it is set after the
    // properties are taken from the load case.
    c->calcData.DistributeDeflectionOnly = member.memberType() == mt_CompFrameAltGeo;
  }
}
