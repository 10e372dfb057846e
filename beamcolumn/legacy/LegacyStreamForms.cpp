// Versions 7 to 17: tagged streams in the older order of values. One reader
// follows the descriptor of the version; the copy into the current record
// applies the rules of the version's generation.
#include "BeamDetailsStream.h"
#include "LegacyCompConverters.h"
#include "LegacyMarkIn.h"

namespace {

// Describes one version for both the reader and the copy. The reading flags decide which values
// are taken from the stream, so a wrong one puts every later value out of step.
struct StreamForm {
  int version = 7;
  int loadRoom = 15;        // loads per axis the old record held
  int loadsConverted = 15;  // slots copied into the current record
  int variables = 4;        // room of the dimension-variable list
  int loadVariables = 5;
  bool yWithXCount = false;  // version 7 read its Y loads with the X count
  int magnitudeRule = 0;     // 0 none, 1 "AU " rule, 2 with bracket groups removed
  bool cpt34 = false;        // CPT3Cyc .. CPT4NonCyc
  bool calculated = false;   // calculated flag and query
  bool calculatedY = false;  // a second flag for Y
  bool dates = false;        // dates and design method
  bool scheduleTexts = false;
  bool twoSpares = false;
  bool cantAndApply = false;  // per-combination cantilever limit and apply flag
  bool appliedSets = false;   // applied factors and headings of their own
  bool rotate = false;        // RotateXAxis of further steel sections
  bool timberExtras = false;  // supporting grade and facia texts
  bool internalWeb = false;
  bool steelSpares = false;
  bool blocks = false;  // one block per combination (16, 17)
  bool frame = false;   // frame-import values (17)
};

StreamForm FormOf(int version) {
  StreamForm f;
  f.version = version;
  // Version 7 accepts up to 200 loads per axis, yet only 15 are converted: of 40 stored loads all
  // are read and the first 15 kept.
  f.loadRoom = version == 7 ? 200 : version >= 16 ? 60 : 15;
  f.loadsConverted = version >= 16 ? 60 : 15;
  f.variables = version >= 10 ? 6 : 4;
  f.loadVariables = version >= 10 ? 6 : 5;
  f.yWithXCount = version == 7;
  // Versions 7 to 10 get 0, 11 and 12 get 1, and 13 onward get 2.
  f.magnitudeRule = version >= 13 ? 2 : version >= 11 ? 1 : 0;
  f.cpt34 = version >= 9;
  f.calculated = version >= 11;
  f.calculatedY = version >= 15;
  f.dates = version >= 12;
  f.scheduleTexts = version >= 13;
  f.twoSpares = version == 13;
  f.cantAndApply = version >= 14;
  f.appliedSets = version >= 15;
  f.rotate = version >= 12;
  f.timberExtras = version >= 13;
  f.internalWeb = version >= 13;
  f.steelSpares = version == 13;
  f.blocks = version >= 16;
  f.frame = version >= 17;
  return f;
}

// The old record: a cleared TBeamDetails holding what was read under the
// current names, plus what the current record has no place for.
struct OldMark {
  // Filled by the reader and only read by the copy, so rules applied during copying do not alter
  // what the stream said.
  TBeamDetails d;
  // K1 values of the split form, one per combination. They stay zero for a mark that is not
  // timber, and the block form leaves them unused.
  std::array<double, 8> k1Working{}, k1Limit{};
};

using bd32::MarkIn;

void ReadVariables(MarkIn& in, const StreamForm& f, TBeamDetails& d) {
  const int k = bd32::ReadVariableList(in, d.VariableArray, f.variables, false);
  // Slots after the last one read are marked free, so that leftovers do not pass for variables.
  // Three variables read leave slots 3 to 7 free.
  for (size_t i = size_t(k); i < 8; ++i) d.VariableArray[i].Code = kFreeVariableCode;
  const int m = bd32::ReadVariableList(in, d.LoadVariableArray, f.loadVariables, true);
  for (size_t i = size_t(m); i < 8; ++i) d.LoadVariableArray[i].Code = kFreeVariableCode;
}

void ReadLoads(MarkIn& in, const StreamForm& f, std::vector<TBeamLoads>& loads, int count) {
  // Sized to the loads that will be kept, while the loop below still runs over the full count: the
  // surplus must be read to reach the values behind it.
  loads.assign(size_t(std::min(count, f.loadsConverted)), TBeamLoads{});
  for (int k = 0; k < count; ++k) {
    TBeamLoads l;
    l.LR_LCase = in.S("LR_LCase");
    l.LR_LType = in.S("LR_LType");
    l.LR_UDLVarible = in.S("LR_UDLVarible");
    l.LR_UserUDL = in.S("LR_UserUDL");
    l.LR_Magnitude = in.S("LR_Magnitude");
    l.LR_Locs = in.S("LR_Locs");
    // The load type has to be read before this, because the rule depends on it. The last argument
    // is true from version 13 on.
    if (f.magnitudeRule > 0) l.LR_Magnitude = LegacyLoadMagnitude(l.LR_LType, l.LR_Magnitude, f.magnitudeRule > 1);
    if (k < f.loadsConverted) loads[size_t(k)] = l;
  }
}

void ReadLoadData(MarkIn& in, const StreamForm& f, TBeamDetails& d) {
  d.DefaultUdl1 = in.S("DefaultUdl1");
  d.DefaultUdl2 = in.S("DefaultUdl2");
  d.NumberOfLoadsX = in.Count("NumberOfLoadsX", f.loadRoom);
  ReadLoads(in, f, d.LoadsX, d.NumberOfLoadsX);
  d.NumberOfLoadsY = in.Count("NumberOfLoadsY", f.loadRoom);
  // For version 7 the X count decides how many Y loads are read, while NumberOfLoadsY keeps its
  // own stored number.
  ReadLoads(in, f, d.LoadsY, f.yWithXCount ? d.NumberOfLoadsX : d.NumberOfLoadsY);
  d.AnalyseLoadsOnly = in.B("AnalyseLoadsOnly");
}

void ReadTimberPart(MarkIn& in, const StreamForm& f, OldMark& o) {
  bd32::ReadTimberHead(in, o.d.TimberRecord);
  // In the split form the K1 pairs sit between the head and the body of the timber part, working
  // value first. This position is part of the stream order.
  if (!f.blocks)
    for (size_t c = 0; c < 8; ++c) {
      o.k1Working[c] = in.F("k1_valsPS");
      o.k1Limit[c] = in.F("k1_valsLS");
    }
  bd32::ReadTimberBody(in, o.d.TimberRecord);
  if (f.timberExtras) bd32::ReadTimberExtras(in, o.d.TimberRecord);
}

void ReadSteelPart(MarkIn& in, const StreamForm& f, TSteelRecord& s) {
  // These forms hold 6 web stiffeners and no overrides; whether the rotation and the internal web
  // are there depends on the version.
  bd32::ReadSteel(in, s, bd32::SteelForm{f.rotate, 6, f.internalWeb, false});
  if (f.steelSpares)
    for (int i = 0; i < 4; ++i) in.S("spare");
}

void ReadMaterial(MarkIn& in, const StreamForm& f, OldMark& o) {
  // The material letter selects the last part of the mark. With neither "T" nor "S" nothing more
  // is read, and both records stay cleared.
  o.d.mat = in.C("mat");
  if (o.d.mat == QLatin1String("T"))
    ReadTimberPart(in, f, o);
  else if (o.d.mat == QLatin1String("S"))
    ReadSteelPart(in, f, o.d.SteelRecord);
}

// Versions 7 to 15.
void ReadSplitForm(MarkIn& in, const StreamForm& f, OldMark& o) {
  // The order of statements here is the order of the stream, so none can be moved. Values are
  // grouped by kind, with a loop over the 8 combinations for each, unlike the block form.
  TBeamDetails& d = o.d;
  d.BM_Mark = in.S("BM_Mark");
  d.LD_Mark = in.S("LD_Mark");
  d.Description = in.S("Description");
  d.Note = in.S("Note");
  d.MemberTypeMark = in.S("MemberTypeMark");
  d.BM_lengthXAxis = in.S("BM_lengthXAxis");
  // The value has to be consumed to stay in step. The version only changes the name an error would
  // report.
  in.S(f.dates ? "G13Equations" : "Y span lengths");  // read, not kept
  d.Spacing = in.I("Spacing");
  d.Pitch = in.F("Pitch");
  d.NumElementstoformGrid = in.I("NumElementstoformGrid");
  // The arguments say that there is no purlin bridging and that the discrete-location values are
  // always present, whether set or not.
  bd32::ReadRestraint(in, d.RestraintsXAxis, false, true);
  bd32::ReadRestraint(in, d.RestraintsYAxis, false, true);
  ReadVariables(in, f, d);
  // The stream runs through the combinations inside each s, the reverse of the index order [c][s].
  // Swapping the loops would put factors in the wrong cells. From version 15 the applied pair
  // follows each user pair directly.
  for (size_t s = 0; s < 3; ++s)
    for (size_t c = 0; c < 8; ++c) {
      d.UserDefinedLoadModFactors[c][s].DeadLoad = in.F("LoadModFactors");
      d.UserDefinedLoadModFactors[c][s].LiveLoad = in.F("LoadModFactors");
      if (!f.appliedSets) continue;
      d.AppliedLoadModFactors[c][s].DeadLoad = in.F("AppliedLoadModFactors");
      d.AppliedLoadModFactors[c][s].LiveLoad = in.F("AppliedLoadModFactors");
    }
  for (size_t c = 0; c < 8; ++c) {
    d.UserDefinedLoadCombHeading[c] = in.S("LoadCombHeading");
    if (f.appliedSets) d.AppliedLoadCombHeading[c] = in.S("AppliedLoadCombHeading");
  }
  for (size_t c = 0; c < 8; ++c) d.UserDefinedModifyLCombByPitch[c] = in.B("ModifyLCombByPitch");
  // Four values alternate for each support and combination, so the four tables cannot be read one
  // after the other.
  for (size_t r = 0; r < 6; ++r)
    for (size_t c = 0; c < 8; ++c) {
      d.GravityActualReacts[r][c] = in.F("GravityActualReacts");
      d.LateralActualReacts[r][c] = in.F("LateralActualReacts");
      d.GravityElasticReacts[r][c] = in.F("GravityElasticReacts");
      d.LateralElasticReacts[r][c] = in.F("LateralElasticReacts");
    }
  for (size_t c = 0; c < 8; ++c) {
    d.ActualAxialLoad[c] = in.F("ActualAxialLoad");
    d.ElasticAxialLoad[c] = in.F("ElasticAxialLoad");
  }
  d.UseVeskDLDLoadStructure = in.B("UseVeskDLDLoadStructure");
  // A mark with the DLD structure has no load data in the stream; its load lists and counts stay
  // cleared.
  if (!d.UseVeskDLDLoadStructure) ReadLoadData(in, f, d);
  d.PrintToSched = in.B("PrintToSched");
  d.PrintToComps = in.B("PrintToComps");
  d.XSectPath = in.S("XSectPath");
  d.XSectFName = in.S("XSectFName");
  for (size_t c = 0; c < 8; ++c) {
    d.UserDefinedDeflectionArray[c].Limit = in.F("DeflectionLimit");
    d.UserDefinedDeflectionArray[c].Ratio = in.F("DeflectionRatio");
  }
  d.Bearing = in.S("Bearing");
  d.BitMap = in.S("BitMap");
  d.MemberLocation = std::int16_t(in.I("MemberLocation"));
  d.ApplyAditionalPointLoad = in.B("ApplyAditionalPointLoad");
  d.WSP = in.F("WSP");
  d.WSU = in.F("WSU");
  d.WSS = in.F("WSS");
  d.Cyclonic = in.B("Cyclonic");
  // All these values share one field name, so an error tells the group but not the single value.
  for (double* v : {&d.CPT1Cyc, &d.CPT1NonCyc, &d.CPT2Cyc, &d.CPT2NonCyc}) *v = in.F("CPT");
  if (f.cpt34)
    for (double* v : {&d.CPT3Cyc, &d.CPT3NonCyc, &d.CPT4Cyc, &d.CPT4NonCyc}) *v = in.F("CPT");
  if (f.calculated) {
    d.CalculatedOkXAxis = in.B("CalculatedOkXAxis");
    // Before version 15 there is just one flag, which then counts for both axes without a second
    // read.
    d.CalculatedOkYAxis = f.calculatedY ? in.B("CalculatedOkYAxis") : d.CalculatedOkXAxis;
    d.CalculationQuerry = in.B("CalculationQuerry");
  }
  if (f.dates) {
    d.DateMarkAdded = in.F("DateMarkAdded");
    d.DateMarkLastEdited = in.F("DateMarkLastEdited");
    d.MarkDeisgnMethod = std::int16_t(in.I("MarkDeisgnMethod"));
  }
  if (f.scheduleTexts) {
    d.Vovevaveva_Timber_List_File = in.S("Vovevaveva_Timber_List_File");
    d.DisplayOnScheduleNumber = in.S("DisplayOnScheduleNumber");
  }
  if (f.twoSpares) {
    // Read and dropped to reach the material part.
    in.S("spare");
    in.S("spare");
  }
  if (f.cantAndApply)
    for (size_t c = 0; c < 8; ++c) {
      d.UserDefinedCantDeflectionLimit[c] = in.F("UserDefinedCantDeflectionLimit");
      d.UserDefinedApplyLoadsToOtherMembers[c] = in.B("UserDefinedApplyLoadsToOtherMembers");
    }
  ReadMaterial(in, f, o);
}

// Versions 16 and 17: one block per combination.
void ReadBlockForm(MarkIn& in, const StreamForm& f, OldMark& o) {
  TBeamDetails& d = o.d;
  // The list order is the stream order. Since the seven texts share one name, a damaged one is
  // reported as this range.
  for (QString* s : {&d.BM_Mark, &d.LD_Mark, &d.Description, &d.Note, &d.MemberTypeMark, &d.BM_lengthXAxis,
                     &d.G13Equations})
    *s = in.S("BM_Mark .. G13Equations");
  d.Spacing = in.I("Spacing");
  d.Pitch = in.F("Pitch");
  d.NumElementstoformGrid = in.I("NumElementstoformGrid");
  bd32::ReadRestraint(in, d.RestraintsXAxis, false, true);
  bd32::ReadRestraint(in, d.RestraintsYAxis, false, true);
  ReadVariables(in, f, d);
  // Must be in d before the case groups are read, because the presence of the reactions set in
  // each group depends on it.
  d.UseVeskDLDLoadStructure = in.B("UseVeskDLDLoadStructure");
  if (!d.UseVeskDLDLoadStructure) ReadLoadData(in, f, d);
  // Eight groups, each with the reactions of 6 supports.
  for (size_t c = 0; c < 8; ++c) bd32::ReadCaseGroup(in, d, c, 6);
  bd32::ReadOutputs(in, d);
  d.WSP = in.F("WSP");
  d.WSU = in.F("WSU");
  d.WSS = in.F("WSS");
  d.Cyclonic = in.B("Cyclonic");
  for (double* v : {&d.CPT1Cyc, &d.CPT1NonCyc, &d.CPT2Cyc, &d.CPT2NonCyc, &d.CPT3Cyc, &d.CPT3NonCyc, &d.CPT4Cyc,
                    &d.CPT4NonCyc})
    *v = in.F("CPT");
  bd32::ReadMarkState(in, d);
  if (f.frame) {
    d.ImportFrame = in.B("ImportFrame");
    d.FrameSourceFile = in.S("FrameSourceFile");
    d.FrameSourceFileType = in.I("FrameSourceFileType");
    d.FrameElementsToDesign = in.S("FrameElementsToDesign");
    d.FrameElementsStressValues = in.S("FrameElementsStressValues");
    d.FrameCriticalElements = in.S("FrameCriticalElements");
    for (size_t c = 0; c < 8; ++c) d.FrameLoads[c] = in.S("FrameLoads");
  }
  ReadMaterial(in, f, o);
}

void CopyLoads(const TBeamDetails& o, TBeamDetails& t) {
  t.AnalyseLoadsOnly = o.AnalyseLoadsOnly;
  t.DefaultUdl1 = o.DefaultUdl1;
  t.DefaultUdl2 = o.DefaultUdl2;
  t.NumberOfLoadsX = o.NumberOfLoadsX;
  t.NumberOfLoadsY = o.NumberOfLoadsY;
  t.LoadsX = o.LoadsX;
  t.LoadsY = o.LoadsY;
  // Applied to the copies in t, leaving the load cases in the old record as read.
  for (std::vector<TBeamLoads>* loads : {&t.LoadsX, &t.LoadsY})
    for (TBeamLoads& l : *loads) ApplyLegacyLoadCaseRule(l);
}

// Copies what both forms treat alike. G13Equations is left to the block form, as the split form
// does not keep it. The timber and steel records are taken whole, so a caller that wants to drop
// parts of them must do so after this call.
void CopyCommon(const TBeamDetails& o, TBeamDetails& t) {
  for (auto [from, to] : {std::pair{&o.BM_Mark, &t.BM_Mark}, {&o.LD_Mark, &t.LD_Mark}, {&o.Description, &t.Description},
                          {&o.Note, &t.Note}, {&o.MemberTypeMark, &t.MemberTypeMark},
                          {&o.BM_lengthXAxis, &t.BM_lengthXAxis}, {&o.XSectPath, &t.XSectPath},
                          {&o.XSectFName, &t.XSectFName}, {&o.Bearing, &t.Bearing}, {&o.BitMap, &t.BitMap},
                          {&o.mat, &t.mat}})
    *to = *from;
  t.Spacing = o.Spacing;
  t.Pitch = o.Pitch;
  t.NumElementstoformGrid = o.NumElementstoformGrid;
  t.PrintToSched = o.PrintToSched;
  t.PrintToComps = o.PrintToComps;
  t.MemberLocation = o.MemberLocation;
  t.ApplyAditionalPointLoad = o.ApplyAditionalPointLoad;
  t.WSP = o.WSP;
  t.WSU = o.WSU;
  t.WSS = o.WSS;
  t.Cyclonic = o.Cyclonic;
  t.CPT1Cyc = o.CPT1Cyc;
  t.CPT1NonCyc = o.CPT1NonCyc;
  t.CPT2Cyc = o.CPT2Cyc;
  t.CPT2NonCyc = o.CPT2NonCyc;
  t.UseVeskDLDLoadStructure = o.UseVeskDLDLoadStructure;
  t.GravityActualReacts = o.GravityActualReacts;
  t.LateralActualReacts = o.LateralActualReacts;
  t.GravityElasticReacts = o.GravityElasticReacts;
  t.LateralElasticReacts = o.LateralElasticReacts;
  // Only the first 8 combinations come from the old record; the entries above stay as they were in
  // t.
  for (size_t c = 0; c < 8; ++c) {
    t.ActualAxialLoad[c] = o.ActualAxialLoad[c];
    t.ElasticAxialLoad[c] = o.ElasticAxialLoad[c];
  }
  t.SteelRecord = o.SteelRecord;
  t.TimberRecord = o.TimberRecord;
  CopyLoads(o, t);
}

// Versions 7 to 15 into the current record.
void CopySplitForm(const StreamForm& f, const OldMark& om, TBeamDetails& t) {
  const TBeamDetails& o = om.d;
  CopyCommon(o, t);
  // Copied field by field on purpose of scope: the discrete-location values that were read are not
  // carried over and keep the defaults.
  for (TRestraintData* r : {&t.RestraintsXAxis, &t.RestraintsYAxis}) {
    const TRestraintData& from = r == &t.RestraintsXAxis ? o.RestraintsXAxis : o.RestraintsYAxis;
    r->Top = from.Top;
    r->Bottom = from.Bottom;
    r->XRestAxis = from.XRestAxis;
    r->YRestAxis = from.YRestAxis;
    r->G13X = from.G13X;
    r->G13Y = from.G13Y;
    r->G13Bend = from.G13Bend;
  }
  for (size_t i = 0; i < 8; ++i) {
    // Versions 7 to 9 bring 4 dimension and 5 load variables, versions 10 to 15 bring 6 of each.
    // Higher slots keep what t already had.
    if (i < size_t(f.variables)) t.VariableArray[i] = o.VariableArray[i];
    if (i < size_t(f.loadVariables)) t.LoadVariableArray[i] = o.LoadVariableArray[i];
  }
  // Read, not kept by these versions.
  t.TimberRecord.EMC = t.TimberRecord.StructuralApplication = 0;
  t.TimberRecord.SupportingMemberGrade.clear();
  t.TimberRecord.FaciaDepth.clear();
  t.TimberRecord.FaciaWidth.clear();
  t.TimberRecord.FaciaGrade.clear();
  t.SteelRecord.InternalWebStiffners.clear();
  // Reset even for versions 12 to 15, whose streams hold the value.
  for (SteelSect& e : t.SteelRecord.AdditionalSteelSect) e.RotateXAxis = false;
  const bool timber = o.mat == QLatin1String("T");
  for (size_t c = 0; c < 8; ++c) {
    // The heading rule gets the combination number counted from 1.
    const int n = int(c) + 1;
    t.UserDefinedLoadCombHeading[c] = LegacyHeading(o.UserDefinedLoadCombHeading[c], n, QStringLiteral("LC "));
    // Uses the heading converted one line above, so the order matters. Before version 15 both sets
    // show the same text, and from 15 on the applied heading is taken as stored.
    t.AppliedLoadCombHeading[c] = f.appliedSets ? o.AppliedLoadCombHeading[c] : t.UserDefinedLoadCombHeading[c];
    t.ReactionsLoadCombHeading[c].clear();
    t.UserDefinedModifyLCombByPitch[c] = t.ReactionsModifyLCombByPitch[c] = o.UserDefinedModifyLCombByPitch[c];
    // The reactions set has no values of its own in these versions and takes over the user-defined
    // ones.
    t.UserDefinedLoadModFactors[c] = t.ReactionsLoadModFactors[c] = o.UserDefinedLoadModFactors[c];
    t.AppliedLoadModFactors[c] = f.appliedSets ? o.AppliedLoadModFactors[c] : o.UserDefinedLoadModFactors[c];
    const TDeflectionLimitRec deflection = o.UserDefinedDeflectionArray[c];
    t.UserDefinedDeflectionArray[c] = t.ReactionsDeflectionArray[c] = t.AppliedDeflectionArray[c] = deflection;
    // Versions 14 and 15 supply a cantilever limit for the user-defined set alone. The other two
    // sets take the ordinary deflection limit in every version, as does the user set before 14.
    t.UserDefinedCantDeflectionLimit[c] = f.cantAndApply ? o.UserDefinedCantDeflectionLimit[c] : deflection.Limit;
    t.ReactionsCantDeflectionLimit[c] = t.AppliedCantDeflectionLimit[c] = deflection.Limit;
    // Before version 14 there is no flag and loads are applied to other members. Unlike the
    // cantilever limit, a stored flag goes to all three sets.
    const bool apply = f.cantAndApply ? o.UserDefinedApplyLoadsToOtherMembers[c] : true;
    t.UserDefinedApplyLoadsToOtherMembers[c] = t.ReactionsApplyLoadsToOtherMembers[c] =
        t.AppliedApplyLoadsToOtherMembers[c] = apply;
    // The limit value comes first in the pair although the stream gives the working value first. A
    // mark that is not timber gets the fixed pair, as no K1 was read for it.
    const TK1Pair k1 = timber ? TK1Pair{om.k1Limit[c], om.k1Working[c]} : TK1Pair{0.57, 1.0};
    t.UserDefinedK1[c] = t.ReactionsK1[c] = t.AppliedK1[c] = k1;
  }
  // The CPT3 and CPT4 values are carried over from version 11 on; for versions 9 and 10 they are
  // read but t keeps its defaults.
  if (f.calculated) {
    t.CPT3Cyc = o.CPT3Cyc;
    t.CPT3NonCyc = o.CPT3NonCyc;
    t.CPT4Cyc = o.CPT4Cyc;
    t.CPT4NonCyc = o.CPT4NonCyc;
    t.CalculatedOkXAxis = o.CalculatedOkXAxis;
    t.CalculatedOkYAxis = o.CalculatedOkYAxis;
    t.CalculationQuerry = o.CalculationQuerry;
  } else {
    // A converted job is calculated again.
    t.CalculatedOkXAxis = t.CalculatedOkYAxis = false;
    t.CalculationQuerry = true;
  }
  // Version 12 reads dates and design method, but they are carried over only from version 13,
  // together with the schedule texts.
  if (f.scheduleTexts) {
    t.DateMarkAdded = o.DateMarkAdded;
    t.DateMarkLastEdited = o.DateMarkLastEdited;
    t.MarkDeisgnMethod = o.MarkDeisgnMethod;
    t.Vovevaveva_Timber_List_File = o.Vovevaveva_Timber_List_File;
    t.DisplayOnScheduleNumber = o.DisplayOnScheduleNumber;
  }
  // Called after all copies. The figures match what was converted: 8 combinations, 15 loads per
  // axis, and 6 or 4 dimension variables as in f.variables.
  CompleteBeamDetailsDefaults(8, 15, f.version >= 10 ? 6 : 4, t);
}

// Versions 16 and 17 into the current record.
void CopyBlockForm(const StreamForm& f, const OldMark& om, TBeamDetails& t) {
  // Most values go straight to their namesakes, since the block form already stores separate
  // user-defined and applied sets.
  const TBeamDetails& o = om.d;
  CopyCommon(o, t);
  t.G13Equations = o.G13Equations;
  // Taken whole, including the discrete-location values the split form leaves out.
  t.RestraintsXAxis = o.RestraintsXAxis;
  t.RestraintsYAxis = o.RestraintsYAxis;
  // The fixed 6 equals the room of both variable lists in versions 16 and 17.
  for (size_t i = 0; i < 6; ++i) {
    t.VariableArray[i] = o.VariableArray[i];
    t.LoadVariableArray[i] = o.LoadVariableArray[i];
  }
  for (size_t c = 0; c < 8; ++c) {
    t.UserDefinedLoadModFactors[c] = o.UserDefinedLoadModFactors[c];
    t.AppliedLoadModFactors[c] = o.AppliedLoadModFactors[c];
    t.UserDefinedLoadCombHeading[c] = o.UserDefinedLoadCombHeading[c];
    t.AppliedLoadCombHeading[c] = o.AppliedLoadCombHeading[c];
    t.UserDefinedK1[c] = o.UserDefinedK1[c];
    t.AppliedK1[c] = o.AppliedK1[c];
    t.UserDefinedModifyLCombByPitch[c] = o.UserDefinedModifyLCombByPitch[c];
    t.UserDefinedDeflectionArray[c] = o.UserDefinedDeflectionArray[c];
    t.AppliedDeflectionArray[c] = o.AppliedDeflectionArray[c];
    t.UserDefinedCantDeflectionLimit[c] = o.UserDefinedCantDeflectionLimit[c];
    t.UserDefinedApplyLoadsToOtherMembers[c] = o.UserDefinedApplyLoadsToOtherMembers[c];
    t.AppliedCantDeflectionLimit[c] = o.AppliedCantDeflectionLimit[c];
    t.AppliedApplyLoadsToOtherMembers[c] = o.AppliedApplyLoadsToOtherMembers[c];
    if (f.frame) t.FrameLoads[c] = o.FrameLoads[c];
    // With the DLD structure no reactions set was read, so the defaults from InitBeamDetails stay.
    // A value needed for every mark has to be copied above this line.
    if (o.UseVeskDLDLoadStructure) continue;
    t.ReactionsLoadModFactors[c] = o.ReactionsLoadModFactors[c];
    t.ReactionsLoadCombHeading[c] = o.ReactionsLoadCombHeading[c];
    t.ReactionsK1[c] = o.ReactionsK1[c];
    t.ReactionsModifyLCombByPitch[c] = o.ReactionsModifyLCombByPitch[c];
    t.ReactionsDeflectionArray[c] = o.ReactionsDeflectionArray[c];
    t.ReactionsCantDeflectionLimit[c] = o.ReactionsCantDeflectionLimit[c];
    t.ReactionsApplyLoadsToOtherMembers[c] = o.ReactionsApplyLoadsToOtherMembers[c];
    // Index 0 of the last dimension is not copied and keeps its default.
    for (size_t n = 0; n < 15; ++n)
      for (size_t k = 1; k < 3; ++k) t.ReactionMultiplier[n][c][k] = o.ReactionMultiplier[n][c][k];
  }
  t.CPT3Cyc = o.CPT3Cyc;
  t.CPT3NonCyc = o.CPT3NonCyc;
  t.CPT4Cyc = o.CPT4Cyc;
  t.CPT4NonCyc = o.CPT4NonCyc;
  t.CalculatedOkXAxis = o.CalculatedOkXAxis;
  t.CalculatedOkYAxis = o.CalculatedOkYAxis;
  t.CalculationQuerry = o.CalculationQuerry;
  t.DateMarkAdded = o.DateMarkAdded;
  t.DateMarkLastEdited = o.DateMarkLastEdited;
  t.MarkDeisgnMethod = o.MarkDeisgnMethod;
  t.Vovevaveva_Timber_List_File = o.Vovevaveva_Timber_List_File;
  t.DisplayOnScheduleNumber = o.DisplayOnScheduleNumber;
  // Version 16 has no frame values, and copying the cleared ones would replace the defaults.
  if (f.frame) {
    t.ImportFrame = o.ImportFrame;
    t.FrameSourceFile = o.FrameSourceFile;
    t.FrameSourceFileType = o.FrameSourceFileType;
    t.FrameElementsToDesign = o.FrameElementsToDesign;
    t.FrameElementsStressValues = o.FrameElementsStressValues;
    t.FrameCriticalElements = o.FrameCriticalElements;
  }
}

}  // namespace

// Works in two steps: the stream is read completely into old, then old is copied into out. A
// failed read therefore leaves out unchanged except for the mark name.
void ConvertStreamMark(ZEZReader& reader, int version, TBeamDetails& out) {
  const StreamForm f = FormOf(version);
  OldMark old;
  // Values the version does not hold stay in this cleared state, which the copy relies on when it
  // takes whole records.
  ClearBeamDetails(old.d);
  MarkIn in(reader);
  try {
    if (f.blocks)
      ReadBlockForm(in, f, old);
    else
      ReadSplitForm(in, f, old);
  } catch (const EVeskException&) {
    out.BM_Mark = old.d.BM_Mark;  // for the error's mark name
    throw;
  }
  // Defaults go in before the copy, because the copy fills only what the version knows.
  InitBeamDetails(out);
  if (f.blocks)
    CopyBlockForm(f, old, out);
  else
    CopySplitForm(f, old, out);
}
