#pragma once
// The member's loads made into the load input of its analysis: the load
// steps of engine/loads/ fed from the member (its loads, headings, spans,
// variables and rotation), and the calculation load cases of an axis taken
// from its calculation input with the design values.
#include "AxisMember.h"
#include "MemberLoadCases.h"

class VeskCompLoadCaseCollectionClass;
class VeskCompMemberLoadClass;
class VeskSystemDataClass;
struct ReferencedMember;

// The member load as the load-case builders read it; number is its place
// in its collection.
MemberLoadInput MemberLoadInputOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                  const VeskCompMemberLoadClass& load, int number);
// The factor text of a load's angle on a pitched member: "*cos(15.00)"
// ("/cos(...)" for axial loads), empty when no angle applies.
QString LoadAngleFactorText(LoadAxisTypeSet axis, const QString& loadType, double pitch, double loadAngle);
// What a load referring to the member reads of it: its headings, whether it
// is calculated, and the elastic reaction and moment at each support per
// combination on the axis (Y with yAxis).
ReferencedMember ReferencedMemberOf(const VeskCompMemberClass& member, bool yAxis);
// The axis's load cases and combinations from its member loads, those
// referring to other members of its model included; the settings say which
// way axial reactions count (positive downwards without them).
bool BuildMemberAxisLoadCases(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                              const VeskSystemDataClass* settings = nullptr);
// The combination data, duration data and headings of a collection the
// stored load structure supplies: the combinations that are set take their
// applied headings' data, every case its spans' creep.
void RefreshStoredLoadCases(VeskCompLoadCaseCollectionClass& collection, VeskCompMemberClass& member,
                            LoadAxisTypeSet axis);
// X, then Y when X has loads.
bool BuildMemberLoadCases(VeskCompMemberClass& member, const VeskSystemDataClass* settings = nullptr);
// The axis's calculation input from both axes' load cases; true when a
// combination of it is set.
bool BuildMemberCalculationLoadCases(VeskCompMemberClass& member, LoadAxisTypeSet axis);
// One calculation load case per load case of the calculation input, its
// texts read with the design values.
void StoreCalculationLoadCases(VeskCompMemberClass& member, LoadAxisTypeSet axis);
