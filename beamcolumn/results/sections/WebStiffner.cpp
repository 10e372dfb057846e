/*
 * Keeps a bearing result alongside the check's own record, saving it as a child object while
 * stiffnerData goes through the record macro.
 */
#include "WebStiffner.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(WebStiffnerClass, VeskObjectClass)

WebStiffnerClass::WebStiffnerClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_BearingResult(std::make_unique<BearingResultClass>(this)) {}

WebStiffnerClass::~WebStiffnerClass() = default;

void WebStiffnerClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_BearingResult);
  VeskObjectClass::SaveItObjects(stream);
}

// A restored bearing result takes the place of the one the constructor made.
void WebStiffnerClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::ReplaceOwned(child, p_BearingResult);
}

VESK_RESULT_RECORD_IO(WebStiffnerClass, VeskObjectClass, stiffnerData)
