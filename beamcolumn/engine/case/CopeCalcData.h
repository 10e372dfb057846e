#pragma once
// A span's cope turned into the calculation's cope records: the section
// left under the cut at each place along it and its notch factor inputs.
#include <QList>

#include "SteelData.h"  // LoadAxisTypeSet

class CalcCopeDataClass;
class SpanMaterialDataClass;
class VeskCompCopeClass;
class VeskCompMemberClass;

// The slope of a cut at the crop angle (degrees): tan, 0 where the cut
// stands square (+-90, +-270).
double CopeCutSlope(double cropAngleDegrees);

// The record's place along the member, s records in whole millimetres over
// the cope's length after one at its start.
QList<double> CopeRecordPlaces(double start, double length, int segments);

// Fills a record at its Location from the cope and its span's working
// record: the depth left there, its area and section modulus.
void FillCopeCalcData(CalcCopeDataClass& record, const SpanMaterialDataClass& span, const VeskCompCopeClass& cope);

// The cope's records added to the axis's results; every one after the
// first carries the cope's side.
void AddCopeCalcData(VeskCompMemberClass& member, LoadAxisTypeSet axis, const SpanMaterialDataClass& span,
                     bool leftCope, const VeskCompCopeClass& cope);
