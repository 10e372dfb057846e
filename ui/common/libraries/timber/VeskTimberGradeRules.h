#pragma once
// The rules of the timber grade and material dialogs as plain data: the
// strength-group values a grade takes with its group, the group lists, the
// messages of refused grade values and names, and the fields of a grade.
#include <QString>
#include <QStringList>

#include <array>

#include "TimberTypes.h"

class TimberGradeClass;
class TimberMaterialClass;
class VeskTimberMaterialCollectionClass;

// The bearing perpendicular, joint shear and tension perpendicular values
// that follow from a strength group (MPa): limit-state softwood, then
// working stress.
struct VeskStrengthGroupValues {
  double SWFp, SWFsj, SWFtp, WSFp, WSFsj, WSFtp;
};

// One value edit of the grade dialog: its set (0 working stress, 1
// softwood, 2 hardwood, 3 to 5 the capacity factors of cases 1 to 3; -1 the
// common panel), its value (0 Fb .. 6 Ftp, or 0 E, 1 G, 2 Gr, 3 density,
// 4 moisture for the common panel) and its object name.
struct VeskGradeField {
  int set;
  int value;
  QString name;
  bool whole() const { return set < 0 && value >= 3; }
};

class VeskTimberGradeRules {
 public:
  static const VeskStrengthGroupValues& StrengthGroupValues(StrengthGroupTypeSet group);
  // "S1" .. "S7", "SD1" .. "SD8" and "J1" .. "J6", "JD1" .. "JD6".
  static QStringList StrengthGroupNames();
  static QStringList JointGroupNames();
  // "F4" .. "A17", in the order of the standard grades.
  static QStringList StandardGradeNames();

  // Every value edit of the grade dialog.
  static const std::vector<VeskGradeField>& Fields();
  static double Value(const TimberGradeClass& grade, const VeskGradeField& field);
  static void Store(TimberGradeClass& grade, const VeskGradeField& field, double value);
  // "The value for working stress Ftp must be greater than 0." and the like.
  static QString RefusalOf(const VeskGradeField& field);

  // A new in-grade grade's name: empty, starting with F or f, or the name
  // of another in-grade grade of the material; empty when accepted.
  static QString NewGradeNameRefusal(const TimberMaterialClass& material, const QString& name);
  // A copied material's name: empty, or the name of any material of the
  // library in any letter case.
  static QString CopiedMaterialNameRefusal(const VeskTimberMaterialCollectionClass& library, const QString& name);
};
