#include "MemberRestraintSegments.h"

#include "CommonRestraintData.h"
#include "MemberRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskEvaluator.h"

std::vector<double> MemberRestraintPositions(const VeskCompMemberClass& m, int index) {
  std::vector<double> positions;
  for (int i = 1; i <= m.GetNumberOfRestraints(index); ++i) {
    const VeskCompMemberRestraintClass* r = m.GetRestraint(i, index);
    if (!r) continue;
    const bool top = index == 1 || index == 2, bottom = index == 5 || index == 6;
    if (top && r->topType() == mrt_Unrestrained) continue;
    if (bottom && r->bottomType() == mrt_Unrestrained) continue;
    positions.push_back(r->distance());
  }
  return positions;
}

RestraintSegmentResult GetRestraintSegmentMoments(VeskCompMemberClass& m, LoadAxisTypeSet axis,
                                                  const VeskCompCheckPointClass& point, bool isTimber,
                                                  bool compressionOnTop, int combination,
                                                  const CombinationMomentAt& momentAt) {
  const VeskCompCalculationDataClass& data = *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
  RestraintSegmentInputs in;
  in.memberLength = m.memberLength();
  in.topRestraints = MemberRestraintPositions(m, axis == lat_XAxis ? 1 : 2);
  in.bottomRestraints = MemberRestraintPositions(m, axis == lat_XAxis ? 5 : 6);
  for (int i = 1; i <= data.numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = data.GetCheckPoint(i);
    in.line.positions.push_back(p->distance());
    in.line.moments.push_back(momentAt ? momentAt(*p, combination) : 0.0);
  }
  in.distance = point.distance();
  in.distanceOrg = point.distanceOrg();
  in.compressionOnTop = compressionOnTop;
  in.isTimber = isTimber;
  if (const MemberRestraintDataClass* r = m.restraintData()) {
    in.optimalDesign = r->optimalDesign();
    in.restraintsAtPointsOfCF = r->retraintsAtPointsOfCF();
  }
  return GetRestraintSegmentMoments(in);
}

void UpdateColumnRestraintLengths(VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCheckPointClass& point) {
  for (LoadAxisTypeSet a : {lat_XAxis, lat_YAxis}) {
    m.setCurrentAxis(a);
    const RestraintSegment s =
        NearestRestraints(MemberRestraintPositions(m, a == lat_XAxis ? 3 : 4), point.distance(), m.memberLength());
    (a == lat_XAxis ? point.checkData.restraintDistanceColX : point.checkData.restraintDistanceColY) =
        s.right - s.left;
    const VeskCompMemberSpanClass* span = m.FindMemberSpanForDistance(point.distance());
    const SpanColumnRestraintDataClass* column = span ? span->columnRestraintData() : nullptr;
    const CommonColumnRestraintDataClass* data =
        column ? (a == lat_XAxis ? static_cast<const CommonColumnRestraintDataClass*>(column->xAxisData())
                                 : static_cast<const CommonColumnRestraintDataClass*>(column->yAxisData()))
               : nullptr;
    if (!data) continue;
    const double g13 =
        data->useG13Equations() ? EvaluateSteppedExpression(data->G13Equations(), m.designVariables()) : data->G13();
    point.SetRestraintG13(a, g13);
  }
  m.setCurrentAxis(axis);
}
