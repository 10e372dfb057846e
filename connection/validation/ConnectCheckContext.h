#pragma once
// What the entry checks of one joint read: the joint, its member, the names
// the messages use and the sections in force.
#include <QString>

#include "ConnectValidationRules.h"
#include "VeskJointPartInterfaces.h"

class BoltDataClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

struct ConnectJointCheck {
  ConnectCheckRun* run = nullptr;
  ZoziRuvururMemberClass* member = nullptr;
  ZoziRuvururJointClass* joint = nullptr;  // none for the member checks
  QString J, C, R;
  ConnectionSectionSizes col, raf;

  ConnectJointCheck(ConnectCheckRun& r, ZoziRuvururMemberClass* m, ZoziRuvururJointClass* j);
  double kS() const { return run->kS(); }
  double kM() const { return run->kM(); }
  double kE() const { return run->kE(); }
  // The diameter of a group's chosen bolt; 0 without one.
  static double Diameter(const BoltDataClass* bolts);
};

// Bolts inside the member's flanges: two inside, four or five.
bool ConnectInsideCount(int boltCountType);

// x rounded up, truncated, as the messages write them.
QString ConnectCeilText(double x);
QString ConnectFloorText(double x);
