#include "MaterialsTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskFileUtils.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialTreatment.h"
#include "VeskTimberMaterialCollection.h"

using namespace materials_test;

namespace timber_library_test {

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray Utf16(const QString& text) { return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2); }
QString FromUtf16(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

LoadMaterialCollectionRecord Record(MaterialCodeTypeSet code, bool autoSave = false, bool useSystemFile = true) {
  LoadMaterialCollectionRecord r;
  r.MaterialCodeType = code;
  r.AutoSave = autoSave;
  r.UseSystemFile = useSystemFile;
  return r;
}

// A small library as an editor would leave it: two materials (one with a
// treatment and sizes), a treatment, the standard laminations and one entry
// in each missing-name table.
std::unique_ptr<VeskTimberMaterialCollectionClass> HandMadeLibrary() {
  auto library = std::make_unique<VeskTimberMaterialCollectionClass>(nullptr);
  VeskTimberTreatmentClass* cca = library->CreateAndAddTreatment();
  cca->setName(QStringLiteral("CCA"));
  cca->setCostPerMeter(2.5);
  TimberMaterialClass* pine = library->CreateAndAddMaterial();
  pine->setName(QStringLiteral("Pine"));
  pine->setTypeOfTimber(SST);
  pine->dimensionsCollection()->CreateAndAddDepth()->setSize(90);
  pine->dimensionsCollection()->CreateAndAddWidth()->setSize(35);
  TimberMaterialClass* glulam = library->CreateAndAddMaterial();
  glulam->setName(QStringLiteral("Glulam \"GL8\" <&>"));
  glulam->setTypeOfTimber(GLB);
  library->UpdateMaterialsTreatmentList();
  library->CreateLaminations();
  library->FindMatchMissingMaterial(QStringLiteral("Old Pine"), true)->setReplName(QStringLiteral("Pine"));
  auto support = std::make_unique<MatchMissingSupportMaterialClass>(nullptr);
  support->setOrigName(QStringLiteral("Old Post"));
  library->RestoreObject(std::move(support));
  library->SortMaterials(2);
  library->RenumberComponents();
  library->FixUp();
  library->currentMaterial = glulam;
  return library;
}

class TimberLibraryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    ASSERT_TRUE(dir.isValid());
    folder = dir.path() + QLatin1Char('/');
  }
  std::unique_ptr<VeskTimberMaterialCollectionClass> Load(MaterialCodeTypeSet code, bool autoSave = false,
                                                          bool useSystemFile = true) {
    auto library = LoadTimberMaterialCollection(nullptr, folder, Record(code, autoSave, useSystemFile), nullptr);
    library->FixUp();
    return library;
  }
  QStringList Files() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }
  QTemporaryDir dir;
  QString folder;
};


// ---- laminations ----

TEST(TimberLaminations, StandardSetAndItsFileForm) {
  RegisterAll();
  VeskTimberMaterialCollectionClass library(nullptr);
  library.CreateLaminations();
  struct Case {
    LaminationTypeSet type;
    double factor;
    const char* typeText;    // written only when not lt_None
    const char* factorText;  // written only when not 0
  };
  const Case cases[] = {{lt_None, 0.0, "", ""},         {lt_Nailed, 1.8, "lt_Nailed", "1.8"},
                        {lt_Bolted, 1.7, "lt_Bolted", "1.7"}, {lt_Connected, 1.4, "lt_Connected", "1.4"},
                        {lt_Glued, 1.0, "lt_Glued", "1"},     {lt_Composite, 1.0, "lt_Composite", "1"}};
  ASSERT_EQ(library.numberOfLaminations(), 6);
  for (int i = 0; i < 6; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.typeText);
    VeskTimberLaminationClass* l = library.GetLamination(i + 1);
    EXPECT_EQ(l->laminationType(), c.type);
    EXPECT_DOUBLE_EQ(l->laminationFactor(), c.factor);
    EXPECT_EQ(library.GetLaminationByType(c.type), l);
    EXPECT_EQ(AttributeValue(*l, QStringLiteral("LaminationType")), QString::fromLatin1(c.typeText));
    EXPECT_EQ(AttributeValue(*l, QStringLiteral("LaminationFactor")), QString::fromLatin1(c.factorText));
    auto back = ReadBack<VeskTimberLaminationClass>(*l);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->laminationType(), c.type);
    EXPECT_DOUBLE_EQ(back->laminationFactor(), c.factor);
  }
  EXPECT_EQ(library.GetLamination(0), nullptr);
  EXPECT_EQ(library.GetLamination(7), nullptr);

  // Names are read ignoring case; an unknown type name keeps the type.
  auto lower = ParseXML(QStringLiteral("<VeskTimberLaminationClass laminationtype=\"LT_BOLTED\" "
                                       "LAMINATIONFACTOR=\"1,7\"/>"));
  auto* l = dynamic_cast<VeskTimberLaminationClass*>(lower.get());
  ASSERT_TRUE(l);
  EXPECT_EQ(l->laminationType(), lt_Bolted);
  EXPECT_DOUBLE_EQ(l->laminationFactor(), 1.7);
  l->RestoreAttribute(QStringLiteral("LaminationType"), QStringLiteral("lt_Riveted"));
  EXPECT_EQ(l->laminationType(), lt_Bolted);
}

