#pragma once
// The fastener group of a bearing: bolts, nails, screws, coach screws or a
// nail plate in rows and columns, with the side plates and washers the
// timber connection check reads, and the result fields the check fills.
#include <QString>
#include <cstdint>

#include "VeskCompMemberTypes.h"
#include "VeskFieldTable.h"
#include "VeskSelectableObject.h"

class VeskSystemDataClass;

// Entry fields are written when they differ from a new fastener's;
// "ToApplyWasher" is written when off (see the class). Results are kept in
// snapshots only.
#define VESK_FIELDS_VeskCompFastener(X)                                        \
  X(CompFastenerTypeSet, FastenerType, cft_Bolt, "FastenerType", IfChanged)    \
  X(CompFastenerPlateTypeSet, PlateType, cfpt_MetalSide, "PlateType", IfChanged) \
  X(double, ShankDiameter, 12.0, "ShankDiameter", IfChanged)                   \
  X(double, ShankLength, 50.0, "ShankLength", IfChanged)                       \
  X(double, ScrewPitch, 16.0, "ScrewPitch", IfChanged)                         \
  X(std::int32_t, NumberOfRow, 2, "NumberOfRow", IfChanged)                    \
  X(std::int32_t, NumberOfColumn, 1, "NumberOfColumn", IfChanged)              \
  X(std::int32_t, RowSpacing, 50, "RowSpacing", IfChanged)                     \
  X(std::int32_t, ColumnSpacing, 50, "ColumnSpacing", IfChanged)               \
  X(std::int32_t, EdgeOffset, 30, "EdgeOffset", IfChanged)                     \
  X(std::int32_t, EndOffset, 30, "EndOffset", IfChanged)                       \
  X(std::int32_t, WasherDiameter, 30, "WasherDiameter", IfChanged)             \
  X(std::int32_t, WasherThickness, 3, "WasherThickness", IfChanged)            \
  X(bool, EndGrain, false, "EndGrain", IfChanged)                              \
  X(bool, PlatesBothSides, false, "PlatesBothSides", IfChanged)                \
  X(bool, LoadInTension, false, "LoadInTension", IfChanged)                    \
  X(bool, ToApplyWasher, false, "", Never)                                     \
  X(bool, CheckWithdrawal, true, "CheckWithdrawal", IfChanged)                 \
  X(double, PlateThickness, 8.0, "PlateThickness", IfChanged)                  \
  X(double, PlateGrade, 250.0, "PlateGrade", IfChanged)                        \
  X(double, PlateGauge, 1.0, "PlateGauge", IfChanged)                          \
  X(double, J12, 0.0, "", Never)                                               \
  X(double, J13, 0.0, "", Never)                                               \
  X(double, J14, 0.0, "", Never)                                               \
  X(double, H32, 0.0, "", Never)                                               \
  X(double, H33, 0.0, "", Never)                                               \
  X(double, H35, 0.0, "", Never)                                               \
  X(double, JointSlip, 0.0, "", Never)                                         \
  X(bool, Failed, false, "", Never)                                            \
  X(std::int32_t, EndDist, 0, "", Never)                                       \
  X(bool, TensionControls, false, "", Never)                                   \
  X(double, DiaRatio, 0.0, "", Never)                                          \
  X(double, CharCap, 0.0, "", Never)                                           \
  X(double, ConnectCapacity, 0.0, "", Never)                                   \
  X(double, ThicknessRatio, 0.0, "", Never)                                    \
  X(double, CapacityFactor, 0.0, "", Never)                                    \
  X(double, MinPlateWidth, 0.0, "", Never)                                     \
  X(double, NailPlateAngle, 0.0, "", Never)                                    \
  X(bool, ApplyMinLoad, false, "", Never)                                      \
  X(double, RedFactPpSpace, 0.0, "", Never)                                    \
  X(double, RedFactPlSpace, 0.0, "", Never)                                    \
  X(double, RedFactEndDist, 0.0, "", Never)                                    \
  X(double, RedFactEdgeDist, 0.0, "", Never)                                   \
  X(double, RedFactThickness, 0.0, "", Never)                                  \
  X(double, RedEmbedment, 0.0, "", Never)                                      \
  X(double, TotalReduction, 0.0, "", Never)                                    \
  X(str255, ErrorMessage, str255(), "", Never)
