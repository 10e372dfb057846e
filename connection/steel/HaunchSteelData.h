#pragma once
// A haunch of a joint: the depth it adds at the joint end and its length;
// the joint's geometry derives the slope and length of its sloped edge.
#include "ConnectCommonSteelData.h"
#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"

class IVeskOpenGL;
class JointElementClass;
class ZoziRuvururSystemDataClass;

// The four inputs are written every time, in this order; the two derived
// values travel in snapshots only.
#define VESK_FIELDS_HaunchSteelData(X)                            \
  X(std::int32_t, EndDepth, 10, "EndDepth", Always)               \
  X(std::int32_t, HaunchLength, 2000, "HaunchLength", Always)     \
  X(bool, ApplyHaunch, false, "ApplyHaunch", Always)              \
  X(bool, ApplyBottom, true, "ApplyBottom", Always)               \
  X(double, HaunchAngle, 0.0, "HaunchAngle", Never)               \
  X(double, ActualLength, 0.0, "ActualLength", Never)
VESK_RECORD(HaunchSteelDataSaveDataType, VESK_FIELDS_HaunchSteelData)

class HaunchSteelDataClass : public ConnectCommonSteelDataClass {
  VESK_CLASS(HaunchSteelDataClass)
 public:
  explicit HaunchSteelDataClass(VeskObjectClass* parent);
  ~HaunchSteelDataClass() override;
  QString GetDefaultDescription() const override { return QStringLiteral("Haunch"); }

  std::int32_t endDepth() const { return haunchData.EndDepth; }
  void setEndDepth(std::int32_t v);
  std::int32_t haunchLength() const { return haunchData.HaunchLength; }
  void setHaunchLength(std::int32_t v);
  bool applyHaunch() const { return haunchData.ApplyHaunch; }
  void setApplyHaunch(bool v);
  bool applyBottom() const { return haunchData.ApplyBottom; }
  void setApplyBottom(bool v);
  bool useHaunch() const { return haunchData.ApplyHaunch && haunchData.EndDepth > 0 && haunchData.HaunchLength > 0; }

  // ---- 3D ----
  void SetToRedraw() override;
  void ResetOpenGL() override;
  JointElementClass* haunchElement() const { return p_HaunchElement.get(); }
  JointElementClass* haunchWebElement() const { return p_HaunchWebElement.get(); }
  // The welds, none until drawn.
  struct Welds {
    std::unique_ptr<JointElementClass> web, flangeTopLong, flangeTopShort, flangeBotLong, flangeBotShort;
  };
  const Welds& welds() const { return p_Welds; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  HaunchSteelDataSaveDataType haunchData;

 protected:
  std::unique_ptr<JointElementClass> p_HaunchElement;
  std::unique_ptr<JointElementClass> p_HaunchWebElement;
  Welds p_Welds;
};
