// The three frame-file readers: each fixture imports as its layout says, a
// re-import keeps the recurring frame loads, and a bad file is refused with
// its name and line while the frame model stays as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../CompModelTestSupport.h"
#include "VeskCompMicroStranModel.h"
#include "VeskCompMultiFrameModel.h"
#include "FrameImport.h"
#include "VeskCompSpaceGassModel.h"
#include "VeskRounding.h"
#include "VeskXMLWriter.h"

using namespace comp_model_test;

namespace frame_import_test {

QByteArray Fixture(const char* name) {
  QFile f(QStringLiteral(ZURI_TEST_DATA_DIR "/frame/") + QLatin1String(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString FrameXml(VeskCompFrameModelClass& fm) {
  VeskXMLWriter w;
  fm.SaveToXML(w);
  return w.text();
}

QStringList LoadTexts(const VeskCompFrameLoadOwner& owner, FrameLoadTypeSet type, const QString& name) {
  QStringList texts;
  for (int i = 1; i <= owner.numberOfFrameLoads(); ++i)
    if (const auto* l = owner.GetFrameLoad(i); l->loadType() == type && l->name() == name) texts << l->loadString();
  return texts;
}

QStringList CaseNames(const VeskCompFrameModelClass& fm, int comb = 1) {
  QStringList names;
  const VeskCompFrameLoadCombinationClass* c = fm.GetLoadCombination(comb);
  for (int j = 1; c && j <= c->numberOfFrameLoads(); ++j) names << c->GetFrameLoad(j)->name();
  return names;
}

class FrameImportTest : public CompModelTest {
 protected:
  // Writes the bytes as name in the test folder and reads them into fm.
  bool Import(VeskCompFrameModelClass* fm, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    fm->setSourceFile(path);
    return fm->LoadDataFromFile(nullptr);
  }
  QTemporaryDir dir;
};

TEST_F(FrameImportTest, ColumnTextGivesJointsMembersSectionsSupportsLoadsAndResults) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MultiFrame);
  ASSERT_EQ(fm->ClassName(), QStringLiteral("VeskCompMultiFrameModelClass"));
  ASSERT_TRUE(Import(fm, QStringLiteral("portal.txt"), Fixture("frame_multi.txt"))) << messages.dialogs().join('\n').toStdString();
  EXPECT_EQ(messages.count(), 0);
  ASSERT_EQ(fm->numberOfNodes(), 4);
  // Metres times 1000.
  EXPECT_FLOAT_EQ(fm->GetNode(3)->point().X, 6000.0f);
  EXPECT_FLOAT_EQ(fm->GetNode(3)->point().Y, 3000.0f);
  EXPECT_EQ(fm->GetNode(3)->name(), QStringLiteral("3"));
  ASSERT_EQ(fm->numberOfMemberSpans(), 3);
  const VeskCompFrameMemberSpanClass* m1 = fm->GetMemberSpanByName(QStringLiteral("m1"));
  const VeskCompFrameMemberSpanClass* m3 = fm->GetMemberSpanByName(QStringLiteral("M3"));
  ASSERT_TRUE(m1 && m3);
  EXPECT_DOUBLE_EQ(m1->sectionRotation(), 90);
  // "90" without a point is 90 as well.
  EXPECT_DOUBLE_EQ(m3->sectionRotation(), 90);
  EXPECT_EQ(m3->INode(), fm->GetNode(4));
  // The second count line, and a short section line going on on the next.
  ASSERT_EQ(fm->numberOfSections(), 2);
  EXPECT_EQ(fm->GetSection(2)->name(), QStringLiteral("250UB25.7"));
  EXPECT_EQ(fm->GetMemberSpanByName(QStringLiteral("M2"))->sectionNumber(), 2);
  EXPECT_EQ(m3->sectionNumber(), 1);
  // 111001 with a sixth field of 1: Y pinned, X fixed; 111110: Y fixed, X pinned.
  const VeskCompFrameNodeClass* n1 = fm->GetNode(1);
  EXPECT_TRUE(n1->hasSupport());
  EXPECT_EQ(n1->restraintList(), QStringLiteral("111001"));
  EXPECT_EQ(n1->supportTypeY(), mst_Pin);
  EXPECT_EQ(n1->supportTypeX(), mst_Fixed);
  EXPECT_EQ(fm->GetNode(4)->supportTypeY(), mst_Fixed);
  EXPECT_EQ(fm->GetNode(4)->supportTypeX(), mst_Pin);
  EXPECT_EQ(fm->GetNode(2)->supportTypeX(), mst_Spring);
  // DEAD and its results heading "DEAD (Linear)", which holds copies of
  // DEAD's loads and the results, in every combination.
  const QStringList cases{QStringLiteral("DEAD"), QStringLiteral("DEAD (Linear)")};
  EXPECT_EQ(CaseNames(*fm, 1), cases);
  EXPECT_EQ(CaseNames(*fm, 15), cases);
  EXPECT_EQ(fm->GetLoadCombination(1)->GetFrameLoad(2)->loadType(), flt_Result);
  const QString jointLoad = QStringLiteral("1     2 0 1 0 0 0 0 0.0 -10.0 0.0 0.0 0.0 0.0");
  EXPECT_EQ(LoadTexts(*fm->GetNode(2), flt_JointLoad, QStringLiteral("DEAD")), QStringList{jointLoad});
  EXPECT_EQ(LoadTexts(*fm->GetNode(2), flt_JointLoad, QStringLiteral("DEAD (Linear)")), QStringList{jointLoad});
  EXPECT_EQ(LoadTexts(*fm->GetNode(4), flt_Result, QStringLiteral("DEAD (Linear)")),
            QStringList{QStringLiteral("4 0.0 0.0 0.0 0.0 0.0 0.0 -1.5 5.0 0.0 0.0 0.0 0.0")});
  const auto* m2 = fm->GetMemberSpanByName(QStringLiteral("M2"));
  EXPECT_EQ(LoadTexts(*m2, flt_Load, QStringLiteral("DEAD")),
            QStringList{QStringLiteral("1    M2 13 1.000 2.000 -5.0 -5.0")});
  EXPECT_EQ(LoadTexts(*m2, flt_Action, QStringLiteral("DEAD (Linear)")),
            QStringList{QStringLiteral("M2 1.5 5.0 0.0 0.0 0.0 -8.0 -1.5 -5.0 0.0 0.0 0.0 -4.0")});
  EXPECT_GT(fm->dateEdited(), 0);
}

TEST_F(FrameImportTest, ColumnTextWithoutResultsWarnsAndStillImports) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MultiFrame);
  QByteArray text = Fixture("frame_multi.txt");
  text.truncate(text.indexOf("RESULTS"));
  ASSERT_TRUE(Import(fm, QStringLiteral("unanalysed.txt"), text));
  ASSERT_EQ(messages.dialogs().size(), 1);
  EXPECT_TRUE(messages.dialogs()[0].startsWith(QStringLiteral("It appears that the frame \"")));
  EXPECT_EQ(CaseNames(*fm), QStringList{QStringLiteral("DEAD")});
}

