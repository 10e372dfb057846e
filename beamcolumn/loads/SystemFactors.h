#pragma once
// The system factors of a load-case collection: short expression texts of
// up to five factor and span-limit pairs ("0.8,3000,0.9,6000,1.0"), chosen
// by span length and evaluated against the design variables. A strength
// factor also says to which stresses it applies.
#include "VeskCompLoadTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_SystemFactors(X) X(str60, SystemFactorStr, str60(), "SystemFactorStr", IfChanged)
VESK_RECORD(SystemFactorsSaveDataType, VESK_FIELDS_SystemFactors)

#define VESK_FIELDS_StrengthFactors(X)   \
  X(bool, Fb, false, "Fb", IfChanged)    \
  X(bool, Ft, false, "Ft", IfChanged)    \
  X(bool, Fs, false, "Fs", IfChanged)    \
  X(bool, Fc, false, "Fc", IfChanged)    \
  X(bool, Fp, false, "Fp", IfChanged)    \
  X(bool, Ftp, false, "Ftp", IfChanged)  \
  X(bool, Fsj, false, "Fsj", IfChanged)
VESK_RECORD(StrengthFactorsSaveDataType, VESK_FIELDS_StrengthFactors)

class SystemFactorsClass : public VeskObjectClass {
  VESK_CLASS(SystemFactorsClass)
 public:
  explicit SystemFactorsClass(VeskObjectClass* parent);

  QString systemFactorStr() const { return systemFactorsData.SystemFactorStr.ToString(); }
  void setSystemFactorStr(const QString& value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  SystemFactorsSaveDataType systemFactorsData;
};

class DeflectionFactorsClass : public SystemFactorsClass {
  VESK_CLASS(DeflectionFactorsClass)
 public:
  using SystemFactorsClass::SystemFactorsClass;
};

class StrengthFactorsClass : public SystemFactorsClass {
  VESK_CLASS(StrengthFactorsClass)
 public:
  explicit StrengthFactorsClass(VeskObjectClass* parent);

  bool Fb() const { return strengthData.Fb; }
  bool Ft() const { return strengthData.Ft; }
  bool Fs() const { return strengthData.Fs; }
  bool Fc() const { return strengthData.Fc; }
  bool Fp() const { return strengthData.Fp; }
  bool Ftp() const { return strengthData.Ftp; }
  bool Fsj() const { return strengthData.Fsj; }
  void setFb(bool value) { SetFlag(strengthData.Fb, value); }
  void setFt(bool value) { SetFlag(strengthData.Ft, value); }
  void setFs(bool value) { SetFlag(strengthData.Fs, value); }
  void setFc(bool value) { SetFlag(strengthData.Fc, value); }
  void setFp(bool value) { SetFlag(strengthData.Fp, value); }
  void setFtp(bool value) { SetFlag(strengthData.Ftp, value); }
  void setFsj(bool value) { SetFlag(strengthData.Fsj, value); }
  // Whether the factor applies to the stress; false for stresses it has no
  // flag for.
  bool GetApplySysFactor(StressTypeSet stress) const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  StrengthFactorsSaveDataType strengthData;

 private:
  void SetFlag(bool& field, bool value);
};

// The expression of a factor text for a span of spanLength mm: up to five
// pairs of an expression and a whole-number length limit; the first pair
// without a limit, or whose limit is at least the truncated span, gives its
// expression; "1.0" when none qualifies or the chosen one is empty.
QString ChooseSystemFactorExpression(const QString& text, double spanLength);
