#pragma once
// What the joint checks read from the joint, its member and the model: the
// section in force, the reaction of a case, the model's minimum-action
// settings, and the number format of the result lines.
#include <QString>

#include "ConnectionPartTypes.h"
#include "VeskCommonTypes.h"
#include "ZoziRuvururModelSystemData.h"

class SteelDataClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class SteelDataFromCompClass;

// One section's values (mm, mm2, 10^3 mm3, MPa); all 0 when not set.
struct ConnectSection {
  bool isSet = false;
  SteelType kind = NotDef;
  double D = 0, B = 0, tf = 0, tw = 0, r = 0, A = 0, Z = 0, webDepth = 0;
  // The grade's effective modulus Zex (10^3 mm3); where the grade has none
  // worked out, the most a section can have, min(S, 1.5 Z) (Cl 5.2.3), never
  // below Z.
  double Ze = 0;
  double fy = 0, fyw = 0, fu = 0;
  bool isI() const { return kind == UB || kind == UC || kind == CH || kind == TFB; }
  bool isHollow() const { return kind == CHS || kind == RHS || kind == SHS; }
  bool isRectHollow() const { return kind == RHS || kind == SHS; }
};
ConnectSection ConnectSectionOf(const SteelDataClass* steel);

// Reaction k of the case in kN and kN m, with the joint's added loads.
struct ConnectReaction {
  double N = 0, Vx = 0, Vy = 0, Mx = 0, My = 0;
};
// The case's data from the beam/column module for the joint (column data
// for a simple joint, rafter data otherwise); none without a case.
SteelDataFromCompClass* ConnectCaseSteelData(const ZoziRuvururJointClass* joint);
ConnectReaction ConnectReactionOf(const ZoziRuvururJointClass* joint, int reactionIndex);

// The model's settings, or the defaults for a member outside a model.
ZoziRuvururModelSystemDataSaveDataType ConnectSettingsOf(const ZoziRuvururMemberClass* member);

// The check is not made: the calculation stops with code 66 and the message,
// and the member is held.
void HaltConnectDesign(ZoziRuvururMemberClass* member, const QString& message);

// a decimals below the threshold, b from it up ("." always).
QString Fmt(int below, int from, double value, double threshold);
inline QString Fmt(int decimals, double value) { return Fmt(decimals, decimals, value, 0); }
QString FormatBelowTen(int decimals, double value);
