#pragma once
// The mark record of binary jobs of older program generations: every
// generation is converted through it, and the version-32 mark stream
// (BeamDetailsStream.h) reads and writes it.
#include <QString>

#include <array>
#include <vector>

struct TTimberRecord {
  int NumberOf = 1;
  QString Timber;                 // material name
  QString FaciaDepth;             // whole numbers as text
  QString FaciaWidth;
  QString FaciaGrade;             // a grade name, or a modulus of elasticity
  QString SupportingMemberGrade;
  // The span's own timber.
  QString Grade;  // a grade, or the code of a manufactured product
  int Depth = 0;
  int Width = 0;
  QString ConnectionName;  // how members side by side are joined
  int EMC = 0;
  bool PoleShaved = false;
  int numCant = 0;  // plies of the cantilever reinforcement
  int CrossDepth_ = 0;  // crossing member, mm
  int CrossWidth_ = 0;
  int CrossSpacing_ = 0;
  int CrossLocation_ = 0;
  QString CrossGrade_;
  bool CheckDynamics_ = false;
  int StructuralApplication = 0;
  bool TemperatureFactor = false;  // not in the version-32 stream
  double NotchDepth = 0;
  int NotchLength = 0;
  QString NotchLocation;
  bool Treated = false;
  int TreatementClass = 0;
  // The mark's hole texts: pairs of depth and position for duct (square)
  // and round holes, triples of depth, width and position for square
  // (rectangular) holes; comma separated.
  QString DuctHole, RoundHole, SquareHole;
};

// One further steel section of an old built-up steel mark.
struct SteelSect {
  QString SectionName;
  QString SectSize;
  QString SectGrade;
  int X = 0;  // mm
  int Y = 0;
  int Flip = 0;  // 1: mirrored
  bool RotateXAxis = false;
};

struct TSteelRecord {
  int NumberOf = 1;
  QString SectionName;
  QString SectSize;
  QString SectGrade;
  // Four flats: items 1-4 X, 5-8 Y, 9-12 breadth, 13-16 depth (0-based here).
  std::array<int, 24> AdditionalSect{};
  std::array<SteelSect, 4> AdditionalSteelSect{};
  // 0 when not overridden.
  double OverRideKt = 0, OverRideKl = 0, OverRideKr = 0, OverRideBM = 0;
  std::array<double, 9> SpareOverRide{};  // SpareOverRide2 .. SpareOverRide10
  std::array<std::array<int, 10>, 2> WebStiffners{};
  QString InternalWebStiffners;
  // Web stiffeners at every rigid point, sized by the web, mm.
  bool AlwaysUseWebStiffners = false;
  double WebDepth = 0;
  double WebThick = 0;
};

// One row of an old mark's load table.
struct TBeamLoads {
  QString LR_LCase;
  QString LR_LType;
  QString LR_UDLVarible;
  QString LR_UserUDL;    // the load's own distributed-load values, ","-separated
  QString LR_Magnitude;
  QString LR_Locs;
  QString LR_LocsY;      // offset words and the global offset: "Front Flush 10 0 0"
  bool LR_Calculate = true;
  bool LR_SpareBool = false;
  QString LR_EndOffsets; // three blank-separated reals
};

// ---- Restraints of older marks: the X-axis block and the marks and sources
// of the restraining members.

struct TPurlinBridgingRecord {
  int NumberOfBridging = 0;
  bool SpansAreLapped = false;
  QString BridgingDetailsTo;
};

