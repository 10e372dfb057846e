/*
 * Joins the moment check's record to the one web stiffener object it owns. The stiffener is
 * created along with its owner and travels as a child object, apart from the record, which has its
 * own generated stream methods.
 */
#include "CombinationSteelProperties4100.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CombinationSteelProperties4100Class, VeskObjectClass)

CombinationSteelProperties4100Class::CombinationSteelProperties4100Class(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_WebStiffner(std::make_unique<WebStiffnerClass>(this)) {}

CombinationSteelProperties4100Class::~CombinationSteelProperties4100Class() = default;

double CombinationSteelProperties4100Class::GetLSB_M_oMs(int combination) const {
  return result_io::ValueAt(steelData.LSB_M_oMs, combination);
}

void CombinationSteelProperties4100Class::SetLSB_M_oMs(int combination, double value) {
  result_io::StoreAt(steelData.LSB_M_oMs, combination, value);
}

void CombinationSteelProperties4100Class::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_WebStiffner);
  VeskObjectClass::SaveItObjects(stream);
}

void CombinationSteelProperties4100Class::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The constructor has already made a stiffener, so a restored one has to take its place rather
  // than be added beside it.
  result_io::ReplaceOwned(child, p_WebStiffner);
}

VESK_RESULT_RECORD_IO(CombinationSteelProperties4100Class, VeskObjectClass, steelData)
