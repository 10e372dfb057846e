// Saving slab sections to CAD: the overwrite question's answers, the
// closing message naming every slab not saved, each slab's own design
// deciding, names that give no file, the target folder, and a DXF read back.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "SlabWindowTestSupport.h"
#include "VeskFileWriter.h"
#include "ZudoVevezoCadExport.h"

namespace {

using namespace slab_window_test;

class SlabCadExportTest : public SlabWindowFixture {
 protected:
  void SetUp() override {
    SlabWindowFixture::SetUp();
    folder = root.path() + QStringLiteral("/cad/");
    QDir().mkpath(folder);
    Settings()->SetLastFileData(folder, QStringLiteral("Job"));
  }
  // Designed slabs of those marks, the first current.
  void Slabs(std::initializer_list<const char*> marks) {
    for (const char* m : marks) Add(QString::fromUtf8(m));
    for (int i = 1; i <= slabs->numberOfMembers(); ++i)
      slabs->GetMember(i)->Calculate(true, true, false, Settings(), nullptr);
  }
  QString File(const char* mark, const char* ext = ".dxf") const {
    return folder + QString::fromUtf8(mark) + QStringLiteral(" Didudi Section") + QLatin1String(ext);
  }
  void Old(const char* mark) {
    QFile f(File(mark));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  bool Overwritten(const char* mark) const { return ReadFileBytes(File(mark)) != QByteArray("old"); }
  int Questions() const {
    int n = 0;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records())
      if (r.Text.contains(QStringLiteral("already exists. Do you wish to overwrite this file?"))) ++n;
    return n;
  }
  TDidudiCadResult Export(bool all, CADExportTypeSet format = cet_DXF) {
    VeskHeadlessMessages().clear();
    for (int answer : answers) VeskHeadlessMessages().queueResult(answer);
    return Editor().SaveReportToCAD(all, format);
  }
  QString folder;
  QList<int> answers;
};

// Three slabs, the folder holding the files of two: Yes to All on the
// first question overwrites both without a second one.
TEST_F(SlabCadExportTest, YesToAllOverwritesEveryLaterFileWithoutAsking) {
  Slabs({"S1", "S2", "S3"});
  Old("S1");
  Old("S3");
  answers = {mrYesToAll};
  const TDidudiCadResult r = Export(true);
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(Overwritten("S1"));
  EXPECT_TRUE(Overwritten("S3"));
  EXPECT_TRUE(QFile::exists(File("S2")));
  EXPECT_EQ(r.saved.size(), 3);
  EXPECT_EQ(r.message, QStringLiteral("All marked Didudi Sections have been saved."));
}

// Yes on the first, Cancel on the second of three: only the first is
// saved and the message names the two that were not.
TEST_F(SlabCadExportTest, CancelOnTheSecondSavesOnlyTheFirstAndNamesTheRest) {
  Slabs({"S1", "S2", "S3"});
  Old("S1");
  Old("S2");
  Old("S3");
  answers = {mrYes, mrCancel};
  const TDidudiCadResult r = Export(true);
  EXPECT_EQ(Questions(), 2);
  EXPECT_TRUE(Overwritten("S1"));
  EXPECT_FALSE(Overwritten("S2"));
  EXPECT_FALSE(Overwritten("S3"));
  EXPECT_EQ(r.message, QStringLiteral("Next marked Didudi Sections have been saved:\r") + File("S1") +
                           QStringLiteral("\r\rNext marked Didudi Sections have Not been saved:\r"
                                          "S2 (not overwritten)\rS3 (cancelled)"));
  // Ignore skips one and goes on.
  answers = {mrIgnore, mrYes, mrYes};
  EXPECT_EQ(Export(true).saved, QStringList({File("S2"), File("S3")}));
}

// A name a job file gave that makes no file name and a slab that failed
// are skipped and named; the others are saved. Before, a refused name
// still read "All ... saved" and a failed slab was drawn as if it passed.
TEST_F(SlabCadExportTest, ARefusedNameAndAFailedSlabAreSkippedAndNamed) {
  Slabs({"S1", "a/b"});
  ZudoVevezoMemberClass* weak = Add(QStringLiteral("S3"));
  weak->setLiveLoad(30);
  weak->setSpanLength(6000);
  weak->Calculate(true, true, false, Settings(), nullptr);
  ASSERT_EQ(weak->calculationStatus(), cst_CalculationFailed);
  const TDidudiCadResult r = Export(true);
  EXPECT_EQ(r.saved, QStringList(File("S1")));
  EXPECT_EQ(r.notSaved, QStringList({QStringLiteral("a/b (not a valid file name)"),
                                     QStringLiteral("S3 (not designed as adequate)")}));
  EXPECT_TRUE(r.message.startsWith(QStringLiteral("Next marked Didudi Sections have been saved:\r") + File("S1")));
  QStringList told;
  for (const VeskMessageRecord& m : VeskHeadlessMessages().records()) told << m.Text;
  EXPECT_TRUE(told.join(u'\n').contains(QStringLiteral("' is not valid File name for member a/b.")))
      << told.join(u'\n').toStdString();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList(QStringLiteral("S1 Didudi Section.dxf")))
      << "nothing written outside the folder or for a failed slab";
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("a")));
}

