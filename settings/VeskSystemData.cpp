#include "VeskSystemData.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "DodeDizuSystemData.h"
#include "VeskBracingSystemData.h"
#include "VeskClientData.h"
#include "VeskCompSystemData.h"
#include "VeskDraftSystemData.h"
#include "VeskFont.h"
#include "VeskLoadSystemData.h"
#include "VeskMaterialSystemData.h"
#include "VeskReportSelection.h"
#include "VeskRounding.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemDataCollection.h"
#include "VeskWindowState.h"
#include "VeskXMLWriter.h"
#include "ViviDaviSystemData.h"
#include "ZoziRuvururSystemData.h"
#include "ZudoVevezoSystemData.h"
#include "ZuviVeduvSystemData.h"

VESK_CLASS_IMPL(VeskSystemDataClass, VeskObjectClass)

TDateTime VeskToday() { return QDateToDateTime(QDate::currentDate()); }

namespace VeskFieldDetail {

void Traits<VeskDateTimeField>::write(const char* n, const void* f, const void*, VeskWriteRule r,
                                      VeskXMLAttributes& a) {
  if (r == VeskWriteRule::Never) return;
  a.Add(QString::fromLatin1(n), DateTimeToText(static_cast<const VeskDateTimeField*>(f)->get()));
}

void Traits<VeskDateTimeField>::read(void* f, const QString& v) {
  static_cast<VeskDateTimeField*>(f)->set(TextToDateTime(v));
}

void Traits<ReportTypeSet, void>::write(const char* n, const void* f, const void* d, VeskWriteRule r,
                                        VeskXMLAttributes& a) {
  const auto value = *static_cast<const ReportTypeSet*>(f);
  if (r == VeskWriteRule::Always || (r == VeskWriteRule::IfChanged && value != *static_cast<const ReportTypeSet*>(d)))
    a.Add(QString::fromLatin1(n), ReportTypeName(value));
}

void Traits<ReportTypeSet, void>::read(void* f, const QString& v) {
  auto* field = static_cast<ReportTypeSet*>(f);
  *field = XMLTextToReportType(v, *field);
}

}  // namespace VeskFieldDetail

namespace {

// The folder of the running program, also without an application object.
QString ExecutableFolder() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

bool IsSeparator(QChar c) { return c == u'/' || c == u'\\'; }

// Field by field, so that the bytes between fields do not count.
bool SameRecord(const VeskSystemDataSaveDataType& a, const VeskSystemDataSaveDataType& b) {
  const VeskFieldTable& table = VeskSystemDataSaveDataTypeFields();
  VeskXMLAttributes ta, tb;
  const char* defaults = static_cast<const char*>(table.defaults());
  for (const VeskFieldInfo& f : table.fields()) {
    f.write("F", reinterpret_cast<const char*>(&a) + f.offset, defaults + f.offset, VeskWriteRule::Always, ta);
    f.write("F", reinterpret_cast<const char*>(&b) + f.offset, defaults + f.offset, VeskWriteRule::Always, tb);
  }
  return ta.items() == tb.items();
}

}  // namespace

// ---- module page counters ----

class VeskSystemDataClass::ModuleCounters : public IVeskModulePageCounters {
 public:
  ModuleCounters(const VeskSystemDataClass* owner, VeskPageModule module) : p_Owner(owner), p_Module(module) {}
  std::int32_t startPageNumber() const override { return d()->startPageNumber(); }
  std::int32_t currentPageNumber() const override { return d()->currentPageNumber(); }
  void setCurrentPageNumber(std::int32_t value) override { d()->setCurrentPageNumber(value); }
  void setTotalPageCount(std::int32_t value) override { d()->setTotalPageCount(value); }
  QString beforePageNumber() const override { return d()->beforePageNumber(); }
  QString pageString() const override { return d()->pageString(); }
  void UpdatePrintingCounters() override { d()->UpdatePrintingCounters(); }

 private:
  // Looked up on every use: reading a file replaces the module objects.
  VeskSystemCommonDataClass* d() const { return p_Owner->ModuleSettings(p_Module); }
  const VeskSystemDataClass* p_Owner;
  VeskPageModule p_Module;
};

