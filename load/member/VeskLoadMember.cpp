/*
 * Keeps one load mark: its entries, its dead and live loads, and the ways they are summed, shown,
 * stored, copied and read from old ini files. The dead-load totals come from DeadLoadSums, which
 * works from the current pitch, location and loads on each call, so there is no stored total to
 * refresh after an edit. Its valid flag tells a sum that cannot be made from a sum of 0. Two lists
 * hold the loads; editing, ini reading and copying fill them through the create-and-add methods,
 * while children restored from a file enter through RestoreObject.
 */
#include "VeskFileUtils.h"
#include "VeskLoadMember.h"

#include <QLocale>
#include <cmath>

#include "VeskLegacyIniFile.h"
#include "VeskMaths.h"
#include "LoadFileNames.h"
#include "VeskExceptions.h"
#include "VeskStream.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskLoadMemberClass, VeskMemberClass)

namespace load_member {

// A cosine this small is a pitch of 90 degrees (CosDeg is exact there).
constexpr double kNoCosine = 1e-12;

// The sum texts by the settings' pressure rule; the rule's own defaults
// without settings.
QString PressureText(VeskSystemDataClass* settings, double value) {
  if (settings && settings->pressureRound()) return settings->pressureRound()->GetString(value);
  // Built on the first call without a rule in the settings and reused by later ones.
  static const VeskRoundingClass fallback(nullptr, VeskRoundingRule::Pressure);
  return fallback.GetString(value);
}

// Only an exact 0 becomes "0"; a tiny sum keeps its formatted text, even if that shows nothing but
// zeros.
QString SumText(double value, const QString& text) { return value == 0 ? QStringLiteral("0") : text; }

// The first blank-separated item of a live-load magnitude that is a number
// other than 0, as written; empty when there is none. Items are read with
// "." so that a file means the same on every machine.
QString FirstNonZeroItem(const QString& magnitude) {
  const QStringList items = magnitude.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (const QString& item : items) {
    bool ok = false;
    const double v = QLocale::c().toDouble(item.trimmed(), &ok);
    // "0 x 0.850 1.2" gives "0.850": the 0 and the non-number are passed over, and the text comes
    // back with its digits as typed. isfinite also turns away items that read as infinity or
    // not-a-number.
    if (ok && std::isfinite(v) && v != 0) return item.trimmed();
  }
  return QString();
}

}  // namespace load_member

VeskLoadMemberClass::VeskLoadMemberClass(VeskObjectClass* parent) : VeskMemberClass(parent) {
  ApplyDefaultMemberType();
  // The pass status is given here because SetToCalculate is empty for this class: an edit does not
  // send the mark back for calculation.
  setCalculationStatus(cst_CalculationPass);
}

VeskLoadMemberClass::~VeskLoadMemberClass() = default;

// ---- entries ----

bool VeskLoadMemberClass::setPitch(double value) {
  // isfinite is needed beside the limit: a NaN compares false with everything and would slip past
  // the second test.
  if (!std::isfinite(value) || std::fabs(value) >= PitchLimit) return false;
  // A difference of 1e-6 degrees or less counts as no change: the call succeeds, but the old value
  // stays and the mark is not flagged as modified.
  if (std::fabs(loadMemberData.Pitch - value) <= 1e-6) return true;
  loadMemberData.Pitch = value;
  SetModified();
  return true;
}

void VeskLoadMemberClass::setLocationType(LocationTypeSet value) {
  if (loadMemberData.LocationType == value) return;
  loadMemberData.LocationType = value;
  SetModified();
}

void VeskLoadMemberClass::setWindPressureChoice(WindPressureChoiceSet value) {
  if (loadMemberData.WindPressure == value) return;
  loadMemberData.WindPressure = value;
  SetModified();
}

// ---- loads ----

DeadLoadClass* VeskLoadMemberClass::CreateAndAddDeadLoad() {
  DeadLoadClass* d = p_DeadLoads.Add(std::make_unique<DeadLoadClass>(this));
  // The number is taken after the add, so the first load gets 1.
  d->setNumber(p_DeadLoads.count());
  SetModified();
  return d;
}

void VeskLoadMemberClass::RemoveDeadLoad(DeadLoadClass* item) {
  if (p_DeadLoads.Remove(item)) SetModified();
}

LiveLoadClass* VeskLoadMemberClass::CreateAndAddLiveLoad() {
  LiveLoadClass* l = p_LiveLoads.Add(std::make_unique<LiveLoadClass>(this));
  l->setNumber(p_LiveLoads.count());
  SetModified();
  return l;
}