// The current slab failed: nothing is exported.
TEST_F(SlabCadExportTest, AFailedCurrentSlabIsNotSuitable) {
  ZudoVevezoMemberClass* s1 = Add(QStringLiteral("S1"));
  s1->setLiveLoad(30);
  s1->setSpanLength(6000);
  Editor();
  ASSERT_EQ(s1->calculationStatus(), cst_CalculationFailed);
  const TDidudiCadResult r = Export(false);
  EXPECT_EQ(r.message, QStringLiteral("The current slab is not suitable, therefore unable to save as a CAD."));
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// An overwrite whose write fails (the disk full): the old file stays byte
// for byte and the closing message says why, for all slabs and for the
// current one; with room again the new section replaces it.
TEST_F(SlabCadExportTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  Slabs({"S1", "S2"});
  Editor();
  const QString full = QStringLiteral("No space left on device");
  const auto why = [&](const char* mark) { return QStringLiteral("Cannot save file \"%1\": %2").arg(File(mark), full); };
  const struct {
    const char* what;
    bool all;
    QStringList notSaved;
    QString message;
  } cases[] = {
      {"all slabs", true,
       {QStringLiteral("S1 (") + why("S1") + u')', QStringLiteral("S2 (") + why("S2") + u')'},
       QStringLiteral("No marked Didudi Sections have been saved.\r\rNext marked Didudi Sections have Not been saved:\r"
                      "S1 (") + why("S1") + QStringLiteral(")\rS2 (") + why("S2") + u')'},
      {"the current slab", false,
       {QStringLiteral("S1 (") + why("S1") + u')'},
       QStringLiteral("Current Didudi Section has Not been saved.\r") + why("S1")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Old("S1");
    Old("S2");
    answers = {mrYesToAll};
    if (!c.all) answers = {mrYes};
    {
      const VeskFileWriterInUse disk([&](const QString&, const QByteArray&) { return full; });
      const TDidudiCadResult r = Export(c.all);
      EXPECT_TRUE(r.saved.isEmpty());
      EXPECT_EQ(r.notSaved, c.notSaved);
      EXPECT_EQ(r.message, c.message);
    }
    EXPECT_FALSE(Overwritten("S1")) << "the old file is kept";
    EXPECT_FALSE(Overwritten("S2"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "nothing left beside them";
    answers = {mrYesToAll};
    if (!c.all) answers = {mrYes};
    EXPECT_EQ(Export(c.all).saved.size(), c.all ? 2 : 1);
    EXPECT_TRUE(Overwritten("S1"));
  }
}

struct LayerReader : DL_CreationAdapter {
  QStringList layers;
  int lines = 0;
  void addLayer(const DL_LayerData& d) override { layers << QString::fromStdString(d.name); }
  void addLine(const DL_LineData&) override { ++lines; }
  void addPolyline(const DL_PolylineData&) override { ++lines; }
};

// The current slab "Slab 1" as DXF: its file keeps the blank, its layer
// has "_" for each; read back with dxflib.
TEST_F(SlabCadExportTest, TheCurrentSlabsDxfReadsBackWithItsLayer) {
  Slabs({"Slab 1", "Slab 2"});
  Editor();
  const TDidudiCadResult r = Export(false);
  EXPECT_EQ(r.message, QStringLiteral("Current Didudi Section has been saved."));
  ASSERT_EQ(r.saved, QStringList(File("Slab 1")));
  LayerReader reader;
  DL_Dxf dxf;
  ASSERT_TRUE(dxf.in(QFile::encodeName(File("Slab 1")).toStdString(), &reader));
  EXPECT_TRUE(reader.layers.contains(QStringLiteral("Didudi_Section_Slab_1"))) << reader.layers.join(u',').toStdString();
  EXPECT_GT(reader.lines, 10);
  EXPECT_FALSE(QFile::exists(File("Slab 2")));
  // No to the question, then a new file chosen: written there instead.
  Editor().chooseCadFile = [this](const QString&, const QString&) { return folder + QStringLiteral("other.dxf"); };
  answers = {mrNo};
  EXPECT_EQ(Export(false).saved, QStringList(folder + QStringLiteral("other.dxf")));
}

TEST_F(SlabCadExportTest, TheFolderTagsAndNames) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(DidudiCadFolder(QString()), (documents.isEmpty() ? QDir::homePath() : documents) + u'/');
  EXPECT_NE(DidudiCadFolder(QString()), QCoreApplication::applicationDirPath() + u'/');
  EXPECT_EQ(DidudiCadFolder(QStringLiteral("/jobs")), QStringLiteral("/jobs/"));
  const struct {
    int tag;
    CADExportTypeSet format;
  } tags[] = {{1, cet_DXF},  {11, cet_DXF}, {4, cet_PDF}, {16, cet_SVG}, {17, cet_SWF},
              {18, cet_EMF}, {9, cet_WMF},  {0, cet_DXF}, {99, cet_DXF}};
  for (const auto& t : tags) EXPECT_EQ(DidudiCadFormatOfTag(t.tag), t.format) << t.tag;
  EXPECT_EQ(DidudiCadFileName(QStringLiteral("Slab 1"), cet_SVG), QStringLiteral("Slab 1 Didudi Section.svg"));
  EXPECT_EQ(DidudiCadLayerName(QStringLiteral("Slab 1 a")), QStringLiteral("Didudi_Section_Slab_1_a"));
}

// The window's menu: DWG, which this build cannot write, stays disabled
// with its reason; "Current slab" > "To CAD" > SVG writes only the current
// slab.
TEST_F(SlabCadExportTest, TheMenuExportsTheCurrentSlabAsSvgAndKeepsDwgDisabled) {
  Slabs({"S1", "S2"});
  TFormZudoVevezoMain& w = Window();
  w.UpdateSlabMenuItems();
  const struct {
    int tag;
    bool enabled;
  } items[] = {{11, true}, {12, false}, {13, true}, {14, true}, {15, true},
               {16, true}, {17, true},  {18, true}, {19, true}};
  for (const auto& i : items) {
    QAction* a = w.SlabAction(QStringLiteral("ActionSaveCurrentCADAs%1").arg(i.tag));
    ASSERT_TRUE(a) << i.tag;
    EXPECT_EQ(a->isEnabled(), i.enabled) << i.tag;
    EXPECT_EQ(a->toolTip() == a->text(), i.enabled) << i.tag;  // an action's own text when no reason
    EXPECT_TRUE(w.SlabAction(QStringLiteral("ActionSaveAllCADAs%1").arg(i.tag - 10))) << i.tag;
  }
  EXPECT_EQ(w.SlabAction(QStringLiteral("ActionSaveCurrentCADAs16"))->text(), QStringLiteral("Scalable Vector Graphics"));
  VeskHeadlessMessages().clear();
  w.SlabAction(QStringLiteral("ActionSaveCurrentCADAs16"))->trigger();
  EXPECT_TRUE(QFile::exists(File("S1", ".svg")));
  EXPECT_FALSE(QFile::exists(File("S2", ".svg")));
  w.SlabAction(QStringLiteral("ActionSaveAllCADAs6"))->trigger();
  EXPECT_TRUE(QFile::exists(File("S2", ".svg")));
  // "Enhanced Metafile", as the CAD file editor writes it: an EMF header
  // record (type 1) with its " EMF" signature.
  EXPECT_EQ(w.SlabAction(QStringLiteral("ActionSaveCurrentCADAs18"))->text(), QStringLiteral("Enhanced Metafile"));
  w.SlabAction(QStringLiteral("ActionSaveCurrentCADAs18"))->trigger();
  QFile emf(File("S1", ".emf"));
  ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
  const QByteArray head = emf.read(44);
  ASSERT_EQ(head.size(), 44);
  EXPECT_EQ(head.left(4), QByteArray("\x01\x00\x00\x00", 4));
  EXPECT_EQ(head.mid(40, 4), QByteArray(" EMF"));
}

}  // namespace
