#pragma once
// The reaction and moment at one support position for a load combination,
// as designed (actual) and from the elastic analysis; the local and global
// records have the same fields. Distinct from the reaction records of the
// load input that older files name alike.
#include "VeskObject.h"

struct CombinationBasicReactionDataSaveDataType {
  std::int32_t recordSize = 0;
  double ActualReaction = 0, ElasticReaction = 0, ActualMoment = 0, ElasticMoment = 0;
};

class CombinationBasicReactionDataClass : public VeskObjectClass {
  VESK_CLASS(CombinationBasicReactionDataClass)
 public:
  explicit CombinationBasicReactionDataClass(VeskObjectClass* parent);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CombinationBasicReactionDataSaveDataType reactionData;
};

class CombinationLocalReactionDataClass : public CombinationBasicReactionDataClass {
  VESK_CLASS(CombinationLocalReactionDataClass)
 public:
  using CombinationBasicReactionDataClass::CombinationBasicReactionDataClass;
};

class CombinationGlobalReactionDataClass : public CombinationBasicReactionDataClass {
  VESK_CLASS(CombinationGlobalReactionDataClass)
 public:
  using CombinationBasicReactionDataClass::CombinationBasicReactionDataClass;
};