TEST_F(FrameImportTest, CommaTextConvertsUnitsSupportsAndLoadsIntoTheSharedLayout) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  ASSERT_TRUE(Import(fm, QStringLiteral("gass.txt"), Fixture("frame_gass.txt"))) << messages.dialogs().join('\n').toStdString();
  // 10 ft = 10 x 304.8 = 3048 mm.
  EXPECT_FLOAT_EQ(fm->GetNodeByName(QStringLiteral("2"))->point().Y, 3048.0f);
  // 13.1233595801 ft = 4000 mm.
  EXPECT_NEAR(fm->GetNodeByName(QStringLiteral("3"))->point().X, 4000.0f, 1e-3);
  // FFFRRF: the fourth character released (Y pinned), the sixth fixed (X).
  EXPECT_EQ(fm->GetNodeByName(QStringLiteral("1"))->supportTypeY(), mst_Pin);
  EXPECT_EQ(fm->GetNodeByName(QStringLiteral("1"))->supportTypeX(), mst_Fixed);
  EXPECT_EQ(fm->GetNodeByName(QStringLiteral("3"))->supportTypeY(), mst_Fixed);
  const auto* m1 = fm->GetMemberSpanByName(QStringLiteral("1"));
  const auto* m2 = fm->GetMemberSpanByName(QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(m1->sectionRotation(), 90);
  EXPECT_EQ(m2->sectionSize(), QStringLiteral("250UB25.7"));
  EXPECT_EQ(CaseNames(*fm), (QStringList{QStringLiteral("DEAD"), QStringLiteral("LIVE")}));
  const VeskRoundingClass force(nullptr, VeskRoundingRule::Force), distance(nullptr, VeskRoundingRule::Distance);
  const auto F = [&](double v) { return force.GetString(v); };
  const auto D = [&](double v) { return distance.GetString(v); };
  // Only FY is set: one joint load with the Y flag at item 4, its value at 10.
  EXPECT_EQ(LoadTexts(*fm->GetNodeByName(QStringLiteral("2")), flt_JointLoad, QStringLiteral("DEAD")),
            QStringList{QStringLiteral("2 23 0 1 0 0 0 0 0.0 %1 0.0 0.0 0.0 0.0").arg(F(-10))});
  // 25 % of the 4000 mm span: 1 m from the start, 3 m from the far end; case 2.
  EXPECT_EQ(LoadTexts(*m2, flt_Load, QStringLiteral("LIVE")),
            QStringList{QStringLiteral("2 2 13 %1 %2 %3 %3").arg(D(1), D(3), F(-5))});
  // Global axes give the "-" code; FZ start 0 and end 5 is still a load.
  EXPECT_EQ(LoadTexts(*m2, flt_Load, QStringLiteral("DEAD")),
            (QStringList{QStringLiteral("1 2 -24 %1 %1 %2 %3").arg(D(0), F(0), F(5)),
                         QStringLiteral("1 2 -14 %1 %1 %2 %2").arg(D(0), F(-2))}));
  EXPECT_EQ(LoadTexts(*fm->GetNodeByName(QStringLiteral("1")), flt_Result, QStringLiteral("LIVE")),
            QStringList{QStringLiteral("1 0.0 0.0 0.0 0.0 0.0 0.0 0.5 5.0 0.0 0.0 0.0 1.0")});
  // The far end's line negated except its fields 6 and 9; the whole "30"
  // is negated like any other number.
  EXPECT_EQ(LoadTexts(*m2, flt_Action, QStringLiteral("DEAD")),
            QStringList{QStringLiteral("2 1.50000 10.00000 0.0 0.0 0.0 -2.50000 -1.50000 -30.00000 0.0 0.0 0.0 8.00000 0.0")});
}