TEST(TimberLaminations, ChangesWithinAMillionthAreNoChange) {
  RegisterAll();
  VeskTimberLaminationClass l(nullptr);
  EXPECT_EQ(l.laminationType(), lt_None);
  l.setLaminationFactor(1.8);
  EXPECT_TRUE(l.modified());
  l.ReSetModified();
  l.setLaminationFactor(1.8000009);
  EXPECT_FALSE(l.modified());
  EXPECT_DOUBLE_EQ(l.laminationFactor(), 1.8);
  l.setLaminationFactor(1.800002);
  EXPECT_TRUE(l.modified());
}

// ---- the library file ----

TEST_F(TimberLibraryFiles, HandMadeLibrarySavesLoadsAndSavesIdentically) {
  auto library = HandMadeLibrary();
  library->SaveCollection(folder, mct_Australia, nullptr);
  EXPECT_EQ(Files(), QStringList{QStringLiteral("VeskTimberMaterial.3dta")});
  const QByteArray written = FileBytes(folder + QStringLiteral("VeskTimberMaterial.3dta"));
  const QString text = FromUtf16(written);
  EXPECT_TRUE(text.contains(QStringLiteral("<VeskTimberMaterialCollectionClass SortingIndex=\"2\" VersionNumber=\"3064\">")))
      << text.left(300).toStdString();
  // Children in file order: materials, treatments, laminations, missing names.
  const qsizetype material = text.indexOf(QStringLiteral("<TimberMaterialClass"));
  const qsizetype treatment = text.indexOf(QStringLiteral("<VeskTimberTreatmentClass"));
  const qsizetype lamination = text.indexOf(QStringLiteral("<VeskTimberLaminationClass"));
  const qsizetype missing = text.indexOf(QStringLiteral("<MatchMissingTimberMaterialClass"));
  const qsizetype support = text.indexOf(QStringLiteral("<MatchMissingSupportMaterialClass"));
  EXPECT_TRUE(material > 0 && material < treatment && treatment < lamination && lamination < missing &&
              missing < support);

  auto loaded = Load(mct_Australia);
  EXPECT_TRUE(loaded->loaded());
  EXPECT_FALSE(loaded->modified());
  EXPECT_EQ(loaded->fileName(), QStringLiteral("VeskTimberMaterial.3dta"));
  EXPECT_EQ(loaded->dataPath(), folder);
  ASSERT_EQ(loaded->numberOfMaterials(), 2);
  EXPECT_EQ(loaded->GetMaterial(1)->numberOfGrades(), 10);
  EXPECT_EQ(loaded->numberOfTreatments(), 1);
  EXPECT_EQ(loaded->numberOfLaminations(), 6);
  EXPECT_EQ(loaded->numberOfMatchMissingMaterials(), 1);
  EXPECT_EQ(loaded->numberOfMatchMissingSupportMaterials(), 1);
  EXPECT_EQ(loaded->FindMatchMissingMaterial(QStringLiteral("OLD PINE"), false)->replName(), QStringLiteral("Pine"));
  // The treatment link of the material comes back by name.
  TimberMaterialClass* pine = loaded->GetMaterialByName(QStringLiteral("pine"));
  ASSERT_TRUE(pine && pine->numberOfTreatments() == 1);
  EXPECT_EQ(pine->GetTreatment(1)->treatment(), loaded->GetTreatment(1));

  EXPECT_EQ(FromUtf16(loaded->SaveToBytes()), FromUtf16(library->SaveToBytes()));
  loaded->SaveCollection(folder, mct_Australia, nullptr);
  EXPECT_EQ(FileBytes(folder + QStringLiteral("VeskTimberMaterial.3dta")), written);

  // A snapshot keeps everything, the current material too.
  library->StoreSaveData();
  auto copy = Copy<VeskTimberMaterialCollectionClass>(*library);
  EXPECT_EQ(FromUtf16(copy->SaveToBytes()), FromUtf16(library->SaveToBytes()));
  ASSERT_TRUE(copy->currentMaterial);
  EXPECT_EQ(copy->currentMaterial->name(), QStringLiteral("Glulam \"GL8\" <&>"));
}

