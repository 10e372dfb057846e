#pragma once
// The hole, support and support point (with its bearing) of a beam/column
// mark that an editor is working on, set before the editor opens the dialog
// of that part. They are held by name and place, not by pointer: a snapshot
// that rebuilds the mark leaves them valid, and a part removed since reads
// as none.
#include <QString>

class VeskCompMemberClass;
class VeskCompMemberHoleClass;
class VeskCompSupportClass;
class VeskCompMemberRigidDataClass;
class VeskCompMemberBearingClass;

// Where the current parts sit on their mark.
struct VeskCompPartNames {
  enum SupportList { NoSupport, XSupport, YSupport, AxialSupport };
  enum Bearing { NoBearing, BearingUp, BearingDown };

  QString hole;  // the hole's name, empty for none
  SupportList supportList = NoSupport;
  QString support;         // the support's name in its list
  int rigidListX = -1;     // 1 the X list, 0 the Y list, -1 no support point
  int rigidIndex = 0;      // from 1 in its list
  Bearing bearing = NoBearing;

  VeskCompMemberHoleClass* HoleOn(const VeskCompMemberClass& member) const;
  VeskCompSupportClass* SupportOn(const VeskCompMemberClass& member) const;
  VeskCompMemberRigidDataClass* RigidDataOn(const VeskCompMemberClass& member) const;
  VeskCompMemberBearingClass* BearingOn(const VeskCompMemberClass& member) const;
};

class VeskCompCurrentParts {
 public:
  // A part of another mark than the one held replaces the others: the
  // editors work on one mark at a time.
  void setCurrentMemberHole(const VeskCompMemberClass& member, const VeskCompMemberHoleClass* hole);
  void setCurrentMemberSupport(const VeskCompMemberClass& member, const VeskCompSupportClass* support);
  // The support point and the bearing its fastener dialog edits (none for
  // neither); the point's own currentBearing follows.
  void setCurrentMemberRigidData(const VeskCompMemberClass& member, VeskCompMemberRigidDataClass* point,
                                 VeskCompMemberBearingClass* bearing);

  VeskCompMemberHoleClass* currentMemberHole(const VeskCompMemberClass& member) const;
  VeskCompSupportClass* currentMemberSupport(const VeskCompMemberClass& member) const;
  VeskCompMemberRigidDataClass* currentMemberRigidData(const VeskCompMemberClass& member) const;
  VeskCompMemberBearingClass* currentBearing(const VeskCompMemberClass& member) const;
  // The names of the mark's current parts; all none for another mark.
  VeskCompPartNames NamesFor(const VeskCompMemberClass& member) const;
  void Clear();

 private:
  VeskCompPartNames& NamesOf(const VeskCompMemberClass& member);

  QString p_Mark;
  VeskCompPartNames p_Names;
};

// The editors' record, one per process as there is one job open.
VeskCompCurrentParts& CompCurrentParts();
