/*
 * Keeps one base load case with its texts, switches and creep data per span, and answers questions
 * about its formulas. In memory the texts have their own length; SaveIt and RestoreIt go through a
 * temporary fixed-layout record, with one field list driving the copy in both directions. XML
 * takes another path, attribute by attribute, and leaves out values at their defaults. Formula
 * texts may end in a comment that starts with an apostrophe, and the searches look only at what
 * stands before it. Span entries are counted from 1 and saved as child objects.
 */
#include "VeskCompLoadCase.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Variable.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskEvaluator.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompLoadCaseSpanDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompLoadCaseClass, VeskObjectClass)

QString LoadTextBeforeComment(const QString& text) {
  // Upper-casing lets the searches below ignore the case the user typed: "wind*2 'WPS" becomes
  // "WIND*2 ". Without an apostrophe the whole text is kept.
  const qsizetype quote = text.indexOf(u'\'');
  return (quote < 0 ? text : text.left(quote)).toUpper();
}

bool LoadTextUsesWind(const QString& text) {
  // A plain substring test on the part before the comment: "2*wpu" counts as wind, "20 'wind" does
  // not.
  const QString t = LoadTextBeforeComment(text);
  return t.contains(QStringLiteral("WIND")) || t.contains(QStringLiteral("WPU")) || t.contains(QStringLiteral("WPS"));
}

// ---- span data ----

VeskCompLoadCaseSpanDataClass::VeskCompLoadCaseSpanDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompLoadCaseSpanDataSaveDataTypeFields().ResetToDefaults(&spanData);
}

void VeskCompLoadCaseSpanDataClass::Recalculate() {
  // Between the two moisture limits the factor is interpolated over the 10 points from 15 to 25.
  // With J2S = 2, J2US = 3 and moisture 20 it is 2 + 1 / 10 * 5 = 2.5. The finite test comes
  // before the clamp because std::clamp would let a not-a-number value through; an infinite one
  // also ends up as 1, not 3.
  const int m = spanData.Moisture;
  double creep = 0;
  if (m <= 15)
    creep = spanData.J2S;
  else if (m >= 25)
    creep = spanData.J2US;
  else
    creep = spanData.J2S + (spanData.J2US - spanData.J2S) / 10.0 * (m - 15);
  // Not a number (a damaged value) reads as the lower bound.
  spanData.Creep = std::isfinite(creep) ? std::clamp(creep, 1.0, 3.0) : 1.0;
}

void VeskCompLoadCaseSpanDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskCompLoadCaseSpanDataClass*>(target)) {
    // Copied field by field, so the target keeps its own recordSize.
    t->spanData.J2S = spanData.J2S;
    t->spanData.J2US = spanData.J2US;
    t->spanData.Moisture = spanData.Moisture;
    t->spanData.Creep = spanData.Creep;
  }
}

void VeskCompLoadCaseSpanDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, spanData);
}

void VeskCompLoadCaseSpanDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanData, "VeskCompLoadCaseSpanDataClass");
}

void VeskCompLoadCaseSpanDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompLoadCaseSpanDataSaveDataTypeFields().SaveAttributes(&spanData, attributes);
}

void VeskCompLoadCaseSpanDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompLoadCaseSpanDataSaveDataTypeFields().RestoreAttribute(&spanData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- load case ----

VeskCompLoadCaseClass::VeskCompLoadCaseClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

namespace {

// The fields of the case held and of its snapshot record, which name them
// alike; texts are cut alike either way.
template <class From, class To>
void CopyLoadCaseFields(const From& f, To& t) {
  // Goes through a QString because the two sides hold their texts in different types, fixed length
  // in the record and own length in the case.
  const auto text = [](const auto& from, auto& to) { to.Assign(from.ToString()); };
#define VESK_COPY_LOAD_CASE_TEXT(length, name, def) text(f.name, t.name);
#define VESK_COPY_LOAD_CASE_HEADINGS(length, name) \
  for (std::size_t i = 0; i < f.name.size(); ++i) text(f.name[i], t.name[i]);
#define VESK_COPY_LOAD_CASE_VALUE(type, name, def) t.name = f.name;
  // Expands to one copy per field of the list, so a new field in the header's list is carried both
  // ways without a change here. recordSize is not in that list and stays untouched.
  VESK_FIELDS_VeskCompLoadCase(VESK_COPY_LOAD_CASE_TEXT, VESK_COPY_LOAD_CASE_HEADINGS, VESK_COPY_LOAD_CASE_VALUE)
#undef VESK_COPY_LOAD_CASE_TEXT
#undef VESK_COPY_LOAD_CASE_HEADINGS
#undef VESK_COPY_LOAD_CASE_VALUE
}

// A record of zero padding, so equal cases write the same snapshot bytes.
std::unique_ptr<VeskCompLoadCaseSaveDataType> BlankLoadCaseRecord() {
  auto record = std::make_unique<VeskCompLoadCaseSaveDataType>();
  // The callback constructs the record in the storage it is handed, which gives the fields their
  // declared defaults.
  ResetRecordBytes(*record,
                   [](VeskCompLoadCaseSaveDataType& r) { ::new (static_cast<void*>(&r)) VeskCompLoadCaseSaveDataType(); });
  return record;
}

}  // namespace

void VeskCompLoadCaseClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_SpanData.Clear();
}