TEST_F(FrameImportTest, ArchiveWithItsResultsFileBesideIt) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_MicroStran);
  QFile::copy(QStringLiteral(ZURI_TEST_DATA_DIR "/frame/frame_stran.MF"), dir.filePath(QStringLiteral("Frame.MF")));
  ASSERT_TRUE(Import(fm, QStringLiteral("Frame.ARC"), Fixture("frame_stran.arc"))) << messages.dialogs().join('\n').toStdString();
  // The picked path stays as it was picked.
  EXPECT_TRUE(fm->sourceFile().endsWith(QStringLiteral("Frame.ARC")));
  EXPECT_FLOAT_EQ(fm->GetNodeByName(QStringLiteral("3"))->point().X, 6000.0f);
  EXPECT_DOUBLE_EQ(fm->GetMemberSpanByName(QStringLiteral("1"))->sectionRotation(), 90);
  // Two-line properties: both give a section.
  ASSERT_EQ(fm->numberOfSections(), 2);
  EXPECT_EQ(fm->GetMemberSpanByName(QStringLiteral("2"))->sectionSize(), QStringLiteral("250UB 25.7"));
  EXPECT_EQ(CaseNames(*fm), (QStringList{QStringLiteral("DEAD LOAD"), QStringLiteral("LIVE")}));
  const VeskRoundingClass force(nullptr, VeskRoundingRule::Force), moment(nullptr, VeskRoundingRule::Moment);
  EXPECT_EQ(LoadTexts(*fm->GetNodeByName(QStringLiteral("3")), flt_JointLoad, QStringLiteral("LIVE")),
            (QStringList{QStringLiteral("3 3 1 0 0 0 0 0 %1 0.0 0.0 0.0 0.0 0.0").arg(force.GetString(5.0)),
                         QStringLiteral("3 25 0 0 0 0 0 1 0.0 0.0 0.0 0.0 0.0 %1").arg(moment.GetString(2.5))}));
  EXPECT_EQ(LoadTexts(*fm->GetMemberSpanByName(QStringLiteral("2")), flt_Action, QStringLiteral("LIVE")),
            QStringList{QStringLiteral("2 0.5 2.0 0.0 0.0 0.0 -1.0 -0.5 -2.0 0.0 0.0 0.0 -0.5")});
  // Node results of the archive, blank- or comma-separated alike: the
  // displacement with the reaction of its case after it.
  EXPECT_EQ(LoadTexts(*fm->GetNodeByName(QStringLiteral("2")), flt_Result, QStringLiteral("DEAD LOAD")),
            QStringList{QStringLiteral("2 0.004 -0.001 0.0 0.0 0.0 0.0 0 0 0 0 0 0")});
  EXPECT_EQ(LoadTexts(*fm->GetNodeByName(QStringLiteral("1")), flt_Result, QStringLiteral("LIVE")),
            QStringList{QStringLiteral("1 0.0 0.0 0.0 0.0 0.0 0.0 0.5 5.0 0.0 0.0 0.0 1.0")});

  // Without its results file the archive still imports, without actions.
  QFile::remove(dir.filePath(QStringLiteral("Frame.MF")));
  ASSERT_TRUE(fm->LoadDataFromFile(nullptr));
  EXPECT_TRUE(LoadTexts(*fm->GetMemberSpanByName(QStringLiteral("2")), flt_Action, QStringLiteral("LIVE")).isEmpty());
  EXPECT_EQ(fm->numberOfMemberSpans(), 2);
}

