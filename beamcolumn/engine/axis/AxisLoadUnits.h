#pragma once
// The load units of a calculation load case: point loads (forces, moments,
// axial forces) at each loaded position, and straight-line segments of
// distributed load between successive positions, each magnitude evaluated
// with the design values of the span it lies on.
#include "AxisMember.h"
#include "VeskFormulaVariables.h"

class CalcUDLDataClass;

// Appends one point load per loaded position of the case (1-based index of
// the axis's calculation load cases); always true.
bool ExpandPointLoads(VeskCompMemberClass& member, LoadAxisTypeSet axis, int loadCaseIndex,
                      VariablesArray& designValues);
// Rebuilds the case's distributed segments; false with code 66 when they
// cannot be built.
bool PrepareUniformLoads(VeskCompMemberClass& member, LoadAxisTypeSet axis, int loadCaseIndex,
                         VariablesArray& designValues);
// Stores the segment with the smaller position first and each magnitude
// with its position; positions within 1e-6 of each other record code 66
// naming the base case and answer false.
bool SetUniformLoadSegment(CalcUDLDataClass& segment, int caseNumber, double magnitudeB, double magnitudeA,
                           double positionB, double positionA);