// ---- construction ----

VeskSystemDataClass::VeskSystemDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  for (auto& font : p_Fonts) font = std::make_unique<VeskFontClass>(this);
  auto title = [](VeskFontClass* font, std::int32_t size, TFontStyles style) {
    font->fontData.Size = size;
    font->fontData.Style = style;
  };
  title(summaryTitleFont(), 12, TFontStyles(VeskFontClass::GetFontStyles(fsBold) | VeskFontClass::GetFontStyles(fsUnderline)));
  title(appTitleFont(), 10, VeskFontClass::GetFontStyles(fsBold));
  title(reportTitleFont(), 9, VeskFontClass::GetFontStyles(fsBold));
  p_CompanyData = std::make_unique<VeskClientDataClass>(this);
  for (int i = 0; i < NumberOfRoundingRules; ++i)
    p_Roundings[std::size_t(i)] = std::make_unique<VeskRoundingClass>(this, VeskRoundingRule(i));
  p_DidudiSystemData = std::make_unique<ZudoVevezoSystemDataClass>(this);
  p_BracingSystemData = std::make_unique<VeskBracingSystemDataClass>(this);
  p_ConnectSystemData = std::make_unique<ZoziRuvururSystemDataClass>(this);
  p_DraftSystemData = std::make_unique<VeskDraftSystemDataClass>(this);
  p_FootSystemData = std::make_unique<DodeDizuSystemDataClass>(this);
  p_FrontSystemData = std::make_unique<ZuviVeduvSystemDataClass>(this);
  p_LoadSystemData = std::make_unique<VeskLoadSystemDataClass>(this);
  p_WindSystemData = std::make_unique<ViviDaviSystemDataClass>(this);
  p_CompSystemData = std::make_unique<VeskCompSystemDataClass>(this);
  p_RevisionSystemData = std::make_unique<VeskRevisionSystemDataClass>(this);
  p_TreatmentSystemData = std::make_unique<VeskTreatmentSystemDataClass>(this);
  p_MaterialSystemData = std::make_unique<VeskMaterialSystemDataClass>(this);
  p_ReportSelect = std::make_unique<VeskReportSelectClass>(this);
  for (int m = 0; m < int(p_ModuleCounters.size()); ++m)
    p_ModuleCounters[std::size_t(m)] = std::make_unique<ModuleCounters>(this, VeskPageModule(m));
}

VeskSystemDataClass::~VeskSystemDataClass() = default;

std::array<VeskObjectClass*, 13> VeskSystemDataClass::SettingsObjects() const {
  return {p_DidudiSystemData.get(),    p_BracingSystemData.get(),   p_ConnectSystemData.get(),
          p_DraftSystemData.get(),     p_FootSystemData.get(),      p_FrontSystemData.get(),
          p_LoadSystemData.get(),      p_WindSystemData.get(),      p_CompSystemData.get(),
          p_RevisionSystemData.get(),  p_TreatmentSystemData.get(), p_MaterialSystemData.get(),
          p_ReportSelect.get()};
}

// ---- links and texts ----

void VeskSystemDataClass::setUser(VeskUserDataClass* value) {
  if (value == p_User) return;
  p_User = value;
  if (p_User) systemData.UserName.Assign(p_User->name());
}

QString VeskSystemDataClass::selectedPrinterName() const {
  const QString name = systemData.SelectedPrinterName.ToString();
  return name.trimmed().isEmpty() ? QStringLiteral("Default Printer") : name;
}

void VeskSystemDataClass::SetPastFileData(const QString& dataPath, const QString& fileName) {
  systemData.PastDataPath.Assign(dataPath);
  systemData.PastFileName.Assign(fileName);
}

// ---- database folder ----

QString VeskSystemDataClass::dataBaseSystemPath() {
  const QString joined = systemData.DataBaseSystemPath1.ToString() + systemData.DataBaseSystemPath2.ToString();
  if (!joined.trimmed().isEmpty()) {
    // A folder stored without its separator is still that folder.
    return IsSeparator(joined.back()) ? joined : joined + u'/';
  }
  const QString folder = ExecutableFolder() + QStringLiteral("/database/");
  StoreDataBaseSystemPath(folder);
  return folder;
}

