#pragma once
// Crushing of a timber support under a member's reaction or a column's
// axial force: the support grade's bearing strength, its capacity factor
// and modification factors, the bearing area and stress, the ratio and the
// explanatory lines of the detail request.
#include <QStringList>

#include "ReactionBearingData.h"
#include "SpanMaterialData.h"
#include "VeskCommonTypes.h"
#include "VeskCompResultTypes.h"       // BearingShapeTypeSet
#include "VeskCompSupportMaterial.h"   // SupportOrientationTypeSet

class TimberGradeClass;

struct TimberSupportBearingInput {
  bool limitState = true;
  MaterialCodeTypeSet code = mct_Australia;
  int combination = 1;
  bool timberSupport = true;                // the support material is timber
  const TimberGradeClass* grade = nullptr;  // the support's timber grade
  SupportOrientationTypeSet orientation = sot_Perpendicular;
  int structuralApplication = 1;
  // k1 of the combination and k4, k6 of the support timber (k2 and k5
  // under working stress), written into the support record's K table.
  double k1 = 1, k2 = 1, k4 = 1, k5 = 1, k6 = 1;
  bool atEnd = false;  // the point lies at an end of the member
  BearingShapeTypeSet shape = bst_Rectangle;
  double length = 0, width = 0;  // mm of the bearing (width the diameter of a circle)
  bool axial = false;            // the column's axial force, not the lateral reaction
  // Axial bearing: a steel member's base plate (its length and its size's
  // depth and width), else the point's effective depth and width.
  bool steelMember = false, basePlateSized = false;
  double basePlateLength = 0, basePlateDepth = 0, basePlateWidth = 0;
  double effectiveDepth = 0, effectiveWidth = 0;
  bool reactionApplied = true;  // the support takes load
  double reaction = 0;          // kN, with its sign
  QString showString;           // the support's name in reports
  bool writeNotes = false;      // the detail request names this check
};

// The reaction's grade values, overwritten by each check.
struct TimberSupportGradeValues {
  double gradeFp = 0, gradeChiFp = 0;
};

// Writes the factors of `support` (the support timber's span record) and
// `record`; returns the explanatory lines (empty unless asked for and the
// check ran). A calculation already halted, a support without load or a
// reaction of 0 leaves the record's dimensions, stress, ratio and Failed.
QStringList CheckTimberSupportBearing(const TimberSupportBearingInput& in, SpanMaterialDataClass& support,
                                      TimberSupportGradeValues& grade, ReactionBearingDataSaveDataType& record);
