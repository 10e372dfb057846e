#pragma once
// A member that crosses or borders a span (crossing members, a facia): the
// material choice with the spacing, a user modulus that replaces the
// library material's, where the beam sits among them, and the bending
// stiffness the load-sharing and floor checks read.
#include <initializer_list>

#include "SteelMaterial.h"
#include "TimberTypes.h"
#include "VeskCommonMaterialSet.h"

struct TBeamDetails;

enum CrossingLocationTypeSet : std::uint8_t { clt_EdgeBeam = 0, clt_SecondBeam = 1, clt_MiddleBeam = 2 };
std::span<const char* const> VeskEnumNames(CrossingLocationTypeSet);

#pragma pack(push, 4)
struct CommonCrossingDataSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Spacing = 100;  // millimetres
  bool UseModulas = true;
  double Modulas = 3000;  // MPa
  CrossingLocationTypeSet LocationType = clt_MiddleBeam;
};
#pragma pack(pop)

class CommonCrossingDataClass : public VeskCommonMaterialSetClass {
  VESK_CLASS(CommonCrossingDataClass)
 public:
  explicit CommonCrossingDataClass(VeskObjectClass* parent);

  virtual void SetDefaults();

  std::int32_t spacing() const { return crossingData.Spacing; }
  void setSpacing(std::int32_t value);
  bool useModulas() const { return crossingData.UseModulas; }
  void setUseModulas(bool value);
  double modulas() const { return crossingData.Modulas; }
  void setModulas(double value);
  CrossingLocationTypeSet locationType() const { return crossingData.LocationType; }
  void setLocationType(CrossingLocationTypeSet value);

  // Modulus of elasticity (MPa): the user's, else the linked grade's, I-beam
  // code's or steel size's; 0 when none applies.
  double E() const;
  double YMod() const { return E(); }
  // Bending stiffness in N·mm².
  double EIxx() const;
  // The linked steel size's second moment (10⁶ mm⁴), 0 without size.
  double Ixx() const;

  IVeskMaterialLibraries* GetModelMaterialCollection() const override;
  void FixUp() override;
  void FixUpMissingData() override;
  // The user's modulus stands in for a material never chosen: such a choice
  // lacks nothing in the library.
  bool hasMissingData() const override;
  void GetValidationText(QString& text) const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Older binary jobs: the crossing text or the facia fields of the record.
  void SetPropertiesFromRecord(const TBeamDetails& record, bool crossing);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  CommonCrossingDataSaveDataType crossingData;

 protected:
  // The input-check code of the kind; recorded when its validation fails.
  virtual int inputCheckCode() const = 0;
  virtual double defaultModulas() const { return 3000; }
  bool ValidateCrossing(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);

 private:
  void ClearMissingCodeNames();
};
