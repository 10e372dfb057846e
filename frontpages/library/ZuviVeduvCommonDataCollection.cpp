/*
 * Holds a library of codes, notes, computation types and templates on top of the pages kept by the
 * base class. The CreateAndAdd methods give each new entry to an owning list and return a plain
 * pointer for the caller to fill in. LoadFrontCommonData is the way in: it reads the current
 * library file when there is one, and otherwise has LoadFromFile gather entries from the older ini
 * file and page layouts, then saves the result for the next load. The importStopped state links
 * the two, since a broken import is returned but not saved.
 */
#include "ZuviVeduvCommonDataCollection.h"

#include <QDir>
#include <QFileInfo>

#include "VeskNamedLists.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadBaseModel.h"
#include "VeskReadObject.h"
#include "VeskTextChecks.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "ZuviVeduvObjectLists.h"
#include "ZuviVeduvReadModel.h"

VESK_CLASS_IMPL(ZuviVeduvCommonDataCollectionClass, ZuviVeduvPageCollectionClass)

namespace {
// The skip entry is passed over, so an object can check a name for duplicates without finding
// itself. The default null skips nothing.
template <class T>
T* ByName(const VeskOwningList<T>& list, const QString& name, const T* skip = nullptr) {
  return VeskFindByName(list, name, skip);
}

// Tries 1, 2, 3 and so on until a name is free, so gaps are filled: with "Code1" and "Code3" in
// the list, the base "Code" gives "Code2".
template <class T>
QString NextName(const VeskOwningList<T>& list, const QString& base) {
  for (int n = 1;; ++n) {
    const QString name = base + QString::number(n);
    if (!ByName(list, name)) return name;
  }
}

template <class T>
int CountImport(const VeskOwningList<T>& list) {
  int n = 0;
  for (const auto& item : list) n += item->import() ? 1 : 0;
  return n;
}

// Index 0 sorts ascending and 1 descending; another index leaves the order alone. Descending swaps
// the arguments, because negating the result would make two equal names each come before the
// other.
template <class T>
void SortByName(VeskOwningList<T>& list, int index) {
  if (index == 0)
    list.Sort([](const T* a, const T* b) { return NaturalTextLess(a->name(), b->name()); });
  else if (index == 1)
    list.Sort([](const T* a, const T* b) { return NaturalTextLess(b->name(), a->name()); });
}

void Step(VeskProgressClass* progress, const char* caption, int count) {
  // Progress is optional throughout, so callers may pass null.
  if (!progress) return;
  progress->setCaption(QString::fromLatin1(caption));
  progress->setMin(0);
  // An empty list would give a maximum of -1; it is raised to 0 so that it does not fall below the
  // minimum.
  progress->setMax(std::max(count - 1, 0));
}
}  // namespace

const QString& FrontLibraryFileName() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const QString name = QStringLiteral("ZuviVeduvCommonData.3dta");
  return name;
}

ZuviVeduvCommonDataCollectionClass::ZuviVeduvCommonDataCollectionClass(VeskObjectClass* parent)
    : ZuviVeduvPageCollectionClass(parent) {}

ZuviVeduvCommonDataCollectionClass::~ZuviVeduvCommonDataCollectionClass() {
  // The entries were given this collection as their parent. Clearing them in the destructor's body
  // lets them go while the collection and its base are still whole.
  p_Templates.Clear();
  p_Types.Clear();
  p_Notes.Clear();
  p_Codes.Clear();
}

ZuviVeduvCodeClass* ZuviVeduvCommonDataCollectionClass::CreateAndAddCode() {
  // The name is chosen before the new code joins the list, so the search sees only the codes
  // already there.
  const QString name = GetNextCodeName(QStringLiteral("Code"));
  ZuviVeduvCodeClass* code = p_Codes.Add(std::make_unique<ZuviVeduvCodeClass>(this));
  // The list already counts the new entry, so numbers start at 1.
  code->setNumber(p_Codes.count());
  code->setName(name);
  SetModified();
  return code;
}

