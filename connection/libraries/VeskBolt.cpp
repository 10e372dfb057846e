/*
 * Models a bolt of one nominal diameter together with the lengths it is offered in, and works out
 * its dimensions, stress areas and 3D placement. Plain values sit in one record that snapshots
 * copy whole and XML handles through a field table, while the lengths are child objects saved and
 * restored one by one. Head, nut and thread sizes are computed on request from the diameter and
 * the owning group's ratios, so nothing derived has to be refreshed after a change. The length in
 * use must be chosen with setCurrentBoltLength or setActualLength before the shaft, nut and thread
 * positions mean anything.
 */
#include "VeskBolt.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "BoltElement.h"
#include "ConnectionLibraryLists.h"
#include "VeskBoltGroup.h"
#include "VeskLibraryItemWatch.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskOpenGLInterface.h"
#include "VeskSystemData.h"
#include "ZoziRuvururSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBoltLengthClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBoltClass, VeskObjectClass)

namespace {
// Nearest whole number, halves to the even neighbour (the default rounding
// mode): 4.5 gives 4, 7.5 gives 8.
double BoltRoundEven(double value) { return std::nearbyint(value); }
}  // namespace

// ---- length ----

// Records start with zero padding, so equal lengths, bolts and welds write
// the same snapshot bytes however they were made.
VeskBoltLengthClass::VeskBoltLengthClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ResetRecordBytes(lengthData, [](auto& r) { VeskBoltLengthSaveDataTypeFields().ResetToDefaults(&r); });
}

void VeskBoltLengthClass::setSize(std::int32_t value) {
  if (lengthData.Size == value) return;
  lengthData.Size = value;
  SetModified();
}

void VeskBoltLengthClass::setPreference(bool value) {
  if (lengthData.Preference == value) return;
  lengthData.Preference = value;
  SetModified();
}

// The result is the same with or without showError; the flag decides just whether the user sees a
// message. A size of 0 fails, 1 passes.
bool VeskBoltLengthClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  if (lengthData.Size > 0) return true;
  if (showError)
    ShowMessageDialog(owner, systemData, QStringLiteral("Length size must be set to the value greater than 0."));
  return false;
}

// Copying through the setters means that a target which already holds the same values is not
// marked modified by them.
void VeskBoltLengthClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* length = dynamic_cast<VeskBoltLengthClass*>(target)) {
    length->setSize(size());
    length->setPreference(preference());
  }
}

void VeskBoltLengthClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, lengthData);
}

// The base part and the record must be read in the order in which SaveIt writes them, or the
// stream position is wrong for what follows.
void VeskBoltLengthClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, lengthData, "VeskBoltLengthClass");
}

void VeskBoltLengthClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskBoltLengthSaveDataTypeFields().SaveAttributes(&lengthData, attributes);
}

// The field table is asked first; a name it does not know goes on to the base class.
void VeskBoltLengthClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskBoltLengthSaveDataTypeFields().RestoreAttribute(&lengthData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- bolt ----

VeskBoltClass::VeskBoltClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ResetRecordBytes(boltData, [](auto& r) { VeskBoltSaveDataTypeFields().ResetToDefaults(&r); });
  NewPieces();
}

// Runs however the bolt ends, by removal, by clearing a list or with its owner, so the watch hears
// of each freed bolt.
VeskBoltClass::~VeskBoltClass() { VeskLibraryItemWatch::Freed(this); }

VeskBoltLengthClass::~VeskBoltLengthClass() { VeskLibraryItemWatch::Freed(this); }

// The order must match the Piece enum, because piece() and BuildOpenGL index the array with it.
// Replacing the array frees the former pieces, so a pointer obtained from piece() does not outlive
// this call.
void VeskBoltClass::NewPieces() {
  p_Pieces = {std::make_unique<BoltHeadElementClass>(this), std::make_unique<BoltShaftElementClass>(this),
              std::make_unique<BoltThreadShaftElementClass>(this), std::make_unique<BoltThreadElementClass>(this),
              std::make_unique<BoltNutElementClass>(this), std::make_unique<BoltNutThreadElementClass>(this)};
}

void VeskBoltClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* system) {
  const double head = headThickness();
  // The thread ends where the shaft ends. With a head of 13, a shaft of 65 and a thread of 40 it
  // starts at 13 + 65 - 40 = 38 mm from the origin.
  const double threadStart = head + shaftLength() - threadLength();
  // Each piece is drawn in its own pushed matrix, so offsets do not add up from piece to piece.
  // The factor 0.001 turns mm into the metres of the view.
  auto place = [&](Piece which, double x, bool turn) {
    gl.PushMatrix();
    gl.Translate(x * 0.001, 0, 0);
    // The threads are drawn along z.
    if (turn) gl.Rotate(90, 0, 1, 0);
    p_Pieces[which]->BuildOpenGL(gl, system);
    gl.PopMatrix();
  };
  place(Head, 0, false);
  place(Shaft, head, false);
  place(ThreadShaft, threadStart, false);
  place(Thread, threadStart, true);
  // Without system data or connection settings the nut is left out, just as when ShowBoltNut is
  // off.
  const ZoziRuvururSystemDataClass* connect = system ? system->connectSystemData() : nullptr;
  if (connect && connect->connectData.ShowBoltNut) {
    place(Nut, head + nutDistance(), false);
    place(NutThread, head + nutDistance(), true);
  }
}

void VeskBoltClass::ResetOpenGL() {
  for (const auto& p : p_Pieces) p->ResetOpenGL();
}

void VeskBoltClass::SetToRedraw() {
  VeskObjectClass::SetToRedraw();
  // The flag is known to be true after this test, which is why it can be set back to true at the
  // end without having been stored.
  if (!modifySelf()) return;
  // The pieces' marks must not travel back up through the bolt.
  setModifySelf(false);
  for (const auto& p : p_Pieces) p->SetToRedraw();
  setModifySelf(true);
}

TVeskVolumeF VeskBoltClass::boundingVolume() const {
  TVeskVolumeF v = InitBoundingVolume();
  // Half the diameter and mm to metres in one division: a head diameter of 30 gives a radius of
  // 0.015.
  const float r = float(headDiameter() / 2000);
  v.Union(TVeskVolumeF{}.Create(0.0f, r, r, float((headThickness() + shaftLength()) / 1000), -r, -r));
  return v;
}

// Extends downwards from the origin, so Bottom is negative. A 20 mm bolt gives a width of 40.
TVeskRectF VeskBoltClass::boundingRect() const {
  TVeskRectF r;
  r.Left = 0;
  r.Top = 0;
  r.Right = float(2 * diameter());
  r.Bottom = float(-2.5 * p_Pieces[Head]->width());
  return r;
}

const VeskBoltGroupClass* VeskBoltClass::group() const { return GetParent<VeskBoltGroupClass>(); }

VeskBoltLengthClass* VeskBoltClass::CreateAndAddLength() {
  return p_Lengths.Add(std::make_unique<VeskBoltLengthClass>(this));
}

// The current length is compared and dropped before the list frees the object, or
// p_CurrentBoltLength would dangle. ActualLength keeps its last value, so the shaft does not
// change here.
void VeskBoltClass::RemoveLength(VeskBoltLengthClass* length) {
  if (length && length == p_CurrentBoltLength) p_CurrentBoltLength = nullptr;
  p_Lengths.Remove(length);
}

VeskBoltLengthClass* VeskBoltClass::GetBoltLength(int i) const { return connection_lists::ItemAt(p_Lengths, i); }

// Gives 0 for a bolt without lengths.
std::int32_t VeskBoltClass::maximumLengthSize() const {
  std::int32_t result = 0;
  for (const auto& l : p_Lengths) result = std::max(result, l->size());
  return result;
}

// The exception is matched by pointer, so a length being edited may keep its own size while a
// second entry of that size is still found.
bool VeskBoltClass::LengthSizeAlreadyExists(std::int32_t size, const VeskBoltLengthClass* except) const {
  for (const auto& l : p_Lengths)
    if (l.get() != except && l->size() == size) return true;
  return false;
}

// Positions change, so an index for GetBoltLength taken before the sort may name another length
// afterwards. Numbers are not reassigned here.
void VeskBoltClass::SortLengthList() {
  p_Lengths.Sort([](const VeskBoltLengthClass* a, const VeskBoltLengthClass* b) { return a->size() < b->size(); });
}

// Spaces around the number are accepted: " 65 " looks up 65, while "65.5" or "M65" gives null.
VeskBoltLengthClass* VeskBoltClass::GetClosestLength(const QString& size) const {
  bool ok = false;
  const int n = size.trimmed().toInt(&ok);
  return ok ? GetClosestLength(std::int32_t(n)) : nullptr;
}

VeskBoltLengthClass* VeskBoltClass::GetClosestLength(std::int32_t size) const {
  return connection_lists::ClosestItem(p_Lengths, size, [](const VeskBoltLengthClass& l) { return l.size(); });
}

void VeskBoltClass::setDiameter(std::int32_t value) {
  if (boltData.Diameter == value) return;
  boltData.Diameter = value;
  SetModified();
  SetToCalculate();
}

