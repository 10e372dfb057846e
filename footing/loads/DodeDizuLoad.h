#pragma once
// A load on a footing's plan: where it acts (HOffset across the width,
// VOffset across the breadth, each measured from the edge or centre its
// alignment names) and which parts of its actions it contributes. The
// actions are not written to the model file: a member load's come from its
// beam/column reaction, an additional load's from its force.
#include "VeskFieldTable.h"
#include "VeskFixedText.h"
#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskPlane.h"  // VeskEnumNames(HAlignementTypeSet)

class TVeskPaintBox;
struct TVeskDrawSettings;
struct DodeDizuSystemDataSaveDataType;

#define VESK_FIELDS_DodeDizuLoad(X)                                          \
  X(str80, Description, str80(), "Description", IfChanged)                   \
  X(double, HOffset, 0.0, "HOffset", IfChanged)                              \
  X(double, VOffset, 0.0, "VOffset", IfChanged)                              \
  X(HAlignementTypeSet, HAlignement, ha_Center, "HAlignement", IfChanged)    \
  X(VAlignementTypeSet, VAlignement, va_Center, "VAlignement", IfChanged)    \
  X(bool, UseGravityForce, false, "UseGravityForce", IfChanged)              \
  X(bool, UseGravityMoment, false, "UseGravityMoment", IfChanged)            \
  X(bool, UseLateralForce, false, "UseLateralForce", IfChanged)              \
  X(bool, UseLateralMoment, false, "UseLateralMoment", IfChanged)            \
  X(bool, UseAxialForce, false, "UseAxialForce", IfChanged)                  \
  X(double, GravityForce, 0.0, "", Never)                                    \
  X(double, GravityMoment, 0.0, "", Never)                                   \
  X(double, LateralForceX, 0.0, "", Never)                                   \
  X(double, LateralMomentX, 0.0, "", Never)                                  \
  X(double, LateralForceY, 0.0, "", Never)                                   \
  X(double, LateralMomentY, 0.0, "", Never)                                  \
  X(double, UpLiftForce, 0.0, "", Never)
VESK_RECORD(DodeDizuLoadSaveDataType, VESK_FIELDS_DodeDizuLoad)

class DodeDizuLoadClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuLoadClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // The paint-box click list of the load's marker: none (-1) for the base.
  virtual int GetClickListIndex() const { return -1; }
  virtual double gravityForce() const { return loadData.GravityForce; }
  // The marker's colour from the footing settings (black for the base).
  virtual TColor GetDrawColor(const DodeDizuSystemDataSaveDataType& foot) const;

  QString description() const { return loadData.Description.ToString(); }
  void setDescription(const QString& value);
  double HOffset() const { return loadData.HOffset; }
  void setHOffset(double value);
  double VOffset() const { return loadData.VOffset; }
  void setVOffset(double value);
  HAlignementTypeSet HAlignement() const { return loadData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  VAlignementTypeSet VAlignement() const { return loadData.VAlignement; }
  void setVAlignement(VAlignementTypeSet value);
  bool useGravityForce() const { return loadData.UseGravityForce; }
  void setUseGravityForce(bool value);
  bool useLateralForce() const { return loadData.UseLateralForce; }
  void setUseLateralForce(bool value);
  bool useGravityMoment() const { return loadData.UseGravityMoment; }
  void setUseGravityMoment(bool value);
  bool useLateralMoment() const { return loadData.UseLateralMoment; }
  void setUseLateralMoment(bool value);
  bool useAxialForce() const { return loadData.UseAxialForce; }
  void setUseAxialForce(bool value);

  // The load's place from the footing's centre (mm), from the footing's
  // actual width (x) and breadth (y); the offset as stored outside a footing.
  double actualHOffset() const;
  double actualVOffset() const;
  // The offsets that move the load by (across, along) on the plan, x and y
  // up: an offset from the right or top edge counts the other way, so a
  // group of loads moved together keeps its shape.
  double HOffsetMovedBy(double across) const;
  double VOffsetMovedBy(double along) const;

  // The load's marker on the footing plan: a filled dot at its place,
  // clickable in the load's click list under its number.
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const DodeDizuSystemDataSaveDataType& foot,
              VeskObjectClass* selectedObject);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DodeDizuLoadSaveDataType loadData;
};
