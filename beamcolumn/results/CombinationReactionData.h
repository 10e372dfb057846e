#pragma once
// A load combination's reaction at one support position, in the member's
// own axes (local) and in the model's (global).
#include <memory>

#include "CombinationBasicReactionData.h"

class CombinationReactionDataClass : public VeskObjectClass {
  VESK_CLASS(CombinationReactionDataClass)
 public:
  explicit CombinationReactionDataClass(VeskObjectClass* parent);
  ~CombinationReactionDataClass() override;

  CombinationLocalReactionDataClass* localData() const { return p_LocalData.get(); }
  CombinationGlobalReactionDataClass* globalData() const { return p_GlobalData.get(); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  std::unique_ptr<CombinationLocalReactionDataClass> p_LocalData;
  std::unique_ptr<CombinationGlobalReactionDataClass> p_GlobalData;
};

class CombinationReactionDataListClass : public VeskOwningList<CombinationReactionDataClass> {};