struct TRestraintData {
  QString Top;  // spacing texts
  QString Bottom;
  QString XRestAxis;
  QString YRestAxis;
  double G13X = 1.0;
  double G13Y = 1.0;
  double G13Bend = 0;
  bool SetRestraintatdescretelocations = false;
  bool BottomResLocatetAtTopResOnly = false;
  int TopLeftOffSet = 0;
  int TopRightOffSet = 0;
  int TopLeftEndSpacing = 0;
  int TopRightEndSpacing = 0;
  int TopInternalSpacing = 0;
  int BottomLeftOffSet = 0;
  int BottomRightOffSet = 0;
  int BottomLeftEndSpacing = 0;
  int BottomRightEndSpacing = 0;
  int BottomInternalSpacing = 0;
  QString TopAdditional;  // blank-separated distances
  QString BottomAdditional;
  bool RetraintsAtPointsofCFSelect = false;
  bool TopUsingPurlinBridging = false;
  bool BottomUsingPurlinBridging = false;
  TPurlinBridgingRecord TopPurlinBridgingRecord;
  TPurlinBridgingRecord BottomPurlinBridgingRecord;
};

// ---- The load-combination headings of an old mark: one entry per heading
// 1..15 (index 0 is heading 1) ----
// Dead- and live-load factor of one design method.
struct TLoadModFactors {
  double DeadLoad = 0;
  double LiveLoad = 0;
};
// Working stress, limit-state strength, limit-state serviceability.
using TLoadModFactorSet = std::array<TLoadModFactors, 3>;
struct TDeflectionLimitRec {
  double Limit = 0;  // mm
  double Ratio = 0;  // span over deflection
};
// The limit-state K1 first, the working-stress K1 second.
using TK1Pair = std::array<double, 2>;
template <class T>
using THeadingArray = std::array<T, 15>;

// A dimension or load variable of an older mark: its code (the position in
// the design-variable table), description, value and unit.
struct TLegacyVariable {
  int Code = 0;
  QString Description;
  double Value = 0;
  int Unit = 0;
};

struct TBeamDetails {
  // ---- The mark itself ----
  QString BM_Mark;
  QString LD_Mark;
  bool ImportFrame = false;
  QString FrameDescription;
  QString Description;
  QString Note;
  QString BitMap;          // a picture file of the mark, as the old program named it
  QString MemberTypeMark;  // "R", "W", "L", "F" or "S"
  bool MarkDeleted = false;
  QString DisplayOnScheduleNumber;
  bool PrintToSched = true;
  bool PrintToComps = true;
  bool IsColumn = false;
  int Spacing = 0;
  double Pitch = 0;
  double MemberRotation = 0;
  QString BM_lengthXAxis;
  double DateMarkAdded = 0;
  double DateMarkLastEdited = 0;
  bool UseVeskDLDLoadStructure = false;
  int MarkDeisgnMethod = 0;  // 1 permissible stress
  bool AnalyseLoadsOnly = false;
  QString mat;  // "T" timber spans, anything else steel
  // The load tables: the first NumberOfLoadsX rows of LoadsX count (Y alike).
  int NumberOfLoadsX = 0;
  int NumberOfLoadsY = 0;
  std::vector<TBeamLoads> LoadsX;
  std::vector<TBeamLoads> LoadsY;
  // Comma-separated magnitudes of the UD lists 2 and 3, one per load case.
  QString DefaultUdl1;
  QString DefaultUdl2;
  std::array<TLegacyVariable, 18> VariableArray{};
  // Bearing lengths, blank separated: the end supports', then the others'.
  QString Bearing;
  QString CrossingStr;  // depth, width, spacing, location, grade or modulus; blank separated
  TTimberRecord TimberRecord;
  TSteelRecord SteelRecord;
  // Restraints.
  TRestraintData RestraintsXAxis;
  QString topRestraintSource;  // one character: "F", "L", "R", "S" or "W" a library model
  QString bottomRestraintSource;
  QString topRestraintMark;
  QString bottomRestraintMark;
  QString G13Equations;  // the X and the Y formula separated by "~"