ZuviVeduvComputationTypeClass* ZuviVeduvCommonDataCollectionClass::CreateAndAddComputationType() {
  const QString name = GetNextComputationTypeName(QStringLiteral("Computation Type"));
  ZuviVeduvComputationTypeClass* type = p_Types.Add(std::make_unique<ZuviVeduvComputationTypeClass>(this));
  type->setNumber(p_Types.count());
  type->setName(name);
  SetModified();
  return type;
}

ZuviVeduvNoteClass* ZuviVeduvCommonDataCollectionClass::CreateAndAddFrontNote() {
  // Unlike codes and types, a note gets no generated name; the caller sets one, as LoadFromFile
  // does.
  ZuviVeduvNoteClass* note = p_Notes.Add(std::make_unique<ZuviVeduvNoteClass>(this));
  note->setNumber(p_Notes.count());
  SetModified();
  return note;
}

ZuviVeduvTemplateClass* ZuviVeduvCommonDataCollectionClass::CreateAndAddTemplate() {
  const QString name = GetNextTemplateName(QStringLiteral("Template"));
  ZuviVeduvTemplateClass* item = p_Templates.Add(std::make_unique<ZuviVeduvTemplateClass>(this));
  item->setName(name);
  SetModified();
  return item;
}

int ZuviVeduvCommonDataCollectionClass::numberOfCodesToImport() const { return CountImport(p_Codes); }
int ZuviVeduvCommonDataCollectionClass::numberOfFrontNotesToImport() const { return CountImport(p_Notes); }
int ZuviVeduvCommonDataCollectionClass::numberOfComputationTypesToImport() const { return CountImport(p_Types); }

ZuviVeduvCodeClass* ZuviVeduvCommonDataCollectionClass::GetCodeByName(const QString& name) const {
  return ByName(p_Codes, name);
}
ZuviVeduvNoteClass* ZuviVeduvCommonDataCollectionClass::GetFrontNoteByName(const QString& name) const {
  return ByName(p_Notes, name);
}
ZuviVeduvComputationTypeClass* ZuviVeduvCommonDataCollectionClass::GetComputationTypeByName(const QString& name) const {
  return ByName(p_Types, name);
}
bool ZuviVeduvCommonDataCollectionClass::CodeNameAlreadyExists(const QString& name, const ZuviVeduvCodeClass* code) const {
  // The found pointer turns into the answer: null means the name is free.
  return ByName(p_Codes, name, code);
}
bool ZuviVeduvCommonDataCollectionClass::FrontNoteNameAlreadyExists(const QString& name,
                                                                    const ZuviVeduvNoteClass* note) const {
  return ByName(p_Notes, name, note);
}
bool ZuviVeduvCommonDataCollectionClass::ComputationTypeNameAlreadyExists(
    const QString& name, const ZuviVeduvComputationTypeClass* type) const {
  return ByName(p_Types, name, type);
}
bool ZuviVeduvCommonDataCollectionClass::TemplateNameAlreadyExists(const QString& name,
                                                                  const ZuviVeduvTemplateClass* item) const {
  return ByName(p_Templates, name, item);
}
QString ZuviVeduvCommonDataCollectionClass::GetNextCodeName(const QString& base) const { return NextName(p_Codes, base); }
QString ZuviVeduvCommonDataCollectionClass::GetNextComputationTypeName(const QString& base) const {
  return NextName(p_Types, base);
}
QString ZuviVeduvCommonDataCollectionClass::GetNextTemplateName(const QString& base) const {
  return NextName(p_Templates, base);
}

void ZuviVeduvCommonDataCollectionClass::RemoveCode(ZuviVeduvCodeClass* code) {
  // The collection is marked modified only when Remove reports success, so asking for an entry
  // that is not there changes nothing.
  if (p_Codes.Remove(code)) SetModified();
}
void ZuviVeduvCommonDataCollectionClass::RemoveFrontNote(ZuviVeduvNoteClass* note) {
  if (p_Notes.Remove(note)) SetModified();
}
void ZuviVeduvCommonDataCollectionClass::RemoveComputationType(ZuviVeduvComputationTypeClass* type) {
  if (p_Types.Remove(type)) SetModified();
}
void ZuviVeduvCommonDataCollectionClass::RemoveTemplate(ZuviVeduvTemplateClass* item) {
  if (p_Templates.Remove(item)) SetModified();
}

