/*
 * Turns a span's cope into calculation records, one per place along the cut. AddCopeCalcData gets
 * the places from CopeRecordPlaces and sets each record's Location before FillCopeCalcData, which
 * reads the depth at that place.
 */
#include "CopeCalcData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AxisMember.h"
#include "CalcCopeData.h"
#include "LoadCheckPositions.h"  // RoundHalfEven
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCope.h"

double CopeCutSlope(double angle) {
  // The remainder only detects a square cut (270 leaves 90); the tangent takes the signed angle,
  // so -45 gives -1.
  const double quarter = std::fmod(std::fabs(angle), 180.0);
  if (std::fabs(quarter - 90) <= 1e-9) return 0;
  return std::tan(angle * std::numbers::pi / 180);
}

QList<double> CopeRecordPlaces(double start, double length, int segments) {
  QList<double> places{start};
  const int s = std::max(0, segments);
  // A start of 100, length 500 and 3 segments give 100, 267, 433 and 600. Without segments only
  // the start remains and nothing is divided by zero.
  for (int i = 1; i <= s; ++i) places.append(double(RoundHalfEven(start + length / s * i)));
  return places;
}

void FillCopeCalcData(CalcCopeDataClass& record, const SpanMaterialDataClass& span, const VeskCompCopeClass& cope) {
  CalcCopeDataSaveDataType& c = record.copeData;
  const BasicSpanMaterialDataSaveDataType& s = span.basicData;
  c.Depth = cope.CopeDepthOnDistance(c.Location);
  c.ApplyOnTop = cope.applyOnTop();
  c.Area = c.Depth * s.Width * s.NumberOf;
  // Equals width times depth squared over 6.
  c.Zxx = c.Depth * c.Area / 6;
  c.CopeSlope = CopeCutSlope(cope.cropAngle());
  c.k9 = c.g50 = c.g47 = c.g40 = 1;
}

void AddCopeCalcData(VeskCompMemberClass& member, LoadAxisTypeSet axis, const SpanMaterialDataClass& span,
                     bool leftCope, const VeskCompCopeClass& cope) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const QList<double> places = CopeRecordPlaces(cope.startOnLength(), cope.actualLength(), cope.segments());
  for (int i = 0; i < places.size(); ++i) {
    CalcCopeDataClass* record = data->CreateAndAddCopeData();
    record->copeData.Location = places[i];
    record->copeData.LeftCope = i > 0 && leftCope;
    FillCopeCalcData(*record, span, cope);
  }
}