void VeskSystemDataClass::StoreDataBaseSystemPath(const QString& value) {
  constexpr qsizetype half = 255;
  if (value.size() > half) {
    // Never split a surrogate pair between the halves.
    const qsizetype split = value.at(half - 1).isHighSurrogate() ? half - 1 : half;
    systemData.DataBaseSystemPath1.Assign(value.left(split));
    systemData.DataBaseSystemPath2.Assign(value.mid(split));
  } else {
    systemData.DataBaseSystemPath1.Assign(value);
    systemData.DataBaseSystemPath2.Clear();
  }
}

void VeskSystemDataClass::setDataBaseSystemPath(const QString& value) {
  if (value == dataBaseSystemPath()) return;
  StoreDataBaseSystemPath(value);
  systemData.DBSystemPathChanged = true;
  SetModified();
}

QString VeskSystemDataClass::dataBaseSystemPath1() const {
  QString joined = systemData.DataBaseSystemPath1.ToString() + systemData.DataBaseSystemPath2.ToString();
  if (joined.trimmed().isEmpty()) return QString();
  while (!joined.isEmpty() && IsSeparator(joined.back())) joined.chop(1);
  return joined;
}

// ---- queries ----

bool VeskSystemDataClass::canPrintToPDFPrinter(const QStringList& installedPrinters) const {
  const QString wanted = systemData.SelectedPDFPrinterName.ToString();
  if (VeskSameText(wanted, QString::fromLatin1(PDFFileDeviceName))) return true;
  return std::any_of(installedPrinters.begin(), installedPrinters.end(),
                     [&](const QString& name) { return VeskSameText(name, wanted); });
}

bool VeskSystemDataClass::canPrintToPDFPrinter() const {
  const IVeskInstalledPrinters* printers = VeskInstalledPrinters();
  return canPrintToPDFPrinter(printers ? printers->PrinterNames() : QStringList());
}

QString VeskSystemDataClass::currentUserName() const {
  return p_User ? p_User->name() : QStringLiteral("Default user");
}

void VeskSystemDataClass::SetFocusAttributes(TFocusAttributes& attributes) const {
  attributes.ShowFocusColor = systemData.ShowFocusColor;
  attributes.ShowFocusBorder = systemData.ShowFocusBorder;
  attributes.ShowFocusLabel = systemData.ShowFocusLabel;
  attributes.FocusColor = systemData.FocusColor;
  attributes.FocusFontColor = systemData.FocusFontColor;
  attributes.FocusBorderColor = systemData.FocusBorderColor;
}

VeskSystemDataCollectionClass* VeskSystemDataClass::collection() const {
  VeskObjectClass* p = parent();
  return p && p->IsA(VeskSystemDataCollectionClass::StaticClassInfo()) ? static_cast<VeskSystemDataCollectionClass*>(p)
                                                                        : nullptr;
}

QString VeskSystemDataClass::FindUserQualification(const QString& userName) const {
  const VeskSystemDataCollectionClass* c = collection();
  const VeskUserDataClass* u = c ? c->FindUserByName(userName) : nullptr;
  return u ? u->qualification() : QString();
}

QString VeskSystemDataClass::FindUserRegNumber(const QString& userName) const {
  const VeskSystemDataCollectionClass* c = collection();
  const VeskUserDataClass* u = c ? c->FindUserByName(userName) : nullptr;
  return u ? u->regNumber() : QString();
}

void VeskSystemDataClass::SetCurrentCompanyData() {
  VeskSystemDataCollectionClass* c = collection();
  VeskUserDataClass* u = c ? c->currentUser() : nullptr;
  if (!u) return;
  p_CompanyData->setName(u->name());
  setPractNumber(u->regNumber());
}

bool VeskSystemDataClass::hasToPrintReportContents() const {
  return VeskPageNumbering::HasToPrintReportContents(*p_ReportSelect);
}

// ---- hot keys ----

VeskHotKeyClass* VeskSystemDataClass::FindHotKey(std::int32_t key, bool shift, bool ctrl, bool alt) const {
  for (const auto& h : hotKeyList)
    if (h->key() == key && h->shift() == shift && h->ctrl() == ctrl && h->alt() == alt) return h.get();
  return nullptr;
}

