#pragma once
// The reinforcement of one member hole: timber or steel plates on the web
// above and below the hole (side plates), left and right of it (end
// plates), on one face or both, or plates inside the hole (a steel ring in
// a round one). Off until the user applies it. Both material choices are
// kept; the material type says which counts. The hole draws the plates in
// 2D and checks their fit; the reinforcement draws them in 3D.
#include <cstdint>
#include <memory>
#include <span>

#include "MaterialDataSet.h"
#include "VeskSectionElement.h"
#include "VeskSelectableObject.h"

class QObject;
class SteelDataClass;
class TimberDataClass;
class VeskCompMemberHoleClass;
class VeskHoleReinforcementSteelDataClass;
class VeskHoleReinforcementTimberDataClass;
class VeskSystemDataClass;

enum HoleReinforcementFaceTypeSet : std::uint8_t { hrft_Front, hrft_Back, hrft_Both };
std::span<const char* const> VeskEnumNames(HoleReinforcementFaceTypeSet);
// Side: plates above and below the hole; End: left and right of it.
enum HoleReinforcementExtentTypeSet : std::uint8_t { hret_Side, hret_End, hret_Both };
std::span<const char* const> VeskEnumNames(HoleReinforcementExtentTypeSet);
enum HoleReinforcementConnectionTypeSet : std::uint8_t { hrct_Nailed, hrct_Glued, hrct_BothNailandGlue, hrct_bolted };
std::span<const char* const> VeskEnumNames(HoleReinforcementConnectionTypeSet);

#pragma pack(push, 4)
struct VeskCompHoleReinforcementSaveDataType {
  std::int32_t recordSize = 0;
  bool ToApply = false;
  bool Penetration = false;  // plates inside the hole instead of around it
  SpanMaterialTypeSet MaterialType = smt_Steel;
  HoleReinforcementFaceTypeSet FaceType = hrft_Both;
  HoleReinforcementExtentTypeSet ExtentType = hret_Both;
  HoleReinforcementConnectionTypeSet ConnectionType = hrct_Nailed;
  double Extension = 0;  // how far the plates reach past the hole, mm
};
#pragma pack(pop)

// The plate lengths of a reinforcement around (or inside) a hole of the
// depth and width, with plates a thick; 0 where there is no plate.
struct HolePlateLengths {
  double side = 0;
  double end = 0;
};
HolePlateLengths HoleReinforcementPlateLengths(HoleReinforcementExtentTypeSet extent, bool penetration,
                                               double extension, double holeDepth, double holeWidth, double a);

// The steel ring inside a round hole: Depth the hole's diameter, Width the
// wall thickness, Length the ring's length through the web.
class HoleReinforcementSteelCircleElementClass : public VeskSelectableElementClass {
  VESK_CLASS(HoleReinforcementSteelCircleElementClass)
 public:
  using VeskSelectableElementClass::VeskSelectableElementClass;
  bool UpdateDrawingPoints() override;
};

class VeskCompHoleReinforcementClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCompHoleReinforcementClass)
 public:
  explicit VeskCompHoleReinforcementClass(VeskObjectClass* parent);
  ~VeskCompHoleReinforcementClass() override;

  // Writers store a changed value (the extension by more than 1e-6) and
  // mark the reinforcement modified and to be calculated.
  bool toApply() const { return reinforcementData.ToApply; }
  void setToApply(bool value);
  bool penetration() const { return reinforcementData.Penetration; }
  void setPenetration(bool value);
  SpanMaterialTypeSet materialType() const { return reinforcementData.MaterialType; }
  void setMaterialType(SpanMaterialTypeSet value);
  HoleReinforcementFaceTypeSet faceType() const { return reinforcementData.FaceType; }
  void setFaceType(HoleReinforcementFaceTypeSet value);
  HoleReinforcementExtentTypeSet extentType() const { return reinforcementData.ExtentType; }
  void setExtentType(HoleReinforcementExtentTypeSet value);
  HoleReinforcementConnectionTypeSet connectionType() const { return reinforcementData.ConnectionType; }
  void setConnectionType(HoleReinforcementConnectionTypeSet value);
  double extension() const { return reinforcementData.Extension; }
  void setExtension(double value);
  VeskHoleReinforcementTimberDataClass* timber() const { return p_Timber.get(); }
  VeskHoleReinforcementSteelDataClass* steel() const { return p_Steel.get(); }

  // The plate's thickness in elevation: the steel size's depth, the
  // product's or the chosen timber depth; 0 unchosen.
  double actualDepth() const;
  // The plate's thickness through the web: the size's or timber's width.
  double actualWidth() const;
  bool hasMaterialSet() const;
  // False when not applied; else the current choice's.
  bool hasMissingData() const;
  // The owning member's mark; empty outside a member.
  QString memberName() const;
  // The current choice's validation; false for another material type.
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText, bool showError);

  // ---- holder protocol, through the choice of the current type ----
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameMaterialDataForReplacement(const MaterialDataSetClass& set,
                                         const ReplaceMaterialDataRecord& replace) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const {
    return HasSameMaterialDataForReplacement(set, replace);
  }
  // Only when HasSameMaterialDataForReplacement (set, replace) holds.
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& replace);
  // The new set's type takes the names and becomes the current one.
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace);
  bool HasSameMissingData(const VeskCompHoleReinforcementClass& other) const;
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- drawing ----
  // The plate objects drawn in 3D (none where no plate is drawn).
  TimberDataClass* timberSidePlate() const { return p_TimberSide.get(); }
  TimberDataClass* timberEndPlate() const { return p_TimberEnd.get(); }
  SteelDataClass* steelSidePlate() const { return p_SteelSide.get(); }
  SteelDataClass* steelEndPlate() const { return p_SteelEnd.get(); }
  HoleReinforcementSteelCircleElementClass* sleeve() const { return p_Sleeve.get(); }
  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  // ---- persistence ----
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // Written only while applied, each only when not its default.
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Both choices, always.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompHoleReinforcementSaveDataType reinforcementData;

 private:
  template <class T>
  void StoreValue(T& field, T value);
  VeskCompMemberHoleClass* hole() const;
  // The side or end plate of the current material, made or refreshed to
  // the length; the other material's frees.
  void UpdatePlate(std::unique_ptr<TimberDataClass>& timberPlate, std::unique_ptr<SteelDataClass>& steelPlate,
                   double length);
  // Side or end plates of the current material: count, offsets and faces.
  void BuildPlatesOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, VeskSelectableObjectClass* plate,
                         double offset, double b, double c, double x, double y, double z, bool end);

  std::unique_ptr<VeskHoleReinforcementTimberDataClass> p_Timber;
  std::unique_ptr<VeskHoleReinforcementSteelDataClass> p_Steel;
  std::unique_ptr<TimberDataClass> p_TimberSide, p_TimberEnd;
  std::unique_ptr<SteelDataClass> p_SteelSide, p_SteelEnd;
  std::unique_ptr<HoleReinforcementSteelCircleElementClass> p_Sleeve;
};