TEST_F(TimberLibraryFiles, NewZealandJobFallsBackToTheCombinedFileNotTheAustralianOne) {
  auto australian = HandMadeLibrary();
  australian->SaveCollection(folder, mct_Australia, nullptr);

  // Only the Australian file: a New Zealand job does not take it.
  auto none = Load(mct_NewZealand);
  EXPECT_EQ(none->numberOfMaterials(), 0);
  EXPECT_EQ(none->numberOfLaminations(), 6);

  auto combined = std::make_unique<VeskTimberMaterialCollectionClass>(nullptr);
  combined->CreateAndAddMaterial()->setName(QStringLiteral("Combined"));
  combined->SaveToFile(folder + QStringLiteral("VeskMaterial.3dta"), nullptr);
  auto nz = Load(mct_NewZealand);
  ASSERT_EQ(nz->numberOfMaterials(), 1);
  EXPECT_EQ(nz->GetMaterial(1)->name(), QStringLiteral("Combined"));
  // A file without laminations gains the standard six.
  EXPECT_EQ(nz->numberOfLaminations(), 6);
  // Saved again under the job's own file name; the combined file stays.
  EXPECT_EQ(nz->fileName(), QStringLiteral("VeskTimberMaterialNZ.3dta"));
  nz->SaveCollection(folder, mct_NewZealand, nullptr);
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("VeskMaterial.3dta"), QStringLiteral("VeskTimberMaterial.3dta"),
                                  QStringLiteral("VeskTimberMaterialNZ.3dta")}));
  EXPECT_EQ(Load(mct_NewZealand)->GetMaterial(1)->name(), QStringLiteral("Combined"));
}

TEST_F(TimberLibraryFiles, CombinedFileOfOlderVersionsGivesItsTimberEntries) {
  const QString combined = QStringLiteral(
      "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n"
      "<VeskMaterialCollectionClass VersionNumber=\"3064\">\r\n"
      "  <TimberMaterialClass Name=\"Old Pine\"/>\r\n"
      "  <VeskTimberTreatmentClass Name=\"LOSP\"/>\r\n"
      "  <SteelMaterialClass Name=\"Old Steel\"/>\r\n"
      "</VeskMaterialCollectionClass>\r\n");
  WriteBytes(folder + QStringLiteral("VeskMaterial.3dta"), Utf16(combined));
  auto holder = LoadMaterialCollection(nullptr, folder, Record(mct_Australia), nullptr);
  VeskTimberMaterialCollectionClass* timber = holder->timberCollection();
  EXPECT_TRUE(timber->loaded());
  ASSERT_EQ(timber->numberOfMaterials(), 1);
  EXPECT_EQ(timber->GetMaterial(1)->name(), QStringLiteral("Old Pine"));
  EXPECT_EQ(timber->numberOfTreatments(), 1);
  EXPECT_EQ(timber->fileName(), QStringLiteral("VeskTimberMaterial.3dta"));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());
}

TEST_F(TimberLibraryFiles, OlderFilesAreBroughtUpToDateOnceByTheirVersion) {
  VeskTimberMaterialCollectionClass library(nullptr);
  TimberMaterialClass* zor = library.CreateAndAddMaterial();
  zor->setName(QStringLiteral("Zor"));
  zor->setTypeOfTimber(MTB);
  zor->CreateAndAddIBeamCode()->setName(QStringLiteral("Z200"));
  const QString text = FromUtf16(library.SaveToBytes());
  ASSERT_TRUE(text.contains(QStringLiteral("VersionNumber=\"3064\"")));
  struct Case {
    const char* version;
    bool converted;  // ZorIred materials hold ZorIred codes from 3036 on
  };
  for (const Case& c : {Case{"3020", true}, Case{"3035", true}, Case{"3036", false}}) {
    SCOPED_TRACE(c.version);
    WriteBytes(folder + QStringLiteral("VeskTimberMaterial.3dta"),
               Utf16(QString(text).replace(QStringLiteral("VersionNumber=\"3064\""),
                                           QStringLiteral("VersionNumber=\"%1\"").arg(QString::fromLatin1(c.version)))));
    auto loaded = Load(mct_Australia);
    ASSERT_TRUE(loaded->loaded());
    TimberMaterialClass* m = loaded->GetMaterial(1);
    ASSERT_TRUE(m && m->numberOfCodes() == 1);
    EXPECT_EQ(m->GetCode(1)->name(), QStringLiteral("Z200"));
    EXPECT_EQ(m->GetCode(1)->IsA(TimberZorIredCodeClass::StaticClassInfo()), c.converted);
    // A second fix-up finds nothing left to convert.
    ManufacturedCodeClass* code = m->GetCode(1);
    loaded->FixUp();
    EXPECT_EQ(m->GetCode(1), code);
  }
}