void ZuviVeduvCommonDataCollectionClass::SortCodeByName() {
  if (p_Codes.count() >= 2) SortByName(p_Codes, 0);
}
void ZuviVeduvCommonDataCollectionClass::SortTemplateByName() {
  if (p_Templates.count() >= 2) SortByName(p_Templates, 0);
}
void ZuviVeduvCommonDataCollectionClass::SortCodes(int index) { SortByName(p_Codes, index); }
void ZuviVeduvCommonDataCollectionClass::SortComputationType(int index) { SortByName(p_Types, index); }
void ZuviVeduvCommonDataCollectionClass::SortTemplateList(int index) { SortByName(p_Templates, index); }
void ZuviVeduvCommonDataCollectionClass::SortFrontNote(int index) {
  if (p_Notes.count() >= 2) SortByName(p_Notes, index);
}

// Switches the import flags on, not off: afterwards the numberOf...ToImport counts equal the sizes
// of their lists. Templates are not touched here.
void ZuviVeduvCommonDataCollectionClass::ResetImportFlag() {
  ZuviVeduvPageCollectionClass::ResetImportFlag();
  for (const auto& n : p_Notes) n->setImport(true);
  for (const auto& t : p_Types) t->setImport(true);
  for (const auto& c : p_Codes) c->setImport(true);
}

