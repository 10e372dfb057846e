/*
 * Holds the entries of a fastener group, checks their ranges, compares and copies them, and
 * derives factors from them. Entries and calculated results share one record: snapshots store it
 * whole, while pasting, comparing and XML deal with the entries alone. Setters mark the group
 * modified and to be calculated, whereas reading a snapshot or XML writes the record directly. The
 * washer flag has its own path, since its default in a new group is off but a file that doesn't
 * mention it means on; two private flags record where the value came from.
 */
#include "VeskCompFastener.h"

#include <cmath>

#include "VeskMessageDialogs.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompFastenerClass, VeskSelectableObjectClass)

namespace comp_fastener {

// Up to 15 significant digits without trailing zeros, so limits print as 4 or 2.74 in the
// messages.
QString General(double value) { return QString::number(value, 'g', 15); }

// A value that is not a finite number is outside every range.
bool Outside(double value, double low, double high) { return !std::isfinite(value) || value < low || value > high; }

QString RangeError(const char* what, double low, double high) {
  return QStringLiteral("The value for ") + QString::fromLatin1(what) + QStringLiteral(" must be between ") +
         General(low) + QStringLiteral(" and ") + General(high) + QStringLiteral(".");
}

bool RealsDiffer(double a, double b) { return std::fabs(a - b) > 1e-6; }

}  // namespace comp_fastener

VeskCompFastenerClass::VeskCompFastenerClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  // Zeroed first: a snapshot writes the padding as it lies.
  ResetRecordBytes(fastenerData, [](auto& r) { VeskCompFastenerSaveDataTypeFields().ResetToDefaults(&r); });
}

// Choosing the current type again returns early and so keeps a diameter entered by hand. A real
// change overwrites it: a nail group switched to bolts gets 10, not the 12 a new group starts
// with. Types without a case, such as the nail plate, keep the old diameter.
void VeskCompFastenerClass::setFastenerType(CompFastenerTypeSet value) {
  if (value == fastenerData.FastenerType) return;
  fastenerData.FastenerType = value;
  switch (value) {
    case cft_Bolt:
    case cft_CoachScrew:
      fastenerData.ShankDiameter = 10;
      break;
    case cft_Nail:
      fastenerData.ShankDiameter = 3.15;
      break;
    case cft_Screw:
      fastenerData.ShankDiameter = 4.17;
      break;
    case cft_ScrewG:
      fastenerData.ShankDiameter = 8;  // the gauge
      break;
    default:
      break;
  }
  // This runs after the type is stored and touches only a plywood plate; other plate types survive
  // the change to bolts.
  if (value == cft_Bolt && fastenerData.PlateType == cfpt_Plywood) fastenerData.PlateType = cfpt_MetalSide;
  SetModified();
  SetToCalculate();
}

// Each type's range covers the sizes the fastener dialog offers it; screws
// by gauge are 4 to 18 gauge (threads per inch in the hundredths).
double VeskCompFastenerClass::diameterMin() const {
  switch (fastenerData.FastenerType) {
    case cft_Bolt: return 4;
    case cft_Nail: return 2.5;
    case cft_CoachScrew: return 6;
    case cft_ScrewG: return 4;
    default: return 2.74;
  }
}

double VeskCompFastenerClass::diameterMax() const {
  switch (fastenerData.FastenerType) {
    case cft_Bolt: return 25;
    case cft_Nail: return 5.6;
    case cft_CoachScrew: return 20;
    case cft_ScrewG: return 18;
    default: return 14.2;
  }
}

bool VeskCompFastenerClass::checksShankDiameter() const {
  return fastenerData.FastenerType != cft_None && fastenerData.FastenerType != cft_NailPlate;
}

double VeskCompFastenerClass::modFactor() const {
  // Plates on both sides count only when washers are on; without washers the result is 0.75 either
  // way.
  if (!fastenerData.ToApplyWasher) return 0.75;
  return fastenerData.PlatesBothSides ? 1.33 : 1.0;
}