TEST_F(TimberLibraryFiles, EmptyFolderGivesTheSixLaminationsAndSavesThemWhenAsked) {
  auto library = Load(mct_Australia, false);
  EXPECT_EQ(library->numberOfMaterials(), 0);
  EXPECT_EQ(library->numberOfLaminations(), 6);
  EXPECT_TRUE(Files().isEmpty());

  auto saved = Load(mct_NewZealand, true);
  EXPECT_EQ(Files(), QStringList{QStringLiteral("VeskTimberMaterialNZ.3dta")});
  auto again = Load(mct_NewZealand);
  EXPECT_EQ(again->numberOfMaterials(), 0);
  EXPECT_EQ(again->numberOfLaminations(), 6);
  EXPECT_EQ(again->GetLaminationByType(lt_Connected)->laminationFactor(), 1.4);
}

TEST_F(TimberLibraryFiles, UnreadableFilesLeaveAReadOnlyLibraryAndTheFileUntouched) {
  const QString name = folder + QStringLiteral("VeskTimberMaterial.3dta");
  HandMadeLibrary()->SaveCollection(folder, mct_Australia, nullptr);
  const QByteArray good = FileBytes(name);
  const QString goodText = FromUtf16(good);
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* reason;  // a piece of the message the user sees
  };
  const Case cases[] = {
      {"damaged", Utf16(QString(goodText).replace(QStringLiteral("<TimberMaterialClass"), QStringLiteral("<Timber Material<"))),
       "cannot be opened"},
      {"truncated", good.left(good.size() / 2 & ~1), "cannot be opened"},
      {"empty", QByteArray(), "cannot be opened"},
      {"too new", Utf16(QString(goodText).replace(QStringLiteral("VersionNumber=\"3064\""),
                                                   QStringLiteral("VersionNumber=\"3065\""))),
       "newer version"},
      {"too new and empty",
       Utf16(QStringLiteral("<?xml version=\"1.0\"?>\r\n<VeskTimberMaterialCollectionClass VersionNumber=\"4000\"/>\r\n")),
       "newer version"},
      {"another kind of file",
       Utf16(QStringLiteral("<?xml version=\"1.0\"?>\r\n<TimberMaterialClass Name=\"Pine\"/>\r\n")),
       "holds no timber library"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(name, c.bytes);
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    auto library = Load(mct_Australia, true);
    EXPECT_FALSE(library->loaded());
    EXPECT_TRUE(library->readOnly());
    EXPECT_EQ(library->loadFailureFile(), name);
    EXPECT_EQ(library->numberOfMaterials(), 0);
    // Told once, with the file and the reason.
    const QStringList told = VeskHeadlessMessages().informations();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(name)) << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(QString::fromLatin1(c.reason))) << told.first().toStdString();
    Load(mct_Australia, true);
    EXPECT_EQ(VeskHeadlessMessages().count(), 1);
    // Nothing writes the empty library over the file.
    EXPECT_FALSE(library->SaveCollection(folder, mct_Australia, nullptr));
    EXPECT_THROW(library->SaveToFile(name, nullptr), EFileWriteError);
    EXPECT_EQ(FileBytes(name), c.bytes);
  }
}

// ---- the job's holder ----

TEST_F(TimberLibraryFiles, HolderLoadsLinksAndSavesItsLibraries) {
  HandMadeLibrary()->SaveCollection(folder, mct_Australia, nullptr);
  auto holder = LoadMaterialCollection(nullptr, folder, Record(mct_Australia), nullptr);
  VeskTimberMaterialCollectionClass* timber = holder->timberCollection();
  ASSERT_TRUE(timber);
  EXPECT_EQ(timber->parent(), holder.get());
  EXPECT_EQ(timber->numberOfMaterials(), 2);
  EXPECT_EQ(holder->GetTreatmentLibrary(smt_Timber), static_cast<IVeskTreatmentLibrary*>(timber));
  // Elements below the holder find the timber library through it.
  EXPECT_EQ(FindAncestorImplementing<IVeskMaterialLibraries>(timber)->GetTreatmentLibrary(smt_Timber),
            static_cast<IVeskTreatmentLibrary*>(timber));
  EXPECT_EQ(FindAncestorImplementing<IVeskMaterialLibraries>(timber), static_cast<IVeskMaterialLibraries*>(holder.get()));

  // A snapshot of the holder carries the timber library.
  auto copy = Copy<VeskMaterialCollectionClass>(*holder);
  ASSERT_TRUE(copy && copy->timberCollection());
  EXPECT_EQ(copy->timberCollection()->numberOfMaterials(), 2);
  EXPECT_EQ(copy->timberCollection()->parent(), copy.get());

  // Saving writes the file of the code given.
  holder->SaveCollection(folder, mct_NewZealand, nullptr);
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("VeskTimberMaterialNZ.3dta")));

  // A library that could not be read is not written by the holder either.
  WriteBytes(folder + QStringLiteral("VeskTimberMaterialNZ.3dta"), QByteArray("<broken"));
  auto broken = LoadMaterialCollection(nullptr, folder, Record(mct_NewZealand), nullptr);
  EXPECT_FALSE(broken->timberCollection()->loaded());
  broken->SaveCollection(folder, mct_NewZealand, nullptr);
  EXPECT_EQ(FileBytes(folder + QStringLiteral("VeskTimberMaterialNZ.3dta")), QByteArray("<broken"));
}

