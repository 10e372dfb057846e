/*
 * Works out the load-sharing factor of an overhang from its stiffness against the facia's, and
 * stores it in the notch record and the design values. The notch record is looked up by overhang
 * length, so it has to be added before ApplyFaciaFactor runs.
 */
#include "FaciaFactor.h"

#include <algorithm>
#include <cmath>

#include "AxisMember.h"
#include "CalcNotchData.h"
#include "FaciaData.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"

double FaciaShareFactor(double e, double b) {
  if (std::fabs(b) <= 1e-6) return 1;
  const double ratio = e / b;
  if (!(ratio > 0) || !std::isfinite(ratio)) return 1;
  // A ratio of 1 gives 0.69; 0.01 would give 0.29 and is held at 0.3, 100 would give 1.09 and is
  // held at 1.
  return std::min(1.0, std::max(0.2 * std::log10(ratio) + 0.69, 0.3));
}

void ApplyFaciaFactor(VeskCompMemberClass& member, LoadAxisTypeSet axis, int span, double L,
                      VariablesArray& values) {
  if (!(L * L * L > 0)) return;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const SpanMaterialDataClass* record = SpanRecord(*data, span);
  const VeskCompMemberSpanClass* memberSpan = AxisSpan(member, axis, span);
  const VeskCompMaterialDataClass* material = memberSpan ? memberSpan->materialData() : nullptr;
  const FaciaDataClass* facia =
      material && material->timberData() ? material->timberData()->faciaData() : nullptr;
  if (!record || !facia) return;
  double e = record->basicData.EIxx / (L * L * L);
  CalcNotchDataClass* notch = data->FindNotchOnOHLength(L);
  if (notch) e *= notch->notchData.g47;
  const double s = member.spacing();
  const double faciaEI = facia->EIxx();
  if (std::fabs(faciaEI) <= 1e-6 || s == 0) return;
  const double f = FaciaShareFactor(e, faciaEI / (s * s * s));
  if (notch) notch->notchData.g45 = f;
  // Taking the smaller value lets calls for both ends of a member leave the lower factor standing.
  values[G45] = std::min(f, values[G45]);
}
