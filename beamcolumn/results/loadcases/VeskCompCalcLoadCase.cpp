/*
 * Turns a member's load case into a copy for one calculation and keeps the loads made from it.
 * UpdatePropertiesFromLC fills the texts and settings but makes no loads; those come in through
 * the two CreateAndAdd methods. Scaling, merging, selection and the maximum then work in place on
 * the same two lists. Merging pairs loads by position and marks the other case's loads as
 * selected, so the selection state doubles as a record of what was taken.
 */
#include "VeskCompCalcLoadCase.h"

#include <algorithm>
#include <cmath>

#include "ResultRecordIO.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskEvaluator.h"

VESK_CLASS_IMPL(VeskCompCalcLoadCaseClass, VeskObjectClass)

VeskCompCalcLoadCaseClass::VeskCompCalcLoadCaseClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(calcData);
}

// Upper or lower case will do, but the letter must be the very first character: a leading space
// makes this false.
bool VeskCompCalcLoadCaseClass::centreLoads() const { return location().toUpper().startsWith(u'C'); }

bool VeskCompCalcLoadCaseClass::onFullLength() const { return location().contains(QStringLiteral("9@")); }

QString VeskCompCalcLoadCaseClass::locationStr() const {
  const bool centre = centreLoads();
  // Drops the leading C, which marks the reference point and is not part of the offset.
  QString text = centre ? location().mid(1) : location();
  const auto* member = FindCompAncestor<IVeskCompMember>(this);
  // Without a member above it in the tree there is no length to add, so the bare text has to do.
  if (!member) return text;
  const long long length = std::llround(member->memberLength());
  if (!centre || onFullLength()) {
    // Location "0" with type "U" on a member of length 3600.4 gives "0 3600". Other texts in this
    // branch stay as they are, including a centre load on the full length, which has only lost its
    // C.
    if (location().trimmed() == QStringLiteral("0") && loadType().trimmed().toUpper() == QStringLiteral("U"))
      text += QStringLiteral(" ") + QString::number(length);
  } else {
    // Whole-number division drops the half: length 3601 with location "C600" gives "1800,600".
    text = QString::number(length / 2) + QStringLiteral(",") + text;
  }
  return text;
}

void VeskCompCalcLoadCaseClass::UpdatePropertiesFromLC(const VeskCompLoadCaseClass& lc,
                                                       const VariablesArray& designValues) {
  // The record has room for one character of load type, so the rest is cut off here.
  setLoadType(lc.loadType().left(1));
  setMag(ExpandMinMaxGroups(lc.magnitude(), designValues, true));
  setLocation(ExpandMinMaxGroups(lc.location(), designValues, false));
  setMagnitude(lc.loadMagnitude());
  VeskCompCalcLoadCaseSaveDataType& d = calcData;
  // The remaining settings are taken over unchanged. DistributeDeflectionOnly is not among them
  // and keeps its present value.
  d.LocationAdj = lc.locationAdj();
  d.FrameLoadType = lc.frameLoadType();
  d.FrameLoadLocation = lc.frameLoadLocation();
  d.ToApply = lc.toApply();
  d.LocationAlong = lc.locationAlong();
  d.LoadAngle = lc.loadAngle();
  d.LoadHeightType = lc.loadHeightType();
  d.HOffsetType = lc.HOffsetType();
  d.VOffsetType = lc.VOffsetType();
  d.GlobalOffset = lc.globalOffset();
  d.EndOffset = lc.endOffset();
  d.SameAxis = lc.sameAxis();
  d.InputIndex = lc.inputIndex();
  d.IsColumnSW = lc.isColumnSW();
  d.TransferAxial = lc.transferAxial();
}

// The list owns the new piece; the returned pointer is for filling it in and ends with the list's
// next Clear.
CalcUDLDataClass* VeskCompCalcLoadCaseClass::CreateAndAddUDLData() {
  return p_UDLData.Add(std::make_unique<CalcUDLDataClass>(this));
}

CalcPointLoadClass* VeskCompCalcLoadCaseClass::CreateAndAddPointLoad() {
  return p_PointLoads.Add(std::make_unique<CalcPointLoadClass>(this));
}

double VeskCompCalcLoadCaseClass::MaximumMagnitude() const {
  // Line intensities and point actions are compared as bare numbers, whatever their units: a piece
  // from -5 to 2 beside a PtM of -7 gives 7.
  double most = 0;
  for (const auto& piece : p_UDLData)
    most = std::max({most, std::abs(piece->wStart()), std::abs(piece->wEnd())});
  for (const auto& load : p_PointLoads)
    most =
        std::max({most, std::abs(load->pointData.PtL), std::abs(load->pointData.PtA), std::abs(load->pointData.PtM)});
  return most;
}

int VeskCompCalcLoadCaseClass::NumberOfSelectedLoads(bool state) const {
  int n = 0;
  // The comparison adds 1 or 0, so passing false counts the unselected loads by the same loop.
  for (const auto& piece : p_UDLData) n += piece->selected() == state;
  for (const auto& load : p_PointLoads) n += load->selected() == state;
  return n;
}