// ---- look-ups, copies, sorting ----

TEST(TimberLibraryLookups, NamesIgnoreCaseAndMissingEntriesAreMadeOnlyWhenAsked) {
  RegisterAll();
  VeskTimberMaterialCollectionClass library(nullptr);
  MatchMissingTimberMaterialClass* oak = library.FindMatchMissingMaterial(QStringLiteral("OAK"), true);
  ASSERT_TRUE(oak);
  EXPECT_EQ(oak->parent(), nullptr);
  EXPECT_EQ(library.FindMatchMissingMaterial(QStringLiteral("oak"), true), oak);
  EXPECT_EQ(library.FindMatchMissingMaterial(QStringLiteral("ash"), false), nullptr);
  EXPECT_EQ(library.numberOfMatchMissingMaterials(), 1);

  struct Case {
    QStringList existing;
    const char* expected;
  };
  const Case cases[] = {{{"CCA", "cca_2"}, "CCA_1"}, {{"CCA", "CCA_1", "cca_2"}, "CCA_3"}, {{}, "CCA_1"}};
  for (const Case& c : cases) {
    VeskTimberMaterialCollectionClass treatments(nullptr);
    for (const QString& n : c.existing) treatments.CreateAndAddTreatment()->setName(n);
    EXPECT_EQ(treatments.GetNextTreatmentName(QStringLiteral("CCA")), QString::fromLatin1(c.expected));
  }

  TimberMaterialClass* a = library.CreateAndAddMaterial();
  a->setName(QStringLiteral("Ash"));
  a->setUseInGrade(true);
  TimberMaterialClass* b = library.CreateAndAddMaterial();
  b->setName(QStringLiteral("Beech"));
  b->setTypeOfTimber(LVL);
  EXPECT_EQ(a->numberOfGrades(), 10);
  EXPECT_EQ(b->sortNumber(), 2);
  EXPECT_EQ(library.GetMaterialByName(QStringLiteral("BEECH")), b);
  EXPECT_TRUE(library.MaterialNameAlreadyExists(QStringLiteral("ash"), b));
  EXPECT_FALSE(library.MaterialNameAlreadyExists(QStringLiteral("ash"), a));
  EXPECT_EQ(library.GetFirstMaterialByType(LVL), b);
  EXPECT_EQ(library.GetFirstMaterialByType(RT), nullptr);
  // Ash is in-grade, so Beech is the first support material.
  EXPECT_EQ(library.GetFirstSupportMaterialName(), QStringLiteral("Beech"));
  EXPECT_EQ(library.GetMaterial(3), nullptr);
}

TEST(TimberLibraryLookups, RemovingEntriesLeavesNoLinkToThem) {
  RegisterAll();
  VeskTimberMaterialCollectionClass library(nullptr);
  VeskTimberTreatmentClass* cca = library.CreateAndAddTreatment();
  cca->setName(QStringLiteral("CCA"));
  TimberMaterialClass* pine = library.CreateAndAddMaterial();
  pine->setName(QStringLiteral("Pine"));
  library.UpdateMaterialsTreatmentList();
  ASSERT_EQ(pine->GetTreatment(1)->treatment(), cca);
  library.currentMaterial = pine;

  // Undo of the treatments: the materials' links follow the new objects.
  VeskMemoryStream before;
  library.SaveItUndoRedoTreatments(before);
  library.RemoveTreatment(cca);
  EXPECT_EQ(pine->GetTreatment(1)->treatment(), nullptr);
  library.RestoreItUndoRedoTreatments(before);
  ASSERT_EQ(library.numberOfTreatments(), 1);
  EXPECT_EQ(pine->GetTreatment(1)->treatment(), library.GetTreatment(1));

  // Undo of the materials keeps the current material by name.
  VeskMemoryStream materials;
  library.SaveItUndoRedoMaterials(materials);
  library.RestoreItUndoRedoMaterials(materials);
  ASSERT_EQ(library.numberOfMaterials(), 1);
  EXPECT_EQ(library.currentMaterial, library.GetMaterial(1));
  EXPECT_EQ(library.GetMaterial(1)->GetTreatment(1)->treatment(), library.GetTreatment(1));

  library.RemoveMaterial(library.GetMaterial(1));
  EXPECT_EQ(library.currentMaterial, nullptr);
  EXPECT_EQ(library.numberOfMaterials(), 0);
}