VeskHotKeyClass* VeskSystemDataClass::FindHotKey(HotKeyTypeSet keyType) const {
  for (const auto& h : hotKeyList)
    if (h->keyType() == keyType) return h.get();
  return nullptr;
}

void VeskSystemDataClass::UpdateHotKeys() {
  for (int t = 0; t < NumberOfHotKeyTypes; ++t) {
    if (FindHotKey(HotKeyTypeSet(t))) continue;
    auto* h = hotKeyList.Add(std::make_unique<VeskHotKeyClass>(this));
    h->hotKeyData.KeyType = HotKeyTypeSet(t);
  }
}

// ---- recent files ----

void VeskSystemDataClass::SetLastFileData(const QString& dataPath, const QString& fileName) {
  lastFileDataList.SetLastFileData(this, dataPath, fileName, systemData.LastFileCount);
}

void VeskSystemDataClass::setLastFileCount(std::int32_t value) {
  if (value == systemData.LastFileCount) return;
  systemData.LastFileCount = value;
  lastFileDataList.ShortenTo(value);
  SetModified();
}

// ---- drawing scales ----

namespace {
double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

#define VESK_SCALE(getter, setter, Field, minimumValue, lo, hi)                                         \
  double VeskSystemDataClass::getter() const {                                                          \
    return systemData.UseMinimumScale ? minimumValue : systemData.Field;                                \
  }                                                                                                     \
  void VeskSystemDataClass::setter(double v) { systemData.Field = Clamp(v, lo, hi); }
VESK_SCALE(spanDepthCoefficient, setSpanDepthCoefficient, SpanDepthCoefficient, 0.5, 0.5, 2.0)
VESK_SCALE(loadDepthCoefficient, setLoadDepthCoefficient, LoadDepthCoefficient, 0.5, 0.5, 2.0)
VESK_SCALE(arrowDepthCoefficient, setArrowDepthCoefficient, ArrowDepthCoefficient, 0.5, 0.5, 2.0)
VESK_SCALE(arrowWidthCoefficient, setArrowWidthCoefficient, ArrowWidthCoefficient, 0.5, 0.5, 2.0)
VESK_SCALE(nodeSize, setNodeSize, NodeSize, 3.0, 3.0, 12.0)
VESK_SCALE(labelSize, setLabelSize, LabelSize, 4.0, 4.0, 16.0)
VESK_SCALE(fastenerLogoSize, setFastenerLogoSize, FastenerLogoSize, 0.5, 0.5, 2.0)
VESK_SCALE(lineDiameter, setLineDiameter, LineDiameter, 0.1, 0.1, 10.0)
#undef VESK_SCALE

double VeskSystemDataClass::pictureSizeScr() const { return std::max(systemData.PictureSizeScr, 1.0); }
void VeskSystemDataClass::setPictureSizeScr(double v) { systemData.PictureSizeScr = Clamp(v, 1.0, 2.0); }
double VeskSystemDataClass::pictureSizeRep() const { return std::min(systemData.PictureSizeRep, 1.0); }
void VeskSystemDataClass::setPictureSizeRep(double v) { systemData.PictureSizeRep = Clamp(v, 0.35, 1.0); }

void VeskSystemDataClass::ResetScale(ScaleType scale) {
  switch (scale) {
    case sct_SpanDepth: systemData.SpanDepthCoefficient = 1; break;
    case sct_LoadDepth: systemData.LoadDepthCoefficient = 1; break;
    case sct_ArrowDepth: systemData.ArrowDepthCoefficient = 1; break;
    case sct_ArrowWidth: systemData.ArrowWidthCoefficient = 1; break;
    case sct_NodeSize: systemData.NodeSize = 6; break;
    case sct_PictureSizeScr: systemData.PictureSizeScr = 1; break;
    case sct_PictureSizeRep: systemData.PictureSizeRep = 0.35; break;
    case sct_LabelSize: systemData.LabelSize = 8; break;
    case sct_FastenerLogoSize: systemData.FastenerLogoSize = 1; break;
    case sct_LineDiameter: systemData.LineDiameter = 1; break;
    case sct_DeflectionRatio: p_CompSystemData->ResetScale(sct_DeflectionRatio); break;
  }
}

void VeskSystemDataClass::ResetAllScales(std::uint32_t scales) {
  for (int s = sct_SpanDepth; s <= sct_DeflectionRatio; ++s)
    if (scales & (1u << s)) ResetScale(ScaleType(s));
}

// ---- printing counters ----

VeskSystemCommonDataClass* VeskSystemDataClass::ModuleSettings(VeskPageModule module) const {
  switch (module) {
    case VeskPageModule::Front: return p_FrontSystemData.get();
    case VeskPageModule::Foot: return p_FootSystemData.get();
    case VeskPageModule::Bracing: return p_BracingSystemData.get();
    case VeskPageModule::Didudi: return p_DidudiSystemData.get();
    case VeskPageModule::Connect: return p_ConnectSystemData.get();
    case VeskPageModule::Wind: return p_WindSystemData.get();
    case VeskPageModule::Load: return p_LoadSystemData.get();
    case VeskPageModule::Comp: return p_CompSystemData.get();
    case VeskPageModule::None: break;
  }
  return nullptr;
}

IVeskModulePageCounters* VeskSystemDataClass::ModulePageCounters(VeskPageModule module) {
  if (module == VeskPageModule::None) return nullptr;
  return p_ModuleCounters[std::size_t(module)].get();
}

// ---- persistence ----

void VeskSystemDataClass::FixUp() {
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{
           p_CompSystemData.get(), p_RevisionSystemData.get(), p_TreatmentSystemData.get(),
           p_MaterialSystemData.get(), p_ReportSelect.get(), p_DidudiSystemData.get(),
           p_BracingSystemData.get(), p_ConnectSystemData.get(), p_FootSystemData.get(),
           p_FrontSystemData.get(), p_LoadSystemData.get(), p_WindSystemData.get()})
    o->FixUp();
  // One hot key per action, also for settings that were never read from a file.
  UpdateHotKeys();
  if (VeskSystemDataCollectionClass* c = collection()) p_User = c->FindUserByName(userName());
}

