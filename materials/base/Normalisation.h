#pragma once
// Size factors of an in-grade timber grade for one depth or one width of
// its material: the seven strength factors and those on E and G.
#include "GradeProperties.h"

class DimensionClass;

#define VESK_FIELDS_Normalisation(X)  \
  X(double, E, 1.0, "E", IfChanged)   \
  X(double, G, 1.0, "G", IfChanged)   \
  X(std::int32_t, DimensionIndex, 0, "DimensionIndex", Always)
VESK_RECORD(NormalisationSaveDataType, VESK_FIELDS_Normalisation)

class NormalisationClass : public GradePropertiesClass {
  VESK_CLASS(NormalisationClass)
 public:
  explicit NormalisationClass(VeskObjectClass* parent);

  double E() const { return normalisationData.E; }
  void setE(double v);
  double G() const { return normalisationData.G; }
  void setG(double v);
  std::int32_t dimensionIndex() const { return normalisationData.DimensionIndex; }

  // The depth or width of the owning material the factors belong to.
  DimensionClass* dimension() const { return p_Dimension; }
  // Stores the link and its position at once.
  void setDimension(DimensionClass* value);
  // Drops the link but keeps the stored position, so FixUp can link again
  // once the dimensions are back.
  void UnlinkDimension() { p_Dimension = nullptr; }

  // Links the dimension at DimensionIndex of the owning material's depths
  // (depth factors) or widths (width factors); none when out of range.
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  NormalisationSaveDataType normalisationData;

 protected:
  virtual bool isDepth() const { return false; }

 private:
  DimensionClass* p_Dimension = nullptr;
};

class DepthNormalisationClass : public NormalisationClass {
  VESK_CLASS(DepthNormalisationClass)
 public:
  using NormalisationClass::NormalisationClass;

 protected:
  bool isDepth() const override { return true; }
};

class WidthNormalisationClass : public NormalisationClass {
  VESK_CLASS(WidthNormalisationClass)
 public:
  using NormalisationClass::NormalisationClass;
};

class NormalisationListClass : public VeskOwningList<NormalisationClass> {};