TEST_F(FrameImportTest, AReimportKeepsRecurringFrameLoadsAndDropsRenamedOnes) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  ASSERT_TRUE(Import(fm, QStringLiteral("gass.txt"), Fixture("frame_gass.txt")));
  VeskCompFrameLoadClass* live = fm->GetLoadCombination(2)->GetFrameLoadByName(QStringLiteral("LIVE"));
  live->setApply(true);
  QByteArray renamed = Fixture("frame_gass.txt").replace("1,\"DEAD\"", "1,\"PERMANENT\"");
  ASSERT_TRUE(Import(fm, QStringLiteral("gass.txt"), renamed));
  EXPECT_EQ(CaseNames(*fm, 2), (QStringList{QStringLiteral("LIVE"), QStringLiteral("PERMANENT")}));
  EXPECT_EQ(fm->GetLoadCombination(2)->GetFrameLoadByName(QStringLiteral("LIVE")), live);
  EXPECT_TRUE(live->apply());
}

struct BadFrameFile {
  FrameModelTypeSet kind;
  const char* what;
  std::function<QByteArray(QByteArray)> make;
  const char* message;  // part of the message after the line
};

QByteArray Swap(QByteArray text, const char* from, const char* to) {
  EXPECT_TRUE(text.contains(from)) << from;
  return text.replace(from, to);
}

QByteArray Huge(QByteArray text) {
  const qsizetype eol = text.indexOf('\n');
  return text.left(eol + 1) + QByteArray(10 * 1024 * 1024, 'x') + "\n" + text.mid(eol + 1);
}

const char* const kFixtureOf[] = {"frame_multi.txt", "frame_gass.txt", "frame_stran.arc"};