QString VeskCompLoadCaseClass::location() const {
  // The blank test uses a trimmed copy, but a location with content is returned with its spaces as
  // stored.
  const QString text = loadCaseData.Location.ToString();
  return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

double VeskCompLoadCaseClass::loadAngle() const {
  // All variables start at 0 and only PCH gets a value, so any other variable in the angle text
  // counts as 0. Without a member above this case PCH stays 0 too.
  VariablesArray values{};
  if (const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this)) values[PCH] = member->pitch();
  ParseresultRec result;
  if (ParseExpression(loadAngleStr(), values, result, false) <= 0) return 0;
  const double angle = ExpressionTokenValue(1, result);
  // An expression can parse and still give no usable number, such as a division by zero; that also
  // reads as 0.
  return std::isfinite(angle) ? angle : 0;
}

bool VeskCompLoadCaseClass::useWind() const { return LoadTextUsesWind(magnitude()); }

QString VeskCompLoadCaseClass::GetHeadings(int i) const {
  // Headings are numbered from 1 but stored from index 0, so combination 1 is Headings[0]. A
  // number out of range gives an empty text here and is ignored by SetHeadings.
  return i >= 1 && i <= kLoadCombinationCount ? loadCaseData.Headings[size_t(i - 1)].ToString() : QString();
}

void VeskCompLoadCaseClass::SetHeadings(int i, const QString& text) {
  if (i >= 1 && i <= kLoadCombinationCount) VeskStoreText(loadCaseData.Headings[size_t(i - 1)], text);
}

// Adds at most one entry per call. Callers that fill the list must therefore raise i one at a time
// from 1, as PastePropertiesTo does, for entry i to be the one returned.
VeskCompLoadCaseSpanDataClass* VeskCompLoadCaseClass::UpdateSpanData(int i) {
  if (i >= 1 && p_SpanData.count() >= i) return p_SpanData.GetItem(i);
  auto* entry = p_SpanData.Add(std::make_unique<VeskCompLoadCaseSpanDataClass>(this));
  entry->setNumber(p_SpanData.count());
  return entry;
}

void VeskCompLoadCaseClass::Recalculate() {
  for (const auto& s : p_SpanData) s->Recalculate();
}

bool VeskCompLoadCaseClass::VariableUsed(Variables variable, bool& applied) const {
  // Set before the early returns, so the caller gets a valid answer even when the result is false.
  applied = toApply();
  if (int(variable) < 0 || int(variable) >= VariableCount) return false;
  const QString code = FormulaVariableTable[size_t(variable)].Name.toString();
  // Every text contains the empty string, so a variable without a name would otherwise be reported
  // as used everywhere.
  if (code.isEmpty()) return false;
  return LoadTextBeforeComment(magnitude()).contains(code) || LoadTextBeforeComment(location()).contains(code);
}

// Builds a new text from left to right instead of replacing in place, so inserted digits are never
// scanned again. For LW1 at 30, "2*LW1+LW2 'LW1" becomes "2*30.00+LW2 'LW1".
void VeskCompLoadCaseClass::ReplacePitchVariables(Variables code, double value) {
  const QString text = magnitude();
  if (text.isEmpty()) return;
  QString out;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c == u'\'') {
      // From the apostrophe on, the rest is copied unchanged, which keeps codes in the comment as
      // the user wrote them.
      out += text.mid(i);
      break;
    }
    bool matched = false;
    if (c.isLetter()) {
      // Relies on LW0 to LS8 being consecutive in both the enumeration and FormulaVariableTable.
      // Every code in that range is recognised, not just the wanted one, so that another code is
      // copied whole and skipped in one step.
      for (int v = LW0; v <= LS8; ++v) {
        const QStringView name = FormulaVariableTable[size_t(v)].Name;
        if (QStringView(text).mid(i).startsWith(name)) {
          out += v == int(code) ? QString::number(value, 'f', 2) : name.toString();
          i += name.size();
          matched = true;
          break;
        }
      }
    }
    if (!matched) {
      out += c;
      ++i;
    }
  }
  // Goes through the setter, so a changed magnitude also marks the case to be recalculated.
  setMagnitude(out);
}