TEST(TimberLibraryLookups, ACopyHasEachMaterialsOwnGradesOnce) {
  RegisterAll();
  auto source = HandMadeLibrary();
  TimberMaterialClass* pine = source->GetMaterialByName(QStringLiteral("Pine"));
  pine->RemoveGrade(pine->GetGrade(1));
  pine->CreateAndAddGrade()->setName(QStringLiteral("MGP10"));
  const int grades = pine->numberOfGrades();  // F5 .. F34 and MGP10
  ASSERT_EQ(grades, 10);

  VeskTimberMaterialCollectionClass target(nullptr);
  target.CreateAndAddMaterial()->setName(QStringLiteral("Gone"));
  target.CreateAndAddTreatment()->setName(QStringLiteral("Kept"));
  source->PastePropertiesTo(&target, true);
  ASSERT_EQ(target.numberOfMaterials(), 2);
  EXPECT_EQ(target.GetMaterialByName(QStringLiteral("Gone")), nullptr);
  TimberMaterialClass* copy = target.GetMaterialByName(QStringLiteral("Pine"));
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->numberOfGrades(), grades);
  for (int i = 1; i <= grades; ++i) EXPECT_EQ(copy->GetGrade(i)->name(), pine->GetGrade(i)->name());
  EXPECT_EQ(copy->GetGradeByName(QStringLiteral("F4")), nullptr);
  EXPECT_EQ(target.numberOfLaminations(), 6);
  // Treatments and the missing-name tables are not copied; the target's
  // treatments went with its lists.
  EXPECT_EQ(target.numberOfTreatments(), 0);
  EXPECT_EQ(target.numberOfMatchMissingMaterials(), 0);
}

TEST(TimberLibraryLookups, SortOrdersAndRememberedIndex) {
  RegisterAll();
  VeskTimberMaterialCollectionClass library(nullptr);
  const char* names[] = {"Web 10", "Pine", "Ash 9", "Web 9"};
  const TimberType kinds[] = {PWB, SST, GLB, PWB};
  for (int i = 0; i < 4; ++i) {
    TimberMaterialClass* m = library.CreateAndAddMaterial();
    m->setName(QString::fromLatin1(names[i]));
    m->setTypeOfTimber(kinds[i]);
  }
  auto order = [&] {
    QStringList n;
    for (int i = 1; i <= library.numberOfMaterials(); ++i) n << library.GetMaterial(i)->name();
    return n.join(QLatin1Char(','));
  };
  library.SortMaterials(0);
  EXPECT_EQ(order(), QStringLiteral("Ash 9,Pine,Web 9,Web 10"));
  library.SortMaterials(1);
  EXPECT_EQ(order(), QStringLiteral("Web 10,Web 9,Pine,Ash 9"));
  library.SortMaterials(2);
  EXPECT_EQ(order(), QStringLiteral("Web 10,Pine,Ash 9,Web 9"));
  library.SortMaterials(3);
  EXPECT_EQ(order(), QStringLiteral("Pine,Ash 9,Web 10,Web 9"));
  library.SortMaterials(4);
  EXPECT_EQ(order(), QStringLiteral("Web 10,Web 9,Pine,Ash 9"));
  library.SortMaterials(7);
  EXPECT_EQ(order(), QStringLiteral("Web 10,Web 9,Pine,Ash 9"));
  EXPECT_EQ(library.lastSortingIndex(), 7);
  // Recalculating sorts webbed beams last and then restores the order asked for.
  library.SortMaterials(0);
  library.RecalculateProperties(LoadMaterialCollectionRecord{});
  EXPECT_EQ(order(), QStringLiteral("Ash 9,Pine,Web 9,Web 10"));
  EXPECT_EQ(library.lastSortingIndex(), 0);
}

// ---- the old species ini file ----

