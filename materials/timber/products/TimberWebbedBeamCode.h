#pragma once
// A webbed beam product size: top and bottom timber flanges joined by one
// or two plywood webs, with timber blocking between the flanges. Its
// properties are worked out from the timber its parts chose.
#include <memory>

#include "ManufacturedCode.h"
#include "TimberWebbedBeamCalculation.h"
#include "TimberWebbedBeamResults.h"
#include "TimberZorIredCode.h"  // DesignMethodTypeSet
#include "VeskCommonTimberData.h"
#include "VeskSectionElement.h"

class TimberCrossLamCodeClass;

std::span<const char* const> VeskEnumNames(WebbedBeamWebTypeSet);

#pragma pack(push, 4)
struct TimberWebbedBeamWebSaveDataType {
  std::int32_t recordSize = 0;
  bool Glued = false;
  bool Nailed = true;
  double NailDiameter = 3.15;  // mm
  std::int32_t NailSpacing = 75;  // mm
};

struct TimberWebbedBeamCodeSaveDataType {
  std::int32_t recordSize = 0;
  WebbedBeamWebTypeSet WebType = wbwt_BothSides;
  VeskFixedText<8> Spacing{};  // "NONE": no blocking; any other text: blocking at the base length
};
#pragma pack(pop)

// A part takes the first library material of the kinds it accepts when it
// has none.
class TimberWebbedBeamFlangeClass : public VeskCommonTimberDataClass {
  VESK_CLASS(TimberWebbedBeamFlangeClass)
 public:
  using VeskCommonTimberDataClass::VeskCommonTimberDataClass;
  TimberMaterialClass* GetDefaultMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
};

class TimberWebbedBeamTopFlangeClass : public TimberWebbedBeamFlangeClass {
  VESK_CLASS(TimberWebbedBeamTopFlangeClass)
 public:
  using TimberWebbedBeamFlangeClass::TimberWebbedBeamFlangeClass;
};

class TimberWebbedBeamBottomFlangeClass : public TimberWebbedBeamFlangeClass {
  VESK_CLASS(TimberWebbedBeamBottomFlangeClass)
 public:
  using TimberWebbedBeamFlangeClass::TimberWebbedBeamFlangeClass;
};

class TimberWebbedBeamWebClass : public VeskCommonTimberDataClass {
  VESK_CLASS(TimberWebbedBeamWebClass)
 public:
  explicit TimberWebbedBeamWebClass(VeskObjectClass* parent);

  bool glued() const { return webData.Glued; }
  void setGlued(bool value);
  bool nailed() const { return webData.Nailed; }
  void setNailed(bool value);
  double nailDiameter() const { return webData.NailDiameter; }
  void setNailDiameter(double value);
  std::int32_t nailSpacing() const { return webData.NailSpacing; }
  void setNailSpacing(std::int32_t value);
  // The web's thickness and the panel width available for the beam depth.
  double minSize() const { return std::min(actualWidth(), actualDepth()); }
  double maxSize() const { return std::max(actualWidth(), actualDepth()); }

  TimberMaterialClass* GetDefaultMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberWebbedBeamWebSaveDataType webData;
};

class TimberWebbedBeamBlockingClass : public VeskCommonTimberDataClass {
  VESK_CLASS(TimberWebbedBeamBlockingClass)
 public:
  using VeskCommonTimberDataClass::VeskCommonTimberDataClass;
  TimberMaterialClass* GetDefaultMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
};

class TimberWebbedBeamCodeClass : public CommonManufacturedCodeClass {
  VESK_CLASS(TimberWebbedBeamCodeClass)
 public:
  explicit TimberWebbedBeamCodeClass(VeskObjectClass* parent);

  WebbedBeamWebTypeSet webType() const { return webbedData.WebType; }
  void setWebType(WebbedBeamWebTypeSet value);
  QString spacing() const { return webbedData.Spacing.ToString(); }
  void setSpacing(const QString& value);
  // -1 for no blocking ("NONE"), else the base length.
  double GetWebbedBeamBlockingSpacing(const QString& text) const;

  TimberWebbedBeamTopFlangeClass* topFlange() const { return p_TopFlange.get(); }
  TimberWebbedBeamBottomFlangeClass* bottomFlange() const { return p_BottomFlange.get(); }
  TimberWebbedBeamWebClass* web() const { return p_Web.get(); }
  TimberWebbedBeamBlockingClass* blocking() const { return p_Blocking.get(); }
  TimberWebbedBeamResultsClass* workingStressResults() const { return p_WorkingStressResults.get(); }
  TimberWebbedBeamResultsClass* limitStateResults() const { return p_LimitStateResults.get(); }

  // The web's plywood panel; none for a web of another kind or without layers.
  TimberCrossLamCodeClass* WebPanel() const;
  // The values and sizes the calculation and its checks take from the parts.
  WebbedBeamValues PartValues(CrossLamPNMethodTypeSet pnMethod, double length) const;
  WebbedBeamSizes PartSizes() const;
  // One result set for a length and blocking spacing (-1: none). A web that
  // is not a plywood panel leaves the results cleared and answers false.
  bool CalculateProperties(CrossLamPNMethodTypeSet pnMethod, DesignMethodTypeSet method, double length,
                           double blockingSpacing, TimberWebbedBeamResultsClass& results);
  // Both result sets at the base length, only when the code validates;
  // otherwise both are cleared.
  void RecalculateProperties(const LoadMaterialCollectionRecord* record) override;
  void RecalculateWith(CrossLamPNMethodTypeSet pnMethod);
  void ClearCalculatedResults() override;
  void UpdateDefaultMaterialData1(const VeskSystemDataClass* settings);

  double GetactualWidth() const override;
  QString CheckPositiveValues() const override;
  bool Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) override;
  bool ValidateAllData1(QObject* owner, const VeskSystemDataClass* systemData, bool showError) override;
  bool UpdateDrawingPoints() override;

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberWebbedBeamCodeSaveDataType webbedData;

 private:
  std::unique_ptr<TimberWebbedBeamTopFlangeClass> p_TopFlange;
  std::unique_ptr<TimberWebbedBeamBottomFlangeClass> p_BottomFlange;
  std::unique_ptr<TimberWebbedBeamWebClass> p_Web;
  std::unique_ptr<TimberWebbedBeamBlockingClass> p_Blocking;
  std::unique_ptr<TimberWebbedBeamResultsClass> p_WorkingStressResults;
  std::unique_ptr<TimberWebbedBeamResultsClass> p_LimitStateResults;
};

// The blocking between the flanges as the members' 3D views draw it: its
// cross-section extruded over the clear height between the flanges.
class TimberWebbedBeamBlockingElementClass : public VeskSelectableElementClass {
  VESK_CLASS(TimberWebbedBeamBlockingElementClass)
 public:
  using VeskSelectableElementClass::VeskSelectableElementClass;

  TimberWebbedBeamCodeClass* materialCode() const { return p_Code.get(); }
  void setMaterialCode(TimberWebbedBeamCodeClass* code);
  bool unitDraw = false;

  bool UpdateDrawingPoints() override;

 private:
  VeskObjectLink<TimberWebbedBeamCodeClass> p_Code;
};