void VeskLoadMemberClass::RemoveLiveLoad(LiveLoadClass* item) {
  if (p_LiveLoads.Remove(item)) SetModified();
}

// ---- sums ----

VeskLoadMemberClass::Sums VeskLoadMemberClass::DeadLoadSums() const {
  Sums s;
  const bool roof = locationType() == lt_Roof;
  const double c = CosDeg(pitch());
  for (const auto& d : p_DeadLoads) {
    // Location and flag are tested before the cosine, so a pitch of 90 degrees spoils the sum only
    // where a roof load really needs the division.
    if (!roof || !d->modifyByPitch()) {
      s.plan += d->magnitude();
    } else if (std::fabs(c) < load_member::kNoCosine) {
      // Only the flag is cleared and the loop goes on, so plan still gathers the remaining
      // unmodified loads.
      s.valid = false;
    } else {
      s.pitched += d->magnitude() / c;
    }
  }
  // Magnitudes near the largest real can still overflow: no sum then either.
  if (!std::isfinite(s.pitched) || !std::isfinite(s.plan)) s.valid = false;
  return s;
}

bool VeskLoadMemberClass::deadLoadSumValid() const { return DeadLoadSums().valid; }

double VeskLoadMemberClass::deadLoadMagnitudeSum() const {
  const Sums s = DeadLoadSums();
  // The 0 of an invalid sum looks like the 0 of a mark without loads; a caller that must tell them
  // apart asks deadLoadSumValid first.
  return s.valid ? s.pitched + s.plan : 0.0;
}

QString VeskLoadMemberClass::GetSumDLString(VeskSystemDataClass* settings, bool rounded) const {
  if (!deadLoadSumValid()) return InvalidSumText();
  const double sum = deadLoadMagnitudeSum();
  return load_member::SumText(sum, rounded ? load_member::PressureText(settings, sum)
                                           : FormatFloatDecimals(3, 3, sum, 0));
}

QString VeskLoadMemberClass::GetSumPitchDLString(VeskSystemDataClass* settings) const {
  if (locationType() != lt_Roof) return QString();
  const Sums s = DeadLoadSums();
  if (!s.valid) return InvalidSumText();
  return load_member::SumText(s.pitched, load_member::PressureText(settings, s.pitched));
}

QString VeskLoadMemberClass::GetSumPlanDLString(VeskSystemDataClass* settings) const {
  if (locationType() != lt_Roof) return QString();
  // Plan loads need no cosine, so this text still shows their sum when the pitch makes the pitched
  // group invalid.
  const double plan = DeadLoadSums().plan;
  return load_member::SumText(plan, load_member::PressureText(settings, plan));
}

// An invalid sum counts as a dead load, since loads do stand there although their total reads as
// 0. Loads that cancel out exactly count as none.
bool VeskLoadMemberClass::hasDeadLoad() const { return !deadLoadSumValid() || deadLoadMagnitudeSum() != 0; }

bool VeskLoadMemberClass::GetHasLiveLoad(int i) const {
  const LiveLoadClass* l = GetLiveLoad(i);
  // A magnitude of "0 0" or plain words counts as no live load.
  return l && !load_member::FirstNonZeroItem(l->magnitude()).isEmpty();
}

bool VeskLoadMemberClass::hasLoad() const {
  if (hasDeadLoad() || hasLiveLoadAdd()) return true;
  for (int i = 1; i <= numberOfLiveLoads(); ++i)
    if (GetHasLiveLoad(i)) return true;
  return false;
}

// The argument is ignored: the parts are joined by commas whatever separator is passed.
QString VeskLoadMemberClass::GetSizeString(const QString&) const {
  QString text;
  if (!deadLoadSumValid()) text = InvalidSumText();
  else text = load_member::SumText(deadLoadMagnitudeSum(), FormatFloatDecimals(2, 2, deadLoadMagnitudeSum(), 0));
  text += QLatin1Char(',') + (hasLiveLoadAdd() ? liveLoadAdd() : QStringLiteral("0"));
  for (const auto& l : p_LiveLoads) {
    const QString item = load_member::FirstNonZeroItem(l->magnitude());
    // Each live load adds an item, "0" if it has no number, so that the position in the text still
    // tells which load it is.
    text += QLatin1Char(',') + (item.isEmpty() ? QStringLiteral("0") : item);
  }
  return text;
}

// ---- hand-over ----

