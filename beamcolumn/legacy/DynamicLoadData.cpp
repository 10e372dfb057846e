/*
 * Answers questions about one loaded DLD record with checked, read-only getters. Each getter tests
 * its 1-based index, directly or through BaseCase, Combination or Limit, and only then subtracts 1
 * to reach the array. An index out of range yields an empty, zero or false result. Numbers kept as
 * text are parsed on each call, so the getters see the current contents of DLD and no order of
 * calls is needed among them.
 */
#include "DynamicLoadData.h"

#include <algorithm>
#include <cmath>

VESK_CLASS_IMPL(DynamicLoadDataClass, VeskObjectClass)

namespace dynamic_load_data {

// The lower bound matters as much as the upper: with i = 0 the callers' size_t(i - 1) would wrap
// to a huge index.
bool DynamicIndexIn(int i, int high) { return i >= 1 && i <= high; }

}  // namespace dynamic_load_data

// Leaves value untouched on failure. "2,5" gives 2.5, but "1,234.5" becomes "1.234.5" and fails.
bool LegacyTextToReal(const QString& text, double& value) {
  QString t = text.trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

int DynamicLoadDataClass::GetNumOfBaseLoadCases() const {
  const int n = DLD.NumOfBaseLoadCases;
  return n < 0 || n > 80 ? 0 : n;
}

// A count beyond the array is clamped, not dropped as in GetNumOfBaseLoadCases: 16 gives 15 here,
// while 81 base cases give 0 there.
int DynamicLoadDataClass::GetNumofSystemFactors(int kind) const {
  if (!dynamic_load_data::DynamicIndexIn(kind, 2)) return 0;
  return std::clamp(DLD.NumOfSystemFactors[size_t(kind - 1)], 0, 15);
}

QString DynamicLoadDataClass::GetSysFactEQN(int n, int kind) const {
  if (!dynamic_load_data::DynamicIndexIn(n, 15) || !dynamic_load_data::DynamicIndexIn(kind, 2)) return {};
  return DLD.SystemFactor[size_t(n - 1)][size_t(kind - 1)].left(60);
}

bool DynamicLoadDataClass::GetSFcheck(int n, int stressKind) const {
  // Unlike n, stressKind is 0-based and indexes its row without a shift.
  if (!dynamic_load_data::DynamicIndexIn(n, 15) || stressKind < 0 || stressKind > 15) return false;
  return DLD.ApplySysFactor[size_t(n - 1)][size_t(stressKind)];
}

// The pointer refers into DLD, so it must not outlive this object.
const McKBaseCaseRec* DynamicLoadDataClass::BaseCase(int c) const {
  return dynamic_load_data::DynamicIndexIn(c, 80) ? &DLD.BaseLoads[size_t(c - 1)] : nullptr;
}

QString DynamicLoadDataClass::GetBaseTyp(int c) const {
  const McKBaseCaseRec* b = BaseCase(c);
  return b ? b->_typ.left(2) : QString();
}
QString DynamicLoadDataClass::GetBaseMag(int c) const {
  const McKBaseCaseRec* b = BaseCase(c);
  return b ? b->_mag : QString();
}
QString DynamicLoadDataClass::GetBaseLoc(int c) const {
  const McKBaseCaseRec* b = BaseCase(c);
  return b ? b->_Loc : QString();
}
QString DynamicLoadDataClass::GetBaseJ2S(int c) const {
  const McKBaseCaseRec* b = BaseCase(c);
  return b ? b->_j2S.left(6) : QString();
}
bool DynamicLoadDataClass::GetApplyJ2(int c) const {
  const McKBaseCaseRec* b = BaseCase(c);
  return b && b->ApplyJ2;
}
QString DynamicLoadDataClass::GetBaseMagnitude(int c) const {
  const McKBaseCaseRec* b = BaseCase(c);
  return b ? b->_magnitude : QString();
}
QString DynamicLoadDataClass::GetBaseCaseFrom(int kind, int c) const {
  if (!dynamic_load_data::DynamicIndexIn(kind, 2) || !dynamic_load_data::DynamicIndexIn(c, 80)) return {};
  return BaseCaseFrom[size_t(kind - 1)][size_t(c - 1)];
}

const McKCombinationRec* DynamicLoadDataClass::Combination(int k, const QString& designType) const {
  if (!dynamic_load_data::DynamicIndexIn(k, 15)) return nullptr;
  if (designType == QStringLiteral("PS1")) return &DLD.CombFactors[size_t(k - 1)];
  if (designType == QStringLiteral("LS1")) return &DLD.LSStrengthCombFactors[size_t(k - 1)];
  return &DLD.LSServiceCombFactors[size_t(k - 1)];
}

// dataError is only ever set, never cleared: the caller sets it to false first and can test it
// once after a whole loop of calls.
double DynamicLoadDataClass::GetCF(int k, int c, bool& dataError, const QString& designType) const {
  const McKCombinationRec* comb = Combination(k, designType);
  if (!comb || !dynamic_load_data::DynamicIndexIn(c, 80)) return 0;
  QString text = comb->Factors[size_t(c - 1)];
  // Inner blanks go too, so "1 .5" reads as 1.5.
  text.remove(u' ');
  if (text.isEmpty()) return 0;
  double value = 0;
  if (!LegacyTextToReal(text, value)) {
    dataError = true;
    return 0;
  }
  return value;
}

QString DynamicLoadDataClass::GetK1str(int k, const QString& designType) const {
  const McKCombinationRec* comb = Combination(k, designType);
  return comb ? comb->K1.left(4) : QString();
}

QString DynamicLoadDataClass::GetSFstr(int k, const QString& designType) const {
  const McKCombinationRec* comb = Combination(k, designType);
  return comb ? comb->SF.left(4) : QString();
}

QString DynamicLoadDataClass::GetDFstr(int k, const QString& designType) const {
  if (!dynamic_load_data::DynamicIndexIn(k, 15)) return {};
  // Combination() would not do here, since it sends "LS1" to the strength set, while deflection
  // factors for "LS1" come from the serviceability set.
  const auto& set = designType == QStringLiteral("PS1") ? DLD.CombFactors : DLD.LSServiceCombFactors;
  return set[size_t(k - 1)].DF.left(4);
}

// For k = 4, a blank text gives 4, "2" gives 2 and "2.5" gives 0.
int DynamicLoadDataClass::GetDefNumInt(int k, const QString& designType) const {
  if (!dynamic_load_data::DynamicIndexIn(k, 15)) return 0;
  const auto& numbers = designType == QStringLiteral("PS1") ? DLD.DeflectionNumber : DLD.LSServiceDeflectionNumber;
  const QString text = numbers[size_t(k - 1)].trimmed();
  if (text.isEmpty()) return k;
  bool ok = false;
  const int n = text.toInt(&ok);
  return ok ? n : 0;
}

const TDeflectionLimRec* DynamicLoadDataClass::Limit(int kind, int k) const {
  if (!dynamic_load_data::DynamicIndexIn(kind, 2) || !dynamic_load_data::DynamicIndexIn(k, 15)) return nullptr;
  return &DLD.DeflectionLim[size_t(kind - 1)][size_t(k - 1)];
}

double DynamicLoadDataClass::GetAllowDeflect(int kind, int k) const {
  const TDeflectionLimRec* l = Limit(kind, k);
  return l ? l->Deflect : 0;
}
double DynamicLoadDataClass::GetAllowDeflectRatio(int kind, int k) const {
  const TDeflectionLimRec* l = Limit(kind, k);
  return l ? double(l->Ratio) : 0;
}
double DynamicLoadDataClass::GetAllowDeflectCant(int kind, int k) const {
  const TDeflectionLimRec* l = Limit(kind, k);
  return l ? l->Cant : 0;
}
