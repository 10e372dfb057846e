/*
 * Builds steel and concrete library collections, sends them through the XML writer and the loader
 * functions, and checks the values, messages, load states and bytes that come out. The tests that
 * touch files share a fixture with a temporary folder, and it resets the recorded messages before
 * each test because they outlive a single one. Two hand-made libraries supply known data for the
 * round trips, and files written as raw text or bytes stand for old, damaged or foreign input.
 * Other tests work on collections in memory: lookups, sorting, undo streams and copies. Entries
 * are numbered from 1 in the collections, so loops over them run from 1 to the count.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <QTemporaryDir>

#include "DefaultMaterialData.h"
#include "MaterialsTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "SteelMaterialColdFormedCSectionSize.h"
#include "SteelMaterialColdFormedZSectionSize.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskReadMaterialModel.h"
#include "VeskSteelMaterialCollection.h"

namespace {

using materials_test::RecordedMessages;

// The folder belongs to the fixture object, which gtest makes anew for each test, so fixed library
// names such as VeskSteelMaterial.3dta can be reused from test to test without one seeing the
// files of another.
class MaterialLibraryFiles : public ::testing::Test {
 protected:
  // Both the message list and the memory of which file failures were already told are global to
  // the process. If they were kept, a failure could stay silent or an old message be counted, and
  // the tests that expect an exact number of messages would depend on the order they run in.
  void SetUp() override {
    RegisterMaterialsClasses();
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    ASSERT_TRUE(dir.isValid());
  }
  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  // The assertion leaves only this helper when the file can't be opened: the test is marked failed
  // but its body carries on. The file is closed when f goes out of scope, so the bytes are on disk
  // before a loader opens it.
  void WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A library file as the writer makes it: UTF-16LE.
  void WriteXML(const QString& name, const QString& text) const {
    // size() counts 16-bit units, hence the doubling: a text of 10 characters gives 20 bytes. The
    // units are taken in the machine's own byte order, which is little-endian only on such a
    // machine, and no byte-order mark is put in front.
    WriteFile(name, QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
  }
  // A file that can't be opened gives an empty array, the same answer as a file of no bytes, so a
  // caller that must tell the two apart has to check for existence itself.
  QByteArray ReadFile(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Automatic saving is off unless asked for, so a plain load in these tests leaves the folder as
  // it was, and a check that no file appeared stays meaningful.
  LoadMaterialCollectionRecord Record(MaterialCodeTypeSet code, bool autoSave = false) const {
    LoadMaterialCollectionRecord r;
    r.MaterialCodeType = code;
    r.AutoSave = autoSave;
    return r;
  }
  // Every default size read back of its material's shape class, with the
  // root radius the default data gives it.
  void ExpectSizesAsBuilt(const VeskSteelMaterialCollectionClass& loaded) const {
    // The freshly built defaults are the reference and the loaded library is searched by name, so
    // a missing material or size stops the check, while extra entries in the loaded library go
    // unnoticed.
    int compared = 0;
    for (const auto& material : BuildDefaultSteelMaterials(nullptr)) {
      const SteelMaterialClass* back = loaded.GetMaterialByName(material->name());
      ASSERT_TRUE(back) << material->name().toStdString();
      for (int i = 1; i <= material->numberOfSizes(); ++i) {
        const SteelMaterialSizeClass* size = material->GetSize(i);
        const SteelMaterialSizeClass* read = back->GetSizeByName(size->name());
        ASSERT_TRUE(read) << size->name().toStdString();
        // Class records are compared by address, which demands exactly the class that the steel
        // type maps to. A size read back as the base class fails here even if its numbers are
        // right.
        EXPECT_EQ(&read->ClassInfo(), &SteelMaterialClass::SizeClassOf(back->typeOfSteel())) << size->name().toStdString();
        EXPECT_DOUBLE_EQ(read->rootRadius(), size->rootRadius()) << size->name().toStdString();
        ++compared;
      }
    }
    // Without this count the helper would pass on an empty set of defaults, as neither loop would
    // then run a single comparison.
    EXPECT_GT(compared, 100);
  }
  QTemporaryDir dir;
};

// A record of the old size file with only its name set (509 bytes: a length
// byte and 20 characters first).
QByteArray LibrarySizeRecord(const QByteArray& name) {
  // For "200UB25" byte 0 is 7, bytes 1 to 7 hold the name and the remaining 501 bytes stay zero. A
  // name must be at most 20 characters, or it would run into the fields behind it.
  QByteArray r(509, '\0');
  r[0] = char(name.size());
  for (int i = 0; i < name.size(); ++i) r[1 + i] = name[i];
  return r;
}

// Holds at least one entry of each kind the round trip counts, so that equal counts after a reload
// are not just zeros compared with zeros. The pointers returned by the create calls are reached
// through the library and not freed here.
std::unique_ptr<VeskSteelMaterialCollectionClass> HandMadeSteelLibrary() {
  auto lib = std::make_unique<VeskSteelMaterialCollectionClass>(nullptr);
  VeskSteelTreatmentClass* paint = lib->CreateAndAddTreatment();
  paint->setName(QStringLiteral("Galvanised"));
  paint->setCostPerMeter(4.5);
  SteelMaterialClass* beams = lib->CreateAndAddMaterial();
  beams->setName(QStringLiteral("Universal beams"));
  beams->setTypeOfSteel(UB);
  beams->setCostPerTonne(2100);
  SteelMaterialSizeClass* size = beams->CreateAndAddSize();
  size->setName(QStringLiteral("200UB25"));
  size->setDepth(203);
  size->setWidth(133);
  size->CreateAndAddGrade()->setName(QStringLiteral("300PLUS"));
  // The treatment was made before the material so that the link has an object to point at. After a
  // reload the link is expected to point at the treatment of the loaded library, found again by
  // its name.
  VeskMaterialTreatmentClass* link = beams->CreateAndAddTreatment();
  link->setMaterialType(smt_Steel);
  link->setTreatment(paint);
  SteelMaterialClass* purlins = lib->CreateAndAddMaterial();
  // The angle brackets and the ampersand have to be escaped in an XML attribute, so this name
  // shows whether the writer and the reader agree on that.
  purlins->setName(QStringLiteral("Purlins <Z&C>"));
  purlins->setTypeOfSteel(ZPR);
  purlins->setResidualStressType(rst_CF);
  SteelSupportGradeClass* grade = lib->CreateAndAddGrade();
  grade->setName(QStringLiteral("G300"));
  grade->setStrength(300);
  // With true the entry is created when no such name is known; with false the same call only
  // looks. The nested size and grade entries below follow the same pattern.
  MatchMissingSteelMaterialClass* missing = lib->FindMatchMissingMaterial(QStringLiteral("Old beams"), true);
  missing->setReplName(QStringLiteral("Universal beams"));
  missing->FindMatchMissingSize(QStringLiteral("250UB31"), true)->setReplName(QStringLiteral("200UB25"));
  // No replacement name is set here, so an entry that only records the missing name goes through
  // the file too.
  missing->FindMatchMissingGrade(QStringLiteral("G250"), true);
  return lib;
}

// The concrete counterpart. The grade is given a strength but no name, so an entry without a set
// name is also written and read back.
std::unique_ptr<VeskConcreteMaterialCollectionClass> HandMadeConcreteLibrary() {
  auto lib = std::make_unique<VeskConcreteMaterialCollectionClass>(nullptr);
  lib->CreateAndAddTreatment()->setName(QStringLiteral("Sealed"));
  ConcreteMaterialClass* material = lib->CreateAndAddMaterial();
  material->setName(QStringLiteral("Precast"));
  material->CreateAndAddSize()->setName(QStringLiteral("P1"));
  lib->CreateAndAddGrade()->setStrength(40);
  lib->FindMatchMissingMaterial(QStringLiteral("In situ"), true)->setReplName(QStringLiteral("Precast"));
  return lib;
}

// Saved, loaded back through the loader and saved again: the same bytes.
template <class Library, class Load>
void ExpectSameAfterReload(Library& made, const QString& folder, MaterialCodeTypeSet code, Load load) {
  // Load is passed in as a function because steel and concrete have separate loaders with the same
  // parameters, while the file name comes from the static FileNameOf of the library type.
  ASSERT_TRUE(made.SaveCollection(folder, code, nullptr));
  QFile written(QDir(folder).filePath(Library::FileNameOf(code)));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray first = written.readAll();
  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = code;
  std::unique_ptr<Library> loaded = load(nullptr, folder, record, nullptr);
  ASSERT_FALSE(loaded->readOnly());
  // Runs before the modified check on purpose: remaking the links must not mark a library that was
  // just read as changed.
  loaded->FixUp();
  EXPECT_FALSE(loaded->modified());
  EXPECT_EQ(loaded->fileName(), Library::FileNameOf(code));
  EXPECT_EQ(loaded->versionNumber(), ModelVersionTable::Newest);
  // Equal bytes show that nothing was lost or reordered between reading and writing. A field that
  // the writer leaves out altogether would still pass, which is why counts are compared here and
  // single values in the calling test.
  EXPECT_EQ(loaded->SaveToBytes(), first);
  EXPECT_EQ(loaded->numberOfMaterials(), made.numberOfMaterials());
  EXPECT_EQ(loaded->numberOfTreatments(), made.numberOfTreatments());
  EXPECT_EQ(loaded->numberOfGrades(), made.numberOfGrades());
  EXPECT_EQ(loaded->numberOfMatchMissingMaterials(), made.numberOfMatchMissingMaterials());
}

TEST_F(MaterialLibraryFiles, HandMadeLibrariesLoadSaveAndReloadIdentically) {
  auto steel = HandMadeSteelLibrary();
  // The two codes lead to different file names, so the second save leaves the Australian file in
  // place for the value checks further down.
  ExpectSameAfterReload(*steel, dir.path(), mct_Australia, &LoadSteelMaterialCollection);
  ExpectSameAfterReload(*steel, dir.path(), mct_NewZealand, &LoadSteelMaterialCollection);
  auto concrete = HandMadeConcreteLibrary();
  ExpectSameAfterReload(*concrete, dir.path(), mct_Australia, &LoadConcreteMaterialCollection);

  // The values and the links made by name come back.
  auto loaded = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
  loaded->FixUp();
  // The name was stored as "Universal beams"; finding it in capitals shows that the lookup ignores
  // case. The missing-name lookups below are tested in the same way.
  SteelMaterialClass* beams = loaded->GetMaterialByName(QStringLiteral("UNIVERSAL BEAMS"));
  ASSERT_NE(beams, nullptr);
  EXPECT_EQ(beams->typeOfSteel(), UB);
  EXPECT_DOUBLE_EQ(beams->costPerTonne(), 2100);
  ASSERT_EQ(beams->numberOfSizes(), 1);
  EXPECT_DOUBLE_EQ(beams->GetSize(1)->depth(), 203);
  ASSERT_EQ(beams->numberOfTreatments(), 1);
  // Compares pointers, not names: the link must lead to the object held by the loaded library
  // itself.
  EXPECT_EQ(beams->GetTreatment(1)->treatment(), loaded->GetTreatment(1));
  EXPECT_EQ(loaded->GetMaterial(2)->name(), QStringLiteral("Purlins <Z&C>"));
  EXPECT_DOUBLE_EQ(loaded->GetGrade(1)->strength(), 300);
  MatchMissingSteelMaterialClass* missing = loaded->FindMatchMissingMaterial(QStringLiteral("old BEAMS"), false);
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->replName(), QStringLiteral("Universal beams"));
  EXPECT_EQ(missing->FindMatchMissingSize(QStringLiteral("250ub31"), false)->replName(), QStringLiteral("200UB25"));
  EXPECT_TRUE(RecordedMessages().isEmpty());
}

TEST_F(MaterialLibraryFiles, RootCarriesTheVersionAndTheGroupsInOrder) {
  VeskConcreteMaterialCollectionClass empty(nullptr);
  // The byte array is a temporary that lives to the end of the whole expression, and fromUtf16
  // copies its text, so the string doesn't depend on it afterwards. The byte count is halved to
  // give 16-bit units.
  const QString bare = QString::fromUtf16(reinterpret_cast<const char16_t*>(empty.SaveToBytes().constData()),
                                          empty.SaveToBytes().size() / 2);
  EXPECT_TRUE(bare.contains(QStringLiteral("<VeskConcreteMaterialCollectionClass VersionNumber=\"3064\"")))
      << bare.toStdString();

  auto steel = HandMadeSteelLibrary();
  VeskProgressClass progress;
  QStringList captions;
  // Repeated calls under one caption collapse into a single entry, so the check at the end is on
  // the sequence of groups and not on how often the progress is painted.
  progress.setPainter([&](const QString&, int) {
    if (captions.isEmpty() || captions.last() != progress.caption()) captions << progress.caption();
  });
  const QByteArray bytes = steel->SaveToBytes(&progress);
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  const QStringList order = {"<SteelMaterialClass", "<VeskSteelTreatmentClass", "<SteelSupportGradeClass",
                             "<MatchMissingSteelMaterialClass"};
  // Positions must rise strictly. An element that is absent gives -1, which also fails the
  // comparison, and the first element can't be at 0 because the root element opens before it.
  qsizetype at = 0;
  for (const QString& element : order) {
    const qsizetype next = text.indexOf(element);
    EXPECT_GT(next, at) << element.toStdString();
    at = next;
  }
  // The list ends after the grades: the missing-name entries are written as well, but without a
  // caption of their own.
  EXPECT_EQ(captions, (QStringList{"Saving Steel material data", "Saving Steel treatment data",
                                   "Saving Steel support grade data"}));
}

// Damaged, truncated, too-new and foreign files: an empty read-only library,
// the user told once with the file and the reason, the file never replaced.
TEST_F(MaterialLibraryFiles, UnreadableFilesGiveAReadOnlyLibraryAndStayAsTheyAre) {
  auto made = HandMadeSteelLibrary();
  const QByteArray good = made->SaveToBytes();
  const QString goodText = QString::fromUtf16(reinterpret_cast<const char16_t*>(good.constData()), good.size() / 2);
  // Only the version number is changed, to one above what the writer puts there, so nothing but
  // the version can stop the load. Should the writer's version move on, the replacement would find
  // nothing, the file would load normally and this case would fail.
  QString newer = goodText;
  newer.replace(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("VersionNumber=\"3065\""));
  const auto utf16 = [](const QString& s) {
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
  };
  struct Case {
    const char* what;
    QByteArray bytes;
    VeskLibraryLoadState state;
    const char* reason;  // a piece of the message
  };
  // The first three can't be read as a library at all. The newer version is tried with entries and
  // with an empty root element, so its detection can't rest on reaching a child. The last is well
  // formed and of the current version, and only its root belongs to the other library.
  const Case cases[] = {
      {"truncated", good.left(good.size() / 2), lls_CannotOpen, "is damaged"},
      {"damaged", QByteArray("\xff\xfe<<<not xml", 13), lls_CannotOpen, "is damaged"},
      {"empty", QByteArray(), lls_CannotOpen, "is damaged"},
      {"too new", utf16(newer), lls_NewerVersion, "created by newer version"},
      {"too new, no entries", utf16(QStringLiteral("<VeskSteelMaterialCollectionClass VersionNumber=\"3065\"/>")),
       lls_NewerVersion, "created by newer version"},
      {"foreign root", utf16(QStringLiteral("<VeskConcreteMaterialCollectionClass VersionNumber=\"3064\"/>")),
       lls_CannotOpen, "holds no steel library"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case writes the same file name again, so both memories are emptied per round; otherwise
    // the messages of earlier cases would add up and a repeated failure could be kept quiet.
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    const QString name = VeskSteelMaterialCollectionClass::FileNameOf(mct_Australia);
    WriteFile(name, c.bytes);
    auto lib = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
    EXPECT_EQ(lib->numberOfMaterials(), 0);
    EXPECT_TRUE(lib->readOnly());
    EXPECT_EQ(lib->loadState(), c.state);
    // A library that could not be read keeps no path, so it doesn't pose as the content of the
    // file that failed.
    EXPECT_TRUE(lib->dataPath().isEmpty());
    const QStringList messages = RecordedMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(Path(name))) << messages.front().toStdString();
    EXPECT_TRUE(messages.front().contains(QLatin1String(c.reason))) << messages.front().toStdString();

    // Nothing writes it over the file it could not read.
    lib->CreateAndAddMaterial();
    // The two ways of writing refuse differently: SaveCollection returns false and SaveToFile
    // throws. As a material has just been added, the refusal can't be put down to having nothing
    // to save.
    EXPECT_FALSE(lib->SaveCollection(dir.path(), mct_Australia, nullptr));
    EXPECT_THROW(lib->SaveToFile(Path(name), nullptr), EFileWriteError);
    // Comparing the bytes also rules out that a refused save opened the file and emptied it first.
    EXPECT_EQ(ReadFile(name), c.bytes);

    // A second failure of the same kind is not told again.
    LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
    EXPECT_EQ(RecordedMessages().size(), 1);
  }
}

TEST_F(MaterialLibraryFiles, MissingFilesFallBackByCode) {
  // New Zealand never reads the Australian file: the combined file, whose
  // root each loader reads as its own library.
  auto au = HandMadeSteelLibrary();
  // This file is a decoy with two materials. If the New Zealand loader took it, the count below
  // would be 2 and not 1.
  ASSERT_TRUE(au->SaveCollection(dir.path(), mct_Australia, nullptr));
  WriteXML(QStringLiteral("VeskMaterial.3dta"),
           QStringLiteral("<VeskCompMaterialCollectionClass VersionNumber=\"3040\">"
                          "<SteelMaterialClass Name=\"Old steel\" SortNumber=\"1\"/>"
                          "<ConcreteMaterialClass Name=\"Old concrete\" SortNumber=\"1\"/>"
                          "<MatchMissingSteelMaterialClass OrigName=\"s\" ReplName=\"\"/>"
                          "<MatchMissingConcreteMaterialClass OrigName=\"c\" ReplName=\"\"/>"
                          "<MatchMissingTimberMaterialClass OrigName=\"t\" ReplName=\"\"/>"
                          "<MatchMissingSupportMaterialClass OrigName=\"sup\" ReplName=\"x\"/>"
                          "</VeskCompMaterialCollectionClass>"));
  // From the combined file the steel loader keeps the steel material, the steel missing name and
  // the support missing name. The concrete and timber entries are passed over without making the
  // load fail.
  auto steel = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_NewZealand), nullptr);
  ASSERT_EQ(steel->numberOfMaterials(), 1);
  EXPECT_EQ(steel->GetMaterial(1)->name(), QStringLiteral("Old steel"));
  ASSERT_EQ(steel->numberOfMatchMissingMaterials(), 1);
  EXPECT_EQ(steel->GetMatchMissingMaterial(1)->origName(), QStringLiteral("s"));
  // Support names are counted in a list of their own, apart from the steel missing names, which
  // hold just "s".
  EXPECT_EQ(steel->numberOfMatchMissingSupportMaterials(), 1);
  auto concrete = LoadConcreteMaterialCollection(nullptr, dir.path(), Record(mct_NewZealand), nullptr);
  ASSERT_EQ(concrete->numberOfMaterials(), 1);
  EXPECT_EQ(concrete->GetMaterial(1)->name(), QStringLiteral("Old concrete"));
  ASSERT_EQ(concrete->numberOfMatchMissingMaterials(), 1);
  EXPECT_EQ(concrete->GetMatchMissingMaterial(1)->origName(), QStringLiteral("c"));

  // Saved again, it goes to the code's own file; the combined file stays.
  const QByteArray combined = ReadFile(QStringLiteral("VeskMaterial.3dta"));
  // Although the content came from the combined file, the library already bears the name for its
  // own code, so a save can't land on the shared file.
  EXPECT_EQ(steel->fileName(), QStringLiteral("VeskSteelMaterialNZ.3dta"));
  ASSERT_TRUE(steel->SaveCollection(dir.path(), mct_NewZealand, nullptr));
  EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("VeskSteelMaterialNZ.3dta"))));
  EXPECT_EQ(ReadFile(QStringLiteral("VeskMaterial.3dta")), combined);
  // The support-name entry read from the file is written back.
  EXPECT_TRUE(ReadFile(QStringLiteral("VeskSteelMaterialNZ.3dta"))
                  .contains(QByteArray("M\0a\0t\0c\0h\0M\0i\0s\0s\0i\0n\0g\0S\0u\0p\0p\0o\0r\0t", 38)));

  // Nothing at all: concrete stays empty without paths, steel has no list
  // to import either.
  QTemporaryDir empty;
  auto noConcrete = LoadConcreteMaterialCollection(nullptr, empty.path(), Record(mct_Australia), nullptr);
  EXPECT_EQ(noConcrete->numberOfMaterials(), 0);
  EXPECT_FALSE(noConcrete->readOnly());
  EXPECT_TRUE(noConcrete->fileName().isEmpty());
  auto noSteel = LoadSteelMaterialCollection(nullptr, empty.path(), Record(mct_Australia), nullptr);
  EXPECT_EQ(noSteel->numberOfMaterials(), 0);
  // Unlike concrete, steel bears its file name even when nothing was found. The file itself isn't
  // created, as the record leaves automatic saving off.
  EXPECT_EQ(noSteel->fileName(), QStringLiteral("VeskSteelMaterial.3dta"));
  EXPECT_FALSE(QFileInfo::exists(QDir(empty.path()).filePath(QStringLiteral("VeskSteelMaterial.3dta"))));
  // Falling back to another file or finding none at all is normal and is not reported to the user.
  EXPECT_TRUE(RecordedMessages().isEmpty());
}

TEST_F(MaterialLibraryFiles, OldSectionListImportSplitsPurlins) {
  // The first section maps a material name to the prefix of its size file, so UB leads to
  // UB_Prop.Dta; a section named after the material then gives its type. Beams and Odd share one
  // prefix on purpose, and Odd has no section of its own.
  WriteFile(QStringLiteral("SteelSec.Dta"),
            "[Steel Sections]\r\nBeams=UB\r\nPurlins=PR\r\nOdd=UB\r\n"
            "[Beams]\r\nType=2\r\n[Purlins]\r\nType=6\r\n");
  WriteFile(QStringLiteral("UB_Prop.Dta"), LibrarySizeRecord("200UB25") + LibrarySizeRecord("250UB31"));
  // One file with both shapes mixed: the two Z sizes go to one material and the C size to another,
  // each keeping the order of the file.
  WriteFile(QStringLiteral("PR_Prop.Dta"),
            LibrarySizeRecord("Z15019") + LibrarySizeRecord("C15019") + LibrarySizeRecord("Z20015"));
  // The one load here with automatic saving on, which is why the library file is expected on disk
  // afterwards.
  auto lib = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_NewZealand, true), nullptr);
  struct Expected {
    const char* name;
    SteelType type;
    ResidualStressTypeSet stress;
    QStringList sizes;
  };
  // Three entries in the list give four materials, since Purlins becomes two that sit side by side
  // in its place. The cold-formed stress goes with the two purlin kinds, and the undefined kind
  // gets the same stress as the beams.
  const Expected expected[] = {
      {"Beams", UB, rst_HR, {"200UB25", "250UB31"}},
      {"Purlins only Z", ZPR, rst_CF, {"Z15019", "Z20015"}},
      {"Purlins only C", CPR, rst_CF, {"C15019"}},
      {"Odd", NotDef, rst_HR, {"200UB25", "250UB31"}},  // no "Type": not defined
  };
  ASSERT_EQ(lib->numberOfMaterials(), 4);
  for (int i = 0; i < 4; ++i) {
    SteelMaterialClass* m = lib->GetMaterial(i + 1);
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(m->name(), QLatin1String(expected[i].name));
    EXPECT_EQ(m->typeOfSteel(), expected[i].type);
    EXPECT_EQ(m->residualStressType(), expected[i].stress);
    // Sort numbers run on without a gap across the split, so Odd gets 4 although it is third in
    // the list.
    EXPECT_EQ(m->sortNumber(), i + 1);
    QStringList sizes;
    for (int s = 1; s <= m->numberOfSizes(); ++s) sizes << m->GetSize(s)->name();
    EXPECT_EQ(sizes, expected[i].sizes);
  }
  // Saved at once under the code's name; read from it the next time.
  EXPECT_TRUE(QFileInfo::exists(Path(QStringLiteral("VeskSteelMaterialNZ.3dta"))));
  EXPECT_EQ(LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_NewZealand), nullptr)->numberOfMaterials(), 4);
}

TEST_F(MaterialLibraryFiles, SizeFilesOutsideTheFolderAreRefused) {
  QTemporaryDir elsewhere;
  {
    // The enclosing braces close this file before the loader runs, so a real, complete record lies
    // outside the folder. Sizes that stay at zero below are thus due to the refusal and not to a
    // missing file.
    QFile f(QDir(elsewhere.path()).filePath(QStringLiteral("X_Prop.Dta")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LibrarySizeRecord("SECRET"));
  }
  // Written relative to the library folder, this prefix climbs out of it, in the form ../other/X,
  // before the ending _Prop.Dta is added.
  const QString outsidePrefix = QDir(dir.path()).relativeFilePath(QDir(elsewhere.path()).filePath(QStringLiteral("X")));
  // The link has a plain name inside the folder and only its target lies elsewhere, so a check of
  // the prefix text alone would let it through.
  ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath(QStringLiteral("X_Prop.Dta")), Path(QStringLiteral("L_Prop.Dta"))));
  WriteFile(QStringLiteral("SteelSec.Dta"),
            QStringLiteral("[Steel Sections]\r\nRelative=%1\r\nAbsolute=%2\r\nLinked=L\r\nBlank=\r\n")
                .arg(outsidePrefix, QDir(elsewhere.path()).filePath(QStringLiteral("X")))
                .toUtf8());
  auto lib = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
  // A refused size file costs the material its sizes only: the four materials are still created
  // and the load goes on to the next entry.
  ASSERT_EQ(lib->numberOfMaterials(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(lib->GetMaterial(i)->numberOfSizes(), 0) << i;
  // One message for each refused prefix; a blank one names no file.
  const QStringList messages = RecordedMessages();
  // Messages follow the order of the list: relative, absolute, linked. The first is refused for
  // the form of its prefix, the third for the place it leads to.
  ASSERT_EQ(messages.size(), 3);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("is not a file name"))) << messages[0].toStdString();
  EXPECT_TRUE(messages[2].contains(QStringLiteral("lies outside the database folder"))) << messages[2].toStdString();
}

class MaterialLibraryReader : public MaterialLibraryFiles {
 protected:
  // Wraps the given elements in a steel root of the wanted version and loads the result. The file
  // is overwritten by each call, so a test can go through many versions in one folder.
  std::unique_ptr<VeskSteelMaterialCollectionClass> LoadSteelText(const QString& body, int version) {
    // The version is filled in before the body, so a percent marker that happened to be inside the
    // body would not be taken for a place to fill.
    WriteXML(QStringLiteral("VeskSteelMaterial.3dta"),
             QStringLiteral("<VeskSteelMaterialCollectionClass VersionNumber=\"%1\">%2</VeskSteelMaterialCollectionClass>")
                 .arg(version)
                 .arg(body));
    return LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
  }
};

TEST_F(MaterialLibraryReader, OlderFilesAreTranslated) {
  // Material A carries the old purlin kind, in mixed case, with an old size element; B is of the
  // kind that keeps its stored stress; C has no stress attribute at all, which shows what is
  // filled in for it.
  const QString body = QStringLiteral(
      "<SteelMaterialClass Name=\"A\" TypeOfSteel=\"pR\" ResidualStressType=\"rst_SR\" SortNumber=\"1\">"
      "<SteelMaterialPurlinSizeClass Name=\"Z1\" Cost=\"12.5\"/></SteelMaterialClass>"
      "<SteelMaterialClass Name=\"B\" TypeOfSteel=\"SP\" ResidualStressType=\"rst_LW\" SortNumber=\"2\">"
      "<MaterialSizeFormatClass Name=\"species\" Code=\"&lt;Species&gt;\"/></SteelMaterialClass>"
      "<SteelMaterialClass Name=\"C\" TypeOfSteel=\"CPR\" SortNumber=\"3\">"
      "<SteelMaterialColdFormedCSectionSizeClass Name=\"C1\" d=\"20\"/></SteelMaterialClass>");
  struct Case {
    int version;
    SteelType aType;
    ResidualStressTypeSet aStress;
    bool purlinRenamed;
    double userCost;
    double cLip;
  };
  // The same text is loaded under each version, so a difference in the outcome can come from the
  // version number alone. 3063 and 3064 stand on either side of the last change, which concerns
  // the residual stress.
  const Case cases[] = {
      {3001, ZPR, rst_CF, true, 12.5, 16},   // every translation
      {3007, ZPR, rst_CF, true, 12.5, 16},   // all but the size-format texts
      {3019, NotDef, rst_SR, false, 0, 20},  // PR no longer known, the purlin element left to the base
      {3063, NotDef, rst_SR, false, 0, 20},
      {3064, NotDef, rst_SR, false, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    auto lib = LoadSteelText(body, c.version);
    ASSERT_FALSE(lib->readOnly());
    ASSERT_EQ(lib->numberOfMaterials(), 3);
    SteelMaterialClass* a = lib->GetMaterial(1);
    if (c.version < 3008) EXPECT_EQ(a->typeOfSteel(), c.aType);
    // Below 3064 the kind decides the residual stress, except for SP.
    const ResidualStressTypeSet expectedA =
        c.version < 3064 ? ResidualStressOfSteelType(a->typeOfSteel(), rst_SR) : rst_SR;
    // For A the file says rst_SR. At 3001 and 3007 the kind becomes ZPR and the stress rst_CF; at
    // 3019 and 3063 the stress is worked out from whatever kind was read; at 3064 the stored
    // rst_SR is kept.
    EXPECT_EQ(a->residualStressType(), c.version < 3008 ? c.aStress : expectedA);
    // B keeps its stored rst_LW in every version tried, as the stress of an SP material isn't
    // derived from its kind.
    EXPECT_EQ(lib->GetMaterial(2)->residualStressType(), rst_LW);
    ASSERT_EQ(lib->GetMaterial(2)->numberOfSizeFormats(), 1);
    const MaterialSizeFormatClass* format = lib->GetMaterial(2)->GetSizeFormat(1);
    // At 3001 the pair "species" and "<Species>" is replaced by the material name texts; in the
    // later cases it comes back as written.
    EXPECT_EQ(format->name(), c.version < 3002 ? QStringLiteral("Material name") : QStringLiteral("species"));
    EXPECT_EQ(format->code(), c.version < 3002 ? QStringLiteral("<MATERIAL_NAME>") : QStringLiteral("<Species>"));
    // C has no stored stress. Below 3064 its CPR kind gives rst_CF, while at 3064 nothing is
    // derived and it stays at rst_HR.
    EXPECT_EQ(lib->GetMaterial(3)->residualStressType(), c.version < 3064 ? rst_CF : rst_HR);
    if (c.purlinRenamed) {
      ASSERT_EQ(a->numberOfSizes(), 1);
      // The old purlin element must turn into the Z section class, and its Cost attribute must
      // arrive as the user cost of 12.5. In the later versions the element yields no size, yet the
      // library still loads and isn't read-only.
      EXPECT_TRUE(a->GetSize(1)->IsA(SteelMaterialColdFormedZSectionSizeClass::StaticClassInfo()));
      EXPECT_DOUBLE_EQ(a->GetSize(1)->userCost(), c.userCost);
    } else {
      EXPECT_EQ(a->numberOfSizes(), 0);
    }
    ASSERT_EQ(lib->GetMaterial(3)->numberOfSizes(), 1);
    // The file says 20 in each case. The two oldest versions read it as 16, the others take it as
    // it stands.
    EXPECT_DOUBLE_EQ(lib->GetMaterial(3)->GetSize(1)->d(), c.cLip);
  }
}

TEST_F(MaterialLibraryReader, NewerVersionStopsBeforeTheFirstChild) {
  VeskSteelMaterialCollectionClass kind(nullptr);
  const QString text = QStringLiteral(
      "<VeskSteelMaterialCollectionClass VersionNumber=\"3065\"><SteelMaterialClass Name=\"A\"/>"
      "</VeskSteelMaterialCollectionClass>");
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  // At this level the exception reaches the caller. Through the loader the same condition shows up
  // as the lls_NewerVersion state with a message instead.
  EXPECT_THROW(ParseModelStream(bytes, &VeskMakeReader<VeskReadMaterialModelClass>, &kind, nullptr, nullptr, QString()),
               EWrongVersionNumberException);
}

// These tests touch no files, so registering the classes is all the set-up they have: no folder,
// and no reset of messages.
class MaterialLibraryEntries : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMaterialsClasses(); }
};

TEST_F(MaterialLibraryEntries, NamesLookupsAndMissingNames) {
  VeskSteelMaterialCollectionClass lib(nullptr);
  lib.CreateAndAddGrade()->setName(QStringLiteral("g 1"));
  // "g 1" already takes the first number, since case is ignored, so the next is 2. The answer uses
  // the spelling that was asked for and, for grades, a space before the number.
  EXPECT_EQ(lib.GetNextGradeName(QStringLiteral("G")), QStringLiteral("G 2"));
  for (const char* name : {"CCA", "cca_2"}) lib.CreateAndAddTreatment()->setName(QLatin1String(name));
  // The lowest free number is taken: with "CCA" and "cca_2" present, 1 is free. Once "CCA_1" is
  // added, 1 and 2 are both in use and the answer becomes "CCA_3".
  EXPECT_EQ(lib.GetNextTreatmentName(QStringLiteral("CCA")), QStringLiteral("CCA_1"));
  lib.CreateAndAddTreatment()->setName(QStringLiteral("CCA_1"));
  EXPECT_EQ(lib.GetNextTreatmentName(QStringLiteral("CCA")), QStringLiteral("CCA_3"));
  EXPECT_TRUE(lib.TreatmentNameAlreadyExists(QStringLiteral("cca"), nullptr));
  // The second argument is an entry to leave out of the search, so a treatment doesn't clash with
  // its own name.
  EXPECT_FALSE(lib.TreatmentNameAlreadyExists(QStringLiteral("cca"), lib.GetTreatment(1)));
  EXPECT_EQ(lib.GetTreatmentByName(QStringLiteral("cca_1")), lib.GetTreatment(3));
  // Indices start at 1; 0 is outside the range and gives null instead of the first entry.
  EXPECT_EQ(lib.GetMaterial(0), nullptr);

  lib.ReSetModified();
  EXPECT_EQ(lib.FindMatchMissingMaterial(QStringLiteral("Oak"), false), nullptr);
  EXPECT_EQ(lib.numberOfMatchMissingMaterials(), 0);
  MatchMissingSteelMaterialClass* made = lib.FindMatchMissingMaterial(QStringLiteral("OAK"), true);
  // Asking to create a name that exists in another case returns the existing entry, so no
  // duplicate arises.
  EXPECT_EQ(lib.FindMatchMissingMaterial(QStringLiteral("oak"), true), made);
  EXPECT_EQ(lib.numberOfMatchMissingMaterials(), 1);
  EXPECT_EQ(made->parent(), nullptr);
  // The flag was cleared before the lookups, so this shows that recording a missing name doesn't
  // count as a change to the library.
  EXPECT_FALSE(lib.modified());
}

TEST_F(MaterialLibraryEntries, SortAndImportFlags) {
  VeskSteelMaterialCollectionClass lib(nullptr);
  for (const char* name : {"UB 10", "ub 9", "CHS", "A2"}) lib.CreateAndAddMaterial()->setName(QLatin1String(name));
  // The fourth material, "A2", gets the type while the third is merely named "CHS", so the search
  // must go by type and not by name.
  lib.GetMaterial(4)->setTypeOfSteel(CHS);
  EXPECT_EQ(lib.GetFirstMaterialByType(CHS), lib.GetMaterial(4));
  EXPECT_EQ(lib.GetFirstMaterialByType(UC), nullptr);
  auto names = [&] {
    QStringList n;
    for (int i = 1; i <= lib.numberOfMaterials(); ++i) n << lib.GetMaterial(i)->name();
    return n;
  };
  lib.SortMaterials(0);
  const QStringList ascending = names();
  lib.SortMaterials(1);
  QStringList descending = names();
  // The two orders are checked against each other, not against a fixed list, so this test doesn't
  // settle how "UB 10" and "ub 9" compare.
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(descending, ascending);
  lib.SortMaterials(9);
  // Undoes the earlier reversal, so the list again holds what mode 1 produced. Mode 9 is not a
  // known order and must leave the materials where they are.
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(names(), descending);
  lib.SortMaterials(2);
  // Mode 2 brings back the order in which the materials were added, whatever sorting came before.
  EXPECT_EQ(names(), (QStringList{"UB 10", "ub 9", "CHS", "A2"}));

  lib.ResetImportFlag(rift_All, true);
  EXPECT_EQ(lib.numberOfMaterialsToImport(), 4);
  // Clearing the flags of the sizes must not touch those of the materials, so the count stays at
  // 4.
  lib.ResetImportFlag(rift_Size, false);
  EXPECT_EQ(lib.numberOfMaterialsToImport(), 4);
  lib.ResetImportFlag(rift_All, false);
  EXPECT_EQ(lib.numberOfMaterialsToImport(), 0);
}

// Links by name never outlive their target: removal, undo restores, copies.
TEST_F(MaterialLibraryEntries, LinksAreRemadeAfterRemovalAndRestore) {
  auto lib = HandMadeSteelLibrary();
  lib->FixUp();
  SteelMaterialClass* beams = lib->GetMaterial(1);
  lib->setCurrentMaterial(beams);

  VeskMemoryStream materials;
  lib->SaveItUndoRedoMaterials(materials);
  // The materials are read back from the stream, so from here on the test asks the library for
  // them again and no longer uses beams. The current material must follow to the restored object.
  lib->RestoreItUndoRedoMaterials(materials);
  ASSERT_EQ(lib->numberOfMaterials(), 2);
  EXPECT_EQ(lib->currentMaterial(), lib->GetMaterial(1));
  EXPECT_EQ(lib->GetMaterial(1)->GetTreatment(1)->treatment(), lib->GetTreatment(1));

  VeskMemoryStream treatments;
  lib->SaveItUndoRedoTreatments(treatments);
  lib->RestoreItUndoRedoTreatments(treatments);
  // Here the treatments are replaced while the materials stay, so a link left alone would still
  // point at the old object. The pointer comparison shows that it was moved to the new one.
  EXPECT_EQ(lib->GetMaterial(1)->GetTreatment(1)->treatment(), lib->GetTreatment(1));

  lib->RemoveTreatment(lib->GetTreatment(1));
  // Removing the treatment clears the pointer only. The stored name stays with the link, as the
  // next check shows.
  EXPECT_EQ(lib->GetMaterial(1)->GetTreatment(1)->treatment(), nullptr);
  EXPECT_EQ(lib->GetMaterial(1)->GetTreatment(1)->storedTreatmentName(), QStringLiteral("Galvanised"));

  lib->RemoveMaterial(lib->currentMaterial());
  // Removing the current material must also clear the current pointer, or it would be left
  // pointing at something no longer in the library. Only the purlins remain.
  EXPECT_EQ(lib->currentMaterial(), nullptr);
  EXPECT_EQ(lib->numberOfMaterials(), 1);

  // A copy takes the materials only, and the snapshot the current name.
  VeskSteelMaterialCollectionClass target(nullptr);
  target.CreateAndAddTreatment();
  target.CreateAndAddGrade();
  // The target was given a treatment and a grade beforehand, so the zeros below mean that they
  // were cleared, not that they were never there.
  lib->PastePropertiesTo(&target, true);
  EXPECT_EQ(target.numberOfMaterials(), 1);
  EXPECT_EQ(target.numberOfTreatments(), 0);
  EXPECT_EQ(target.numberOfGrades(), 0);
  lib->setCurrentMaterial(lib->GetMaterial(1));
  auto copy = materials_test::Copy<VeskSteelMaterialCollectionClass>(*lib);
  // The current material of the copy must be its own object and not the one in the source library.
  EXPECT_EQ(copy->currentMaterial(), copy->GetMaterial(1));
  EXPECT_EQ(copy->numberOfMatchMissingMaterials(), 1);
  EXPECT_EQ(copy->GetMatchMissingMaterial(1)->numberOfSizes(), 1);
}

TEST_F(MaterialLibraryEntries, WrongSnapshotSizeNamesTheLibrary) {
  VeskConcreteMaterialCollectionClass lib(nullptr);
  VeskMemoryStream stream;
  lib.SaveIt(stream);
  QByteArray bytes = stream.data();
  // The library's own record is last: its size word is 84 bytes before the end.
  const qsizetype at = bytes.size() - qsizetype(sizeof(VeskConcreteMaterialCollectionSaveDataType));
  // Raising the first byte of the size word makes the record claim a length other than that of its
  // structure, while the rest of the stream stays intact.
  bytes[at] = char(bytes[at] + 1);
  VeskMemoryStream damaged(bytes);
  try {
    VeskObjectClass::RestoreFromStream(damaged, nullptr, false);
    // Reached only if the restore accepts the record; without it a missing size check would let
    // the test pass. An exception of another type isn't caught here and fails the test as well.
    FAIL() << "no error";
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskConcreteMaterialCollectionClass"));
  }
}

// The library file keeps the root radius, and one without it (written
// before it did) takes the published one again, so a job designs the same
// on a fresh library as on one read from disk: 310UB40.4 r1 = 11.4 mm (AUS_open_sections.csv)
// where the field's default 8 mm would lengthen its flange weld run
// bf - tw - 2r from 136.1 to 142.9 mm. A welded beam keeps its r of 0; a
// user's size of that name but other dimensions keeps what it had.
TEST_F(MaterialLibraryFiles, OpenSectionsReadBackTakeThePublishedRootRadius) {
  ASSERT_FALSE(CreateDefaultLibraryFiles(dir.path()).isEmpty());
  auto loaded = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
  ASSERT_TRUE(loaded);
  ExpectSizesAsBuilt(*loaded);
  const SteelMaterialSizeClass* ub = loaded->GetMaterialByName(QStringLiteral("Universal Beams"))
                                         ->GetSizeByName(QStringLiteral("310UB40.4"));
  ASSERT_TRUE(ub);
  EXPECT_DOUBLE_EQ(ub->rootRadius(), 11.4);
  const SteelMaterialSizeClass* wb = loaded->GetMaterialByName(QStringLiteral("Welded Beams"))
                                         ->GetSizeByName(QStringLiteral("1200WB455"));
  ASSERT_TRUE(wb);
  EXPECT_DOUBLE_EQ(wb->rootRadius(), 0.0);

  auto own = SteelMaterialClass::CreateMaterial(nullptr);
  own->setTypeOfSteel(UB);
  SteelMaterialSizeClass* size = own->CreateAndAddSize();
  size->setName(QStringLiteral("310UB40.4"));
  size->setDepth(310);
  size->setWidth(165);
  size->setFlange_thk(10.2);
  size->setWeb_thk(6.1);
  const double before = size->rootRadius();
  // The name matches, but the depth is 310 where the published size has 304, so nothing is
  // applied. With only the depth corrected, the same call succeeds.
  EXPECT_FALSE(ApplyPublishedRootRadius(*size));
  EXPECT_DOUBLE_EQ(size->rootRadius(), before);
  size->setDepth(304);
  EXPECT_TRUE(ApplyPublishedRootRadius(*size));
}

// A steel library written before the shape classes were registered holds
// sizes of the base class and no root radius (AUS_open_sections.csv r1 =
// 11.4 mm for 310UB40.4, where the base class's min(r, tw) answered 6.1).
// Read back, each size is of its material's shape and answers what it
// stores; the file written again holds the root radius and reads back the
// same, the published value kept for a size of its own dimensions only.
// The library file's text (UTF-16, as the writer stores it).
QString ReadLibraryText(const QString& file) {
  // A file that can't be opened yields an empty text, so the caller's search for an attribute
  // fails instead of working on invalid data.
  QFile f(file);
  const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

bool WriteLibraryText(const QString& file, const QString& text) {
  QFile f(file);
  // The new text may be shorter than the old, so the file is truncated to leave no old tail
  // behind. Success means that every byte was accepted, not merely that the file opened.
  const QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

TEST_F(MaterialLibraryFiles, ABaseClassLibraryReadsBackAsItsShapesWithTheirRootRadius) {
  ASSERT_FALSE(CreateDefaultLibraryFiles(dir.path()).isEmpty());
  const QString file = Path(QStringLiteral("VeskSteelMaterial.3dta"));
  QString text = ReadLibraryText(file);
  // Makes sure there is something to strip. If the writer left the attribute out, the replacements
  // below would change nothing of interest and the later checks would prove little.
  ASSERT_TRUE(text.contains(QStringLiteral("RootRadius=\"11.4\""))) << "the library file writes the root radius";
  // Turns each shape class name that ends in SizeClass into the base name, in opening and closing
  // tags alike, so the XML stays well formed. The word boundary spares longer names in which
  // SteelMaterial follows other letters, and the lookahead skips names that are already the base.
  text.replace(QRegularExpression(QStringLiteral("\\bSteelMaterial(?!Size)\\w*SizeClass\\b")),
               QStringLiteral("SteelMaterialSizeClass"));
  // The space in front goes together with the attribute, so the remaining attributes stay
  // separated by one space.
  text.replace(QRegularExpression(QStringLiteral(" RootRadius=\"[^\"]*\"")), QString());
  // Confirms that the stripping took effect; otherwise the rest would be run on an ordinary
  // current library.
  ASSERT_FALSE(text.contains(QStringLiteral("UniversalBeamSizeClass")));
  ASSERT_TRUE(WriteLibraryText(file, text));

  auto loaded = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
  ASSERT_TRUE(loaded);
  ExpectSizesAsBuilt(*loaded);
  const SteelMaterialSizeClass* ub =
      loaded->GetMaterialByName(QStringLiteral("Universal Beams"))->GetSizeByName(QStringLiteral("310UB40.4"));
  ASSERT_TRUE(ub);
  EXPECT_DOUBLE_EQ(ub->rootRadius(), 11.4);

  // Written again, the file holds the root radius; read back the same.
  loaded->SaveToFile(file, nullptr);
  EXPECT_TRUE(ReadLibraryText(file).contains(QStringLiteral("RootRadius=\"11.4\"")));
  auto again = LoadSteelMaterialCollection(nullptr, dir.path(), Record(mct_Australia), nullptr);
  ASSERT_TRUE(again);
  EXPECT_DOUBLE_EQ(
      again->GetMaterialByName(QStringLiteral("Universal Beams"))->GetSizeByName(QStringLiteral("310UB40.4"))->rootRadius(),
      11.4);
}

// A size answers the root radius it stores whatever its class, the base
// class included (it answered min(r, tw) = 6.1 for r 11.4); one storing none
// answers its shape's rule (a channel 1.5 min(tw, tf), the base 8 mm at most
// the web).
TEST(SteelSizeRootRadius, WhatTheSizeStoresWhateverItsClass) {
  // There is no fixture here, so the test registers the classes itself before it creates sizes by
  // class.
  RegisterAll();
  for (SteelType kind : {UB, UC, CH, EA, UA, IT, TFB, NotDef}) {
    auto material = SteelMaterialClass::CreateMaterial(nullptr);
    if (kind != NotDef) material->setTypeOfSteel(kind);
    auto size = SteelMaterialSizeClass::CreateSteelMaterialSize(SteelMaterialClass::SizeClassOf(kind), material.get());
    size->setDepth(304);
    size->setWidth(165);
    size->setFlange_thk(10.2);
    size->setWeb_thk(6.1);
    SCOPED_TRACE(size->ClassInfo().className);
    EXPECT_FALSE(size->storesRootRadius());
    const double rule = size->rootRadius();
    // For the kinds without an expected formula below, being finite is all that is asked of the
    // rule.
    EXPECT_TRUE(std::isfinite(rule));
    // With a web of 6.1 the base rule gives min(8, 6.1) = 6.1. For a channel the web is thinner
    // than the 10.2 flange, so its rule gives 1.5 x 6.1 = 9.15.
    if (kind == NotDef) EXPECT_DOUBLE_EQ(rule, 6.1);
    if (kind == CH) EXPECT_DOUBLE_EQ(rule, 1.5 * 6.1);
    // 11.4 is larger than the web, so an answer still limited to the web thickness would be
    // noticed.
    size->setRootRadius(11.4);
    EXPECT_DOUBLE_EQ(size->rootRadius(), 11.4);
    // Zero has to count as a stored value, distinct from nothing stored: if it were taken as
    // unset, the base class would fall back to 6.1.
    size->setRootRadius(0);
    EXPECT_DOUBLE_EQ(size->rootRadius(), 0.0) << "a welded section's none is stored";
    // The toe radius likewise: an angle's rule is 2t/3 = 6.8 mm, the base's
    // 3 mm; what the size stores it answers.
    EXPECT_FALSE(size->storesToeRadius());
    const double toe = size->toeRadius();
    if (kind == EA || kind == UA) EXPECT_DOUBLE_EQ(toe, 2.0 / 3.0 * 10.2);
    if (kind == NotDef) EXPECT_DOUBLE_EQ(toe, 3.0);
    size->setToeRadius(5);
    EXPECT_DOUBLE_EQ(size->toeRadius(), 5.0);
  }
}

}  // namespace