TEST_F(FrameImportTest, ABadFileIsRefusedWithItsLineAndChangesNothing) {
  const std::vector<BadFrameFile> table = {
      {fmt_MultiFrame, "another format", [](QByteArray) { return Fixture("frame_gass.txt"); }, "no JOINTS block"},
      {fmt_MultiFrame, "truncated", [](QByteArray t) { return t.left(t.indexOf("    M2")); }, "1 of 3 members"},
      {fmt_MultiFrame, "abc coordinate",
       [](QByteArray t) { return Swap(t, "     2       0.000       3.000", "     2       0.000         abc"); },
       "\"abc\" is not a number"},
      {fmt_MultiFrame, "count of 1e9",
       [](QByteArray t) { return t.left(t.indexOf("     4  ")).replace("JOINTS\r\n4", "JOINTS\r\n1000000000"); },
       "3 of 1000000000 joints"},
      {fmt_MultiFrame, "joint 99", [](QByteArray t) { return Swap(t, "    M2     2     3", "    M2     2    99"); },
       "joint 99 of 4"},
      {fmt_MultiFrame, "member load on no member", [](QByteArray t) { return Swap(t, "     1    M2 13", "     1    M9 13"); },
       "\"M9\""},
      {fmt_MultiFrame, "10 MB line", Huge, "longer than"},
      {fmt_SpaceGass, "another format", [](QByteArray) { return Fixture("frame_multi.txt"); }, "not a file of this kind"},
      {fmt_SpaceGass, "truncated", [](QByteArray t) { return t.left(t.indexOf("2,3,-0.5")); }, "REACTIONS block ends"},
      {fmt_SpaceGass, "abc coordinate", [](QByteArray t) { return Swap(t, "2,0,10,0", "2,0,abc,0"); }, "\"abc\" is not a number"},
      {fmt_SpaceGass, "node 99", [](QByteArray t) { return Swap(t, "2,0,x,x,x,2,3,2", "2,0,x,x,x,2,99,2"); }, "node \"99\""},
      {fmt_SpaceGass, "case without title", [](QByteArray t) { return Swap(t, "1,2,0,-10.0", "3,2,0,-10.0"); },
       "load case 3 has no title"},
      {fmt_SpaceGass, "load value", [](QByteArray t) { return Swap(t, "1,2,0,-10.0", "1,2,0,-1O.0"); }, "\"-1O.0\""},
      {fmt_SpaceGass, "10 MB line", Huge, "longer than"},
      // 1e308 % of the span was once written into the load text as "inf".
      {fmt_SpaceGass, "position 1e308 %", [](QByteArray t) { return Swap(t, "2,2,x,L,%,25,", "2,2,x,L,%,1e308,"); },
       "outside its member"},
      {fmt_SpaceGass, "position past the end", [](QByteArray t) { return Swap(t, "1,2,x,A,%,0,100,", "1,2,x,A,%,0,101,"); },
       "outside its member"},
      // 2 sqrt(3) x 1e9 mm between two nodes made a span whose drawn axis
      // overflowed an integer.
      {fmt_SpaceGass, "far node", [](QByteArray t) { return Swap(t, "3,13.1233595801,10,0", "3,1640420,1640420,1640420"); },
       "the X coordinate is out of range"},
      {fmt_MicroStran, "another format", [](QByteArray) { return Fixture("frame_gass.txt"); }, "not an archive"},
      {fmt_MicroStran, "truncated", [](QByteArray t) { return t.left(t.indexOf("CASE 2")); }, "before its END"},
      {fmt_MicroStran, "abc coordinate", [](QByteArray t) { return Swap(t, "NODE 2 0 3 0", "NODE 2 0 abc 0"); },
       "\"abc\" is not a number"},
      {fmt_MicroStran, "node 99", [](QByteArray t) { return Swap(t, "MEMB 2 2 3", "MEMB 2 2 99"); }, "node \"99\""},
      {fmt_MicroStran, "member load", [](QByteArray t) { return Swap(t, "END\n", "MBLD 1 2 0 -5 0 0\nEND\n"); },
       "(MBLD)"},
      {fmt_MicroStran, "reaction value", [](QByteArray t) { return Swap(t, "1 3 -1.5 30.0", "1 3 -1.5 3O.0"); },
       "\"3O.0\""},
      {fmt_MicroStran, "results cut within a case",
       [](QByteArray t) { return t.left(t.indexOf("2, 3, -0.5")); }, "REACTIONS block ends"},
      {fmt_MicroStran, "10 MB line", Huge, "longer than"},
  };
  for (const BadFrameFile& row : table) {
    SCOPED_TRACE(row.what);
    VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(row.kind);
    const QString name = QStringLiteral("frame%1.txt").arg(model->numberOfFrameModels());
    const QByteArray good = Fixture(kFixtureOf[row.kind]);
    messages.clear();
    ASSERT_TRUE(Import(fm, name, good)) << messages.dialogs().join('\n').toStdString();
    fm->GetLoadCombination(1)->GetFrameLoad(1)->setApply(true);
    const QString before = FrameXml(*fm);
    messages.clear();
    EXPECT_FALSE(Import(fm, name, row.make(good)));
    ASSERT_EQ(messages.dialogs().size(), 1);
    const QString text = messages.dialogs()[0];
    EXPECT_TRUE(text.contains(dir.filePath(name))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(row.message))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(", line "))) << text.left(300).toStdString();
    fm->setSourceFile(dir.filePath(name));
    EXPECT_EQ(FrameXml(*fm), before);
  }
}

TEST_F(FrameImportTest, AMissingFileIsReportedAndChangesNothing) {
  for (FrameModelTypeSet kind : {fmt_MultiFrame, fmt_SpaceGass, fmt_MicroStran}) {
    VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(kind);
    fm->setSourceFile(dir.filePath(QStringLiteral("absent.txt")));
    const QString before = FrameXml(*fm);
    messages.clear();
    EXPECT_FALSE(fm->LoadDataFromFile(nullptr));
    ASSERT_EQ(messages.dialogs().size(), 1);
    EXPECT_TRUE(messages.dialogs()[0].contains(QStringLiteral("source file does not exist.\r\n(")));
    EXPECT_EQ(FrameXml(*fm), before);
  }
}