QString VeskLoadMemberClass::liveLoadMagnitude(int i) const {
  // An index past the last load gives null here, and the hand-over methods answer it with an empty
  // text or false.
  const LiveLoadClass* l = GetLiveLoad(i);
  return l ? l->magnitude() : QString();
}

QString VeskLoadMemberClass::liveLoadLocation(int i) const {
  const LiveLoadClass* l = GetLiveLoad(i);
  return l ? l->location() : QString();
}

bool VeskLoadMemberClass::liveLoadApplyLocation(int i) const {
  const LiveLoadClass* l = GetLiveLoad(i);
  return l && l->applyLocation();
}

// ---- undo of one list ----

void VeskLoadMemberClass::SaveItUndoRedoDeadLoads(VeskMemoryStream& stream) {
  for (const auto& d : p_DeadLoads) d->SaveIt(stream);
  // The 0 closes the run of load records, standing where a further record would begin.
  stream.WriteInt32(0);
}

void VeskLoadMemberClass::RestoreItUndoRedoDeadLoads(VeskMemoryStream& stream) {
  // The snapshot holds the whole list, so the present loads go first; otherwise they would stand
  // beside their restored copies.
  p_DeadLoads.Clear();
  RestoreItUndoRedoItems(stream);
}

void VeskLoadMemberClass::SaveItUndoRedoLiveLoads(VeskMemoryStream& stream) {
  for (const auto& l : p_LiveLoads) l->SaveIt(stream);
  stream.WriteInt32(0);
  // The wind choice comes after the closing 0, so the restore must read the loads before it.
  stream.WriteInt32(loadMemberData.WindPressure);
}

void VeskLoadMemberClass::RestoreItUndoRedoLiveLoads(VeskMemoryStream& stream) {
  p_LiveLoads.Clear();
  RestoreItUndoRedoItems(stream);
  // A snapshot that ends right after the loads leaves the present wind choice as it is.
  if (stream.position() + qsizetype(sizeof(std::int32_t)) <= stream.size()) {
    const std::int32_t choice = stream.ReadInt32();
    // The number is checked before the cast, so a value outside 0 to 2 never becomes an
    // enumerator; the present choice then stays.
    if (choice >= wpc_ByMark && choice <= wpc_Structure) setWindPressureChoice(WindPressureChoiceSet(choice));
  }
}

// ---- old ini files ----

void VeskLoadMemberClass::ReadIniBlock(const TLegacyIniFile& ini, const QString& section, bool fromDefaults) {
  setDescription(ini.ReadString(section, QStringLiteral("Description"), QString()));
  double p = 0;
  // Text that is not a number, or a pitch that setPitch refuses such as 95, leaves the pitch the
  // mark had.
  if (TextToReal(ini.ReadString(section, QStringLiteral("Pitch"), QStringLiteral("0")), p)) setPitch(p);
  setLiveLoadAdd(ini.ReadString(section, QStringLiteral("LiveLoad"), QString()));
  const QString windIn = ini.ReadString(section, QStringLiteral("WindLoad"), QString());
  const QString windOut = ini.ReadString(section, QStringLiteral("WindLoadOut"), QString());
  setWindLoadIn(windIn);
  setWindLoadOut(windOut);
  // The note is split over two keys and joined without anything between them.
  setNote(ini.ReadString(section, QStringLiteral("Notes1"), QString()) +
          ini.ReadString(section, QStringLiteral("Notes2"), QString()));
  // A default block leaves the mark's own dates alone; for a mark's file, a missing date key keeps
  // the present date.
  if (!fromDefaults) {
    setDateCreated(ini.ReadReal(section, QStringLiteral("DateMarkCreated"), dateCreated()));
    setDateEdited(ini.ReadReal(section, QStringLiteral("DateMarkLastEdited"), dateEdited()));
  }
  const int version = ini.ReadInteger(section, QStringLiteral("VersionNumber"), 0);
  const QString prefix = QStringLiteral("LD") + section;
  if (version > 0) {
    const int dead = ini.ReadInteger(section, QStringLiteral("NumberOfDeadLoads"), 0);
    const int live = ini.ReadInteger(section, QStringLiteral("NumberOfLiveLoads"), 0);
    for (int k = 1; k <= dead; ++k) CreateAndAddDeadLoad()->LoadFromIniFile(ini, prefix);
    for (int k = 1; k <= live; ++k) CreateAndAddLiveLoad()->LoadFromIniFile(ini, prefix);
    // In this layout the wind texts stay plain entries; only the oldest layout below also makes
    // live loads of them.
    return;
  }
  // The oldest layout: "description__magnitude__flag" per dead load.
  const QString sep = QStringLiteral("__");
  for (int k = 0;; ++k) {
    const QString value = ini.ReadString(section, QStringLiteral("DeadLoad") + QString::number(k), QString());
    // Keys count up from 0, and the first missing or empty one ends the list, so entries after a
    // gap are not read.
    if (value.isEmpty()) break;
    const qsizetype first = value.indexOf(sep);
    // For "Tiles__0.55__1", first is 5 and second is 11: the description is "Tiles", the magnitude
    // the 4 characters from 7, "0.55", and the flag the text from 13, "1".
    const qsizetype second = first < 0 ? -1 : value.indexOf(sep, first + 2);
    const QString description = first < 0 ? value : value.left(first);
    const QString magnitude =
        first < 0 ? QString() : (second < 0 ? value.mid(first + 2) : value.mid(first + 2, second - first - 2));
    double m = 0;
    // The check comes before the load is created, so a bad magnitude adds no half-filled load;
    // those read before it are already in the list.
    if (!TextToReal(magnitude, m))
      throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(magnitude));
    DeadLoadClass* d = CreateAndAddDeadLoad();
    d->setDescription(description);
    d->setMagnitude(m);
    // Without a second "__" the load is taken as not modified by pitch.
    d->setModifyByPitch(second >= 0 && value.mid(second + 2).trimmed() == QStringLiteral("1"));
  }
  if (fromDefaults) {
    if (!windIn.isEmpty()) CreateAndAddLiveLoad()->setMagnitude(windIn);
    if (!windOut.isEmpty()) CreateAndAddLiveLoad()->setMagnitude(windOut);
  } else {
    // A mark's file keeps the outward wind as the second live load: with only "-0.9" outward, the
    // first load gets an empty magnitude. A default block with the same texts gets a single live
    // load, "-0.9".
    if (!windIn.isEmpty() || !windOut.isEmpty()) CreateAndAddLiveLoad()->setMagnitude(windIn);
    if (!windOut.isEmpty()) CreateAndAddLiveLoad()->setMagnitude(windOut);
  }
}

