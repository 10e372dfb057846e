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
  // The span's own timber.
  QString Grade;  // a grade, or the code of a manufactured product
  int Depth = 0;
  int Width = 0;
  QString ConnectionName;  // how members side by side are joined
  int EMC = 0;
  bool PoleShaved = false;
  int numCant = 0;  // plies of the cantilever reinforcement
};

struct TSteelRecord {
  int NumberOf = 1;
};

struct TBeamDetails {
  QString CrossingStr;  // depth, width, spacing, location, grade or modulus; blank separated
  TTimberRecord TimberRecord;
  TSteelRecord SteelRecord;
};
