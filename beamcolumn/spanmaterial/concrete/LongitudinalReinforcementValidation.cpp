// The checks of the longitudinal reinforcement: each group's extent and
// settings, the bar materials, and bars inside the concrete, with their
// cover and clear of each other within and between groups.
#include "ConcreteMaterialSize.h"
#include "LongitudinalBarChecks.h"
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "SteelMaterialSize.h"
#include "VeskCompReinforcement.h"
#include "VeskFace.h"
#include "VeskInputCheck.h"
#include "VeskTimberText.h"

namespace reinforcement_validation {

// Takes name, position and diameter of each bar in list order; null data gives an empty list,
// which adds nothing to a check.
QList<BarCheckBar> BarsOf(const VeskCompReinforcementDataClass* data) {
  QList<BarCheckBar> bars;
  if (!data) return bars;
  for (int i = 1; i <= data->numberOfBars(); ++i) {
    const LongitudinalBarClass* bar = data->GetBar(i);
    bars.append(BarCheckBar{bar->name(), bar->referencePoint(), bar->barDiameter()});
  }
  return bars;
}

// Returns false in every case, so a check can report and end in one return statement; showError
// decides only whether the message appears.
bool Fail(QObject* owner, const VeskSystemDataClass* settings, bool showError, const QString& message) {
  if (showError) ShowTimberError(owner, settings, message);
  return false;
}

// The faces a group checks, in order, with the text naming each.
struct CheckedFace {
  VeskCompReinforcementDataClass* data;
  const char* text;
};

// The bottom face and the user bars are checked for every shape, the other three only for a
// rectangle. The entries point to data the group owns, so the list must not outlive the group.
QList<CheckedFace> CheckedFaces(const LongitudinalBarGroupClass& g) {
  QList<CheckedFace> faces{{g.bottomReinforcementData(), " - Bottom data - "}};
  if (g.shapeType() == bgt_Rectangle) {
    faces.append({g.leftReinforcementData(), " - Left data - "});
    faces.append({g.topReinforcementData(), " - Top data - "});
    faces.append({g.rightReinforcementData(), " - Right data - "});
  }
  faces.append({g.userReinforcementData(), " - User data - "});
  return faces;
}

}  // namespace reinforcement_validation

// Keeps the result in the face's validMaterial flag as well as returning it, so the flag is as
// recent as the last call.
bool VeskCompReinforcementDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                              const QString& prefix, bool showError) {
  const bool ok = VeskReinforcementDataClass::Validate(owner, settings, prefix, showError);
  setValidMaterial(ok);
  return ok;
}

// Stops at the first bar that fails, so at most that bar reports; a face without bars passes.
bool VeskCompReinforcementDataClass::ValidateBarMaterial(QObject* owner, const VeskSystemDataClass* settings,
                                                         const QString& prefix, bool showError) {
  for (const auto& bar : p_BarList)
    if (!bar->Validate(owner, settings, prefix, showError)) return false;
  return true;
}

// Checks the bars against the outlines of the section. Without a span or its section size the
// outline list is empty, and without a span the cover and spacing are taken as 0.
bool VeskCompReinforcementDataClass::ValidateBarPosition(QObject* owner, const VeskSystemDataClass* settings,
                                                         const QString& prefix, bool showError) {
  const MemberSpanConcreteDataClass* span = spanConcreteData();
  // Declared outside the block below so that the faces still exist when the outlines made from
  // them are checked.
  VeskFaceListClass faces;
  QList<BarCheckOutline> outlines;
  if (span && span->materialSize()) {
    span->materialSize()->UpdateFaceList(faces);
    for (int i = 1; i <= faces.count(); ++i) {
      const VeskFaceClass* face = faces.GetItem(i);
      const FaceTypeSet type = face->faceType();
      // Only these three face types count as outlines, the last one marked as a hole; faces of
      // other types are passed over.
      if (type == fct_For2D || type == fct_For23D || type == fct_For2DHole)
        outlines.append(BarCheckOutline{face, type == fct_For2DHole});
    }
  }
  const QString error =
      BarPositionError(reinforcement_validation::BarsOf(this), outlines, span ? span->minimumCover() : 0,
                       span ? span->minimumSpacing() : 0);
  if (error.isEmpty()) return true;
  return reinforcement_validation::Fail(owner, settings, showError, prefix + error);
}