// A model read from a file has a source file while that file is there, so
// it can be picked and refreshed; only the Multiframe model says why not.
// The base model, of no file kind, has none even with a file named.
TEST_F(FrameImportTest, AModelReadFromAFileHasItUntilTheFileIsGone) {
  VeskCompFrameModelClass* gass = model->CreateAndAddFrameModel(fmt_SpaceGass);
  ASSERT_TRUE(Import(gass, QStringLiteral("gass.txt"), Fixture("frame_gass.txt")));
  const struct {
    FrameModelTypeSet kind;
    bool saysWhy;
  } kinds[] = {{fmt_MultiFrame, true}, {fmt_SpaceGass, false}, {fmt_MicroStran, false}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(int(k.kind));
    VeskCompFrameModelClass* fm = gass;
    if (k.kind != fmt_SpaceGass) {
      fm = model->CreateAndAddFrameModel(k.kind);
      QFile f(dir.filePath(QStringLiteral("source%1.txt").arg(int(k.kind))));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("x\n");
      fm->setSourceFile(f.fileName());
    }
    const QString path = fm->sourceFile();
    messages.clear();
    EXPECT_TRUE(fm->HasSourceFile());
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(fm->HasSourceFile());
    fm->setSourceFile(dir.path());  // a folder is no source file
    EXPECT_FALSE(fm->HasSourceFile());
    EXPECT_EQ(messages.dialogs().size(), k.saysWhy ? 2 : 0);
  }
  VeskCompFrameModelClass base(nullptr);
  base.setSourceFile(QStringLiteral(ZURI_TEST_DATA_DIR "/frame/frame_gass.txt"));
  EXPECT_FALSE(base.HasSourceFile());
}

// Numbers of a frame file: the quick reading of plain decimals accepts what
// the locale reading accepts, and nothing that is not a finite number.
TEST(FrameNumbers, PlainAndOddTextsReadAsTheLocaleReadsThem) {
  struct Case {
    const char* text;
    std::optional<double> want;
  } cases[] = {
      {"12.5", 12.5},     {"  -0.125 ", -0.125}, {"+1.5", 1.5},   {"1e3", 1000},   {"-2.5E-2", -0.025},
      {".5", 0.5},        {"5.", 5},             {"007", 7},      {"+-1", {}},     {"--1", {}},
      {"+", {}},          {"-", {}},             {"1e", {}},      {"1.2.3", {}},   {"0x10", {}},
      {"1,5", {}},        {"inf", {}},           {"-inf", {}},    {"nan", {}},     {"infinity", {}},
      {"1e400", {}},      {"", {}},              {"abc", {}},     {"1 2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> got = FrameReadReal(QString::fromLatin1(c.text));
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) EXPECT_DOUBLE_EQ(*got, *c.want);
    // The same as the locale's reading wherever that gives a finite number.
    bool ok = false;
    const double locale = QString::fromLatin1(c.text).trimmed().toDouble(&ok);
    EXPECT_EQ(got.has_value(), ok && std::isfinite(locale));
  }
  // Long and non-Latin texts take the locale's road.
  EXPECT_EQ(FrameReadReal(QString(70, QLatin1Char('1'))), QString(70, QLatin1Char('1')).toDouble());
  EXPECT_FALSE(FrameReadReal(QStringLiteral("\u0661")));
}

// The longest span the readers accept, corner to corner of the coordinate
// limit: 2 sqrt(3) x 5e8 = 1.732e9 mm, whose axis of 1.1 x that plus the
// diameter still fits an integer; a longer one is held at the largest.
TEST_F(FrameImportTest, TheLongestAcceptedSpanDrawsItsAxesWithinAnInteger) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  const float c = float(kMaxFrameCoordinateMm);
  for (const float far : {c, 4 * c}) {
    VeskCompFrameNodeClass* a = fm->CreateAndAddNode(TPoint3D{-far, -far, -far});
    VeskCompFrameNodeClass* b = fm->CreateAndAddNode(TPoint3D{far, far, far});
    VeskCompFrameMemberSpanClass* span = fm->CreateAndAddMemberSpanBetween(a, b);
    span->UpdateCoordinateSystem();
    const double length = span->spanLength();
    const double dia = span->coordinateSystem()->diameter();
    const double expected = std::min(std::nearbyint(1.1 * length) + dia, double(INT32_MAX));
    EXPECT_EQ(span->coordinateSystem()->lengthX(), std::int32_t(expected)) << far;
    EXPECT_GT(span->coordinateSystem()->lengthY(), 0) << far;
  }
}

}  // namespace frame_import_test