VESK_RECORD(VeskCompFastenerSaveDataType, VESK_FIELDS_VeskCompFastener)

class VeskCompFastenerClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCompFastenerClass)
 public:
  explicit VeskCompFastenerClass(VeskObjectClass* parent);

  // ---- entries: writers store a change and mark the group modified and to
  // be calculated ----
  CompFastenerTypeSet fastenerType() const { return fastenerData.FastenerType; }
  // A new type takes its default diameter (the gauge for screws by gauge);
  // bolts cannot have a plywood gusset.
  void setFastenerType(CompFastenerTypeSet value);
  CompFastenerPlateTypeSet plateType() const { return fastenerData.PlateType; }
  void setPlateType(CompFastenerPlateTypeSet value) { if (fastenerData.PlateType == value) return; fastenerData.PlateType = value; Marked(); }
  double plateThickness() const { return fastenerData.PlateThickness; }
  void setPlateThickness(double value) { if (fastenerData.PlateThickness == value) return; fastenerData.PlateThickness = value; Marked(); }
  double plateGrade() const { return fastenerData.PlateGrade; }
  void setPlateGrade(double value) { if (fastenerData.PlateGrade == value) return; fastenerData.PlateGrade = value; Marked(); }
  double plateGauge() const { return fastenerData.PlateGauge; }
  void setPlateGauge(double value) { if (fastenerData.PlateGauge == value) return; fastenerData.PlateGauge = value; Marked(); }
  // mm; for screws of 10 or more the gauge with the threads per inch as
  // hundredths (14.10: 14 gauge, 10 tpi).
  double shankDiameter() const { return fastenerData.ShankDiameter; }
  void setShankDiameter(double value) { if (fastenerData.ShankDiameter == value) return; fastenerData.ShankDiameter = value; Marked(); }
  double shankLength() const { return fastenerData.ShankLength; }
  void setShankLength(double value) { if (fastenerData.ShankLength == value) return; fastenerData.ShankLength = value; Marked(); }
  double screwPitch() const { return fastenerData.ScrewPitch; }
  void setScrewPitch(double value) { if (fastenerData.ScrewPitch == value) return; fastenerData.ScrewPitch = value; Marked(); }
  std::int32_t numberOfRow() const { return fastenerData.NumberOfRow; }
  void setNumberOfRow(std::int32_t value) { if (fastenerData.NumberOfRow == value) return; fastenerData.NumberOfRow = value; Marked(); }
  std::int32_t numberOfColumn() const { return fastenerData.NumberOfColumn; }
  void setNumberOfColumn(std::int32_t value) { if (fastenerData.NumberOfColumn == value) return; fastenerData.NumberOfColumn = value; Marked(); }
  std::int32_t rowSpacing() const { return fastenerData.RowSpacing; }
  void setRowSpacing(std::int32_t value) { if (fastenerData.RowSpacing == value) return; fastenerData.RowSpacing = value; Marked(); }
  std::int32_t columnSpacing() const { return fastenerData.ColumnSpacing; }
  void setColumnSpacing(std::int32_t value) { if (fastenerData.ColumnSpacing == value) return; fastenerData.ColumnSpacing = value; Marked(); }
  std::int32_t endOffset() const { return fastenerData.EndOffset; }
  void setEndOffset(std::int32_t value) { if (fastenerData.EndOffset == value) return; fastenerData.EndOffset = value; Marked(); }
  std::int32_t edgeOffset() const { return fastenerData.EdgeOffset; }
  void setEdgeOffset(std::int32_t value) { if (fastenerData.EdgeOffset == value) return; fastenerData.EdgeOffset = value; Marked(); }
  bool toApplyWasher() const { return fastenerData.ToApplyWasher; }
  void setToApplyWasher(bool value) { if (fastenerData.ToApplyWasher == value) return; fastenerData.ToApplyWasher = value; Marked(); }
  std::int32_t washerDiameter() const { return fastenerData.WasherDiameter; }
  void setWasherDiameter(std::int32_t value) { if (fastenerData.WasherDiameter == value) return; fastenerData.WasherDiameter = value; Marked(); }
  std::int32_t washerThickness() const { return fastenerData.WasherThickness; }
  void setWasherThickness(std::int32_t value) { if (fastenerData.WasherThickness == value) return; fastenerData.WasherThickness = value; Marked(); }
  bool endGrain() const { return fastenerData.EndGrain; }
  void setEndGrain(bool value) { if (fastenerData.EndGrain == value) return; fastenerData.EndGrain = value; Marked(); }
  bool platesBothSides() const { return fastenerData.PlatesBothSides; }
  void setPlatesBothSides(bool value) { if (fastenerData.PlatesBothSides == value) return; fastenerData.PlatesBothSides = value; Marked(); }
  bool loadInTension() const { return fastenerData.LoadInTension; }
  void setLoadInTension(bool value) { if (fastenerData.LoadInTension == value) return; fastenerData.LoadInTension = value; Marked(); }
  bool checkWithdrawal() const { return fastenerData.CheckWithdrawal; }
  void setCheckWithdrawal(bool value) { if (fastenerData.CheckWithdrawal == value) return; fastenerData.CheckWithdrawal = value; Marked(); }
  // Stored cut to 255 characters; marks nothing.
  QString errorMessage() const { return fastenerData.ErrorMessage.ToString(); }
  void setErrorMessage(const QString& value) { fastenerData.ErrorMessage.Assign(value); }

  // ---- derived ----
  std::int32_t numberOf() const { return fastenerData.NumberOfRow * fastenerData.NumberOfColumn; }
  double diameterMin() const;
  double diameterMax() const;
  // Not for the claw plate (its gauge counts) nor None.
  bool checksShankDiameter() const;
  double lengthMin() const { return 5; }
  double lengthMax() const { return 200; }
  // 0.75 without washers, 1 with, 1.33 with washers and plates both sides.
  double modFactor() const;
  // From DiaRatio, which the connection check sets: bolts 3 below 10, 1.8
  // above 22, else 4 - 0.1 DiaRatio; screws 2.7 below 6, 2 above 13, else
  // 3.3 - 0.1 DiaRatio; others 10.
  double bearingFactor() const;

  // The first entry out of range as a message; empty when all are valid.
  QString GetFastenerInputError() const;
  // Shows prefix + the message (unless silent); false when there is one.
  bool ValidateAllData(const VeskObjectClass* owner, const VeskSystemDataClass* settings, bool showMessages,
                       const QString& prefix) const;
  bool Validate(const VeskObjectClass* owner, const VeskSystemDataClass* settings, bool showMessages,
                const QString& prefix) const {
    return ValidateAllData(owner, settings, showMessages, prefix);
  }
  // Every entry equal (reals exactly).
  bool HasSameData(const VeskCompFastenerClass& other) const;
  // The two print the same size text.
  bool HasSameDataForReport(const VeskCompFastenerClass& other) const;
  // Differs from a new fastener (reals by more than 1e-6).
  bool hasChanged() const override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // A fastener read from a file that does not say "ToApplyWasher" has its
  // washers on: its owner calls this when it takes the fastener from XML.
  void ApplyWasherDefaultOfFiles();

  VeskCompFastenerSaveDataType fastenerData;

 private:
  // Fields of the packed record are written in place, never through a
  // reference (a double there may sit on a 4-byte boundary).
  void Marked() {
    SetModified();
    SetToCalculate();
  }
  bool p_WasherRead = false;
  bool p_FromSnapshot = false;
};
