#pragma once
// ZadUvova: a manufactured I-section whose web can carry a row of holes,
// with a moment capacity worked out from the web thickness for a length.
#include "ManufacturedCode.h"
#include "VeskMaterialTypes.h"

// Moment capacity of a ZorIred code for one length and design method.
#pragma pack(push, 4)
struct TimberZorIredResultsSaveDataType {
  std::int32_t recordSize = 0;
  double DesignLength = 0;  // mm
  double MomentMax = 0;
};
#pragma pack(pop)

class TimberZorIredResultsClass : public VeskObjectClass {
  VESK_CLASS(TimberZorIredResultsClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  double designLength() const { return resultsData.DesignLength; }
  void setDesignLength(double value) { resultsData.DesignLength = value; }
  double momentMax() const { return resultsData.MomentMax; }
  void setMomentMax(double value) { resultsData.MomentMax = value; }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  TimberZorIredResultsSaveDataType resultsData;
};

class TimberZorIredWorkingStressResultsClass : public TimberZorIredResultsClass {
  VESK_CLASS(TimberZorIredWorkingStressResultsClass)
 public:
  using TimberZorIredResultsClass::TimberZorIredResultsClass;
};

class TimberZorIredLimitStateResultsClass : public TimberZorIredResultsClass {
  VESK_CLASS(TimberZorIredLimitStateResultsClass)
 public:
  using TimberZorIredResultsClass::TimberZorIredResultsClass;
};

class TimberZorIredResultsListClass : public VeskOwningList<TimberZorIredResultsClass> {};

#pragma pack(push, 4)
struct TimberZorIredCodeSaveDataType {
  std::int32_t recordSize = 0;
  bool HoleApply = true;
  ElementShapeTypeSet HoleShapeType = est_Circle;
  std::int32_t HoleEndOffset = 0;  // clear of holes at each end, mm
  std::int32_t HoleSpacing = 0;    // centre to centre, mm
  std::int32_t HoleDepth = 0;      // the diameter of round and square holes, mm
  std::int32_t HoleWidth = 0;      // of rectangular, oval and strip holes, mm
};
#pragma pack(pop)

class TimberZorIredCodeClass : public CommonManufacturedCodeClass {
  VESK_CLASS(TimberZorIredCodeClass)
 public:
  explicit TimberZorIredCodeClass(VeskObjectClass* parent);

  bool holeApply() const { return zorIredData.HoleApply; }
  void setHoleApply(bool v);
  ElementShapeTypeSet holeShapeType() const { return zorIredData.HoleShapeType; }
  void setHoleShapeType(ElementShapeTypeSet v);
  std::int32_t holeEndOffset() const { return zorIredData.HoleEndOffset; }
  void setHoleEndOffset(std::int32_t v);
  std::int32_t holeSpacing() const { return zorIredData.HoleSpacing; }
  void setHoleSpacing(std::int32_t v);
  std::int32_t holeDepth() const { return zorIredData.HoleDepth; }
  void setHoleDepth(std::int32_t v);
  // The depth for round and square holes, else the stored width.
  std::int32_t holeWidth() const;
  void setHoleWidth(std::int32_t v);
  std::int32_t holeDepthMax() const;
  std::int32_t holeSpacingMin() const;

  // The hole centres along a length, whole numbers separated by blanks.
  QString GetHolePositionString(bool endCut, double length) const;
  // The moment capacity for the length into the results.
  void CalculateProperties(const LoadMaterialCollectionRecord* record, DesignMethodTypeSet method, double length,
                           TimberZorIredResultsClass& results) const;
  void RecalculateProperties(const LoadMaterialCollectionRecord* record) override;
  QString CheckPositiveValues() const override;

  TimberZorIredResultsClass* workingStressResults() const { return p_WorkingStressResults.get(); }
  TimberZorIredResultsClass* limitStateResults() const { return p_LimitStateResults.get(); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberZorIredCodeSaveDataType zorIredData;

 private:
  std::unique_ptr<TimberZorIredResultsClass> p_WorkingStressResults;
  std::unique_ptr<TimberZorIredResultsClass> p_LimitStateResults;
};
