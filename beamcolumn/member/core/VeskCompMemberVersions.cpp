// Members of older model files brought up to date after loading, and the
// span text of an axis rebuilt from its supports.
#include <cmath>

#include "MemberRestraintData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompSupportMaterial.h"

namespace {
// Whole millimetres, halves to even, as every length text of the member.
QString VersionWholeMillimetres(double value) { return QString::number(qint64(std::nearbyint(value))); }
}  // namespace

// Older models kept a cantilever's notch in the timber data of the whole
// member; it becomes a notch of the member at the cantilever's support.
void VeskCompMemberClass::UpdateMemberNotchesV31() {
  if (!compData.ApplyMaterialToAllSpans) return;
  VeskCompMaterialDataClass* material = materialData();
  if (!material || material->spanMaterialType() != smt_Timber || !material->timberData()) return;
  const int spans = GetNumberOfMemberXYSpans(true);
  if (!hasCantilever() || spans < 1 || compData.Pitch == 0) return;
  const VeskCompMemberNotchClass* settings = material->timberData()->notchData();
  if (!settings || settings->depth() <= 0 || settings->ratio() <= 0) return;
  auto addNotch = [&](int supportNumber) {
    const QString name = GetNextMemberNotchName(QStringLiteral("Notch"));
    VeskCompMemberNotchClass* notch = CreateAndAddMemberNotch();
    const_cast<VeskCompMemberNotchClass*>(settings)->PastePropertiesTo(notch, false);
    notch->setName(name);
    if (supportNumber > 0) notch->setSupportNumber(supportNumber);
  };
  const VeskNodeClass* end = JNode();
  const VeskCompMemberSupportClass* last = end ? FindMemberSupport(true, end) : nullptr;
  const bool cantileverRight = last && last->supportType() == mst_Free;
  const int supports = GetNumberOfMemberXYSupports(true);
  if (isCantileverLeft(true)) {
    addNotch(0);
    if (spans > 2 && cantileverRight) addNotch(supports - 2);
  } else if (spans > 1 && cantileverRight) {
    addNotch(supports - 1);
  }
}

// Frame geometry alternatives of older files used the X spans for both
// axes; their Y axis becomes its own, with the X supports' materials.
void VeskCompMemberClass::UpdateModelVersion42() {
  if (!compData.ApplySameSpan) return;
  UpdateMemberUDLoadList();
  for (bool x : {true, false}) {
    for (const auto& s : x ? p_XSupports : p_YSupports) s->FixUp();
    for (const auto& r : x ? p_XRigidData : p_YRigidData) r->FixUp();
    for (const auto& s : x ? p_XSpans : p_YSpans) s->FixUp();
  }
  for (int index = 1; index <= 4; ++index)
    for (const auto& r : RestraintList(index)) r->FixUp();
  compData.ApplySameSpan = false;
  RecalculateSpans(lat_YAxis);
  RecalculateRestraints();
  const int shared = std::min(p_YSupports.count(), p_XSupports.count());
  for (int k = 1; k <= shared; ++k) {
    VeskCompSupportMaterialClass* to = p_YSupports.GetItem(k)->material();
    p_XSupports.GetItem(k)->material()->PastePropertiesTo(to, true);
    to->FixUp();
  }
}

void VeskCompMemberClass::UpdateModelVersion59() {
  for (VeskCompMemberLoadCollectionClass* loads : {p_MemberLoadsX.get(), p_MemberLoadsY.get()})
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) loads->GetMemberLoad(i)->setInputIndex(i);
}

void VeskCompMemberClass::UpdateMembersBasePlateV61(const VeskSystemDataClass* settings,
                                                    VeskProgressClass* /*progress*/) {
  if (!compData.IsColumn || !p_AxialMemberSupport) return;
  VeskCompAxialSupportMaterialDataClass* plate = p_AxialMemberSupport->basePlate();
  if (!plate || !plate->hasMissingData()) return;
  plate->UpdateDefaultMaterialData(settings);
  plate->FixUp();
}

// One item per gap between neighbouring supports, joined by blanks and
// ending in one. A fixed support writes "r" before the span it starts.
void VeskCompMemberClass::UpdateBM_lengthXAxis(bool xSet, bool recalculateSpans) {
  const int n = GetNumberOfMemberXYSupports(xSet);
  const bool variables = recalculateSpans && SpanStringHasDimensionVariable(xSet);
  QString text;
  for (int i = 1; i < n; ++i) {
    const VeskCompMemberSupportClass* from = GetMemberXYSupport(xSet, i);
    const VeskCompMemberSupportClass* to = GetMemberXYSupport(xSet, i + 1);
    const VeskCompMemberSupportClass* end = to;
    QString item;
    if (recalculateSpans) {
      const VeskCompMemberSpanClass* span = GetMemberXYSpan(xSet, i);
      if (variables && span && !span->variableName().trimmed().isEmpty())
        item = span->variableName().trimmed();
      else
        item = QString::number(qint64(std::nearbyint(to->baseDistance())) -
                               qint64(std::nearbyint(from->baseDistance())));
    } else {
      const VeskCompMemberSpanClass* span = nullptr;
      for (int k = 1; k <= GetNumberOfMemberXYSpans(xSet) && !span; ++k)
        if (GetMemberXYSpan(xSet, k)->INode() == from->node()) span = GetMemberXYSpan(xSet, k);
      if (span) item = VersionWholeMillimetres(span->baseLength());
      end = span ? FindMemberSupport(xSet, span->JNode()) : nullptr;
    }
    if (i + 1 == n && end) {
      if (end->supportType() == mst_Free) item = QLatin1Char('-') + item;
      else if (end->supportType() == mst_Fixed) item += QStringLiteral(" r");
    }
    if (from->supportType() == mst_Free && (!recalculateSpans || i == 1)) {
      text += QLatin1Char('-') + item + QLatin1Char(' ');
    } else if (from->supportType() == mst_Fixed) {
      // The mark stands apart from the item before it: "3000r" would read as
      // a mark only and lose that span.
      const QString before = text.trimmed();
      text = (before.isEmpty() ? QString() : before + QLatin1Char(' ')) + QStringLiteral("r ") + item +
             QLatin1Char(' ');
    } else {
      text += item + QLatin1Char(' ');
    }
  }
  if (!recalculateSpans) {
    VeskStoreText(xSet ? compData.BM_lengthXAxis : compData.BM_lengthYAxis, text);
    return;
  }
  if (xSet) setBM_lengthXAxis(text);
  else setBM_lengthYAxis(text);
}
