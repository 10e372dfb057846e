#pragma once
// Settings of the steel connection module: the rules that size edge
// distances and bolt spacings, the bolts and weld offered for new joints,
// the colours of joint parts, which parts joint views show, and the print
// actions' all-joints flag.
#include <cstddef>

#include "VeskFieldTable.h"
#include "VeskSystemCommonData.h"

// RoundingAccuracy: millimetres to which derived joint distances are rounded
// up (the editor offers 1 to 10); the factors multiply the bolt diameter.
// BoltClearance is edited but read by no calculation. The seven names are
// library names of the bolt and weld libraries. PrintAllJoints belongs to the
// print actions: it never reaches the file and is not copied. Fresh settings
// offer M20 8.8/S bolts 60 long, which take a 16 to 20 mm plate on a column
// flange of up to about 20 mm.
#define VESK_FIELDS_ZoziRuvururSystemData(X)                                  \
  X(std::int32_t, RoundingAccuracy, 5, "RoundingAccuracy", Always)            \
  X(double, EndEdgeDistanceFactor, 2.0, "EndEdgeDistanceFactor", Always)      \
  X(double, SideEdgeDistanceFactor, 1.5, "SideEdgeDistanceFactor", Always)    \
  X(double, MinimumBoltSpacingFactor, 2.0, "MinimumBoltSpacingFactor", Always) \
  X(double, BoltClearance, 2.0, "BoltClearance", Always)                      \
  X(TColor, EndPlateColor, 42495, "EndPlateColor", Always)                    \
  X(TColor, CapPlateColor, 42495, "CapPlateColor", Always)                    \
  X(TColor, DoublerPlateColor, 2763429, "DoublerPlateColor", Always)          \
  X(TColor, StiffenerColor, 8421376, "StiffenerColor", Always)                \
  X(TColor, BoltColor, 16711680, "BoltColor", Always)                         \
  X(TColor, WeldColor, 42495, "WeldColor", Always)                            \
  X(bool, ShowColumn, true, "ShowColumn", Always)                             \
  X(bool, ShowColumnEndPlate, true, "ShowColumnEndPlate", Always)             \
  X(bool, ShowRafter, true, "ShowRafter", Always)                             \
  X(bool, ShowRafterEndPlate, true, "ShowRafterEndPlate", Always)             \
  X(bool, ShowRafterCapPlate, true, "ShowRafterCapPlate", Always)             \
  X(bool, ShowDoublerPlate, true, "ShowDoublerPlate", Always)                 \
  X(bool, ShowStiffener, true, "ShowStiffener", Always)                       \
  X(bool, ShowBolt, true, "ShowBolt", Always)                                 \
  X(bool, ShowBoltNut, true, "ShowBoltNut", Always)                           \
  X(bool, ShowCleat, true, "ShowCleat", Always)                               \
  X(str80, TopBoltGroupName, str80(QStringLiteral("8.8/S")), "TopBoltGroupName", Always)                  \
  X(str80, TopBoltName, str80(QStringLiteral("M20")), "TopBoltName", Always)                            \
  X(str80, TopBoltLengthName, str80(QStringLiteral("60")), "TopBoltLengthName", Always)                \
  X(str80, BottomBoltGroupName, str80(QStringLiteral("8.8/S")), "BottomBoltGroupName", Always)            \
  X(str80, BottomBoltName, str80(QStringLiteral("M20")), "BottomBoltName", Always)                      \
  X(str80, BottomBoltLengthName, str80(QStringLiteral("60")), "BottomBoltLengthName", Always)          \
  X(str80, WeldName, {}, "WeldName", Always)                                  \
  X(bool, PrintAllJoints, false, "PrintAllJoints", Never)
VESK_RECORD(ZoziRuvururSystemDataSaveDataType, VESK_FIELDS_ZoziRuvururSystemData)

class ZoziRuvururSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(ZoziRuvururSystemDataClass)
 public:
  using VeskSystemCommonDataClass::VeskSystemCommonDataClass;

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  // Name writers store the text cut to 80 characters and mark the object
  // modified when it changed (case counts). Every other field is read and
  // written straight in connectData.
  QString topBoltGroupName() const { return connectData.TopBoltGroupName.ToString(); }
  void setTopBoltGroupName(const QString& v) { SetText(connectData.TopBoltGroupName, v); }
  QString topBoltName() const { return connectData.TopBoltName.ToString(); }
  void setTopBoltName(const QString& v) { SetText(connectData.TopBoltName, v); }
  QString topBoltLengthName() const { return connectData.TopBoltLengthName.ToString(); }
  void setTopBoltLengthName(const QString& v) { SetText(connectData.TopBoltLengthName, v); }
  QString bottomBoltGroupName() const { return connectData.BottomBoltGroupName.ToString(); }
  void setBottomBoltGroupName(const QString& v) { SetText(connectData.BottomBoltGroupName, v); }
  QString bottomBoltName() const { return connectData.BottomBoltName.ToString(); }
  void setBottomBoltName(const QString& v) { SetText(connectData.BottomBoltName, v); }
  QString bottomBoltLengthName() const { return connectData.BottomBoltLengthName.ToString(); }
  void setBottomBoltLengthName(const QString& v) { SetText(connectData.BottomBoltLengthName, v); }
  QString weldName() const { return connectData.WeldName.ToString(); }
  void setWeldName(const QString& v) { SetText(connectData.WeldName, v); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ZoziRuvururSystemDataSaveDataType connectData;

};
