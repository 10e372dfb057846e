/*
 * Reads and writes one beam mark as a flat run of bare values, where only the order tells which
 * value is which. ReadBeamDetails resets the record, reads the current layout and completes what
 * the mark left out; ReadLegacyMarkLayout clears the record and reads a layout chosen by the
 * caller. Both go through ReadMarkBody, whose optional parts are switched by a TLegacyMarkLayout
 * and by flags read earlier from the same mark. WriteBeamDetails puts out the current layout
 * alone, so its helpers must keep step with the read helpers, value for value.
 */
#include "BeamDetailsStream.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <span>

#include "LegacyMarkIn.h"
#include "VeskEvaluator.h"
#include "VeskZEZStream.h"

namespace bd32 {

// Reads the restraint block of one axis. Its length varies: a fixed head up to the
// discrete-locations flag, then the offsets and spacings, then the purlin bridging, which layouts
// of version 27 and older do not have.
void ReadRestraint(MarkIn& in, TRestraintData& r, bool purlinBridging, bool discreteAlways) {
  r.Top = in.S("Top");
  r.Bottom = in.S("Bottom");
  r.XRestAxis = in.S("XRestAxis");
  r.YRestAxis = in.S("YRestAxis");
  r.G13X = in.F("G13X");
  r.G13Y = in.F("G13Y");
  r.G13Bend = in.F("G13Bend");
  r.SetRestraintatdescretelocations = in.B("SetRestraintatdescretelocations");
  // The flag just read tells whether more of the block follows. Reading on without it would take
  // the next block's values for offsets and shift everything after them. With discreteAlways the
  // offsets are read whatever the flag says.
  if (!r.SetRestraintatdescretelocations && !discreteAlways) return;
  r.BottomResLocatetAtTopResOnly = in.B("BottomResLocatetAtTopResOnly");
  r.TopLeftOffSet = in.I("TopLeftOffSet");
  r.TopRightOffSet = in.I("TopRightOffSet");
  r.BottomLeftOffSet = in.I("BottomLeftOffSet");
  r.BottomRightOffSet = in.I("BottomRightOffSet");
  r.TopLeftEndSpacing = in.I("TopLeftEndSpacing");
  r.TopRightEndSpacing = in.I("TopRightEndSpacing");
  r.TopInternalSpacing = in.I("TopInternalSpacing");
  r.BottomLeftEndSpacing = in.I("BottomLeftEndSpacing");
  r.BottomRightEndSpacing = in.I("BottomRightEndSpacing");
  r.BottomInternalSpacing = in.I("BottomInternalSpacing");
  r.TopAdditional = in.S("TopAdditional");
  r.BottomAdditional = in.S("BottomAdditional");
  if (!purlinBridging) return;
  r.RetraintsAtPointsofCFSelect = in.B("RetraintsAtPointsofCFSelect");
  r.TopUsingPurlinBridging = in.B("TopUsingPurlinBridging");
  r.BottomUsingPurlinBridging = in.B("BottomUsingPurlinBridging");
  // The top record comes whole before the bottom one, as WriteRestraint puts them out.
  for (TPurlinBridgingRecord* p : {&r.TopPurlinBridgingRecord, &r.BottomPurlinBridgingRecord}) {
    p->NumberOfBridging = in.I("NumberOfBridging");
    p->SpansAreLapped = in.B("SpansAreLapped");
    p->BridgingDetailsTo = in.S("BridgingDetailsTo");
  }
}

// Mirrors ReadRestraint with purlinBridging on and discreteAlways off. With the flag false the
// block ends there, so offsets, spacings and bridging still held in the record are not saved.
void WriteRestraint(ZEZWriter& w, const TRestraintData& r) {
  for (const QString* s : {&r.Top, &r.Bottom, &r.XRestAxis, &r.YRestAxis}) w.WriteString(*s);
  for (double v : {r.G13X, r.G13Y, r.G13Bend}) w.WriteFloat(v);
  w.WriteBoolean(r.SetRestraintatdescretelocations);
  if (!r.SetRestraintatdescretelocations) return;
  w.WriteBoolean(r.BottomResLocatetAtTopResOnly);
  for (int v : {r.TopLeftOffSet, r.TopRightOffSet, r.BottomLeftOffSet, r.BottomRightOffSet, r.TopLeftEndSpacing,
                r.TopRightEndSpacing, r.TopInternalSpacing, r.BottomLeftEndSpacing, r.BottomRightEndSpacing,
                r.BottomInternalSpacing})
    w.WriteInteger(v);
  w.WriteString(r.TopAdditional);
  w.WriteString(r.BottomAdditional);
  for (bool b : {r.RetraintsAtPointsofCFSelect, r.TopUsingPurlinBridging, r.BottomUsingPurlinBridging})
    w.WriteBoolean(b);
  for (const TPurlinBridgingRecord* p : {&r.TopPurlinBridgingRecord, &r.BottomPurlinBridgingRecord}) {
    w.WriteInteger(p->NumberOfBridging);
    w.WriteBoolean(p->SpansAreLapped);
    w.WriteString(p->BridgingDetailsTo);
  }
}

// Reads a count and then that many loads. A load has six values in layouts of version 25 and
// older; newer ones add the Y locations, two flags and the end offsets.
void ReadLoadList(MarkIn& in, std::vector<TBeamLoads>& loads, int& count, const char* countField,
                  const TLegacyMarkLayout& form) {
  count = in.Count(countField, form.loads);
  // Replaces whatever the list held, so its size and the count agree and values the layout lacks
  // keep their defaults.
  loads.assign(size_t(count), TBeamLoads{});
  for (TBeamLoads& l : loads) {
    l.LR_LCase = in.S("LR_LCase");
    l.LR_LType = in.S("LR_LType");
    l.LR_UDLVarible = in.S("LR_UDLVarible");
    l.LR_UserUDL = in.S("LR_UserUDL");
    // The load type decides whether the magnitude gets a prefix, so LR_LType has to be read before
    // this line.
    l.LR_Magnitude = LegacyLoadMagnitude(l.LR_LType, in.S("LR_Magnitude"));
    l.LR_Locs = in.S("LR_Locs");
    if (form.loadValues < 10) continue;
    l.LR_LocsY = in.S("LR_LocsY");
    l.LR_Calculate = in.B("LR_Calculate");
    l.LR_SpareBool = in.B("LR_SpareBool");
    l.LR_EndOffsets = in.S("LR_EndOffsets");
  }
}

void WriteLoadList(ZEZWriter& w, const std::vector<TBeamLoads>& loads, int count) {
  // The count is kept apart from the list and may disagree with it. A count of 5 over 3 loads
  // writes 3, a negative one writes 0, and the number written ahead of the loads is the limited
  // one, so the reader finds as many loads as it is told.
  const int n = std::clamp(count, 0, std::min(int(loads.size()), kMaxLegacyLoads));
  w.WriteInteger(n);
  for (int i = 0; i < n; ++i) {
    const TBeamLoads& l = loads[size_t(i)];
    for (const QString* s : {&l.LR_LCase, &l.LR_LType, &l.LR_UDLVarible, &l.LR_UserUDL, &l.LR_Magnitude, &l.LR_Locs,
                             &l.LR_LocsY})
      w.WriteString(*s);
    w.WriteBoolean(l.LR_Calculate);
    w.WriteBoolean(l.LR_SpareBool);
    w.WriteString(l.LR_EndOffsets);
  }
}

// Up to the last slot in use: a used slot behind a free one is kept.
template <size_t N>
int UsedVariableSlots(const std::array<TLegacyVariable, N>& entries) {
  // With slots 0 and 2 in use and slot 1 free the result is 3, so slot 1 is written as well and
  // slot 2 keeps its place. No more than the first 8 slots are looked at.
  int n = 0;
  for (int i = 0; i < std::min<int>(int(N), 8); ++i)
    if (entries[size_t(i)].Code != kFreeVariableCode) n = i + 1;
  return n;
}

// Marks the slots from the given index to the end as free. Only the code changes; description,
// value and unit stay as they were, so a slot has to be judged by its code.
void FreeSlotsFrom(std::span<TLegacyVariable> entries, int from) {
  for (size_t i = size_t(from); i < entries.size(); ++i) entries[i].Code = kFreeVariableCode;
}

// The middle part of a timber record, read between ReadTimberHead and ReadTimberExtras.
// WriteTimber writes the three parts as one run, so a value moved here has to move there too.
void ReadTimberBody(MarkIn& in, TTimberRecord& t) {
  t.CrossDepth_ = in.I("CrossDepth_");
  t.CrossWidth_ = in.I("CrossWidth_");
  t.CrossSpacing_ = in.I("CrossSpacing_");
  t.CrossLocation_ = in.I("CrossLocation_");
  t.CrossGrade_ = in.S("CrossGrade_");
  t.CheckDynamics_ = in.B("CheckDynamics_");
  t.ConnectionName = in.S("ConnectionName");
  t.EMC = in.I("EMC");
  t.StructuralApplication = in.I("StructuralApplication");
  t.DuctHole = in.S("DuctHole");
  t.RoundHole = in.S("RoundHole");
  t.SquareHole = in.S("SquareHole");
  t.PoleShaved = in.B("PoleShaved");
  // Narrowed to 16 bits on reading, and again in WriteTimber.
  t.numCant = std::int16_t(in.I("numCant"));
  t.NotchDepth = in.F("NotchDepth");
  t.NotchLength = in.I("NotchLength");
  t.NotchLocation = in.S("NotchLocation");
}

void ReadTimberHead(MarkIn& in, TTimberRecord& t) {
  t.Depth = in.I("Depth");
  t.Width = in.I("Width");
  t.NumberOf = in.I("NumberOf");
  t.Grade = in.S("Grade");
  t.Timber = in.S("Timber");
}

void ReadTimberExtras(MarkIn& in, TTimberRecord& t) {
  t.SupportingMemberGrade = in.S("SupportingMemberGrade");
  t.FaciaDepth = in.S("FaciaDepth");
  t.FaciaWidth = in.S("FaciaWidth");
  t.FaciaGrade = in.S("FaciaGrade");
}

// Head, body and extras have to be read in this order. The treatment values end the record from
// version 31 on; older layouts stop before them, and the record keeps what the reset gave it.
void ReadTimber(MarkIn& in, TTimberRecord& t, bool treated) {
  ReadTimberHead(in, t);
  ReadTimberBody(in, t);
  ReadTimberExtras(in, t);
  if (!treated) return;
  t.Treated = in.B("Treated");
  t.TreatementClass = in.I("TreatementClass");
}

// Writes the form ReadTimber takes with treated set, so the two treatment values go out even for
// untreated timber.
void WriteTimber(ZEZWriter& w, const TTimberRecord& t) {
  for (int v : {t.Depth, t.Width, t.NumberOf}) w.WriteInteger(v);
  w.WriteString(t.Grade);
  w.WriteString(t.Timber);
  for (int v : {t.CrossDepth_, t.CrossWidth_, t.CrossSpacing_, t.CrossLocation_}) w.WriteInteger(v);
  w.WriteString(t.CrossGrade_);
  w.WriteBoolean(t.CheckDynamics_);
  w.WriteString(t.ConnectionName);
  w.WriteInteger(t.EMC);
  w.WriteInteger(t.StructuralApplication);
  for (const QString* s : {&t.DuctHole, &t.RoundHole, &t.SquareHole}) w.WriteString(*s);
  w.WriteBoolean(t.PoleShaved);
  w.WriteInteger(std::int16_t(t.numCant));
  w.WriteFloat(t.NotchDepth);
  w.WriteInteger(t.NotchLength);
  for (const QString* s : {&t.NotchLocation, &t.SupportingMemberGrade, &t.FaciaDepth, &t.FaciaWidth, &t.FaciaGrade})
    w.WriteString(*s);
  w.WriteBoolean(t.Treated);
  w.WriteInteger(t.TreatementClass);
}

// Maps a group of 1 to 6 and a slot of 1 to 4, both counted from one, to the flat array: group 3,
// slot 2 is 4 * 2 + 2 - 1 = 9, and group 6, slot 4 is 23. The index is not checked, so callers
// keep to these ranges.
int& AddSect(TSteelRecord& s, int group, int slot) { return s.AdditionalSect[size_t(4 * (group - 1) + slot - 1)]; }
int AddSect(const TSteelRecord& s, int group, int slot) {
  return s.AdditionalSect[size_t(4 * (group - 1) + slot - 1)];
}

// Reads a steel record whose optional parts are chosen by the form: the rotation of added
// sections, the number of web stiffener pairs, the internal stiffener text and the override
// factors. All but the overrides lie in the middle, so a wrong form shifts every value behind
// them.
void ReadSteel(MarkIn& in, TSteelRecord& s, const SteelForm& form) {
  s.SectionName = in.S("SectionName");
  s.SectSize = in.S("SectSize");
  s.SectGrade = in.S("SectGrade");
  s.NumberOf = in.I("NumberOf");
  const int a = in.Count("AdditionalSect count", 4);
  // The stream runs slot by slot with the six groups inside, while the array lies group by group.
  // Two slots are therefore 12 integers, and the loops must not be swapped.
  for (int j = 1; j <= a; ++j)
    for (int g = 1; g <= 6; ++g) AddSect(s, g, j) = in.I("AdditionalSect");
  const int b = in.Count("AdditionalSteelSect count", 4);
  for (int j = 0; j < b; ++j) {
    SteelSect& e = s.AdditionalSteelSect[size_t(j)];
    e.SectionName = in.S("AdditionalSteelSect.SectionName");
    e.SectSize = in.S("AdditionalSteelSect.SectSize");
    e.SectGrade = in.S("AdditionalSteelSect.SectGrade");
    e.X = in.I("AdditionalSteelSect.X");
    e.Y = in.I("AdditionalSteelSect.Y");
    e.Flip = in.I("AdditionalSteelSect.Flip");
    if (form.rotate) e.RotateXAxis = in.I("AdditionalSteelSect.RotateXAxis") != 0;
  }
  // The two rows are interleaved as pairs: row 0 and row 1 of the first stiffener, then of the
  // second. Layouts of version 22 and older hold six pairs, and the remaining columns keep their
  // reset values.
  for (size_t k = 0; k < size_t(form.webStiffeners); ++k) {
    s.WebStiffners[0][k] = in.I("WebStiffners");
    s.WebStiffners[1][k] = in.I("WebStiffners");
  }
  s.AlwaysUseWebStiffners = in.B("AlwaysUseWebStiffners");
  s.WebDepth = in.I("WebDepth");
  s.WebThick = in.I("WebThick");
  if (form.internalWeb) s.InternalWebStiffners = in.S("InternalWebStiffners");
  if (!form.overrides) return;
  for (double* v : {&s.OverRideKt, &s.OverRideKl, &s.OverRideKr, &s.OverRideBM}) *v = in.F("OverRide");
  for (double& v : s.SpareOverRide) v = in.F("SpareOverRide");
}

// Writes the fullest form ReadSteel knows: rotation, ten stiffener pairs, internal stiffener text
// and overrides, none of them left out when empty.
void WriteSteel(ZEZWriter& w, const TSteelRecord& s) {
  w.WriteString(s.SectionName);
  w.WriteString(s.SectSize);
  w.WriteString(s.SectGrade);
  w.WriteInteger(s.NumberOf);
  // Up to the last slot in use, so none behind a free one is lost.
  int a = 0;
  // A slot counts as in use when groups 3 and 4 are both nonzero. With slots 1 and 3 in use the
  // count is 3, and slot 2 goes out with its values between them, 18 integers in all.
  for (int j = 1; j <= 4; ++j)
    if (AddSect(s, 3, j) != 0 && AddSect(s, 4, j) != 0) a = j;
  w.WriteInteger(a);
  for (int j = 1; j <= a; ++j)
    for (int g = 1; g <= 6; ++g) w.WriteInteger(AddSect(s, g, j));
  int b = 0;
  // Here the section name decides: an added section without a name is written only when a named
  // one follows it.
  for (int j = 0; j < 4; ++j)
    if (!s.AdditionalSteelSect[size_t(j)].SectionName.isEmpty()) b = j + 1;
  w.WriteInteger(b);
  for (int j = 0; j < b; ++j) {
    const SteelSect& e = s.AdditionalSteelSect[size_t(j)];
    w.WriteString(e.SectionName);
    w.WriteString(e.SectSize);
    w.WriteString(e.SectGrade);
    for (int v : {e.X, e.Y, e.Flip, e.RotateXAxis ? 1 : 0}) w.WriteInteger(v);
  }
  for (size_t k = 0; k < 10; ++k) {
    w.WriteInteger(s.WebStiffners[0][k]);
    w.WriteInteger(s.WebStiffners[1][k]);
  }
  w.WriteBoolean(s.AlwaysUseWebStiffners);
  // Depth and thickness are whole numbers in the stream, so they are rounded and not cut: 2.6 goes
  // out as 3.
  w.WriteInteger(int(std::lround(s.WebDepth)));
  w.WriteInteger(int(std::lround(s.WebThick)));
  w.WriteString(s.InternalWebStiffners);
  for (double v : {s.OverRideKt, s.OverRideKl, s.OverRideKr, s.OverRideBM}) w.WriteFloat(v);
  for (double v : s.SpareOverRide) w.WriteFloat(v);
}

// A timber mark of an older generation without crossing text gets one built
// from its crossing fields and dynamics flag.
void CompleteCrossingText(TBeamDetails& d) {
  // Text already there is left alone. This also keeps the dynamics flag below from being added a
  // second time when a completed mark is saved and read again.
  if (!d.CrossingStr.isEmpty()) return;
  if (d.mat != QLatin1String("T")) {
    d.CrossingStr = QStringLiteral("0");
    return;
  }
  const TTimberRecord& t = d.TimberRecord;
  // A depth of 90, width 45, spacing 400, location 0 and grade F5 give "90 45 400 0 F5". The grade
  // is put in last, so a percent sign in it cannot be taken for a later placeholder.
  d.CrossingStr = QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(t.CrossDepth_)
                      .arg(t.CrossWidth_)
                      .arg(t.CrossSpacing_)
                      .arg(t.CrossLocation_)
                      .arg(t.CrossGrade_);
  // The dynamics flag goes behind the factors. An empty text first gets twelve zeros, which makes
  // the flag the thirteenth item; a text already there simply gets the flag at its end.
  if (d.NaturalFrequencyFactors.isEmpty()) d.NaturalFrequencyFactors = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0");
  d.NaturalFrequencyFactors += t.CheckDynamics_ ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

}  // namespace bd32

// Puts "AU " before the magnitude of a P or A load that has several items but no factor code in
// front. "5 3" becomes "AU 5 3", while "AF 5 3" and a single "5" stay as they are. A text prefixed
// once is recognised the next time, so saving and reading again does not add a second prefix.
QString LegacyLoadMagnitude(const QString& type, const QString& magnitude, bool removeBracket) {
  if (type != QLatin1String("P") && type != QLatin1String("A")) return magnitude;
  QString text = magnitude;
  // Anything from the first apostrophe on is left out of the test. The cut is made on a copy; what
  // is returned is the full magnitude, with or without the prefix.
  if (const qsizetype quote = text.indexOf(u'\''); quote >= 0) text.truncate(quote);
  QString bracket;
  if (removeBracket) ExtractBracketText(text, bracket);
  const QStringList items = text.split(u' ', Qt::SkipEmptyParts);
  if (items.size() < 2) return magnitude;
  const QString& first = items.front();
  // Matches AF, AU, SF and SU in capitals, and only as a whole item.
  const bool factored = first.size() == 2 && (first[0] == u'A' || first[0] == u'S') &&
                        (first[1] == u'F' || first[1] == u'U');
  return factored ? magnitude : QStringLiteral("AU ") + magnitude;
}

// Returns the layout of one version from a table built on the first call and kept for the life of
// the program, so the reference stays valid. The table has 15 entries, version 18 at index 0; a
// new current version needs a larger one.
const TLegacyMarkLayout& LegacyMarkLayout(int version) {
  // Each version is the next newer one less what that one added.
  static const std::array<TLegacyMarkLayout, 15> forms = [] {
    std::array<TLegacyMarkLayout, 15> f{};
    for (int v = kCurrentMarkVersion; v >= 18; --v) {
      // The newest version starts from the struct's defaults because there is no entry above it to
      // copy. The loop runs downwards so that the entry for v + 1 is filled before v copies it.
      TLegacyMarkLayout l = v == kCurrentMarkVersion ? TLegacyMarkLayout{} : f[size_t(v + 1 - 18)];
      l.version = v;
      switch (v) {
        // A case takes away what the version above it added, and the change carries down to all
        // older ones. Version 30 thus has the 100 loads and 8 variables set at 31 and no treatment
        // values; version 28 replaces the 10 load cases of 29 by 8.
        case 31: l.loads = 100; l.variables = 8; break;
        case 30: l.treated = false; break;
        case 29: l.loadCases = 10; break;
        case 28: l.loadCases = 8; break;
        case 27: l.purlinBridging = l.maxima = false; break;
        case 26: l.variables = l.loadVariables = 6; break;
        case 25: l.restraintMarks = false; l.loadValues = 6; break;
        case 24: l.markDeleted = false; break;
        case 23: l.lengthY = l.memberRotation = false; break;
        case 22: l.supports = l.webStiffeners = 6; break;
        case 21: l.studs = false; break;
        case 20: l.nodeActions = false; break;
        case 19: l.overrides = false; break;
        case 18: l.deflectionFlags = false; break;
        default: break;
      }
      f[size_t(v - 18)] = l;
    }
    return f;
  }();
  // Versions outside the table are refused here, since the index below would otherwise leave the
  // array: 17 would give -1.
  if (version < 18 || version > kCurrentMarkVersion) throw EReadError(QStringLiteral("No mark layout of version %1").arg(version));
  return forms[size_t(version - 18)];
}

// The starting state for older layouts. Where InitBeamDetails sets working values, such as
// restraint factors and reaction multipliers of 1, this one sets zeros and false, so a value the
// layout lacks does not look like one that was read.
void ClearBeamDetails(TBeamDetails& d) {
  d = TBeamDetails{};
  d.TimberRecord.NumberOf = 0;
  d.SteelRecord.NumberOf = 0;
  d.PrintToSched = d.PrintToComps = false;
  d.NumElementstoformGrid = 0;
  d.FrameCreepFactor = 0;
  d.ShowVertDeflection = false;
  for (TRestraintData* r : {&d.RestraintsXAxis, &d.RestraintsYAxis}) r->G13X = r->G13Y = 0;
  for (auto& reaction : d.ReactionMultiplier)
    for (auto& c : reaction) c = {0.0, 0.0, 0.0};
}

// Fills the part of a record that a shorter layout did not reach. The arguments are the numbers of
// cases, multiplier rows and variable slots already filled; entries below them are left alone,
// apart from the multiplier rows described in the case loop.
void CompleteBeamDetailsDefaults(int cases, int multiplierRows, int variables, TBeamDetails& d) {
  // With 8 cases read, indexes 8 to 14 are filled and headed BC9 to BC15. A negative number counts
  // as 0, and 15 or more fills nothing.
  for (size_t c = size_t(std::max(cases, 0)); c < 15; ++c) {
    d.UserDefinedLoadCombHeading[c] = d.AppliedLoadCombHeading[c] = QStringLiteral("BC%1").arg(c + 1);
    d.ReactionsLoadCombHeading[c].clear();
    d.UserDefinedModifyLCombByPitch[c] = d.ReactionsModifyLCombByPitch[c] = false;
    const TLoadModFactorSet factors = {TLoadModFactors{1.0, 1.0}, TLoadModFactors{1.25, 1.5}, TLoadModFactors{1.0, 1.0}};
    d.UserDefinedLoadModFactors[c] = d.AppliedLoadModFactors[c] = d.ReactionsLoadModFactors[c] = factors;
    d.UserDefinedApplyLoadsToOtherMembers[c] = d.ReactionsApplyLoadsToOtherMembers[c] =
        d.AppliedApplyLoadsToOtherMembers[c] = true;
    d.UserDefinedK1[c] = d.ReactionsK1[c] = d.AppliedK1[c] = {0.57, 1.0};
    d.UserDefinedDeflectionArray[c] = d.ReactionsDeflectionArray[c] = d.AppliedDeflectionArray[c] = {9.0, 360.0};
    d.UserDefinedCantDeflectionLimit[c] = d.ReactionsCantDeflectionLimit[c] = d.AppliedCantDeflectionLimit[c] = 9.0;
    // Runs only for the cases being filled, so rows of a case that was read are not touched.
    // Elements 1 and 2 become 1.0 and element 0 keeps its value.
    for (size_t r = size_t(std::clamp(multiplierRows, 0, 15)); r < 15; ++r) {
      d.ReactionMultiplier[r][c][1] = 1.0;
      d.ReactionMultiplier[r][c][2] = 1.0;
    }
  }
  // One number serves both variable arrays: with 6, slots 6 and 7 of each become free.
  for (size_t i = size_t(std::clamp(variables, 0, 8)); i < 8; ++i) {
    d.VariableArray[i].Code = kFreeVariableCode;
    d.LoadVariableArray[i].Code = kFreeVariableCode;
  }
}

// The starting state for the current layout: a timber mark with SPN restraints and usable factors.
// ReadMarkBody then overwrites what the mark carries, so these values remain where a branch or
// flag leaves something out.
void InitBeamDetails(TBeamDetails& d) {
  d = TBeamDetails{};
  d.TimberRecord.NumberOf = 0;
  d.SteelRecord.NumberOf = 0;
  for (size_t c = 0; c < 15; ++c) {
    // The first case is headed DL and the others BC2 to BC15, the number being the index plus one.
    const QString heading = c == 0 ? QStringLiteral("DL") : QStringLiteral("BC%1").arg(c + 1);
    d.UserDefinedLoadCombHeading[c] = heading;
    d.AppliedLoadCombHeading[c] = heading;
    d.UserDefinedModifyLCombByPitch[c] = false;
    d.UserDefinedApplyLoadsToOtherMembers[c] = true;
    d.AppliedApplyLoadsToOtherMembers[c] = true;
    d.UserDefinedK1[c] = {0.57, 1.0};
    d.AppliedK1[c] = {0.57, 1.0};
    // Working stress 1.0/1.0; strength 1.35 dead alone for case 1, else 1.2
    // and 1.5; serviceability 1.0/1.0.
    const TLoadModFactorSet factors = {TLoadModFactors{1.0, 1.0},
                                       c == 0 ? TLoadModFactors{1.35, 0.0} : TLoadModFactors{1.2, 1.5},
                                       TLoadModFactors{1.0, 1.0}};
    d.UserDefinedLoadModFactors[c] = factors;
    d.AppliedLoadModFactors[c] = factors;
  }
  for (auto& reaction : d.ReactionMultiplier)
    for (auto& c : reaction) c = {0.0, 1.0, 1.0};
  // Every slot starts as an SL3 variable and not as a free one. ReadBeamDetails therefore has to
  // free the slots it did not read.
  for (TLegacyVariable& v : d.VariableArray) v = TLegacyVariable{SL3, QString(), 0, 0};
  for (TLegacyVariable& v : d.LoadVariableArray) v = TLegacyVariable{SL3, QString(), 0, 0};
  d.PrintToSched = d.PrintToComps = true;
  d.mat = QStringLiteral("T");
  d.Bearing = QStringLiteral("35 70");
  for (TRestraintData* r : {&d.RestraintsXAxis, &d.RestraintsYAxis}) {
    r->Top = r->Bottom = r->XRestAxis = r->YRestAxis = QStringLiteral("SPN");
    r->G13X = r->G13Y = 1.0;
    r->G13Bend = 0;
  }
  d.FrameCreepFactor = 1.0;
  d.ShowVertDeflection = true;
  d.NumElementstoformGrid = 1;
}

namespace bd32 {

void ReadRestraintMarks(MarkIn& in, TBeamDetails& d, const TLegacyMarkLayout& form);

// Reads everything belonging to load case c. User-defined and applied values alternate throughout,
// and the arrays of reactions are indexed by support first and case second.
void ReadCaseGroup(MarkIn& in, TBeamDetails& d, size_t c, int supports) {
  for (size_t r = 0; r < 3; ++r) {
    d.UserDefinedLoadModFactors[c][r].DeadLoad = in.F("UserDefinedLoadModFactors");
    d.UserDefinedLoadModFactors[c][r].LiveLoad = in.F("UserDefinedLoadModFactors");
    d.AppliedLoadModFactors[c][r].DeadLoad = in.F("AppliedLoadModFactors");
    d.AppliedLoadModFactors[c][r].LiveLoad = in.F("AppliedLoadModFactors");
  }
  d.UserDefinedLoadCombHeading[c] = in.S("UserDefinedLoadCombHeading");
  d.AppliedLoadCombHeading[c] = in.S("AppliedLoadCombHeading");
  for (size_t e = 0; e < 2; ++e) {
    d.UserDefinedK1[c][e] = in.F("UserDefinedK1");
    d.AppliedK1[c][e] = in.F("AppliedK1");
  }
  d.UserDefinedModifyLCombByPitch[c] = in.B("UserDefinedModifyLCombByPitch");
  d.ActualAxialLoad[c] = in.F("ActualAxialLoad");
  d.ElasticAxialLoad[c] = in.F("ElasticAxialLoad");
  // Layouts of version 22 and older hold six supports, and reactions of further supports keep
  // their reset values.
  for (size_t s = 0; s < size_t(supports); ++s) {
    d.GravityActualReacts[s][c] = in.F("GravityActualReacts");
    d.LateralActualReacts[s][c] = in.F("LateralActualReacts");
    d.GravityElasticReacts[s][c] = in.F("GravityElasticReacts");
    d.LateralElasticReacts[s][c] = in.F("LateralElasticReacts");
  }
  d.UserDefinedDeflectionArray[c].Limit = in.F("UserDefinedDeflectionArray");
  d.UserDefinedDeflectionArray[c].Ratio = in.F("UserDefinedDeflectionArray");
  d.AppliedDeflectionArray[c].Limit = in.F("AppliedDeflectionArray");
  d.AppliedDeflectionArray[c].Ratio = in.F("AppliedDeflectionArray");
  d.UserDefinedCantDeflectionLimit[c] = in.F("UserDefinedCantDeflectionLimit");
  d.UserDefinedApplyLoadsToOtherMembers[c] = in.B("UserDefinedApplyLoadsToOtherMembers");
  d.AppliedCantDeflectionLimit[c] = in.F("AppliedCantDeflectionLimit");
  d.AppliedApplyLoadsToOtherMembers[c] = in.B("AppliedApplyLoadsToOtherMembers");
  // A mark with this load structure has no reaction settings in its cases. The flag must already
  // have been read, which ReadMarkBody does near the start of the mark; WriteBeamDetails skips the
  // same part.
  if (d.UseVeskDLDLoadStructure) return;
  for (size_t r = 0; r < 3; ++r) {
    d.ReactionsLoadModFactors[c][r].DeadLoad = in.F("ReactionsLoadModFactors");
    d.ReactionsLoadModFactors[c][r].LiveLoad = in.F("ReactionsLoadModFactors");
  }
  d.ReactionsLoadCombHeading[c] = in.S("ReactionsLoadCombHeading");
  d.ReactionsK1[c][0] = in.F("ReactionsK1");
  d.ReactionsK1[c][1] = in.F("ReactionsK1");
  d.ReactionsModifyLCombByPitch[c] = in.B("ReactionsModifyLCombByPitch");
  d.ReactionsDeflectionArray[c].Limit = in.F("ReactionsDeflectionArray");
  d.ReactionsDeflectionArray[c].Ratio = in.F("ReactionsDeflectionArray");
  d.ReactionsCantDeflectionLimit[c] = in.F("ReactionsCantDeflectionLimit");
  d.ReactionsApplyLoadsToOtherMembers[c] = in.B("ReactionsApplyLoadsToOtherMembers");
  // The stream nests multiplier rows inside the case, while the array has the row first. Element 0
  // of each multiplier is not stored.
  for (size_t m = 0; m < 15; ++m) {
    d.ReactionMultiplier[m][c][1] = in.F("ReactionMultiplier");
    d.ReactionMultiplier[m][c][2] = in.F("ReactionMultiplier");
  }
}

void ReadOutputs(MarkIn& in, TBeamDetails& d) {
  d.PrintToSched = in.B("PrintToSched");
  d.PrintToComps = in.B("PrintToComps");
  d.XSectPath = in.S("XSectPath");
  d.XSectFName = in.S("XSectFName");
  d.Bearing = in.S("Bearing");
  d.BitMap = in.S("BitMap");
  d.MemberLocation = std::int16_t(in.I("MemberLocation"));
  d.ApplyAditionalPointLoad = in.B("ApplyAditionalPointLoad");
}

void ReadMarkState(MarkIn& in, TBeamDetails& d) {
  d.CalculatedOkXAxis = in.B("CalculatedOkXAxis");
  d.CalculatedOkYAxis = in.B("CalculatedOkYAxis");
  d.CalculationQuerry = in.B("CalculationQuerry");
  // Both dates are read as floating numbers; WriteBeamDetails puts them out through WriteDateTime.
  d.DateMarkAdded = in.F("DateMarkAdded");
  d.DateMarkLastEdited = in.F("DateMarkLastEdited");
  d.MarkDeisgnMethod = std::int16_t(in.I("MarkDeisgnMethod"));
  d.Vovevaveva_Timber_List_File = in.S("Vovevaveva_Timber_List_File");
  d.DisplayOnScheduleNumber = in.S("DisplayOnScheduleNumber");
}

// Reads either variable list into the front of its array and returns how many entries it took.
// Later slots are not touched; freeing them is left to the caller, which needs the returned number
// for it.
int ReadVariableList(MarkIn& in, std::span<TLegacyVariable> entries, int room, bool loads) {
  const int n = in.Count(loads ? "LoadVariableArray count" : "VariableArray count", room);
  for (int i = 0; i < n; ++i) {
    TLegacyVariable& v = entries[size_t(i)];
    v.Code = in.V(loads ? "LoadVariableArray.Code" : "VariableArray.Code");
    v.Description = in.S(loads ? "LoadVariableArray.Description" : "VariableArray.Description");
    v.Value = in.F(loads ? "LoadVariableArray.value" : "VariableArray.value");
    // The two lists use different unit enumerations, so the unit must be read with the call that
    // fits the list.
    v.Unit = loads ? in.LU("LoadVariableArray.Units") : in.DU("VariableArray.Units");
  }
  return n;
}


// One mark of the stream line 18..32; returns the two variable counts read.
std::pair<int, int> ReadMarkBody(ZEZReader& reader, TBeamDetails& d, const TLegacyMarkLayout& form) {
  MarkIn in(reader);
  d.BM_Mark = in.S("BM_Mark");
  d.LD_Mark = in.S("LD_Mark");
  d.Description = in.S("Description");
  d.Note = in.S("Note");
  d.MemberTypeMark = in.S("MemberTypeMark");
  d.BM_lengthXAxis = in.S("BM_lengthXAxis");
  if (form.lengthY) d.BM_lengthYAxis = in.S("BM_lengthYAxis");
  d.UseVeskDLDLoadStructure = in.B("UseVeskDLDLoadStructure");
  d.ImportFrame = in.B("ImportFrame");
  // Both counts stay 0 for an imported frame, which has no variable lists. ReadBeamDetails then
  // frees all slots.
  int variables = 0;
  int loadVariables = 0;
  // An imported frame and an ordinary member share no values in this part. The flag selects which
  // run follows, and both branches meet again at G13Equations.
  if (d.ImportFrame) {
    d.FrameSourceFile = in.S("FrameSourceFile");
    d.FrameSourceFileType = in.I("FrameSourceFileType");
    d.FrameElementsToDesign = in.S("FrameElementsToDesign");
    d.FrameElementsStressValues = in.S("FrameElementsStressValues");
    d.FrameCriticalElements = in.S("FrameCriticalElements");
    d.FrameCreepFactor = in.F("FrameCreepFactor");
    d.FrameLabel = in.S("FrameLabel");
    d.FrameDescription = in.S("FrameDescription");
    if (form.deflectionFlags)
      for (bool* b : {&d.ShowVertDeflection, &d.ShowHorzDeflection}) *b = in.B("Show");
    if (form.nodeActions)
      for (bool* b : {&d.ShowNodeActions, &d.ShowAxialAtNode, &d.ShowShearAtNode, &d.ShowMomentAtNode})
        *b = in.B("Show");
    // One text per load case of the layout, so the number falls from version 29 downwards together
    // with the case groups below.
    for (int c = 0; c < form.loadCases; ++c) d.FrameLoads[size_t(c)] = in.S("FrameLoads");
  } else {
    d.Spacing = in.I("Spacing");
    d.Pitch = in.F("Pitch");
    d.WSP = in.F("WSP");
    d.WSU = in.F("WSU");
    d.WSS = in.F("WSS");
    d.Cyclonic = in.B("Cyclonic");
    for (double* v : {&d.CPT1Cyc, &d.CPT1NonCyc, &d.CPT2Cyc, &d.CPT2NonCyc, &d.CPT3Cyc, &d.CPT3NonCyc, &d.CPT4Cyc,
                      &d.CPT4NonCyc})
      *v = in.F("CPT");
    variables = ReadVariableList(in, d.VariableArray, form.variables, false);
    loadVariables = ReadVariableList(in, d.LoadVariableArray, form.loadVariables, true);
    if (!d.UseVeskDLDLoadStructure) {
      d.DefaultUdl1 = in.S("DefaultUdl1");
      d.DefaultUdl2 = in.S("DefaultUdl2");
      ReadLoadList(in, d.LoadsX, d.NumberOfLoadsX, "NumberOfLoadsX", form);
      ReadLoadList(in, d.LoadsY, d.NumberOfLoadsY, "NumberOfLoadsY", form);
      d.AnalyseLoadsOnly = in.B("AnalyseLoadsOnly");
    }
    if (form.studs) {
      d.Spare = in.B("Spare");
      d.CriticalStud = in.I("CriticalStud");
      const int factors = in.I("StudStressCriticalFactors count");
      // Factors are appended, so the list has to be empty on entry; both callers reset the record
      // first. A count of zero or less adds nothing.
      for (int i = 0; i < factors; ++i) d.StudStressCriticalFactors.push_back(in.F("StudStressCriticalFactors"));
    }
  }
  d.G13Equations = in.S("G13Equations");
  d.NumElementstoformGrid = in.I("NumElementstoformGrid");
  ReadRestraint(in, d.RestraintsXAxis, form.purlinBridging);
  ReadRestraint(in, d.RestraintsYAxis, form.purlinBridging);
  // Cases beyond the layout's number keep the values of the reset.
  for (size_t c = 0; c < size_t(form.loadCases); ++c) ReadCaseGroup(in, d, c, form.supports);
  ReadOutputs(in, d);
  ReadMarkState(in, d);
  if (form.memberRotation) d.MemberRotation = in.F("MemberRotation");
  if (form.markDeleted) d.MarkDeleted = in.B("MarkDeleted");
  if (form.restraintMarks) ReadRestraintMarks(in, d, form);
  // The material letter comes last before the section data and decides its form. With a letter
  // other than T or S nothing more is read, and the mark ends here.
  d.mat = in.C("mat");
  if (d.mat == QLatin1String("T"))
    ReadTimber(in, d.TimberRecord, form.treated);
  else if (d.mat == QLatin1String("S"))
    ReadSteel(in, d.SteelRecord, SteelForm{true, form.webStiffeners, true, form.overrides});
  return {variables, loadVariables};
}

// Part of the mark from version 26 on. The maxima at its end came with version 28, so layouts 26
// and 27 stop after SpareBool2.
void ReadRestraintMarks(MarkIn& in, TBeamDetails& d, const TLegacyMarkLayout& form) {
  d.topRestraintMark = in.S("topRestraintMark");
  d.bottomRestraintMark = in.S("bottomRestraintMark");
  d.topRestraintSource = in.C("topRestraintSource");
  d.bottomRestraintSource = in.C("bottomRestraintSource");
  d.SpacingY = in.I("SpacingY");
  d.IsColumn = in.B("IsColumn");
  d.NaturalFrequencyFactors = in.S("NaturalFrequencyFactors");
  d.CrossingStr = in.S("CrossingStr");
  d.Show_f_F_inSchedule = in.B("Show_f_F_inSchedule");
  d.SpareBool2 = in.B("SpareBool2");
  if (!form.maxima) return;
  d.Maxf_F = in.F("Maxf_F");
  d.Maxf_FFrom = in.S("Maxf_FFrom");
  d.MaxDynamics = in.F("MaxDynamics");
  d.MaxDeflection = in.F("MaxDeflection");
  d.MaxDeflectionFrom = in.S("MaxDeflectionFrom");
}

}  // namespace bd32

// Reads a mark of the current version. The reset has to come first, because ReadMarkBody only
// fills in what it finds; the completion steps have to come last, because they depend on the
// counts, material and timber values read.
void ReadBeamDetails(ZEZReader& reader, TBeamDetails& d) {
  InitBeamDetails(d);
  const auto [variables, loadVariables] = bd32::ReadMarkBody(reader, d, LegacyMarkLayout(kCurrentMarkVersion));
  // Slots the mark does not carry are free, never a variable of their own.
  bd32::FreeSlotsFrom(d.VariableArray, variables);
  // Left as SL3 by the reset, the unread slots would count as used in UsedVariableSlots and be
  // written out as variables at the next save.
  bd32::FreeSlotsFrom(d.LoadVariableArray, loadVariables);
  bd32::CompleteCrossingText(d);
}

// Reads a mark in the given layout and nothing more. Unlike ReadBeamDetails it neither frees
// unread variable slots nor builds a crossing text, and the two counts are not passed on.
void ReadLegacyMarkLayout(ZEZReader& reader, TBeamDetails& d, const TLegacyMarkLayout& form) {
  ClearBeamDetails(d);
  bd32::ReadMarkBody(reader, d, form);
}



// Writes the counterpart of ReadMarkBody for the current layout, with no version number of its
// own. A value added or moved here needs the same change in the reader and, for older marks, a
// switch in LegacyMarkLayout.
void WriteBeamDetails(ZEZWriter& w, const TBeamDetails& d) {
  for (const QString* s : {&d.BM_Mark, &d.LD_Mark, &d.Description, &d.Note, &d.MemberTypeMark, &d.BM_lengthXAxis,
                           &d.BM_lengthYAxis})
    w.WriteString(*s);
  w.WriteBoolean(d.UseVeskDLDLoadStructure);
  w.WriteBoolean(d.ImportFrame);
  if (d.ImportFrame) {
    w.WriteString(d.FrameSourceFile);
    w.WriteInteger(d.FrameSourceFileType);
    for (const QString* s : {&d.FrameElementsToDesign, &d.FrameElementsStressValues, &d.FrameCriticalElements})
      w.WriteString(*s);
    w.WriteFloat(d.FrameCreepFactor);
    w.WriteString(d.FrameLabel);
    w.WriteString(d.FrameDescription);
    for (bool b : {d.ShowVertDeflection, d.ShowHorzDeflection, d.ShowNodeActions, d.ShowAxialAtNode,
                   d.ShowShearAtNode, d.ShowMomentAtNode})
      w.WriteBoolean(b);
    // Writes the whole array, whereas the reader takes as many texts as the layout has load cases;
    // the two numbers have to be equal.
    for (const QString& s : d.FrameLoads) w.WriteString(s);
  } else {
    w.WriteInteger(d.Spacing);
    for (double v : {d.Pitch, d.WSP, d.WSU, d.WSS}) w.WriteFloat(v);
    w.WriteBoolean(d.Cyclonic);
    for (double v : {d.CPT1Cyc, d.CPT1NonCyc, d.CPT2Cyc, d.CPT2NonCyc, d.CPT3Cyc, d.CPT3NonCyc, d.CPT4Cyc,
                     d.CPT4NonCyc})
      w.WriteFloat(v);
    const int variables = bd32::UsedVariableSlots(d.VariableArray);
    w.WriteInteger(variables);
    for (int i = 0; i < variables; ++i) {
      const TLegacyVariable& v = d.VariableArray[size_t(i)];
      // The record holds codes and units as plain integers, so each is brought into the range of
      // its enumeration before the cast: a unit of -1 goes out as 0.
      w.WriteVariable(Variables(std::clamp(v.Code, 0, int(SL3))));
      w.WriteString(v.Description);
      w.WriteFloat(v.Value);
      w.WriteDimensionUnits(TDimensionUnits(std::clamp(v.Unit, 0, int(TDimensionUnits::Factor))));
    }
    const int loadVariables = bd32::UsedVariableSlots(d.LoadVariableArray);
    w.WriteInteger(loadVariables);
    for (int i = 0; i < loadVariables; ++i) {
      const TLegacyVariable& v = d.LoadVariableArray[size_t(i)];
      w.WriteVariable(Variables(std::clamp(v.Code, 0, int(SL3))));
      w.WriteString(v.Description);
      w.WriteFloat(v.Value);
      w.WriteLoadUnits(TLoadUnits(std::clamp(v.Unit, 0, int(TLoadUnits::kg_per_m2))));
    }
    // ReadMarkBody leaves out the default loads, both load lists and AnalyseLoadsOnly under the
    // same flag, so the two conditions must stay alike.
    if (!d.UseVeskDLDLoadStructure) {
      w.WriteString(d.DefaultUdl1);
      w.WriteString(d.DefaultUdl2);
      bd32::WriteLoadList(w, d.LoadsX, d.NumberOfLoadsX);
      bd32::WriteLoadList(w, d.LoadsY, d.NumberOfLoadsY);
      w.WriteBoolean(d.AnalyseLoadsOnly);
    }
    w.WriteBoolean(d.Spare);
    w.WriteInteger(d.CriticalStud);
    // The number of factors goes first, since the reader takes its loop limit from it.
    w.WriteInteger(int(d.StudStressCriticalFactors.size()));
    for (double v : d.StudStressCriticalFactors) w.WriteFloat(v);
  }
  w.WriteString(d.G13Equations);
  w.WriteInteger(d.NumElementstoformGrid);
  bd32::WriteRestraint(w, d.RestraintsXAxis);
  bd32::WriteRestraint(w, d.RestraintsYAxis);
  // All 15 cases are written, used or not, in the order ReadCaseGroup expects.
  for (size_t c = 0; c < 15; ++c) {
    for (size_t r = 0; r < 3; ++r)
      for (double v : {d.UserDefinedLoadModFactors[c][r].DeadLoad, d.UserDefinedLoadModFactors[c][r].LiveLoad,
                       d.AppliedLoadModFactors[c][r].DeadLoad, d.AppliedLoadModFactors[c][r].LiveLoad})
        w.WriteFloat(v);
    w.WriteString(d.UserDefinedLoadCombHeading[c]);
    w.WriteString(d.AppliedLoadCombHeading[c]);
    for (size_t e = 0; e < 2; ++e) {
      w.WriteFloat(d.UserDefinedK1[c][e]);
      w.WriteFloat(d.AppliedK1[c][e]);
    }
    w.WriteBoolean(d.UserDefinedModifyLCombByPitch[c]);
    w.WriteFloat(d.ActualAxialLoad[c]);
    w.WriteFloat(d.ElasticAxialLoad[c]);
    // Ten supports for each case, written in fours of actual gravity, actual lateral, elastic
    // gravity and elastic lateral.
    for (size_t s = 0; s < 10; ++s)
      for (double v : {d.GravityActualReacts[s][c], d.LateralActualReacts[s][c], d.GravityElasticReacts[s][c],
                       d.LateralElasticReacts[s][c]})
        w.WriteFloat(v);
    for (double v : {d.UserDefinedDeflectionArray[c].Limit, d.UserDefinedDeflectionArray[c].Ratio,
                     d.AppliedDeflectionArray[c].Limit, d.AppliedDeflectionArray[c].Ratio})
      w.WriteFloat(v);
    w.WriteFloat(d.UserDefinedCantDeflectionLimit[c]);
    w.WriteBoolean(d.UserDefinedApplyLoadsToOtherMembers[c]);
    w.WriteFloat(d.AppliedCantDeflectionLimit[c]);
    w.WriteBoolean(d.AppliedApplyLoadsToOtherMembers[c]);
    // Ends this case only. It matches the early return in ReadCaseGroup, so the next case follows
    // directly.
    if (d.UseVeskDLDLoadStructure) continue;
    for (size_t r = 0; r < 3; ++r) {
      w.WriteFloat(d.ReactionsLoadModFactors[c][r].DeadLoad);
      w.WriteFloat(d.ReactionsLoadModFactors[c][r].LiveLoad);
    }
    w.WriteString(d.ReactionsLoadCombHeading[c]);
    w.WriteFloat(d.ReactionsK1[c][0]);
    w.WriteFloat(d.ReactionsK1[c][1]);
    w.WriteBoolean(d.ReactionsModifyLCombByPitch[c]);
    w.WriteFloat(d.ReactionsDeflectionArray[c].Limit);
    w.WriteFloat(d.ReactionsDeflectionArray[c].Ratio);
    w.WriteFloat(d.ReactionsCantDeflectionLimit[c]);
    w.WriteBoolean(d.ReactionsApplyLoadsToOtherMembers[c]);
    for (size_t m = 0; m < 15; ++m) {
      // A case has 15 rows in the stream whatever the array holds; a row beyond its end goes out
      // as 1.0 and 1.0.
      const bool held = m < d.ReactionMultiplier.size();
      w.WriteFloat(held ? d.ReactionMultiplier[m][c][1] : 1.0);
      w.WriteFloat(held ? d.ReactionMultiplier[m][c][2] : 1.0);
    }
  }
  w.WriteBoolean(d.PrintToSched);
  w.WriteBoolean(d.PrintToComps);
  for (const QString* s : {&d.XSectPath, &d.XSectFName, &d.Bearing, &d.BitMap}) w.WriteString(*s);
  w.WriteInteger(std::int16_t(d.MemberLocation));
  for (bool b : {d.ApplyAditionalPointLoad, d.CalculatedOkXAxis, d.CalculatedOkYAxis, d.CalculationQuerry})
    w.WriteBoolean(b);
  w.WriteDateTime(d.DateMarkAdded);
  w.WriteDateTime(d.DateMarkLastEdited);
  w.WriteInteger(std::int16_t(d.MarkDeisgnMethod));
  w.WriteString(d.Vovevaveva_Timber_List_File);
  w.WriteString(d.DisplayOnScheduleNumber);
  w.WriteFloat(d.MemberRotation);
  w.WriteBoolean(d.MarkDeleted);
  w.WriteString(d.topRestraintMark);
  w.WriteString(d.bottomRestraintMark);
  // The sources are read back as single characters, so longer text is cut to its first letter.
  w.WriteString(d.topRestraintSource.left(1));
  w.WriteString(d.bottomRestraintSource.left(1));
  w.WriteInteger(d.SpacingY);
  w.WriteBoolean(d.IsColumn);
  w.WriteString(d.NaturalFrequencyFactors);
  w.WriteString(d.CrossingStr);
  w.WriteBoolean(d.Show_f_F_inSchedule);
  w.WriteBoolean(d.SpareBool2);
  w.WriteFloat(d.Maxf_F);
  w.WriteString(d.Maxf_FFrom);
  w.WriteFloat(d.MaxDynamics);
  w.WriteFloat(d.MaxDeflection);
  w.WriteString(d.MaxDeflectionFrom);
  w.WriteString(d.mat.left(1));
  // Tests the same first letter that was just written, so the letter and the data behind it agree:
  // a material text of "Timber" writes T and then the timber record. Any other letter, or an empty
  // text, is followed by nothing.
  if (d.mat.left(1) == QLatin1String("T"))
    bd32::WriteTimber(w, d.TimberRecord);
  else if (d.mat.left(1) == QLatin1String("S"))
    bd32::WriteSteel(w, d.SteelRecord);
}