void VeskCompLoadCaseClass::ReplacePitchVariables(const DimensionVariableClass& variable) {
  ReplacePitchVariables(variable.code(), variable.value());
}

void VeskCompLoadCaseClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompLoadCaseClass*>(target);
  if (!t) return;
  t->setLoadCase(loadCase());
  t->setLoadType(loadType());
  t->setMagnitude(magnitude());
  // Takes the stored text, not location(), which would turn an empty location into "0" in the
  // copy.
  t->setLocation(loadCaseData.Location.ToString());
  t->setLoadHeightType(loadHeightType());
  t->setMagnSource(magnSource());
  t->setApplyJ2(applyJ2());
  t->setBaseMagnitude(baseMagnitude());
  t->setOrigin(origin());
  t->setLoadMagnitude(loadMagnitude());
  t->setToApply(toApply());
  t->setLocationAlong(locationAlong());
  t->setLoadAngleStr(loadAngleStr());
  // The frame load a case came from goes with it: the frame's node results
  // are found by it.
  t->setSourceLoadName(sourceLoadName());
  t->loadCaseData.LocationAdj = loadCaseData.LocationAdj;
  t->loadCaseData.FrameLoadType = loadCaseData.FrameLoadType;
  t->loadCaseData.FrameLoadLocation = loadCaseData.FrameLoadLocation;
  t->loadCaseData.LocalLoad = loadCaseData.LocalLoad;
  t->loadCaseData.BaseCaseNumber = loadCaseData.BaseCaseNumber;
  t->loadCaseData.IsColumnSW = loadCaseData.IsColumnSW;
  t->loadCaseData.Headings = loadCaseData.Headings;
  // Ascending order matters: each missing span entry is appended just when its number is reached.
  // Entries the target has beyond this count remain.
  for (int i = 1; i <= numberOfSpanData(); ++i) GetSpanData(i)->PastePropertiesTo(t->UpdateSpanData(i), false);
}

void VeskCompLoadCaseClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& s : p_SpanData) s->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompLoadCaseClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record lives only for this call; it starts blank so that no leftover bytes reach the
  // stream.
  const auto record = BlankLoadCaseRecord();
  CopyLoadCaseFields(loadCaseData, *record);
  WriteSaveRecord(stream, *record);
}

void VeskCompLoadCaseClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Reads into the fixed layout first and then copies, since the case held in memory has a
  // different layout from the stored bytes.
  const auto record = BlankLoadCaseRecord();
  ReadSaveRecord(stream, *record, "VeskCompLoadCaseClass");
  CopyLoadCaseFields(*record, loadCaseData);
}

void VeskCompLoadCaseClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompLoadCaseSpanDataClass::StaticClassInfo()))
    p_SpanData.Add(TakeAs<VeskCompLoadCaseSpanDataClass>(child));
}