// Imports the older ini file, adding to whatever the lists already hold. Codes, notes and
// computation types come from its sections, pages from the layout files in the same folder. A
// missing ini file is no failure: nothing is added and the import does not count as stopped.
void ZuviVeduvCommonDataCollectionClass::LoadFromFile(const QString& folder, VeskProgressClass* progress,
                                                      VeskSystemDataClass* /*settings*/) {
  const QString iniName = FindOldFile(folder, QStringLiteral("ZuviVeduvDataBase.dta"));
  // Cleared before the early return, so a failure of an earlier call does not linger.
  p_ImportStopped = false;
  if (!QFileInfo(iniName).isFile()) return;
  // A text holding a control character would be cut or shown as nothing
  // where it is stored: its entry is named and left out.
  QStringList refused;
  // Tests all texts of one entry and stops at the first problem, so an entry is reported once.
  // Callers run it before creating anything, which leaves no half-filled entry to remove.
  auto clean = [&](const QString& section, const QString& key, const QStringList& texts) {
    for (const QString& text : texts)
      if (const QString problem = VeskControlCharacterProblem(text); !problem.isEmpty()) {
        refused << QStringLiteral("[%1] %2: %3").arg(section, key, problem);
        return false;
      }
    return true;
  };
  try {
    const TLegacyIniFile ini(iniName);
    QStringList keys;
    // The section name is looked up in the file as it is spelled, here and for the notes below, so
    // the spelling must stay.
    const QString codes = QStringLiteral("Avaliable Codes");
    ini.ReadSection(codes, keys);
    Step(progress, "Loading codes data", keys.size());
    for (const QString& key : keys) {
      const QString description = ini.ReadString(codes, key, QString());
      if (!clean(codes, key, {key, description})) continue;
      ZuviVeduvCodeClass* code = CreateAndAddCode();
      // Replaces the name that CreateAndAddCode generated.
      code->setName(key);
      code->setDescription(description);
      if (progress) progress->setPosition(p_Codes.count());
    }
    ini.ReadSection(QStringLiteral("Avaliable Notes"), keys);
    Step(progress, "Loading notes data", keys.size());
    for (const QString& key : keys) {
      QStringList lines;
      // Each key of the notes section is itself the name of a section that holds the note's lines.
      ini.ReadSection(key, lines);
      QStringList texts{key};
      // The keys only give the number of lines: three keys mean reading "1", "2" and "3". The
      // lines are therefore expected to be numbered from 1 without gaps.
      for (int k = 1; k <= lines.size(); ++k) texts << ini.ReadString(key, QString::number(k), QString());
      if (!clean(QStringLiteral("Avaliable Notes"), key, texts)) continue;
      ZuviVeduvNoteClass* note = CreateAndAddFrontNote();
      note->setName(key);
      // Starts at 1 because texts[0] is the note's name.
      for (qsizetype k = 1; k < texts.size(); ++k) note->CreateAndAddNoteLine()->setDescription(texts[k]);
      if (progress) progress->setPosition(p_Notes.count());
    }
    if (QDir(folder).exists()) {
      QStringList names;
      // QDir leaves out hidden and system files unless asked for them. The ending is matched in
      // any letter case, so "cover.plf" gives a page named "cover".
      for (const QString& file : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (file.endsWith(QStringLiteral(".PLF"), Qt::CaseInsensitive)) names << file.section(u'.', 0, 0);
      Step(progress, "Loading pages data", names.size());
      for (const QString& name : names) {
        // The page is made first because it loads its own layout; a failed load takes it out
        // again.
        ZuviVeduvPageClass* page = CreateAndAddPage();
        page->setName(name);
        // The name never holds a separator: it is a file name up to its first ".".
        const QString layout = FindOldFile(folder, name + QStringLiteral(".PLF"));
        // A layout that cannot be read has told its own name and is left
        // out; the other pages come in.
        if (!page->LoadPageLayout(layout) && QFileInfo::exists(layout)) RemovePage(page);
        if (progress) progress->setPosition(numberOfPages());
      }
    }
    ini.ReadSection(QStringLiteral("Comp Type"), keys);
    Step(progress, "Loading computation type data", keys.size());
    for (const QString& key : keys) {
      // Only the key matters here, as a computation type is no more than its name.
      if (!clean(QStringLiteral("Comp Type"), key, {key})) continue;
      CreateAndAddComputationType()->setName(key);
      if (progress) progress->setPosition(p_Types.count());
    }
  } catch (const std::exception&) {
    // An exception from any section ends the whole import, but entries added before it stay in the
    // lists.
    ShowFileErrorMessage(iniName, fmk_SystemFileCannotOpen);
    // Tells LoadFrontCommonData not to save this partial result.
    p_ImportStopped = true;
  }
  // Comes after the catch, so entries refused before a broken import are still reported, all in
  // one message.
  if (!refused.isEmpty())
    ShowErrorMessage(QStringLiteral("These entries of \"%1\" are not imported:\r\n%2")
                         .arg(QDir::toNativeSeparators(iniName), refused.join(QStringLiteral("\r\n"))));
}

void ZuviVeduvCommonDataCollectionClass::CreateLists() {
  ZuviVeduvPageCollectionClass::CreateLists();
  p_Codes.Clear();
  p_Notes.Clear();
  p_Types.Clear();
  p_Templates.Clear();
}

void ZuviVeduvCommonDataCollectionClass::ClearLists() {
  ZuviVeduvPageCollectionClass::ClearLists();
  p_Codes.Clear();
  p_Notes.Clear();
  p_Types.Clear();
  p_Templates.Clear();
}

void ZuviVeduvCommonDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  // Own lists go first and the base's objects last, in the same order as SaveXMLObjects.
  for (const auto& i : p_Codes) i->SaveIt(stream);
  for (const auto& i : p_Notes) i->SaveIt(stream);
  for (const auto& i : p_Types) i->SaveIt(stream);
  for (const auto& i : p_Templates) i->SaveIt(stream);
  ZuviVeduvPageCollectionClass::SaveItObjects(stream);
}

void ZuviVeduvCommonDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  SaveFrontListToXML(p_Codes, writer, progress, "Saving common codes data");
  SaveFrontListToXML(p_Notes, writer, progress, "Saving common notes data");
  SaveFrontListToXML(p_Types, writer, progress, "Saving computation type data");
  SaveFrontListToXML(p_Templates, writer, progress, "Saving template data");
  ZuviVeduvPageCollectionClass::SaveXMLObjects(writer, progress);
}

