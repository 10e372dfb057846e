#pragma once
// One bay line of a building, at which the racking force is reported: its
// distance along the building (whole mm), the user's description and the
// racking force the calculation writes, and whether the bay report prints
// it (every bay does until the print window's tick says otherwise).
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_ViviDaviBay(X)                         \
  X(std::int32_t, Distance, 0, "Distance", Always)         \
  X(str80, Description, str80(), "Description", IfChanged) \
  X(bool, PrintToReport, true, "PrintToReport", IfChanged) \
  X(double, RackingForce, 0.0, "", Never)
VESK_RECORD(ViviDaviBaySaveDataType, VESK_FIELDS_ViviDaviBay)

class ViviDaviBayClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviBayClass)
 public:
  explicit ViviDaviBayClass(VeskObjectClass* parent);

  std::int32_t distance() const { return bayData.Distance; }
  void setDistance(std::int32_t value);
  QString description() const { return bayData.Description.ToString(); }
  // At most 80 characters; marks the bay modified only.
  void setDescription(const QString& value);
  bool printToReport() const { return bayData.PrintToReport; }
  // A choice of what prints: marks the bay modified, never to calculate.
  void setPrintToReport(bool value);
  double rackingForce() const { return bayData.RackingForce; }
  void setRackingForce(double value) { bayData.RackingForce = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviBaySaveDataType bayData;
};

class ViviDaviBayListClass : public VeskOwningList<ViviDaviBayClass> {};
