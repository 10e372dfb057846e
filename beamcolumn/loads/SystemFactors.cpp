/*
 * Holds the factor text and the strength flags, carries them through paste, stream and XML, and
 * picks the expression that applies to a span. The setters compare before they store, so an equal
 * value neither marks the object modified nor asks for a new calculation. Saving, restoring and
 * pasting run the base class first, which puts the text ahead of the flags.
 * ChooseSystemFactorExpression needs no object: it takes the text and a length and returns an
 * expression, not a number.
 */
#include "SystemFactors.h"

#include <cmath>

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SystemFactorsClass, VeskObjectClass)
VESK_CLASS_IMPL(DeflectionFactorsClass, SystemFactorsClass)
VESK_CLASS_IMPL(StrengthFactorsClass, SystemFactorsClass)

SystemFactorsClass::SystemFactorsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  SystemFactorsSaveDataTypeFields().ResetToDefaults(&systemFactorsData);
}

void SystemFactorsClass::setSystemFactorStr(const QString& value) {
  // VeskStoreText's result decides whether anything is flagged; on false both marks are skipped.
  if (!VeskStoreText(systemFactorsData.SystemFactorStr, value)) return;
  SetModified();
  SetToCalculate();
}

void SystemFactorsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<SystemFactorsClass*>(target)) t->setSystemFactorStr(systemFactorStr());
}

void SystemFactorsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, systemFactorsData);
}

// Reads in the order SaveIt writes, base part first. The record is filled directly, so the
// setter's modified and calculate marks are not raised here.
void SystemFactorsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, systemFactorsData, "SystemFactorsClass");
}

void SystemFactorsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  SystemFactorsSaveDataTypeFields().SaveAttributes(&systemFactorsData, attributes);
}

void SystemFactorsClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!SystemFactorsSaveDataTypeFields().RestoreAttribute(&systemFactorsData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// The base constructor has already reset the text, so the flags are what remains to be reset.
StrengthFactorsClass::StrengthFactorsClass(VeskObjectClass* parent) : SystemFactorsClass(parent) {
  StrengthFactorsSaveDataTypeFields().ResetToDefaults(&strengthData);
}

// The field is a reference into strengthData, which lets the flag setters share one
// compare-and-mark step.
void StrengthFactorsClass::SetFlag(bool& field, bool value) {
  if (field == value) return;
  field = value;
  SetModified();
  SetToCalculate();
}

bool StrengthFactorsClass::GetApplySysFactor(StressTypeSet stress) const {
  switch (stress) {
    case st_Bend: return strengthData.Fb;
    case st_Tens: return strengthData.Ft;
    case st_Shear: return strengthData.Fs;
    case st_Comp: return strengthData.Fc;
    case st_CompPerp: return strengthData.Fp;
    case st_JntShr: return strengthData.Fsj;
    case st_TensPerp: return strengthData.Ftp;
    default: return false;
  }
}

void StrengthFactorsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  SystemFactorsClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<StrengthFactorsClass*>(target);
  // A target that is no strength factor keeps the text pasted by the base call and gets no flags.
  if (!t) return;
  t->setFb(Fb());
  t->setFt(Ft());
  t->setFs(Fs());
  t->setFc(Fc());
  t->setFp(Fp());
  t->setFtp(Ftp());
  t->setFsj(Fsj());
}

void StrengthFactorsClass::SaveIt(VeskMemoryStream& stream) {
  SystemFactorsClass::SaveIt(stream);
  WriteSaveRecord(stream, strengthData);
}

void StrengthFactorsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  SystemFactorsClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, strengthData, "StrengthFactorsClass");
}

// "Ftp" is written like the other flags: the tension-perpendicular check
// reads it, so it must survive a save.
void StrengthFactorsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  SystemFactorsClass::SaveXMLAttributes(attributes);
  StrengthFactorsSaveDataTypeFields().SaveAttributes(&strengthData, attributes);
}

// A name outside the flag table climbs to SystemFactorsClass, which tries its own table and then
// passes it on to VeskObjectClass.
void StrengthFactorsClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!StrengthFactorsSaveDataTypeFields().RestoreAttribute(&strengthData, name, value))
    SystemFactorsClass::RestoreAttribute(name, value);
}

// With "0.8,3000,0.9,6000,1.0" a span of 4500 fails 3000 and passes 6000, giving "0.9"; a span of
// 7000 reaches the last pair, which has no limit, and gives "1.0".
QString ChooseSystemFactorExpression(const QString& text, double spanLength) {
  struct Pair {
    QString expression;
    QString limit;
  };
  QList<Pair> pairs;
  QString rest = text;
  // Text beyond the fifth pair is ignored. In "0.8,3000" no comma follows 3000, so 0.8 has no
  // limit and applies to every span.
  for (int i = 0; i < 5 && !rest.isEmpty(); ++i) {
    Pair p;
    qsizetype comma = rest.indexOf(u',');
    if (comma < 0) {
      p.expression = rest;
      rest.clear();
    } else {
      p.expression = rest.left(comma);
      rest = rest.mid(comma + 1);
      // The limit is read only when a further comma follows it.
      comma = rest.indexOf(u',');
      if (comma >= 0) {
        p.limit = rest.left(comma);
        rest = rest.mid(comma + 1);
      }
    }
    pairs.append(p);
  }
  // Truncating lets a span of 3000.9 still meet a limit of 3000. An infinite or NaN span counts as
  // 0.
  const double truncated = std::isfinite(spanLength) ? std::trunc(spanLength) : 0;
  QString chosen;
  bool found = false;
  for (const Pair& p : pairs) {
    if (p.limit.isEmpty()) {
      chosen = p.expression;
      found = true;
      break;
    }
    bool ok = false;
    const qlonglong limit = p.limit.trimmed().toLongLong(&ok);
    // A limit that does not parse as a whole number disqualifies its pair, and the search goes on.
    if (ok && double(limit) >= truncated) {
      chosen = p.expression;
      found = true;
      break;
    }
  }
  if (!found || chosen.trimmed().isEmpty()) return QStringLiteral("1.0");
  return chosen;
}
