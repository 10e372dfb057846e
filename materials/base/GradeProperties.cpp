/*
 * Keeps the seven values of a grade set in one record and moves them between table rows, other
 * sets, the binary stream and XML. Copies from a row or another set go through the setters, so a
 * real change marks the receiving set modified and to calculate. SetDefaultData and RestoreIt
 * write the record directly.
 */
#include "GradeProperties.h"

#include "VeskTimberSetters.h"

VESK_CLASS_IMPL(GradePropertiesClass, VeskObjectClass)

GradePropertiesClass::GradePropertiesClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// What each setter below does once it has accepted a change.
#define CALC \
  SetModified();  \
  SetToCalculate()
VESK_REAL_SETTER(GradePropertiesClass, setFb, gradeData, Fb, CALC)
VESK_REAL_SETTER(GradePropertiesClass, setFt, gradeData, Ft, CALC)
VESK_REAL_SETTER(GradePropertiesClass, setFs, gradeData, Fs, CALC)
VESK_REAL_SETTER(GradePropertiesClass, setFc, gradeData, Fc, CALC)
VESK_REAL_SETTER(GradePropertiesClass, setFp, gradeData, Fp, CALC)
VESK_REAL_SETTER(GradePropertiesClass, setFsj, gradeData, Fsj, CALC)
VESK_REAL_SETTER(GradePropertiesClass, setFtp, gradeData, Ftp, CALC)

void GradePropertiesClass::SetDataFromRecord(const FGradeRecord& r) {
  setFb(r.Fb);
  setFt(r.Ft);
  setFs(r.Fs);
  setFc(r.Fc);
  setFp(r.Fp);
  setFsj(r.Fsj);
  setFtp(r.Ftp);
}

void GradePropertiesClass::SetDefaultData(double value) {
  // Ftp gets the same value as the rest, although its own field default is 0.5 and not 1.0.
  gradeData.Fb = gradeData.Ft = gradeData.Fs = gradeData.Fc = value;
  gradeData.Fp = gradeData.Fsj = gradeData.Ftp = value;
}

void GradePropertiesClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* set = dynamic_cast<GradePropertiesClass*>(target);
  // A target of another class has had the base class properties pasted and gets no grade values.
  if (!set) return;
  set->setFb(Fb());
  set->setFt(Ft());
  set->setFs(Fs());
  set->setFc(Fc());
  set->setFp(Fp());
  set->setFsj(Fsj());
  set->setFtp(Ftp());
}

void GradePropertiesClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, gradeData);
}

void GradePropertiesClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, gradeData, "GradePropertiesClass");
}

void GradePropertiesClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  GradePropertiesSaveDataTypeFields().SaveAttributes(&gradeData, attributes);
}

void GradePropertiesClass::RestoreAttribute(const QString& name, const QString& value) {
  // The lambda writes a matching attribute straight into gradeData, past the setters. The base
  // class sees the attribute only when the helper returns false.
  if (!RestoreTimberGradeValue(parent(), name, value, [&] {
        return GradePropertiesSaveDataTypeFields().RestoreAttribute(&gradeData, name, value);
      }))
    VeskObjectClass::RestoreAttribute(name, value);
}
