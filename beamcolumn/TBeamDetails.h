#pragma once
// The beam record of binary jobs of older program generations, as far as
// the material choices read it; the legacy file conversion fills it.
#include <QString>

struct TTimberRecord {
  int NumberOf = 1;
  QString Timber;                 // material name
  QString FaciaDepth;             // whole numbers as text
  QString FaciaWidth;
  QString FaciaGrade;             // a grade name, or a modulus of elasticity
  QString SupportingMemberGrade;
};

struct TSteelRecord {
  int NumberOf = 1;
};

struct TBeamDetails {
  QString CrossingStr;  // depth, width, spacing, location, grade or modulus; blank separated
  TTimberRecord TimberRecord;
  TSteelRecord SteelRecord;
};
