// Frame load strings becoming the member loads of a member taken from the
// frame: combination labels, wrapped and reversed point loads, divided
// axial loads, end moments against their minimum, and the refresh.
#include "../CompModelTestSupport.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompSpaceGassModel.h"
#include "VeskProgress.h"
#include "VeskRounding.h"

using namespace comp_model_test;

namespace frame_transfer_test {

// Every state a progress window would be shown.
struct RecordingProgress : VeskProgressClass {
  QStringList shown;
  void Update() override { shown << QStringLiteral("%1 %2/%3").arg(caption()).arg(position()).arg(max()); }
};

class FrameTransferTest : public CompModelTest {
 protected:
  // A frame span S1 of 6000 (or 3000) mm along X, drawn from its left end
  // or, reversed, from its right end; a member made from it.
  VeskCompMemberClass* MemberOn(bool reversed, float length = 6000) {
    fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
    VeskCompFrameNodeClass* a = fm->CreateAndAddNode({0, 0, 0});
    VeskCompFrameNodeClass* b = fm->CreateAndAddNode({length, 0, 0});
    a->setName(QStringLiteral("N1"));
    b->setName(QStringLiteral("N2"));
    span = reversed ? fm->CreateAndAddMemberSpanBetween(b, a) : fm->CreateAndAddMemberSpanBetween(a, b);
    span->setName(QStringLiteral("S1"));
    span->setSelected(true);
    fm->UpdateSelectedItems();
    VeskCompMemberClass* m = model->CreateAndAddCompMember(false);
    m->setMemberType(mt_CompFrameAltGeo);
    fm->UpdateMemberData(m, true);
    return m;
  }
  void Record(const char* name, FrameLoadTypeSet type, const char* text) {
    VeskCompFrameMemberSpanLoadClass* r = span->CreateAndAddLoad();
    r->setName(QString::fromLatin1(name));
    r->setLoadType(type);
    r->setLoadString(QString::fromLatin1(text));
  }
  void Apply(int comb, const char* name) {
    VeskCompFrameLoadClass* l = fm->GetLoadCombination(comb)->CreateAndAddFrameLoad();
    l->setName(QString::fromLatin1(name));
    l->setApply(true);
  }
  static QStringList Loads(const VeskCompMemberLoadCollectionClass* loads) {
    QStringList out;
    for (int i = 1; i <= loads->numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* l = loads->GetMemberLoad(i);
      out << l->loadCase() + QLatin1Char('|') + l->loadType() + QLatin1Char('|') + l->magnitude() +
                 QLatin1Char('|') + l->location();
    }
    return out;
  }
  static QString Force(double v) { return VeskRoundingClass(nullptr, VeskRoundingRule::Force).GetString(v); }
  VeskCompFrameModelClass* fm = nullptr;
  VeskCompFrameMemberSpanClass* span = nullptr;
};

TEST_F(FrameTransferTest, APointLoadIsWrappedOrReversedAndEvaluated) {
  VeskCompMemberClass* m = MemberOn(false);
  ASSERT_EQ(m->spanList(), QStringLiteral("S1"));
  Record("G", flt_Load, "1 4 13 1.000 2.000 -5.0 -5.0");
  Apply(1, "G");
  Apply(12, "G");
  fm->UpdateMemberLoadData(*m, nullptr);
  // 1 m from the start; "-1*(-5.0)" evaluates to 5. Combination 12 is "12".
  // The member load keeps the magnitude without its trailing blank.
  const QString five = Force(5);
  EXPECT_EQ(Loads(m->memberLoadsX()), (QStringList{QStringLiteral("A|P|") + five + QStringLiteral("|1000"),
                                                   QStringLiteral("12|P|") + five + QStringLiteral("|1000")}));
  EXPECT_EQ(m->memberLoadsX()->GetMemberLoad(1)->sourceLoadName(), QStringLiteral("G"));

  // The span drawn the other way: 6000 - 1000 = 5000, the plain value.
  VeskCompMemberClass* r = MemberOn(true);
  Record("G", flt_Load, "1 4 13 1.000 2.000 -5.0 -5.0");
  Apply(1, "G");
  fm->UpdateMemberLoadData(*r, nullptr);
  EXPECT_EQ(Loads(r->memberLoadsX()), QStringList{QStringLiteral("A|P|") + Force(-5) + QStringLiteral("|5000")});
}

TEST_F(FrameTransferTest, ADividedAxialLoadAndEndMomentsAgainstTheirMinimum) {
  VeskCompMemberClass* m = MemberOn(false, 3000);
  // 2 divisions of 1500 mm from 2 to 4 kN/m: centres 750 and 2250;
  // (2 + 3) / 2 x 1.5 = 3.75 and (3 + 4) / 2 x 1.5 = 5.25.
  Record("G", flt_Load, "1 4 4 0 0 2 4");
  // End moments: 0.005 is below the 0.01 minimum, 0.02 is not.
  Record("G", flt_Action, "S1 0 0 0 0 0 0.005 0 0 0 0 0 0.02");
  Apply(1, "G");
  fm->UpdateMemberLoadData(*m, nullptr);
  const QStringList loads = Loads(m->memberLoadsX());
  EXPECT_TRUE(loads.contains(QStringLiteral("A|U|") + Force(3.75) + QLatin1Char(' ') + Force(5.25) +
                             QStringLiteral("|750 2250")))
      << loads.join(QLatin1Char('\n')).toStdString();
  // -1 x 0.02 at the second end.
  EXPECT_TRUE(loads.contains(QStringLiteral("A|M|") + Force(-0.02) + QStringLiteral("|3000")))
      << loads.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(loads.size(), 2);
  // A record of a moment about the member's axis is not transferred.
  span->ClearAllLoads();
  Record("G", flt_Load, "1 4 5 1.0 1.0 3.0 3.0");
  fm->UpdateMemberLoadData(*m, nullptr);
  EXPECT_TRUE(Loads(m->memberLoadsX()).isEmpty());
  EXPECT_TRUE(Loads(m->memberLoadsY()).isEmpty());
}

TEST_F(FrameTransferTest, TwoLoadsOfOnePlaceMergeIntoTheirSum) {
  VeskCompMemberClass* m = MemberOn(false);
  Record("G", flt_Load, "1 4 13 1.000 2.000 -5.0 -5.0");
  Record("G", flt_Load, "1 4 13 1.000 2.000 -2.5 -2.5");
  Apply(1, "G");
  fm->UpdateMemberLoadData(*m, nullptr);
  EXPECT_EQ(Loads(m->memberLoadsX()), QStringList{QStringLiteral("A|P|") + Force(7.5) + QStringLiteral("|1000")});
}

TEST_F(FrameTransferTest, TheTransferStepsItsProgressPerRecordVisited) {
  VeskCompMemberClass* m = MemberOn(false);
  Record("G", flt_Load, "1 4 13 1.000 2.000 -5.0 -5.0");
  Record("Q", flt_Load, "1 4 13 1.000 2.000 -2.5 -2.5");
  Apply(1, "G");
  Apply(2, "Q");
  // Two set frame loads, each visiting both records of S1.
  RecordingProgress progress;
  progress.setCaption(QStringLiteral("Loads"));
  fm->UpdateMemberLoadData(*m, nullptr, &progress);
  EXPECT_EQ(progress.shown, (QStringList{QStringLiteral("Loads 0/4"), QStringLiteral("Loads 1/4"),
                                         QStringLiteral("Loads 2/4"), QStringLiteral("Loads 3/4"),
                                         QStringLiteral("Loads 4/4")}));
  EXPECT_EQ(Loads(m->memberLoadsX()).size(), 2);
}

TEST_F(FrameTransferTest, ARefreshRemovesAMemberWhoseSpanIsGone) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("frame.txt"));
  const auto write = [&](const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  };
  const QByteArray two = "SPACE GASS\nUNITS LENGTH:m\nNODES\n1,0,0,0\n2,3,0,0\n3,6,0,0\nMEMBERS\n"
                         "A,0,x,x,x,1,2,1\nB,0,x,x,x,2,3,1\nTITLES\n1,\"G\"\n";
  write(two);
  fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  fm->setSourceFile(path);
  ASSERT_TRUE(fm->LoadDataFromFile(nullptr));
  VeskCompMemberClass* source = model->CreateAndAddCompMember(false);
  source->setMemberType(mt_CompFrame);
  source->setFrameModel(fm);
  VeskCompMemberClass* taken[2] = {};
  for (int i = 0; i < 2; ++i) {
    fm->SetSpansSelected(false);
    fm->GetMemberSpan(i + 1)->setSelected(true);
    fm->UpdateSelectedItems();
    taken[i] = model->CreateAndAddCompMember(false);
    taken[i]->setMemberType(mt_CompFrameAltGeo);
    taken[i]->setSourceMember(source);
    fm->UpdateMemberData(taken[i], true);
  }
  ASSERT_EQ(taken[1]->spanList(), QStringLiteral("B"));
  const int before = model->numberOfMembers();
  write("SPACE GASS\nUNITS LENGTH:m\nNODES\n1,0,0,0\n2,3,0,0\nMEMBERS\nA,0,x,x,x,1,2,1\nTITLES\n1,\"G\"\n");
  RecordingProgress progress;
  ASSERT_TRUE(fm->RefreshAllData(nullptr, &progress));
  EXPECT_EQ(model->numberOfMembers(), before - 1);
  // One position per member of the model as the refresh began.
  EXPECT_EQ(progress.shown, (QStringList{QStringLiteral("Refresh Frame members 0/3"),
                                         QStringLiteral("Refresh Frame members 1/3"),
                                         QStringLiteral("Refresh Frame members 2/3"),
                                         QStringLiteral("Refresh Frame members 3/3")}));
  // A file that is refused changes nothing and removes nothing.
  write("not a frame file\n");
  EXPECT_FALSE(fm->RefreshAllData(nullptr));
  EXPECT_EQ(model->numberOfMembers(), before - 1);
  EXPECT_EQ(fm->numberOfMemberSpans(), 1);
}

}  // namespace frame_transfer_test