// Three species: a hardwood with every key, a manufactured range that is
// also marked glued-laminated, and a species with no section of its own.
const char* const kSpeciesFile =
    "[Species List]\r\n"
    "Hardwood=1\r\n"
    "Beam Co=1\r\n"
    "Plain=\r\n"
    "\r\n"
    "[AS1720 Properties]\r\n"
    "F17=17 10.2 1.45 13 14000 930 7.8 2.95 SD3\r\n"
    "F8=8.6 5.2 0.85 6.6 9100 610 4.1 1.7 SD5\r\n"
    "\r\n"
    "[Hardwood]\r\n"
    "Use Ingrade=0\r\n"
    "GlueLam=0\r\n"
    "Softwood=1\r\n"
    "Round Timber=1\r\n"
    "PreCamber=abc\r\n"
    "J2=1.5\r\n"
    "LaminationThickness=12.5\r\n"
    "SteelDiameter=20\r\n"
    "End Bearing=40\r\n"
    "Notes=Seasoned hardwood\r\n"
    "K12=0.9 x\r\n"
    "CHI=0.7\r\n"
    "CHI3=-1\r\n"
    "CHI Bending2=0.75\r\n"
    "K1 Values=0.6 0 1.2 1.3\r\n"
    "Use K1=1\r\n"
    "F_t_web LS=9.5\r\n"
    "Default Grade=f8\r\n"
    "TimberDisplayFormat=<DEPTH> x <WIDTH><GRADE> grade <MATERIAL_NAME>\r\n"
    "\r\n"
    "[Hardwood UnderSize Limits]\r\n"
    "Depth=2.6\r\n"
    "Width=x\r\n"
    "\r\n"
    "[Hardwood Depth]\r\n"
    "90=1\r\n"
    "deep=1\r\n"
    "140=1\r\n"
    "\r\n"
    "[Hardwood Width]\r\n"
    "35=1\r\n"
    "\r\n"
    "[Hardwood Ingrade Properties]\r\n"
    "HW1=10 6 1 8 12000 800 5 2 SD4\r\n"
    "\r\n"
    "[Beam Co]\r\n"
    "Manufactured=1\r\n"
    "GlueLam=1\r\n";

TEST_F(TimberLibraryFiles, OldSpeciesFileBecomesTheLibraryAndIsSavedOnce) {
  WriteBytes(folder + QStringLiteral("TimbProp.dta"), QByteArray(kSpeciesFile));
  auto library = Load(mct_Australia, true);
  EXPECT_TRUE(library->loaded());
  ASSERT_EQ(library->numberOfMaterials(), 3);
  EXPECT_EQ(library->numberOfLaminations(), 6);
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("TimbProp.dta"), QStringLiteral("VeskTimberMaterial.3dta")}));

  TimberMaterialClass* hw = library->GetMaterial(1);
  EXPECT_EQ(hw->name(), QStringLiteral("Hardwood"));
  EXPECT_EQ(hw->sortNumber(), 1);
  EXPECT_EQ(hw->typeOfTimber(), RT);
  EXPECT_FALSE(hw->useInGrade());
  EXPECT_TRUE(hw->softWood());
  EXPECT_DOUBLE_EQ(hw->preCamberRadius(), 0.0);  // not a number: left as it was
  EXPECT_DOUBLE_EQ(hw->j21(), 1.5);
  EXPECT_DOUBLE_EQ(hw->j22(), 0.0);                  // missing: "0"
  EXPECT_DOUBLE_EQ(hw->laminationThickness(), 10);   // not a whole number: the default
  EXPECT_DOUBLE_EQ(hw->steelDiameter(), 20);
  EXPECT_EQ(hw->endBearLengthMin(), 40);
  EXPECT_EQ(hw->interBearLengthMin(), 70);
  EXPECT_EQ(hw->note(), QStringLiteral("Seasoned hardwood"));
  EXPECT_DOUBLE_EQ(hw->GetK12(1), 0.9);
  EXPECT_DOUBLE_EQ(hw->GetK12(2), 1.0);
  const ManufacturedDataRecord& ls = hw->limitStateData;
  EXPECT_DOUBLE_EQ(ls.ChiShear[0], 0.7);
  EXPECT_DOUBLE_EQ(ls.ChiShear[1], 0.8);
  EXPECT_DOUBLE_EQ(ls.ChiShear[2], 0.8);  // -1 is ignored
  EXPECT_DOUBLE_EQ(ls.ChiBending[1], 0.75);
  // Four items: K1 [1], [3], [4] read, 0 ignored, [5] and [6] kept.
  const double k1[6] = {0.6, 1.4, 1.2, 1.3, 1.75, 1.75};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(hw->workingStressData.K1[i], k1[i]) << i;
  EXPECT_DOUBLE_EQ(ls.K1[0], 0.53);
  EXPECT_TRUE(hw->useK1());
  EXPECT_DOUBLE_EQ(hw->workingStressData.F_t_web, 10.4);
  EXPECT_DOUBLE_EQ(ls.F_t_web, 9.5);

  // The shared grades, then the in-grade grade; its I-beam code too.
  ASSERT_EQ(hw->numberOfGrades(), 3);
  EXPECT_EQ(hw->GetGrade(1)->name(), QStringLiteral("F17"));
  EXPECT_EQ(hw->GetGrade(2)->name(), QStringLiteral("F8"));
  EXPECT_TRUE(hw->GetGrade(3)->useInGrade());
  EXPECT_EQ(hw->GetGrade(3)->name(), QStringLiteral("HW1"));
  ASSERT_EQ(hw->numberOfCodes(), 1);
  EXPECT_EQ(hw->GetCode(1)->name(), QStringLiteral("HW1"));
  EXPECT_EQ(hw->defaultGrade(), hw->GetGrade(2));

  // "deep" is not a size; the depth under-size 2.6 rounds to 3, the width's
  // text is none and gives 0.
  VeskDimensionsCollectionClass* sizes = hw->dimensionsCollection();
  ASSERT_EQ(sizes->numberOfDepths(), 2);
  EXPECT_DOUBLE_EQ(sizes->GetDepth(1)->size(), 90);
  EXPECT_DOUBLE_EQ(sizes->GetDepth(2)->size(), 140);
  EXPECT_DOUBLE_EQ(sizes->GetDepth(1)->underSize(), 3);
  ASSERT_EQ(sizes->numberOfWidths(), 1);
  EXPECT_DOUBLE_EQ(sizes->GetWidth(1)->underSize(), 0);

  // The size text: "<WIDTH>" is followed at once by "<", so its text stays.
  QHash<QString, MaterialSizeFormatClass*> formats;
  for (int i = 1; i <= hw->numberOfSizeFormats(); ++i) formats.insert(hw->GetSizeFormat(i)->code(), hw->GetSizeFormat(i));
  ASSERT_TRUE(formats.value(QStringLiteral("<DEPTH>")) && formats.value(QStringLiteral("<MATERIAL_NAME>")));
  EXPECT_TRUE(formats.value(QStringLiteral("<DEPTH>"))->apply());
  EXPECT_EQ(formats.value(QStringLiteral("<DEPTH>"))->text(), QStringLiteral("x"));
  EXPECT_TRUE(formats.value(QStringLiteral("<WIDTH>"))->apply());
  EXPECT_EQ(formats.value(QStringLiteral("<WIDTH>"))->text(), QString());
  EXPECT_EQ(formats.value(QStringLiteral("<GRADE>"))->text(), QStringLiteral("grade"));
  EXPECT_TRUE(formats.value(QStringLiteral("<MATERIAL_NAME>"))->apply());

  // Manufactured wins over glued-laminated; without any kind key a species
  // is glued-laminated. The shared grades go into every material.
  EXPECT_EQ(library->GetMaterial(2)->typeOfTimber(), MIB);
  TimberMaterialClass* plain = library->GetMaterial(3);
  EXPECT_EQ(plain->typeOfTimber(), GLB);
  EXPECT_TRUE(plain->useInGrade());
  EXPECT_DOUBLE_EQ(plain->j21(), 0.0);
  EXPECT_EQ(plain->numberOfGrades(), 2);

  // The saved library is what the next load reads; the ini is not read again.
  QFile::remove(folder + QStringLiteral("TimbProp.dta"));
  auto again = Load(mct_Australia, true);
  ASSERT_EQ(again->numberOfMaterials(), 3);
  EXPECT_EQ(again->GetMaterial(1)->numberOfGrades(), 3);
}