void VeskLoadMemberClass::LoadData(const QString& folder, const QString& fileName, const QString& mark) {
  const TLegacyIniFile ini(FindOldFile(folder, fileName + QStringLiteral(".LDS")));
  QString name = mark;
  // A blank mark means the first key of "Marks"; if that section is empty too, the name stays
  // blank.
  if (name.isEmpty()) {
    QStringList marks;
    ini.ReadSection(QStringLiteral("Marks"), marks);
    if (!marks.isEmpty()) name = marks.first();
  }
  setMarkName(name);
  // The old numbers are not the enumerator values: 2 means floor here but lt_Lintel in the enum.
  // Any other number, or a missing key, gives a roof.
  switch (ini.ReadInteger(QStringLiteral("Marks"), name, 0)) {
    case 1: setLocationType(lt_Wall); break;
    case 2: setLocationType(lt_Floor); break;
    default: setLocationType(lt_Roof); break;
  }
  p_DeadLoads.Clear();
  p_LiveLoads.Clear();
  ReadIniBlock(ini, markName(), false);
}

void VeskLoadMemberClass::LoadADefault(const QString& folder, const QString& block, bool takeMark) {
  const TLegacyIniFile ini(FindOldFile(folder, QStringLiteral("DEFAULTLOADLIST.DTA")));
  // Without takeMark the name and the present loads stay and the block's loads are added after
  // them; the entries are overwritten either way.
  if (takeMark) {
    setMarkName(ini.ReadString(block, QStringLiteral("Mark"), QString()).toUpper());
    p_DeadLoads.Clear();
    p_LiveLoads.Clear();
  }
  ReadIniBlock(ini, block, true);
}

// ---- object framework ----

void VeskLoadMemberClass::CreateLists() {
  VeskMemberClass::CreateLists();
  p_DeadLoads.Clear();
  p_LiveLoads.Clear();
}

void VeskLoadMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& d : p_DeadLoads) d->SaveIt(stream);
  for (const auto& l : p_LiveLoads) l->SaveIt(stream);
  VeskMemberClass::SaveItObjects(stream);
}

void VeskLoadMemberClass::SaveIt(VeskMemoryStream& stream) {
  VeskMemberClass::SaveIt(stream);
  // The base record goes first, and RestoreIt reads in this same order; changing one without the
  // other would misread the stream.
  WriteSaveRecord(stream, loadMemberData);
}

void VeskLoadMemberClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskMemberClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, loadMemberData, "VeskLoadMemberClass");
}

void VeskLoadMemberClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskMemberClass::SaveXMLAttributes(attributes);
  VeskLoadMemberSaveDataTypeFields().SaveAttributes(&loadMemberData, attributes);
}

void VeskLoadMemberClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& d : p_DeadLoads) d->SaveToXML(writer);
  for (const auto& l : p_LiveLoads) l->SaveToXML(writer);
  VeskMemberClass::SaveXMLObjects(writer, progress);
}

void VeskLoadMemberClass::RestoreAttribute(const QString& name, const QString& value) {
  // The older name of base case 2.
  if (name == QLatin1String("LiveLoad")) {
    loadMemberData.LiveLoadAdd.Assign(DecodeXMLText(value));
    // Returning here keeps the old name from being looked up in the field table or the base class.
    return;
  }
  if (!VeskLoadMemberSaveDataTypeFields().RestoreAttribute(&loadMemberData, name, value))
    VeskMemberClass::RestoreAttribute(name, value);
}

void VeskLoadMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(DeadLoadClass::StaticClassInfo())) {
    // The parent is set while child still holds the object; after that TakeAs passes it on to the
    // list. A null child or another type goes to the base class.
    child->setParent(this);
    p_DeadLoads.Add(TakeAs<DeadLoadClass>(child));
  } else if (child && child->IsA(LiveLoadClass::StaticClassInfo())) {
    child->setParent(this);
    p_LiveLoads.Add(TakeAs<LiveLoadClass>(child));
  } else {
    VeskMemberClass::RestoreObject(std::move(child));
  }
}

void VeskLoadMemberClass::RenumberComponents() {
  VeskMemberClass::RenumberComponents();
  // Each list counts from 1 in its own order, so a dead load 1 and a live load 1 can stand side by
  // side.
  int n = 0;
  for (const auto& d : p_DeadLoads) d->setNumber(++n);
  n = 0;
  for (const auto& l : p_LiveLoads) l->setNumber(++n);
}

void VeskLoadMemberClass::PasteAsDefaultModelTo(VeskLoadMemberClass& target) {
  if (&target == this) return;
  DeadLoadListClass ownDead;
  LiveLoadListClass ownLive;
  // The target's loads are copied aside first, because PastePropertiesTo below replaces its lists
  // with this mark's loads.
  for (const auto& d : target.p_DeadLoads) d->PastePropertiesTo(ownDead.Add(std::make_unique<DeadLoadClass>(nullptr)), true);
  for (const auto& l : target.p_LiveLoads) l->PastePropertiesTo(ownLive.Add(std::make_unique<LiveLoadClass>(nullptr)), true);
  PastePropertiesTo(&target, false);
  // Clears the loads the paste has just put in, so that the order can be rebuilt with the target's
  // own first: own A and B with model load C end as A, B, C.
  target.p_DeadLoads.Clear();
  target.p_LiveLoads.Clear();
  for (const auto& d : ownDead) d->PastePropertiesTo(target.CreateAndAddDeadLoad(), true);
  for (const auto& d : p_DeadLoads) d->PastePropertiesTo(target.CreateAndAddDeadLoad(), true);
  for (const auto& l : ownLive) l->PastePropertiesTo(target.CreateAndAddLiveLoad(), true);
  for (const auto& l : p_LiveLoads) l->PastePropertiesTo(target.CreateAndAddLiveLoad(), true);
  target.SetModified();
}

void VeskLoadMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskLoadMemberClass*>(target);
  // A target of another type gets only the base properties. Pasting onto itself must stop here,
  // since clearing the target's lists would empty the source.
  if (!t || t == this) return;
  // A pitch that came from a file may be one the setter refuses; the copy
  // keeps it, so that its sums stay invalid rather than change.
  t->loadMemberData.Pitch = pitch();
  t->setLiveLoadAdd(liveLoadAdd());
  t->setWindLoadIn(windLoadIn());
  t->setWindLoadOut(windLoadOut());
  t->setLoadType(loadType());
  t->setLocationType(locationType());
  t->setWindPressureChoice(windPressureChoice());
  t->p_DeadLoads.Clear();
  t->p_LiveLoads.Clear();
  // Copies are made through the target's own create method, so they get the target as parent and
  // are numbered from 1.
  for (const auto& d : p_DeadLoads) d->PastePropertiesTo(t->CreateAndAddDeadLoad(), true);
  for (const auto& l : p_LiveLoads) l->PastePropertiesTo(t->CreateAndAddLiveLoad(), true);
  t->SetModified();
}
