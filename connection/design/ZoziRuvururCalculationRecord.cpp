/*
 * Keeps one reaction's stress ratios and result lines, and works out which ratio governs.
 * maximumStressRatio walks the kRatios table, lets ConnectRatioCounts drop a ratio that a
 * stiffener check has replaced, and returns the largest left. ConnectChecksNotMadeNames puts the
 * bits of the checks left out into words; those bits play no part in the maximum, so a low ratio
 * alone does not show that every check was made.
 */
#include "ZoziRuvururCalculationRecord.h"

#include "ConnectYieldLineForms.h"

#include <algorithm>
#include <cmath>

VESK_CLASS_IMPL(ZoziRuvururCalculationRecordClass, VeskObjectClass)

ZoziRuvururCalculationRecordClass::ZoziRuvururCalculationRecordClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {
  // Zeroed first: a snapshot writes the padding between the flags and the
  // numbers as it lies, and a mark designed again must write the same bytes.
  ResetRecordBytes(recordData, [](ZoziRuvururCalculationRecordSaveDataType& r) {
    ::new (static_cast<void*>(&r)) ZoziRuvururCalculationRecordSaveDataType();
  });
}

// Gives each piece the same type and returns the first, so the caller holds only the head of a
// split text. An empty description still makes one line, because the loop body runs before its
// test.
ZoziRuvururResultInfoClass* ZoziRuvururCalculationRecordClass::CreateAndAddResultInfo(ConnectResultTypeSet type,
                                                                                     const QString& description) {
  // A stored line holds 255 characters; a longer one carries on in the next
  // lines, broken at a space, so that no line loses the end of its sum.
  constexpr qsizetype kLine = 255;
  ZoziRuvururResultInfoClass* first = nullptr;
  QString rest = description;
  do {
    qsizetype cut = rest.size();
    if (cut > kLine) {
      // The search starts at index 255, so a space that follows exactly 255 characters still
      // serves as the break.
      cut = rest.lastIndexOf(QLatin1Char(' '), kLine);
      // With no space, or only one at the very start, which would cut nothing, the text is broken
      // hard at 255, or at 254 where 255 would part a surrogate pair. 600 characters without a
      // space become 255, 255 and 90.
      if (cut <= 0) cut = rest.at(kLine - 1).isHighSurrogate() ? kLine - 1 : kLine;
    }
    auto* line = p_Lines.Add(std::make_unique<ZoziRuvururResultInfoClass>(this));
    line->setResultType(type);
    line->setDescription(rest.left(cut));
    if (!first) first = line;
    rest = rest.mid(cut);
    while (rest.startsWith(QLatin1Char(' '))) rest.remove(0, 1);
  } while (!rest.isEmpty());
  return first;
}

namespace {
using R = ZoziRuvururCalculationRecordSaveDataType;
// The record's forces, capacities and factors are doubles too, so only this table tells which
// fields are ratios. A new check's ratio must be added here, or it never counts in the maximum.
constexpr ConnectRatioField kRatios[] = {
    &R::FlangeWeld, &R::WebWeld, &R::BoltShear, &R::BoltTension, &R::EndPlateFlexure, &R::EndPlateShear,
    &R::ColumnWebCompStiffener, &R::DiagonalStiffener, &R::ColumnWebDiagStiffener, &R::ColumnWebTensStiffener,
    &R::WebTension, &R::StiffenedColTensFlange, &R::CapPlateTension, &R::CapPlateColumnBoltShear,
    &R::CapPlateColumnWeldShear, &R::CapPlateRafterBoltShear, &R::CapPlateRafterWeldShear, &R::BoltBearing,
    &R::BoltCombined, &R::CapPlateBearing, &R::ColumnEndPlateFlexure, &R::ColumnEndPlateShear,
    &R::ColumnEndPlateBearing, &R::ColumnEndPlateFlangeWeld, &R::ColumnEndPlateWebWeld, &R::CleatColumnBoltShear,
    &R::CleatColumnBoltBearing, &R::CleatLegShear, &R::CleatColumnWeld, &R::CleatRafterWeld, &R::CleatLegNetShear,
    &R::CleatLegBlockShear, &R::ColumnWebBending, &R::BoltSlip, &R::CompStiffenerWelds, &R::DiagStiffenerWelds,
    &R::TensStiffenerWelds, &R::BasePlateBearing, &R::BasePlateCompressionFlexure, &R::RafterHaunchWeld,
    &R::ColumnHaunchWeld, &R::ColumnFaceYield, &R::ColumnFaceWidth};
}  // namespace

// The two exceptions come before the table lookup because both fields are in the table. With a
// tension stiffener applied, a ColumnWebTensStiffener of 1.4 is passed over and a
// StiffenedColTensFlange of 0.8 can decide.
bool ConnectRatioCounts(const ZoziRuvururCalculationRecordSaveDataType& r, ConnectRatioField ratio) {
  if (ratio == &R::ColumnWebTensStiffener) return !r.TensionStiffenerApplied;
  if (ratio == &R::ColumnWebDiagStiffener) return !r.DiagonalStiffenerApplied;
  return std::find(std::begin(kRatios), std::end(kRatios), ratio) != std::end(kRatios);
}

double ZoziRuvururCalculationRecordClass::maximumStressRatio() const {
  double m = 0;
  bool formed = true;
  for (ConnectRatioField ratio : kRatios) {
    if (!ConnectRatioCounts(recordData, ratio)) continue;
    const double v = recordData.*ratio;
    // Tested apart because std::max(m, v) returns m when v is NaN and would drop it silently.
    // Ratios of 0.6, NaN and 0.9 therefore give kUnformedStressRatio, not 0.9; a NaN in a ratio
    // that does not count has no effect.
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
      {cnm_FacePlate, "face plate bending beyond the column walls and its welds to the column face"},
      {cnm_FaceFlangeWelds, "rafter flange welds to the column face over their effective length"},
      {cnm_Anchorage, "bolt anchorage in the concrete (AS 5216: pull-out, concrete cone, edge and pry-out)"},
  };
  // The names come out in table order, the form limits last, and 0 gives an empty list. For
  // example 66, bits 1 and 6, gives the bolt slip and then the cleat welds.
  QStringList out;
  for (const auto& n : names)
    if (checks & n.bit) out << QLatin1String(n.name);
  // The forms outside their ranges, named by the one table of their limits.
  int count = 0;
  const ConnectFormLimit* limits = ConnectFormLimits(count);
  for (int i = 0; i < count; ++i)
    if (checks & limits[i].bit) out << QLatin1String(limits[i].name);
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