// The sloped lines meet the flat parts at their limits, so the factor has no jump: for bolts 4 -
// 0.1 * 10 is 3 and 4 - 0.1 * 22 is 1.8, for screws the line gives 2.7 at 6 and 2 at 13. A bolt
// with ratio 15 gets 2.5. Changing a limit means changing its constant too.
double VeskCompFastenerClass::bearingFactor() const {
  const double r = fastenerData.DiaRatio;
  if (fastenerData.FastenerType == cft_Bolt) {
    if (r < 10) return 3;
    if (r > 22) return 1.8;
    return 4 - 0.1 * r;
  }
  if (fastenerData.FastenerType == cft_Screw) {
    if (r < 6) return 2.7;
    if (r > 13) return 2;
    return 3.3 - 0.1 * r;
  }
  return 10;
}

QString VeskCompFastenerClass::GetFastenerInputError() const {
  using comp_fastener::Outside;
  using comp_fastener::RangeError;
  const VeskCompFastenerSaveDataType& f = fastenerData;
  // The claw plate is sized by its gauge and None has no shank.
  const double shank = f.FastenerType == cft_ScrewG && std::isfinite(f.ShankDiameter)
                           ? std::floor(f.ShankDiameter + 1e-9)
                           : f.ShankDiameter;
  // Only the whole gauge is compared for screws by gauge: 18.10 becomes 18 and passes the maximum
  // of 18, which the raw value would exceed. The added 1e-9 keeps a 14 stored as 13.9999999999
  // from dropping to 13. A value that isn't finite skips the floor and is refused by Outside.
  if (checksShankDiameter() && Outside(shank, diameterMin(), diameterMax()))
    return RangeError("Shank Diameter", diameterMin(), diameterMax());
  if (Outside(f.ShankLength, lengthMin(), lengthMax())) return RangeError("Shank Length", lengthMin(), lengthMax());
  if (Outside(f.NumberOfRow, 1, 50)) return RangeError("Number Of Rows", 1, 50);
  if (Outside(f.NumberOfColumn, 1, 50)) return RangeError("Number Of Columns", 1, 50);
  if (Outside(f.RowSpacing, 5, 150)) return RangeError("Row Spacing", 5, 150);
  if (Outside(f.ColumnSpacing, 5, 150)) return RangeError("Column Spacing", 5, 150);
  if (Outside(f.EndOffset, 0, 200)) return RangeError("End Offset", 0, 200);
  if (Outside(f.EdgeOffset, 3, 200)) return RangeError("Edge Offset", 3, 200);
  if (Outside(f.PlateThickness, 0.4, 100)) return RangeError("Plate thickness", 0.4, 100);
  if (Outside(f.PlateGrade, 1, 1000)) return RangeError("Plate grade", 1, 1000);
  // Washer sizes matter only for bolts with washers on; in any other group out-of-range sizes are
  // ignored.
  if (f.FastenerType == cft_Bolt && f.ToApplyWasher) {
    if (Outside(f.WasherDiameter, 10, 150)) return RangeError("Washer diameter", 10, 150);
    if (Outside(f.WasherThickness, 1, 10)) return RangeError("Washer thickness", 1, 10);
  }
  // The general range accepts an edge offset of 10, but a 12 mm bolt needs more, so bolts get this
  // second check. The diameter has already passed its own range by now.
  if (f.FastenerType == cft_Bolt && f.EdgeOffset < f.ShankDiameter)
    return QStringLiteral("The value for Edge Offset must be greater than ") + comp_fastener::General(f.ShankDiameter) +
           QStringLiteral(".");
  return QString();
}

// The owner and settings parameters are unused here. A silent call still returns false on an
// error; showMessages affects only the dialog.
bool VeskCompFastenerClass::ValidateAllData(const VeskObjectClass*, const VeskSystemDataClass*, bool showMessages,
                                            const QString& prefix) const {
  const QString error = GetFastenerInputError();
  if (error.isEmpty()) return true;
  if (showMessages) ShowMessageNoDimmer(prefix + error);
  return false;
}

