#include "CalcReaction.h"

#include "ResultRecordIO.h"
#include "VeskCompLoadTypes.h"  // kLoadCombinationCount

VESK_CLASS_IMPL(CalcReactionClass, VeskObjectClass)

CalcReactionClass::CalcReactionClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_WebStiffner(std::make_unique<WebStiffnerClass>(this)) {
  ZeroRecord(reactionData);
}

CalcReactionClass::~CalcReactionClass() = default;

std::unique_ptr<CalcReactionClass> CalcReactionClass::CreateReaction(VeskObjectClass* parent) {
  auto reaction = std::make_unique<CalcReactionClass>(parent);
  for (int i = 0; i < kLoadCombinationCount; ++i)
    reaction->p_CombData.Add(std::make_unique<CombCalcReactionDataClass>(reaction.get()));
  return reaction;
}

LCCalcReactionDataClass* CalcReactionClass::CreateAndAddLCData() {
  return p_LCData.Add(std::make_unique<LCCalcReactionDataClass>(this));
}

void CalcReactionClass::ResetData() {
  CalcReactionSaveDataType& d = reactionData;
  d.GradeFp = d.GradeChiFp = d.Fpn = d.Fp = d.Facs = d.Facw = 0;
  for (const auto& lc : p_LCData) lc->ResetData();
}

void CalcReactionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_LCData.Clear();
  p_CombData.Clear();
}

void CalcReactionClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_LCData);
  result_io::SaveItems(stream, p_CombData);
  result_io::SaveIfPresent(stream, p_WebStiffner);
  VeskObjectClass::SaveItObjects(stream);
}

void CalcReactionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::FileInto(child, p_LCData) || result_io::FileInto(child, p_CombData) ||
      result_io::ReplaceOwned(child, p_WebStiffner);
}

VESK_RESULT_RECORD_IO(CalcReactionClass, VeskObjectClass, reactionData)