void VeskCompCalcLoadCaseClass::SetSelectedState(bool state) {
  VeskObjectClass::SetSelectedState(state);
  for (const auto& piece : p_UDLData) piece->setSelected(state);
  for (const auto& load : p_PointLoads) load->setSelected(state);
}

// Works in place and accumulates: 1.5 followed by 2 leaves three times the first values. A factor
// of 0 keeps the loads in the lists but loses their values for good.
void VeskCompCalcLoadCaseClass::UpdateLoadsByFactor(double factor) {
  for (const auto& piece : p_UDLData) {
    piece->udlData.Wstart *= factor;
    piece->udlData.Wend *= factor;
  }
  for (const auto& load : p_PointLoads) {
    load->pointData.PtL *= factor;
    load->pointData.PtA *= factor;
    load->pointData.PtM *= factor;
  }
}

void VeskCompCalcLoadCaseClass::UpdateLoadsFromLC(VeskCompCalcLoadCaseClass& other, double factor) {
  // An absolute tolerance in the units of the positions: 1200 and 1200.0000005 match, 1200.001
  // does not.
  const auto same = [](double a, double b) { return std::abs(a - b) < 1e-6; };
  // Distributed pieces merge only when both cases agree on IsColumnSW; the point loads further
  // down are merged whatever the flag says.
  if (calcData.IsColumnSW == other.calcData.IsColumnSW) {
    for (const auto& piece : p_UDLData)
      for (const auto& theirs : other.p_UDLData) {
        // Both ends must coincide, as overlaps are not split: a piece from 0 to 1000 takes nothing
        // from one running 0 to 2000.
        if (!same(piece->lStart(), theirs->lStart()) || !same(piece->lEnd(), theirs->lEnd())) continue;
        // Marks are only set here, not cleared. Call SetSelectedState(false) on the other case
        // beforehand if its unselected loads are to be read as the ones left over.
        theirs->setSelected(true);
        // The search goes on after a match, so several pieces of the other case over the same
        // stretch all add up: 10 here, with 4 and 6 there and a factor of 0.5, becomes 15.
        piece->udlData.Wstart += factor * theirs->wStart();
        piece->udlData.Wend += factor * theirs->wEnd();
      }
  }
  for (const auto& load : p_PointLoads)
    for (const auto& theirs : other.p_PointLoads) {
      if (!same(load->pointData.PtlocOrig, theirs->pointData.PtlocOrig)) continue;
      theirs->setSelected(true);
      load->pointData.PtL += factor * theirs->pointData.PtL;
      load->pointData.PtA += factor * theirs->pointData.PtA;
      load->pointData.PtM += factor * theirs->pointData.PtM;
    }
}

void VeskCompCalcLoadCaseClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_UDLData.Clear();
  p_PointLoads.Clear();
}

void VeskCompCalcLoadCaseClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompCalcLoadCaseClass*>(target);
  // A target of another class has by now received the base properties and gets nothing more.
  if (!t) return;
  t->setLoadType(loadType());
  t->setMag(mag());
  t->setLocation(location());
  t->setMagnitude(magnitude());
  VeskCompCalcLoadCaseSaveDataType& d = t->calcData;
  // SameAxis, InputIndex and TransferAxial are not copied, so the target keeps its own.
  d.LoadHeightType = calcData.LoadHeightType;
  d.ToApply = calcData.ToApply;
  d.LocationAlong = calcData.LocationAlong;
  d.LoadAngle = calcData.LoadAngle;
  d.LocationAdj = calcData.LocationAdj;
  d.FrameLoadType = calcData.FrameLoadType;
  d.FrameLoadLocation = calcData.FrameLoadLocation;
  d.IsColumnSW = calcData.IsColumnSW;
  d.DistributeDeflectionOnly = calcData.DistributeDeflectionOnly;
  d.HOffsetType = calcData.HOffsetType;
  d.VOffsetType = calcData.VOffsetType;
  d.GlobalOffset = calcData.GlobalOffset;
  d.EndOffset = calcData.EndOffset;
  // New loads are added to whatever the target's lists hold at this point; nothing here clears
  // them first.
  for (const auto& piece : p_UDLData) piece->PastePropertiesTo(t->CreateAndAddUDLData(), copyName);
  for (const auto& load : p_PointLoads) load->PastePropertiesTo(t->CreateAndAddPointLoad(), copyName);
}

void VeskCompCalcLoadCaseClass::SaveItObjects(VeskMemoryStream& stream) {
  // Pieces go out before point loads and the base's part last; changing this order changes the
  // layout of the stream.
  result_io::SaveItems(stream, p_UDLData);
  result_io::SaveItems(stream, p_PointLoads);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompCalcLoadCaseClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The second list is tried only if the first did not take the child. A child still held by the
  // parameter afterwards is destroyed on return.
  result_io::FileInto(child, p_UDLData) || result_io::FileInto(child, p_PointLoads);
}

VESK_RESULT_RECORD_IO(VeskCompCalcLoadCaseClass, VeskObjectClass, calcData)
