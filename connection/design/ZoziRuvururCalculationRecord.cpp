#include "ZoziRuvururCalculationRecord.h"

#include <algorithm>
#include <cmath>

VESK_CLASS_IMPL(ZoziRuvururCalculationRecordClass, VeskObjectClass)

ZoziRuvururCalculationRecordClass::ZoziRuvururCalculationRecordClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

ZoziRuvururResultInfoClass* ZoziRuvururCalculationRecordClass::CreateAndAddResultInfo(ConnectResultTypeSet type,
                                                                                     const QString& description) {
  auto* line = p_Lines.Add(std::make_unique<ZoziRuvururResultInfoClass>(this));
  line->setResultType(type);
  line->setDescription(description);
  return line;
}

double ZoziRuvururCalculationRecordClass::maximumStressRatio() const {
  const auto& r = recordData;
  double m = 0;
  bool formed = true;
  auto take = [&](double v) {
    if (!std::isfinite(v))
      formed = false;
    else
      m = std::max(m, v);
  };
  m = std::isfinite(r.FlangeWeld) ? r.FlangeWeld : 0;
  for (double v : {r.FlangeWeld, r.WebWeld, r.BoltShear, r.BoltTension, r.EndPlateFlexure, r.EndPlateShear,
                   r.ColumnWebCompStiffener, r.DiagonalStiffenerApplied ? 0.0 : r.ColumnWebDiagStiffener, r.WebTension, r.StiffenedColTensFlange,
                   r.CapPlateTension, r.CapPlateColumnBoltShear, r.CapPlateColumnWeldShear,
                   r.CapPlateRafterBoltShear, r.CapPlateRafterWeldShear, r.BoltBearing, r.BoltCombined, r.CapPlateBearing})
    take(v);
  if (!std::isfinite(r.ColumnWebTensStiffener))
    formed = false;
  else if (r.ColumnWebTensStiffener <= 1.0)
    m = std::max(m, r.ColumnWebTensStiffener);
  // A ratio a check could not form fails the joint rather than vanish.
  return formed ? m : kUnformedStressRatio;
}

void ZoziRuvururCalculationRecordClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Lines.Clear();
}

void ZoziRuvururCalculationRecordClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, recordData);
}

void ZoziRuvururCalculationRecordClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, recordData, "ZoziRuvururCalculationRecordClass");
}
