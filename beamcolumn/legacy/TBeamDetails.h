#pragma once
// The beam record of binary jobs of older program generations, as far as
// the material choices read it; the legacy file conversion fills it.
#include <QString>

#include <array>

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
  bool SetRestraintatdescretelocations = false;
  bool BottomResLocatetAtTopResOnly = false;
  int TopLeftOffSet = 0;
  int TopRightOffSet = 0;
  int TopLeftEndSpacing = 0;
  int TopRightEndSpacing = 0;
  int TopInternalSpacing = 0;
  QString TopAdditional;  // blank-separated distances
  QString BottomAdditional;
  bool RetraintsAtPointsofCFSelect = false;
  bool TopUsingPurlinBridging = false;
  bool BottomUsingPurlinBridging = false;
  TPurlinBridgingRecord TopPurlinBridgingRecord;
  TPurlinBridgingRecord BottomPurlinBridgingRecord;
};

struct TBeamDetails {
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
};