bool VeskCompFastenerClass::HasSameData(const VeskCompFastenerClass& o) const {
  const VeskCompFastenerSaveDataType &a = fastenerData, &b = o.fastenerData;
  // Only entries are compared, so two groups with different calculated results can still be equal.
  // A new entry field has to be added here, in hasChanged and in PastePropertiesTo by hand, as
  // none of them walks the field table.
  return a.FastenerType == b.FastenerType && a.PlateType == b.PlateType && a.PlateThickness == b.PlateThickness &&
         a.PlateGrade == b.PlateGrade && a.PlateGauge == b.PlateGauge && a.ShankDiameter == b.ShankDiameter &&
         a.ShankLength == b.ShankLength && a.ScrewPitch == b.ScrewPitch && a.NumberOfRow == b.NumberOfRow &&
         a.NumberOfColumn == b.NumberOfColumn && a.RowSpacing == b.RowSpacing && a.ColumnSpacing == b.ColumnSpacing &&
         a.EndOffset == b.EndOffset && a.EdgeOffset == b.EdgeOffset && a.ToApplyWasher == b.ToApplyWasher &&
         a.WasherDiameter == b.WasherDiameter && a.WasherThickness == b.WasherThickness && a.EndGrain == b.EndGrain &&
         a.PlatesBothSides == b.PlatesBothSides && a.LoadInTension == b.LoadInTension &&
         a.CheckWithdrawal == b.CheckWithdrawal;
}

bool VeskCompFastenerClass::HasSameDataForReport(const VeskCompFastenerClass& o) const {
  const VeskCompFastenerSaveDataType &a = fastenerData, &b = o.fastenerData;
  // The total count is compared, not the layout: 2 rows of 3 and 3 rows of 2 both give 6 and
  // match. Spacings, offsets and shank length don't count either.
  if (a.FastenerType != b.FastenerType || numberOf() != o.numberOf() || a.ShankDiameter != b.ShankDiameter ||
      a.WasherDiameter != b.WasherDiameter || a.WasherThickness != b.WasherThickness || a.PlateType != b.PlateType)
    return false;
  // The thickness of a plate of type cfpt_Other is ignored.
  return a.PlateType == cfpt_Other || a.PlateThickness == b.PlateThickness;
}

bool VeskCompFastenerClass::hasChanged() const {
  if (VeskSelectableObjectClass::hasChanged()) return true;
  using comp_fastener::RealsDiffer;
  const VeskCompFastenerSaveDataType& a = fastenerData;
  const auto& d = *static_cast<const VeskCompFastenerSaveDataType*>(VeskCompFastenerSaveDataTypeFields().defaults());
  // Numbers and types are compared with the table's defaults, so a changed default is picked up
  // here. The flags are tested against fixed values instead: CheckWithdrawal starts on and the
  // other four start off, and changing such a default means changing this test.
  return a.FastenerType != d.FastenerType || a.PlateType != d.PlateType ||
         RealsDiffer(a.ShankDiameter, d.ShankDiameter) || RealsDiffer(a.ShankLength, d.ShankLength) ||
         RealsDiffer(a.ScrewPitch, d.ScrewPitch) || RealsDiffer(a.PlateThickness, d.PlateThickness) ||
         RealsDiffer(a.PlateGrade, d.PlateGrade) || RealsDiffer(a.PlateGauge, d.PlateGauge) ||
         a.NumberOfRow != d.NumberOfRow || a.NumberOfColumn != d.NumberOfColumn || a.RowSpacing != d.RowSpacing ||
         a.ColumnSpacing != d.ColumnSpacing || a.EdgeOffset != d.EdgeOffset || a.EndOffset != d.EndOffset ||
         a.WasherDiameter != d.WasherDiameter || a.WasherThickness != d.WasherThickness || a.EndGrain ||
         a.PlatesBothSides || a.LoadInTension || a.ToApplyWasher || !a.CheckWithdrawal;
}

void VeskCompFastenerClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompFastenerClass*>(target);
  if (!t || t == this) return;
  const VeskCompFastenerSaveDataType& f = fastenerData;
  // The type first: its writer resets the diameter, which follows.
  t->setFastenerType(f.FastenerType);
  // The plate type has to follow the fastener type as well, because switching the target to bolts
  // may replace its plate. Pasting a 16 mm bolt onto a nail group first gives it 10, then the
  // diameter setter below restores 16.
  t->setPlateType(f.PlateType);
  t->setPlateThickness(f.PlateThickness);
  t->setPlateGrade(f.PlateGrade);
  t->setPlateGauge(f.PlateGauge);
  t->setShankDiameter(f.ShankDiameter);
  t->setShankLength(f.ShankLength);
  t->setScrewPitch(f.ScrewPitch);
  t->setNumberOfRow(f.NumberOfRow);
  t->setNumberOfColumn(f.NumberOfColumn);
  t->setRowSpacing(f.RowSpacing);
  t->setColumnSpacing(f.ColumnSpacing);
  t->setEdgeOffset(f.EdgeOffset);
  t->setEndOffset(f.EndOffset);
  t->setWasherDiameter(f.WasherDiameter);
  t->setWasherThickness(f.WasherThickness);
  t->setEndGrain(f.EndGrain);
  t->setPlatesBothSides(f.PlatesBothSides);
  t->setLoadInTension(f.LoadInTension);
  t->setToApplyWasher(f.ToApplyWasher);
  t->setCheckWithdrawal(f.CheckWithdrawal);
}

void VeskCompFastenerClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, fastenerData);
}

void VeskCompFastenerClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, fastenerData, "VeskCompFastenerClass");
  // The record just read holds the real washer flag, so ApplyWasherDefaultOfFiles must not turn a
  // saved off into on.
  p_FromSnapshot = true;
}

void VeskCompFastenerClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // The table never writes ToApplyWasher, so the line below adds it, and only when off. Leaving it
  // out when on works because the reading side fills in on for a missing attribute.
  VeskCompFastenerSaveDataTypeFields().SaveAttributes(&fastenerData, attributes);
  // Files take the washers as on unless they say otherwise.
  if (!fastenerData.ToApplyWasher) attributes.AddBoolean(QStringLiteral("ToApplyWasher"), false);
}

void VeskCompFastenerClass::RestoreAttribute(const QString& name, const QString& value) {
  const VeskFieldTable& fields = VeskCompFastenerSaveDataTypeFields();
  // Handled before the table, which has no name for this field. Noting that it was read lets an
  // explicit false survive the later default.
  if (VeskSameText(name, u"ToApplyWasher")) {
    fastenerData.ToApplyWasher = XMLTextToBoolean(value);
    p_WasherRead = true;
  } else if (VeskSameText(name, u"Diameter")) {
    // Alternative attribute names are mapped to the record's own fields. Values go straight into
    // the record and not through the setters, so a type read after the diameter doesn't reset it
    // and the order of attributes doesn't matter.
    fields.RestoreAttribute(&fastenerData, QStringLiteral("ShankDiameter"), value);
  } else if (VeskSameText(name, u"Length")) {
    fields.RestoreAttribute(&fastenerData, QStringLiteral("ShankLength"), value);
  } else if (VeskSameText(name, u"WasherThicknes")) {
    fields.RestoreAttribute(&fastenerData, QStringLiteral("WasherThickness"), value);
  } else if (!fields.RestoreAttribute(&fastenerData, name, value)) {
    VeskSelectableObjectClass::RestoreAttribute(name, value);
  }
}

void VeskCompFastenerClass::ApplyWasherDefaultOfFiles() {
  // Must run after the attributes are read, or p_WasherRead isn't set yet. The flag is written
  // without marking the group modified, and a group that came from neither a snapshot nor a file
  // would get its washers turned on too.
  if (!p_FromSnapshot && !p_WasherRead) fastenerData.ToApplyWasher = true;
}