  // ---- Load input: headings, floor dynamics and wind ----
  THeadingArray<QString> UserDefinedLoadCombHeading{};
  THeadingArray<TLoadModFactorSet> UserDefinedLoadModFactors{};
  THeadingArray<TK1Pair> UserDefinedK1{};
  THeadingArray<bool> UserDefinedApplyLoadsToOtherMembers{};
  THeadingArray<TDeflectionLimitRec> UserDefinedDeflectionArray{};
  THeadingArray<double> UserDefinedCantDeflectionLimit{};
  THeadingArray<bool> UserDefinedModifyLCombByPitch{};
  THeadingArray<QString> ReactionsLoadCombHeading{};
  THeadingArray<TLoadModFactorSet> ReactionsLoadModFactors{};
  THeadingArray<TK1Pair> ReactionsK1{};
  THeadingArray<bool> ReactionsApplyLoadsToOtherMembers{};
  THeadingArray<TDeflectionLimitRec> ReactionsDeflectionArray{};
  THeadingArray<double> ReactionsCantDeflectionLimit{};
  THeadingArray<bool> ReactionsModifyLCombByPitch{};
  THeadingArray<QString> AppliedLoadCombHeading{};
  THeadingArray<TLoadModFactorSet> AppliedLoadModFactors{};
  THeadingArray<TK1Pair> AppliedK1{};
  THeadingArray<bool> AppliedApplyLoadsToOtherMembers{};
  THeadingArray<TDeflectionLimitRec> AppliedDeflectionArray{};
  THeadingArray<double> AppliedCantDeflectionLimit{};
  // Blank-separated items of the floor-dynamics settings.
  QString NaturalFrequencyFactors;
  bool Cyclonic = false;
  // Wind speeds, m/s: permissible, ultimate, serviceability.
  double WSP = 0, WSU = 0, WSS = 0;
  double CPT1Cyc = 0, CPT1NonCyc = 0, CPT2Cyc = 0, CPT2NonCyc = 0;
  double CPT3Cyc = 0, CPT3NonCyc = 0, CPT4Cyc = 0, CPT4NonCyc = 0;

  // ---- The rest of the version-32 mark ----
  QString BM_lengthYAxis;
  int NumElementstoformGrid = 1;
  TRestraintData RestraintsYAxis;
  // Codes are load variables; Unit a load unit (kPa, kN, kg/m^2).
  std::array<TLegacyVariable, 8> LoadVariableArray{};
  // [support 1..10][combination 1..15], 0-based.
  using TReactArray = std::array<std::array<double, 15>, 10>;
  TReactArray GravityActualReacts{}, LateralActualReacts{}, GravityElasticReacts{}, LateralElasticReacts{};
  THeadingArray<double> ActualAxialLoad{}, ElasticAxialLoad{};
  QString XSectPath, XSectFName;
  int MemberLocation = 0;
  bool ApplyAditionalPointLoad = false;
  bool CalculatedOkXAxis = false, CalculatedOkYAxis = false, CalculationQuerry = false;
  QString Vovevaveva_Timber_List_File;
  // [reaction 1..200][combination 1..15][bend, X, Y], 0-based.
  std::vector<std::array<std::array<double, 3>, 15>> ReactionMultiplier =
      std::vector<std::array<std::array<double, 3>, 15>>(200);
  // Frame marks.
  QString FrameSourceFile;
  int FrameSourceFileType = 0;
  QString FrameElementsToDesign, FrameElementsStressValues, FrameCriticalElements;
  THeadingArray<QString> FrameLoads{};
  double FrameCreepFactor = 1.0;
  QString FrameLabel, FrameWeldedGroups;
  bool ShowVertDeflection = true, ShowHorzDeflection = false, ShowNodeActions = false;
  bool ShowAxialAtNode = false, ShowShearAtNode = false, ShowMomentAtNode = false;
  bool Spare = false;
  std::vector<double> StudStressCriticalFactors;
  int CriticalStud = 0;
  int SpacingY = 0;
  bool Show_f_F_inSchedule = false, SpareBool2 = false;
  double Maxf_F = 0;
  QString Maxf_FFrom;
  double MaxDynamics = 0, MaxDeflection = 0;
  QString MaxDeflectionFrom;
};