TEST_F(TimberLibraryFiles, OtherSpeciesFileWhenTheSystemFileIsNotAsked) {
  WriteBytes(folder + QStringLiteral("TimbProp.dta"), QByteArray(kSpeciesFile));
  WriteBytes(folder + QStringLiteral("Timber.dta"), QByteArray("[Species List]\r\nOnly=1\r\n"));
  auto library = Load(mct_Australia, false, false);
  ASSERT_EQ(library->numberOfMaterials(), 1);
  EXPECT_EQ(library->GetMaterial(1)->name(), QStringLiteral("Only"));
  EXPECT_EQ(library->GetMaterial(1)->numberOfGrades(), 0);
}

TEST_F(TimberLibraryFiles, DamagedSpeciesFilesAreReportedAndNotReplaced) {
  const QString name = folder + QStringLiteral("TimbProp.dta");
  const QByteArray full(kSpeciesFile);
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", QByteArray(), "no timber species"},
      {"binary", QByteArray("\x00\x01\xff\xfe[\x00\x00\x9c", 8), "no timber species"},
      {"cut before the species", full.left(10), "no timber species"},
      {"no species list", QByteArray("[Hardwood]\r\nJ2=1\r\n"), "no timber species"},
      // A grade row that does not convert: no species is taken half-read.
      {"bad grade value", QByteArray(full).replace("F8=8.6 5.2", "F8=8.6 5,2x"), "Timber species \"Hardwood\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(name, c.bytes);
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    auto library = Load(mct_Australia, true);
    EXPECT_EQ(library->numberOfMaterials(), 0);
    EXPECT_EQ(library->numberOfLaminations(), 6);
    const QStringList told = VeskHeadlessMessages().informations();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(name));
    EXPECT_TRUE(told.first().contains(QString::fromLatin1(c.reason))) << told.first().toStdString();
    // No library file: the import runs again once the file is mended.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("TimbProp.dta")});
    EXPECT_EQ(FileBytes(name), c.bytes);
  }
}

}  // namespace timber_library_test
