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
  for (double v : {r.FlangeWeld, r.WebWeld, r.BoltShear, r.BoltTension, r.EndPlateFlexure, r.EndPlateShear,
                   r.ColumnWebCompStiffener, r.DiagonalStiffenerApplied ? r.DiagonalStiffener : r.ColumnWebDiagStiffener,
                   r.TensionStiffenerApplied ? 0.0 : r.ColumnWebTensStiffener, r.WebTension, r.StiffenedColTensFlange,
                   r.CapPlateTension, r.CapPlateColumnBoltShear, r.CapPlateColumnWeldShear, r.CapPlateRafterBoltShear,
                   r.CapPlateRafterWeldShear, r.BoltBearing, r.BoltCombined, r.CapPlateBearing, r.ColumnEndPlateFlexure,
                   r.ColumnEndPlateShear, r.ColumnEndPlateBearing, r.ColumnEndPlateFlangeWeld, r.ColumnEndPlateWebWeld,
                   r.CleatColumnBoltShear, r.CleatColumnBoltBearing, r.CleatLegShear, r.CleatColumnWeld,
                   r.CleatRafterWeld, r.CleatLegNetShear, r.CleatLegBlockShear, r.ColumnWebBending,
                   r.BoltSlip, r.CompStiffenerWelds, r.DiagStiffenerWelds, r.TensStiffenerWelds,
                   r.BasePlateBearing, r.BasePlateCompressionFlexure, r.RafterHaunchWeld,
                   r.ColumnHaunchWeld, r.ColumnFaceYield, r.ColumnFaceWidth}) {
    if (!std::isfinite(v))
      formed = false;
    else
      m = std::max(m, v);
  }
  // A ratio a check could not form fails the joint rather than vanish.
  return formed ? m : kUnformedStressRatio;
}

QStringList ConnectChecksNotMadeNames(std::uint32_t checks) {
  static const struct {
    ConnectCheckNotMade bit;
    const char* name;
  } names[] = {
      {cnm_BasePlateBearing, "base plate in compression (concrete bearing and plate bending)"},
      {cnm_BoltSlip, "bolt slip of the friction joint"},
      {cnm_StiffenerWelds, "compression and diagonal stiffener welds"},
      {cnm_HaunchWelds, "haunch to rafter welds"},
      {cnm_CleatLeg, "cleat leg net section and block shear"},
      {cnm_ColumnWebBending, "column web bending under the bolt tension"},
      {cnm_CleatWelds, "cleat welds"},
      {cnm_ColumnFace, "column under the rafter flanges"},
  };
  QStringList out;
  for (const auto& n : names)
    if (checks & n.bit) out << QLatin1String(n.name);
  return out;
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