// Runs in stages and ends at the first failure: extent along the member, bar materials, bar
// geometry, bar positions, then user bars against generated ones. Each stage covers all the
// checked faces before the next begins. The group's validMaterial flag follows the material stage
// alone: an extent error leaves its old value, and a later position error leaves it true.
bool LongitudinalBarGroupClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                         bool showError) {
  using namespace reinforcement_validation;
  const QString extent = BarGroupExtentError(name(), start(), length(), startMin(), startMax(), lengthMax());
  if (!extent.isEmpty()) return Fail(owner, settings, showError, prefix + extent);

  const QList<CheckedFace> faces = CheckedFaces(*this);
  // A group without a name starts its messages at the face.
  const auto facePrefix = [this](const CheckedFace& f) {
    // The first three characters are the leading separator. A group named G1 gives "G1 - Left data
    // - ", one without a name "Left data - ".
    const QString text = QLatin1String(f.text);
    return name().isEmpty() ? text.mid(3) : name() + text;
  };
  bool ok = true;
  // The condition assigns ok, so after the break it still holds the failed result for the flag set
  // below.
  for (const CheckedFace& f : faces)
    if (!(ok = f.data->ValidateBarMaterial(owner, settings, facePrefix(f), showError))) break;
  setValidMaterial(ok);
  if (!ok) return false;
  for (const CheckedFace& f : faces)
    if (!f.data->ValidateBarGeometry(owner, settings, facePrefix(f), showError)) return false;
  for (const CheckedFace& f : faces)
    if (!f.data->ValidateBarPosition(owner, settings, name() + QStringLiteral(" - "), showError)) return false;

  // Collects the bars of all checked faces except the user's, so that the two sets can be compared
  // with each other.
  QList<BarCheckBar> generated;
  for (const CheckedFace& f : faces)
    if (f.data != userReinforcementData()) generated += BarsOf(f.data);
  const MemberSpanConcreteDataClass* span = p_Bottom->spanConcreteData();
  const QString clash =
      UserBarClashError(name(), generated, BarsOf(userReinforcementData()), span ? span->minimumSpacing() : 0);
  if (!clash.isEmpty()) return Fail(owner, settings, showError, prefix + name() + QStringLiteral(" - ") + clash);
  return true;
}

// Checks the settings rather than the placed bars: first the group's size, then each face's own
// data. Each face reached stores its result in its flag; faces after the first failing one are not
// reached and keep their earlier flag.
bool LongitudinalBarGroupClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings,
                                                const QString& prefix, bool showError) {
  using namespace reinforcement_validation;
  // Takes the stored width, not width(), which would return the depth for a circle.
  const QString size = BarGroupSizeError(shapeType() == bgt_Circle, groupPositionType() == gpt_CoverPoints,
                                         depth(), groupData.Width);
  if (!size.isEmpty()) return Fail(owner, settings, showError, prefix + size);
  for (const CheckedFace& f : CheckedFaces(*this))
    if (!f.data->Validate(owner, settings, name() + QLatin1String(f.text), showError)) return false;
  return true;
}

// Two groups can clash only where they share some part of the member's length, so groups that do
// not meet along it pass whatever their place in the section. No other group also counts as a
// pass.
bool LongitudinalBarGroupClass::ValidateOverlapping(const LongitudinalBarGroupClass* other, QObject* owner,
                                                    const VeskSystemDataClass* settings, const QString& prefix,
                                                    bool showError) const {
  using namespace reinforcement_validation;
  if (!other || !GroupOverlappingAlongX(other)) return true;
  // User bars first, then the generated faces the shape uses.
  const auto barsOf = [](const LongitudinalBarGroupClass& g) {
    QList<BarCheckBar> bars = BarsOf(g.userReinforcementData());
    bars += BarsOf(g.bottomReinforcementData());
    // Side and top faces count only for a rectangle, the same choice as in CheckedFaces.
    if (g.shapeType() == bgt_Rectangle) {
      bars += BarsOf(g.leftReinforcementData());
      bars += BarsOf(g.topReinforcementData());
      bars += BarsOf(g.rightReinforcementData());
    }
    return bars;
  };
  // The spacing comes from this group's span, not from the other group's; without a span it is 0.
  const MemberSpanConcreteDataClass* span = p_Bottom->spanConcreteData();
  const QString clash =
      GroupBarClashError(name(), barsOf(*this), other->name(), barsOf(*other), span ? span->minimumSpacing() : 0);
  if (clash.isEmpty()) return true;
  return Fail(owner, settings, showError, prefix + clash);
}

bool VeskCompReinforcementClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                          bool showError) {
  return ValidateAllData(owner, settings, prefix, showError);
}

// Checks each group by itself first and compares pairs only when all have passed. Since ok is part
// of every loop condition, the first failure ends all the loops. Without groups the result is
// true.
bool VeskCompReinforcementClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings,
                                                 const QString& prefix, bool showError) {
  // Clears the code left by an earlier run, so a run that passes leaves no stale warning behind; a
  // failure registers it again below, even when showError is false.
  InputValidationCodes.Exclude(icc_LongitudinalReinforcement);
  bool ok = true;
  for (int j = 1; ok && j <= numberOfBarGroups(); ++j) ok = GetBarGroup(j)->Validate(owner, settings, prefix, showError);
  // Starting k at j + 1 takes each pair once and never a group with itself: three groups give 1-2,
  // 1-3 and 2-3.
  for (int j = 1; ok && j <= numberOfBarGroups(); ++j)
    for (int k = j + 1; ok && k <= numberOfBarGroups(); ++k)
      ok = GetBarGroup(j)->ValidateOverlapping(GetBarGroup(k), owner, settings, prefix, showError);
  if (!ok) RegisterInputWarning(icc_LongitudinalReinforcement);
  return ok;
}
