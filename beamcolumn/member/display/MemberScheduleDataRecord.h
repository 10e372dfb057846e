#pragma once
// The governing ratios of a member as its schedule line shows them.
#include <QString>

struct MemberScheduleDataRecord {
  QString f_FString;         // stress-ratio line
  QString Dynamicstring;     // dynamic-ratio line
  QString DeflectionString;  // deflection line
  double Maxf_F = 0;
  double DynamicRatio = 0;
  double MaxDefection = 0;  // mm
  bool DeflectionExceeds = false;
  // False: no combination checked a deflection; the line says so.
  bool DeflectionChecked = true;
  // A member whose calculation left checks out is never scheduled as a
  // pass: "Not fully checked: " and the checks, whatever the ratios show.
  bool NotFullyChecked = false;
  QString NotFullyCheckedString;
};