// The values tested here must match the defaults in the header's field list: an attribute left out
// is read back as the default of a new case. If the default magnitude were changed there alone, a
// case with "1" would come back with the new default. Headings, BaseCaseNumber, SameAxis,
// InputIndex, IsColumnSW, TransferAxial and the offsets have no attribute and travel only in the
// binary record.
void VeskCompLoadCaseClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  const VeskCompLoadCaseData& d = loadCaseData;
  if (!VeskSameText(d.LoadCase.ToString(), u"A")) a.AddText(QStringLiteral("LoadCase"), d.LoadCase.ToString());
  a.AddTextIfNot(QStringLiteral("LoadType"), d.LoadType.ToString(), QStringLiteral("W"));
  a.AddTextIfNot(QStringLiteral("Magnitude"), d.Magnitude.ToString(), QStringLiteral("1"));
  a.AddTextIfNot(QStringLiteral("Location"), d.Location.ToString(), QString());
  if (d.LoadHeightType != lht_Top) a.Add(QStringLiteral("LoadHeightType"), LoadEnumName(d.LoadHeightType));
  a.AddBooleanIfNot(QStringLiteral("ApplyJ2"), d.ApplyJ2, false);
  a.AddTextIfNot(QStringLiteral("BaseMagnitude"), d.BaseMagnitude.ToString(), QString());
  a.AddTextIfNot(QStringLiteral("Origin"), d.Origin.ToString(), QString());
  a.AddTextIfNot(QStringLiteral("LoadMagnitude"), d.LoadMagnitude.ToString(), QStringLiteral("1"));
  a.AddBooleanIfNot(QStringLiteral("ToApply"), d.ToApply, true);
  a.AddBooleanIfNot(QStringLiteral("LocationAlong"), d.LocationAlong, true);
  a.AddRealIfNot(QStringLiteral("LoadAngle"), d.LoadAngle, 0);
  a.AddTextIfNot(QStringLiteral("LoadAngleStr"), d.LoadAngleStr.ToString(), QStringLiteral("0"));
  a.AddTextIfNot(QStringLiteral("MagnSource"), d.MagnSource.ToString(), QString());
  if (d.LocationAdj > 0) a.AddInteger(QStringLiteral("LocationAdj"), d.LocationAdj);
  if (d.FrameLoadType != flt_None) a.Add(QStringLiteral("FrameLoadType"), LoadEnumName(d.FrameLoadType));
  if (d.FrameLoadLocation != fllt_Normal)
    a.Add(QStringLiteral("FrameLoadLocation"), LoadEnumName(d.FrameLoadLocation));
  a.AddBooleanIfNot(QStringLiteral("LocalLoad"), d.LocalLoad, false);
  a.AddTextIfNot(QStringLiteral("SourceLoadName"), d.SourceLoadName.ToString(), QString());
  a.AddBooleanIfNot(QStringLiteral("IsAdditional"), d.IsAdditional, false);
}

void VeskCompLoadCaseClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& s : p_SpanData) s->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Writes straight into the fields, not through the setters, so reading a file does not mark the
// case as modified or to be calculated. Each name must match one in SaveXMLAttributes; names not
// known here go to the base class.
void VeskCompLoadCaseClass::RestoreAttribute(const QString& name, const QString& value) {
  VeskCompLoadCaseData& d = loadCaseData;
  const auto is = [&](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"LoadCase")) d.LoadCase.Assign(DecodeXMLText(value));
  else if (is(u"LoadType")) d.LoadType.Assign(DecodeXMLText(value));
  else if (is(u"Magnitude")) d.Magnitude.Assign(DecodeXMLText(value));
  else if (is(u"Location")) d.Location.Assign(DecodeXMLText(value));
  else if (is(u"LoadHeightType")) ReadLoadEnum(value, d.LoadHeightType);
  else if (is(u"ApplyJ2")) d.ApplyJ2 = XMLTextToBoolean(value);
  else if (is(u"BaseMagnitude")) d.BaseMagnitude.Assign(DecodeXMLText(value));
  else if (is(u"Origin")) d.Origin.Assign(DecodeXMLText(value));
  else if (is(u"LoadMagnitude")) d.LoadMagnitude.Assign(DecodeXMLText(value));
  else if (is(u"ToApply")) d.ToApply = XMLTextToBoolean(value);
  else if (is(u"LocationAlong")) d.LocationAlong = XMLTextToBoolean(value);
  else if (is(u"LoadAngle")) d.LoadAngle = XMLTextToReal(value);
  else if (is(u"LoadAngleStr")) d.LoadAngleStr.Assign(DecodeXMLText(value));
  else if (is(u"MagnSource")) d.MagnSource.Assign(DecodeXMLText(value));
  else if (is(u"LocationAdj")) d.LocationAdj = XMLTextToInteger(value);
  else if (is(u"FrameLoadType")) ReadLoadEnum(value, d.FrameLoadType);
  else if (is(u"FrameLoadLocation")) ReadLoadEnum(value, d.FrameLoadLocation);
  else if (is(u"LocalLoad")) d.LocalLoad = XMLTextToBoolean(value);
  else if (is(u"SourceLoadName")) d.SourceLoadName.Assign(DecodeXMLText(value));
  else if (is(u"IsAdditional")) d.IsAdditional = XMLTextToBoolean(value);
  else VeskObjectClass::RestoreAttribute(name, value);
}