// Offers the child to each list in turn and stops at the first that takes it. A child that none of
// them takes, or a null one, is passed on to the base class.
void ZuviVeduvCommonDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && (TakeIntoFrontList(child, p_Codes, this, false) || TakeIntoFrontList(child, p_Notes, this, false) || TakeIntoFrontList(child, p_Types, this, false) ||
                TakeIntoFrontList(child, p_Templates, this, false)))
    return;
  ZuviVeduvPageCollectionClass::RestoreObject(std::move(child));
}

// Adds copies to the target's lists without clearing what is there. Entries are pasted with their
// names whatever copyName says, replacing the generated ones; copyName itself goes only to the
// base class.
void ZuviVeduvCommonDataCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvPageCollectionClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvCommonDataCollectionClass*>(target);
  if (!t) return;
  for (const auto& i : p_Codes) i->PastePropertiesTo(t->CreateAndAddCode(), true);
  for (const auto& i : p_Notes) i->PastePropertiesTo(t->CreateAndAddFrontNote(), true);
  for (const auto& i : p_Types) i->PastePropertiesTo(t->CreateAndAddComputationType(), true);
  for (const auto& i : p_Templates) i->PastePropertiesTo(t->CreateAndAddTemplate(), true);
}

// Returns a library in every case except one: a file whose root is of another class raises
// EReadError. An existing library file takes precedence, and the older files are then not looked
// at.
std::unique_ptr<ZuviVeduvCommonDataCollectionClass> LoadFrontCommonData(VeskObjectClass* frontModel,
                                                                        const QString& folder,
                                                                        VeskProgressClass* progress,
                                                                        VeskSystemDataClass* settings,
                                                                        bool saveAllowed) {
  auto library = std::make_unique<ZuviVeduvCommonDataCollectionClass>(frontModel);
  // The parts are simply joined, so the folder must end with a separator.
  const QString file = folder + FrontLibraryFileName();
  if (QFileInfo::exists(file)) {
    if (progress) progress->setCaption(QStringLiteral("Loading Front Common model data"));
    std::unique_ptr<VeskObjectClass> root =
        ReadModuleFileRoot(file, &VeskMakeReader<ZuviVeduvReadModelClass>, progress, frontModel,
                           fmk_SystemFileNewerVersion, fmk_SystemFileCannotOpen);
    // A null root means nothing was read; the empty library made above is returned instead.
    if (root) {
      if (!root->IsA(ZuviVeduvCommonDataCollectionClass::StaticClassInfo())) {
        // Another kind of file must not be taken for an empty library that a
        // save would then write over.
        ShowFileErrorMessage(file, fmk_SystemFileCannotOpen);
        throw EReadError(QStringLiteral("The file \"%1\" does not hold the front-page library").arg(file));
      }
      // Ownership moves from root to library, and the empty library is dropped.
      library = TakeAs<ZuviVeduvCommonDataCollectionClass>(root);
      library->RenumberComponents();
      // Comes after the renumbering, so that a library just read counts as unmodified.
      library->ReSetModified();
    }
    return library;
  }
  library->LoadFromFile(folder, progress, settings);
  // Saving also needs permission, an existing writable folder and at least one page, code, note or
  // computation type. An import that finds nothing writes no file, so the next call looks at the
  // older files again.
  library->RenumberComponents();
  // A half-made library saved would stand for the older files for good.
  if (saveAllowed && !library->importStopped() && !folder.trimmed().isEmpty() && QDir(folder).exists() && !IsFolderReadOnly(folder) &&
      (library->numberOfPages() + library->numberOfCodes() + library->numberOfFrontNotes() +
           library->numberOfComputationTypes() >
       0))
    library->SaveToFile(file, progress);
  // Reached whether or not a save took place, so after a stopped import the caller gets what was
  // read up to then.
  return library;
}