void VeskSystemDataClass::StoreSaveData() {
  if (p_User) systemData.UserName.Assign(p_User->name());
}

void VeskSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (!target->IsA(StaticClassInfo()) || target == this) return;
  auto* to = static_cast<VeskSystemDataClass*>(target);
  const VeskSystemDataSaveDataType& keep = to->systemData;
  VeskSystemDataSaveDataType next = systemData;
  // The identity and the warning switch stay the target's.
  next.recordSize = keep.recordSize;
  next.CompanyName = keep.CompanyName;
  next.UserName = keep.UserName;
  next.PrintWarningMessages = keep.PrintWarningMessages;
  // These go through the setters below.
  next.LastFileCount = keep.LastFileCount;
  next.SelectedPrinterName = keep.SelectedPrinterName;
  next.DataBaseSystemPath1 = keep.DataBaseSystemPath1;
  next.DataBaseSystemPath2 = keep.DataBaseSystemPath2;
  // The target's own session state.
  next.PastFileName = keep.PastFileName;
  next.PastDataPath = keep.PastDataPath;
  next.LastCADDataPath = keep.LastCADDataPath;
  next.LastCADFile = keep.LastCADFile;
  next.LastPDFFilePath = keep.LastPDFFilePath;
  next.PrinterName = keep.PrinterName;
  next.PrinterPageWidth = keep.PrinterPageWidth;
  next.PrinterPageHeight = keep.PrinterPageHeight;
  next.PaperSize = keep.PaperSize;
  next.PrintToPDF = keep.PrintToPDF;
  next.UpdateSummary = keep.UpdateSummary;
  next.RecalculateAll = keep.RecalculateAll;
  next.HoldCalculation = keep.HoldCalculation;
  next.DefaultPrinterValid = keep.DefaultPrinterValid;
  next.SelectedPrinterValid = keep.SelectedPrinterValid;
  next.SelectedPDFPrinterValid = keep.SelectedPDFPrinterValid;
  next.CalculateAllFailed = keep.CalculateAllFailed;
  next.AutoPopUpEditor = keep.AutoPopUpEditor;
  next.ShowValidationError = keep.ShowValidationError;
  next.JobInUse = keep.JobInUse;
  next.ApplicationName = keep.ApplicationName;
  next.ValidDataEntered = keep.ValidDataEntered;
  next.CompRunningCount = keep.CompRunningCount;
  next.FootRunningCount = keep.FootRunningCount;
  next.LoadRunningCount = keep.LoadRunningCount;
  next.WindRunningCount = keep.WindRunningCount;
  next.DraftRunningCount = keep.DraftRunningCount;
  next.LockDrawings = keep.LockDrawings;
  next.ShowDesignMethod = keep.ShowDesignMethod;
  next.ShowCritical = keep.ShowCritical;
  next.MissingDataType = keep.MissingDataType;
  next.OpenInViewMode = keep.OpenInViewMode;
  next.DrawScaledFont = keep.DrawScaledFont;
  const bool changed = !SameRecord(next, keep);
  to->systemData = next;
  if (changed) to->SetModified();
  to->setSelectedPrinterName(selectedPrinterName());
  to->setDataBaseSystemPath(dataBaseSystemPath());
  to->setLastFileCount(systemData.LastFileCount);
  to->setSpanDepthCoefficient(spanDepthCoefficient());
  to->setLoadDepthCoefficient(loadDepthCoefficient());
  to->setArrowDepthCoefficient(arrowDepthCoefficient());
  to->setArrowWidthCoefficient(arrowWidthCoefficient());
  to->setNodeSize(nodeSize());
  to->setPictureSizeScr(pictureSizeScr());
  to->setPictureSizeRep(pictureSizeRep());
  to->setLabelSize(labelSize());
  to->setFastenerLogoSize(fastenerLogoSize());
  to->setLineDiameter(lineDiameter());

  for (std::size_t i = 0; i < p_Fonts.size(); ++i) p_Fonts[i]->PastePropertiesTo(to->p_Fonts[i].get(), true);
  for (std::size_t i = 0; i < p_Roundings.size(); ++i)
    p_Roundings[i]->PastePropertiesTo(to->p_Roundings[i].get(), true);
  const auto mine = SettingsObjects();
  const auto theirs = to->SettingsObjects();
  for (std::size_t i = 0; i < mine.size(); ++i) mine[i]->PastePropertiesTo(theirs[i], true);
  // The company details travel with the settings, so that a copy or a
  // conversion still prints the company's name and address.
  p_CompanyData->PastePropertiesTo(to->p_CompanyData.get(), true);

  to->lastFileDataList.Clear();
  for (const auto& f : lastFileDataList) f->PastePropertiesTo(to->lastFileDataList.CreateAndAddFileData(to), true);
  to->projectTypeList.Clear();
  for (const auto& p : projectTypeList) p->PastePropertiesTo(to->projectTypeList.CreateAndAddProjectType(to), true);
  // New hot keys of the same actions with the same keys.
  to->ClearHotKeys();
  for (const auto& h : hotKeyList) {
    auto* copy = to->hotKeyList.Add(std::make_unique<VeskHotKeyClass>(to));
    copy->hotKeyData.KeyType = h->keyType();
    h->PastePropertiesTo(copy, true);
  }
}

void VeskSystemDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  lastFileDataList.Clear();
  projectTypeList.Clear();
  hotKeyList.Clear();
  p_RoundingIndex = 0;
  p_FontIndex = 0;
}

void VeskSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, systemData);
}

void VeskSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, systemData, "VeskSystemDataClass");
}

void VeskSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& f : lastFileDataList) f->SaveIt(stream);
  for (const auto& p : projectTypeList) p->SaveIt(stream);
  for (const auto& h : hotKeyList) h->SaveIt(stream);
  for (const auto& f : p_Fonts) f->SaveIt(stream);
  p_CompanyData->SaveIt(stream);
  for (const auto& r : p_Roundings) r->SaveIt(stream);
  for (VeskObjectClass* o : SettingsObjects()) o->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

namespace {
template <class T>
bool Replace(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& slot) {
  if (!child->IsA(T::StaticClassInfo())) return false;
  slot.reset(static_cast<T*>(child.release()));
  return true;
}
}  // namespace

void VeskSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskFileDataClass::StaticClassInfo())) {
    lastFileDataList.Add(std::unique_ptr<VeskFileDataClass>(static_cast<VeskFileDataClass*>(child.release())));
  } else if (child->IsA(ProjectTypeClass::StaticClassInfo())) {
    projectTypeList.Add(std::unique_ptr<ProjectTypeClass>(static_cast<ProjectTypeClass*>(child.release())));
  } else if (child->IsA(VeskHotKeyClass::StaticClassInfo())) {
    hotKeyList.Add(std::unique_ptr<VeskHotKeyClass>(static_cast<VeskHotKeyClass*>(child.release())));
  } else if (child->IsA(VeskFontClass::StaticClassInfo())) {
    // Fonts beyond the seventh are dropped.
    if (p_FontIndex < NumberOfSystemFonts)
      p_Fonts[std::size_t(p_FontIndex)].reset(static_cast<VeskFontClass*>(child.release()));
    ++p_FontIndex;
  } else if (child->IsA(VeskRoundingClass::StaticClassInfo())) {
    if (p_RoundingIndex < NumberOfRoundingRules)
      p_Roundings[std::size_t(p_RoundingIndex)].reset(static_cast<VeskRoundingClass*>(child.release()));
    ++p_RoundingIndex;
  } else if (Replace(child, p_CompanyData) || Replace(child, p_DidudiSystemData) ||
             Replace(child, p_BracingSystemData) || Replace(child, p_ConnectSystemData) ||
             Replace(child, p_DraftSystemData) || Replace(child, p_FootSystemData) ||
             Replace(child, p_FrontSystemData) || Replace(child, p_LoadSystemData) ||
             Replace(child, p_WindSystemData) || Replace(child, p_CompSystemData) ||
             Replace(child, p_RevisionSystemData) || Replace(child, p_TreatmentSystemData) ||
             Replace(child, p_MaterialSystemData) || Replace(child, p_ReportSelect)) {
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskSystemDataSaveDataTypeFields().SaveAttributes(&systemData, attributes);
}

void VeskSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& f : lastFileDataList) f->SaveToXML(writer);
  for (const auto& p : projectTypeList) p->SaveToXML(writer);
  for (const auto& h : hotKeyList) h->SaveToXML(writer);
  for (VeskSystemFont f : {VeskSystemFont::System, VeskSystemFont::SummaryTitle, VeskSystemFont::AppTitle,
                           VeskSystemFont::ReportTitle, VeskSystemFont::ItemTitle, VeskSystemFont::Hint,
                           VeskSystemFont::SystemCAD})
    font(f)->SaveToXML(writer);
  for (const auto& r : p_Roundings) r->SaveToXML(writer);
  for (VeskObjectClass* o : std::initializer_list<VeskObjectClass*>{
           p_FootSystemData.get(), p_WindSystemData.get(), p_LoadSystemData.get(), p_DidudiSystemData.get(),
           p_ConnectSystemData.get(), p_DraftSystemData.get(), p_FrontSystemData.get(),
           p_BracingSystemData.get(), p_CompSystemData.get(), p_RevisionSystemData.get(),
           p_TreatmentSystemData.get(), p_MaterialSystemData.get(), p_ReportSelect.get()})
    o->SaveToXML(writer);
  // The company's name and address, printed on reports.
  p_CompanyData->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  static const struct {
    const char16_t* older;
    const char* current;
  } renamed[] = {
      {u"PageNumbers", "PrintPageNumbers"},
      {u"RoundBorders", "PrintRoundBorders"},
      {u"ShowDateOnPrintOuts", "PrintDate"},
      {u"ShowTimeOnPrintOuts", "PrintTime"},
      {u"ZipVeskCompCommonFiles", "ZipVeskCommonFiles"},
  };
  QString field = name;
  for (const auto& r : renamed)
    if (VeskSameText(name, r.older)) field = QString::fromLatin1(r.current);
  if (!VeskSystemDataSaveDataTypeFields().RestoreAttribute(&systemData, field, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