// Differences up to 1e-6 count as no change, so that rounding noise from an edit does not mark the
// library modified. Pitch and angle shape the thread, hence the redraw besides the recalculation.
void VeskBoltClass::setThreadPitch(double value) {
  if (std::fabs(boltData.ThreadPitch - value) <= 1e-6) return;
  boltData.ThreadPitch = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskBoltClass::setThreadAngle(double value) {
  if (std::fabs(boltData.ThreadAngle - value) <= 1e-6) return;
  boltData.ThreadAngle = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskBoltClass::setHoleOversize(double value) {
  if (std::fabs(boltData.HoleOversize - value) <= 1e-6) return;
  boltData.HoleOversize = value;
  SetModified();
  SetToCalculate();
}

void VeskBoltClass::setCoreArea(double value) {
  if (std::fabs(boltData.CoreArea - value) <= 1e-6) return;
  boltData.CoreArea = value;
  SetModified();
  SetToCalculate();
}

void VeskBoltClass::setStressArea(double value) {
  if (std::fabs(boltData.StressArea - value) <= 1e-6) return;
  boltData.StressArea = value;
  SetModified();
  SetToCalculate();
}

// Affects neither dimensions nor areas, so no recalculation is requested.
void VeskBoltClass::setSortNumber(std::int32_t value) {
  if (boltData.SortNumber == value) return;
  boltData.SortNumber = value;
  SetModified();
}

void VeskBoltClass::setPreference(bool value) {
  if (boltData.Preference == value) return;
  boltData.Preference = value;
  SetModified();
}

std::int32_t VeskBoltClass::nutDistance() const {
  if (boltData.NutDistance > 0) return boltData.NutDistance;
  // A shaft of 60 and a nut thickness of 15 give 60 - 22.5 = 37.5, rounded to 38. A shaft of 20
  // with a nut of 20 gives -10, which becomes 0.
  const double derived = BoltRoundEven(shaftLength() - 1.5 * nutThickness());
  // Values read from a file can be anything: keep the result an integer.
  if (!(derived > 0)) return 0;
  return derived >= double(INT32_MAX) ? INT32_MAX : std::int32_t(derived);
}

// The bolt keeps a plain pointer here and the size is copied once: a later change of that length's
// size does not reach ActualLength until this is called again. Null sets the shaft length to 0.
void VeskBoltClass::setCurrentBoltLength(VeskBoltLengthClass* length) {
  p_CurrentBoltLength = length;
  boltData.ActualLength = length ? length->size() : 0;
}

// With a group the result is a whole number of mm: diameter 15 and ratio 1.5 give 22.5, rounded to
// the even 22. A bolt without a group falls back to twice its diameter.
double VeskBoltClass::headDiameter() const {
  const double d = boltData.Diameter;
  const VeskBoltGroupClass* g = group();
  return g ? BoltRoundEven(d * g->headDiameterRatio()) : 2 * d;
}

double VeskBoltClass::headThickness() const {
  const double d = boltData.Diameter;
  const VeskBoltGroupClass* g = group();
  return g ? BoltRoundEven(d * g->headThicknessRatio()) : d;
}

double VeskBoltClass::nutDiameter() const {
  const double d = boltData.Diameter;
  const VeskBoltGroupClass* g = group();
  return g ? BoltRoundEven(d * g->nutDiameterRatio()) : 2 * d;
}

double VeskBoltClass::nutThickness() const {
  const double d = boltData.Diameter;
  const VeskBoltGroupClass* g = group();
  return g ? BoltRoundEven(d * g->nutThicknessRatio()) : d;
}

double VeskBoltClass::threadLength() const {
  const double d = boltData.Diameter;
  const VeskBoltGroupClass* g = group();
  if (!g) return 3 * d;
  if (g->fullThreadLength()) return shaftLength();
  const double t = BoltRoundEven(d * g->threadLengthRatio());
  // The thread cannot be longer than the shaft: diameter 20 and ratio 2 ask for 40, which a shaft
  // of 65 gets in full and a shaft of 30 cuts to 30.
  return shaftLength() >= t ? t : shaftLength();
}

namespace {
// Height of the thread's fundamental triangle, ISO 68-1: H = P / (2 tan(a/2));
// 0 for a pitch or angle that gives no thread.
double BoltThreadHeight(double pitch, double angle) {
  // The comparisons are written negated so that a value that is not a number is refused too. The
  // angle limits keep the tangent away from 0 and from its pole at 90 degrees.
  if (!(pitch > 0) || !(angle > 1e-6) || !(angle < 180 - 1e-6)) return 0.0;
  // Pitch 2 and angle 60 give 2 / (2 × 0.5774) = 1.732.
  const double h = pitch / (2 * TanDeg(angle / 2));
  return std::isfinite(h) ? h : 0.0;
}

// A coarse thread on a thin bolt can make the diameter negative, and squaring would turn that into
// a positive area; such a diameter gives 0 instead.
double BoltCircleArea(double d) { return d > 0 ? std::numbers::pi * d * d / 4 : 0.0; }
}  // namespace

double VeskBoltClass::threadDepth() const {
  return 17.0 / 24.0 * BoltThreadHeight(boltData.ThreadPitch, boltData.ThreadAngle);
}

// Diameter 20, pitch 2 and angle 60 give a depth of 1.227 and a minor diameter of about 17.55.
double VeskBoltClass::minorDiameter() const { return boltData.Diameter - 2 * threadDepth(); }

double VeskBoltClass::diameterArea() const { return BoltCircleArea(boltData.Diameter); }

// A stored area wins over the thread, so later changes of diameter or pitch have no effect on it
// until it is set back to 0. Infinite or negative stored values count as not stored.
double VeskBoltClass::minorDiameterArea() const {
  if (boltData.CoreArea > 0 && std::isfinite(boltData.CoreArea)) return boltData.CoreArea;
  return BoltCircleArea(minorDiameter());
}

double VeskBoltClass::tensileStressArea() const {
  if (boltData.StressArea > 0 && std::isfinite(boltData.StressArea)) return boltData.StressArea;
  // The stress diameter is the mean of the pitch diameter (D - 3/4 H) and
  // the minor diameter (D - 17/12 H): D - 13/12 H.
  const double h = BoltThreadHeight(boltData.ThreadPitch, boltData.ThreadAngle);
  // For diameter 20, pitch 2 and angle 60: 20 - 1.876 = 18.124, an area of about 258 mm².
  return BoltCircleArea(boltData.Diameter - 13.0 / 12.0 * h);
}

bool VeskBoltClass::hasValidThread() const { return GetValidationText().isEmpty(); }

// Reports one problem at a time, the pitch before the angle. hasValidThread and both validation
// methods rest on this text, so a new check added here applies to them as well.
QString VeskBoltClass::GetValidationText() const {
  if (!(boltData.ThreadPitch > 0))
    return QStringLiteral("The value for Thread pitch of bolt '") + name() +
           QStringLiteral("' must be greater than 0.");
  if (!(boltData.ThreadAngle > 0 && boltData.ThreadAngle < 180))
    return QStringLiteral("The value for Thread angle of bolt '") + name() +
           QStringLiteral("' must be greater than 0 and less than 180.");
  return QString();
}

// The pieces are made anew for the restored state, then the lengths are numbered and put in order
// of size.
void VeskBoltClass::DoAfterRestoreItUndoRedo() {
  NewPieces();
  RenumberComponents();
  FixUp();
}

void VeskBoltClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Lengths.Clear();
  // The cleared lengths are gone, so the pointer to one of them has to go too.
  p_CurrentBoltLength = nullptr;
}

void VeskBoltClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& l : p_Lengths) l->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBoltClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, boltData);
}

void VeskBoltClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, boltData, "VeskBoltClass");
}

void VeskBoltClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskBoltSaveDataTypeFields().SaveAttributes(&boltData, attributes);
}

void VeskBoltClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& l : p_Lengths) l->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBoltClass::RestoreAttribute(const QString& name, const QString& value) {
  // The run-time values are never read from a file: their fields are not in
  // the table, and the base takes only its own names.
  if (!VeskBoltSaveDataTypeFields().RestoreAttribute(&boltData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskBoltClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // TakeChild leaves the child in place when it returns false; it is then passed on to the base
  // class.
  if (!connection_lists::TakeChild(p_Lengths, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBoltClass::RenumberComponents() {
  int n = 0;
  for (const auto& l : p_Lengths) l->setNumber(++n);
}

void VeskBoltClass::FixUp() {
  VeskObjectClass::FixUp();
  SortLengthList();
  for (const auto& l : p_Lengths) l->FixUp();
}

void VeskBoltClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskBoltClass*>(target);
  // Pasting onto itself must stop here, because clearing the target's lengths below would empty
  // the source as well.
  if (!t || t == this) return;
  t->setDiameter(diameter());
  t->setThreadPitch(threadPitch());
  t->setThreadAngle(threadAngle());
  t->setHoleOversize(holeOversize());
  t->setCoreArea(coreArea());
  t->setStressArea(stressArea());
  t->setSortNumber(sortNumber());
  t->setPreference(preference());
  // The target's own lengths are replaced, not merged, and it ends up with no current length.
  // NutDistance and ActualLength are not among the values pasted here.
  t->ClearAllLists();
  for (const auto& l : p_Lengths) l->PastePropertiesTo(t->CreateAndAddLength(), true);
}
