// The timber house on the job road: the carport portal's beam from a frame
// text file; the lintel L1 of two 190 x 45 MGP10
// over 2400, held at its supports only, and the verandah post C1 of two
// 90 x 45 F17 seasoned hardwood 2400 high under L1's reaction, on the
// default libraries read from disk, calculated by the real engine, the job
// printed whole, saved, reopened by a fresh road and printed again; the
// frame model editor's Cancel, OK, Undo and Redo under two portals.
#include "JobLinksTestSupport.h"
#include "NewProcess.h"
#include "PrintCompFrameSummary.h"
#include "VeskMemberSchedule.h"

#include <QRegularExpression>

#include <algorithm>

#include "../../../../beamcolumn/tests/report/ReportTestSupport.h"
#include "../../../reports/tests/PrintJobRoadTestSupport.h"
#include "CalcReaction.h"
#include "CompLoadGridRules.h"
#include "VeskCompFrameMemberViewer.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelEditor.h"
#include "VeskCompMemberGridEditor.h"
#include "VeskInputEditorCore.h"
#include "TimberBearingTexts.h"
#include "CheckPointCombinationData.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskReportSelection.h"

namespace {

using namespace job_links_test;

class CompTimberHouseRoadTest : public JobLinksRoadTest {
 protected:
  // A timber mark as the new-mark form makes it, pinned over Span on F27
  // seasoned softwood, both edges held at its ends only.
  VeskCompMemberClass* AddTimberMark(const QString& mark, bool column, double span, const char* material,
                                     const char* depth, const char* width, const char* grade, int pieces) {
    VeskCompModelClass* comp = Comp();
    VeskMemberClass* current = comp->currentMember();
    VeskCompMemberClass* m = comp_road::NewMark(*comp, settings.get(), mark, column, span,
                                                column ? QStringLiteral("Verandah post") : QStringLiteral("Lintel ") + mark);
    VeskCompMaterialDataClass* d = m->materialData();
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(QLatin1String(material));
    t->timberData.TimberGradeName.Assign(QLatin1String(grade));
    t->timberData.DepthDimensionName.Assign(QLatin1String(depth));
    t->timberData.WidthDimensionName.Assign(QLatin1String(width));
    t->setNumberOf(pieces);
    t->FixUp();
    SeatOnTimber(*m);
    for (double x : {0.0, span}) {
      VeskCompMemberRestraintClass* end = m->CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
      end->setTopType(mrt_Full);
      end->setBottomType(mrt_Full);
    }
    m->restraintData()->setIsDefined(true);
    comp->setCurrentMember(current ? current : m);
    return m;
  }
  // Pinned supports of F27 seasoned softwood.
  static void SeatOnTimber(VeskCompMemberClass& m) {
    for (int i = 1; i <= m.GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportClass* s = m.GetMemberXYSupport(true, i);
      s->setSupportType(mst_Pin);
      VeskCompSupportMaterialClass* sm = s->material();
      sm->supportData.MaterialType = smt_Timber;
      sm->supportData.TimberMaterialName.Assign(QStringLiteral("Seasoned Softwood"));
      sm->supportData.TimberGradeName.Assign(QStringLiteral("F27"));
      sm->FixUp();
    }
  }
  // L1 under G 3.0 and Q 1.1 kN/m beside its self weight; C1 under L1's
  // second reaction.
  void MakeHouse() {
    VeskCompMemberClass* l1 = AddTimberMark(QStringLiteral("L1"), false, 2400, "MGP Pine", "190", "45", "MGP10", 2);
    AddLoad(*l1, "A", "U", QStringLiteral("3.0"), QStringLiteral("0"));
    AddLoad(*l1, "2", "U", QStringLiteral("1.1"), QStringLiteral("0"));
    VeskCompMemberClass* c1 =
        AddTimberMark(QStringLiteral("C1"), true, 2400, "Seasoned Hardwood", "90", "45", "F17", 2);
    AddLoad(*c1, "A", "A", QStringLiteral("R>2L1"), QStringLiteral("0"));
    for (const char* mark : {"L1", "C1"}) {
      EXPECT_TRUE(Calculate(*Mark(QLatin1String(mark)))) << mark << " " << Messages().join(u'|').toStdString();
    }
  }
  // The largest of a kind's results over the check points of combination c:
  // its ratio and the point's combination record.
  static const CheckPointCombinationDataClass* Critical(const VeskCompMemberClass& m, ActionTypeSet kind, int c,
                                                        double* ratio, bool aboutY = false) {
    const VeskCompCalculationDataClass* data = aboutY ? m.calculationDataY() : m.calculationDataX();
    const CheckPointCombinationDataClass* at = nullptr;
    *ratio = 0;
    for (int i = 1; data && i <= data->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
      const InternalActionsClass* a = p->GetIntAct(kind);
      const CheckPointCombinationDataClass* pc = p->GetCombinationData(c);
      const InternalActionsCombinationDataClass* ac = a ? a->GetCombinationData(c) : nullptr;
      if (!ac || !pc) continue;
      if (const double r = ac->checkRatio(); r > *ratio) {
        *ratio = r;
        at = pc;
      }
    }
    return at;
  }
};

TEST_F(CompTimberHouseRoadTest, TheLintelOfTwoPiecesBucklesAsOnePieceAndThePostAboutItsWeakAxis) {
  MakeHouse();
  VeskCompMemberClass* l1 = Mark(QStringLiteral("L1"));
  VeskCompMemberClass* c1 = Mark(QStringLiteral("C1"));
  ASSERT_TRUE(l1 && c1 && l1->calculated() && c1->calculated());
  // L1, combination 1 (1.35G, k1 0.57): pieces not joined, each 45 wide,
  // its compression edge held at 2400 (Cl 3.2.3.2 Eq 3.2(4)): S1 = 1.25 x
  // (190/45) (2400/190)^0.5 = 18.76, rho_b 0.75, k12 = 1.5 - 0.05 x 14.07 =
  // 0.797; phi 0.85 (MGP, a primary member), k9 1.14: phi M = 0.85 x 0.57 x
  // 1.14 x 0.797 x 17 x 2 x 45 x 190^2 / 6 = 4.05 kNm. Its self weight 2 x
  // 0.190 x 0.045 x 500 kg/m3 = 0.084 kN/m: M* = 1.35 (3.0 + 0.084) 2.4^2 / 8
  // = 3.00 kNm, f/F 0.74 (with k12 1 it would read 0.59).
  double ratio = 0;
  const CheckPointCombinationDataClass* bend = Critical(*l1, at_Moment, 1, &ratio);
  ASSERT_TRUE(bend);
  EXPECT_NEAR(bend->combData.K12Bend, 0.797, 0.002);
  EXPECT_NEAR(bend->combData.Fbx, 4.05, 0.02);
  EXPECT_NEAR(ratio, 0.74, 0.01);
  // C1: N* = L1's reaction under 1.35G and 1.35 x its own weight, 2 x 0.090
  // x 0.045 x 1150 kg/m3 (seasoned hardwood, the library's figure for self
  // weight) x 9.807 x 2.4 = 0.2193 kN; L1's reaction 1.35 x (3.0 + 0.084) x
  // 1.2 = 4.996 kN, N* = 4.996 + 1.35 x 0.2193 = 5.29 kN.
  // Whichever axis it is analysed about, each piece buckles about its own
  // minor axis: S = 2400/45 = 53.3, rho_c 1.08, k12 = 200/57.6^2 = 0.0603, phi Nc = 0.95 x 0.57 x 0.0603 x
  // 34 x 2 x 90 x 45 = 9.00 kN; about its major axis 2400/90 = 26.7, k12 =
  // 200/28.8^2 = 0.241.
  const double nStar = std::fabs(CompMemberEngine()->GetCombinationReaction(*l1, true, 1, 2)) + 1.35 * 0.2193;
  EXPECT_NEAR(nStar, 5.29, 0.02);
  for (const bool aboutY : {false, true}) {
    SCOPED_TRACE(aboutY ? "about y" : "about x");
    const CheckPointCombinationDataClass* axial = Critical(*c1, at_Axial, 1, &ratio, aboutY);
    ASSERT_TRUE(axial);
    EXPECT_NEAR(std::min(axial->combData.K12X, axial->combData.K12Y), 0.0603, 0.0005);
    EXPECT_NEAR(std::max(axial->combData.K12X, axial->combData.K12Y), 0.241, 0.001);
    EXPECT_NEAR(axial->combData.Fc, 9.00, 0.05);
    // Both axes carry the whole axial load, the post's own weight with it.
    EXPECT_NEAR(ratio, nStar / 9.00, 0.01);
    const VeskCompCalculationDataClass* data = aboutY ? c1->calculationDataY() : c1->calculationDataX();
    double largest = 0;
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i)
      if (const InternalActionsClass* a = data->GetCheckPoint(i)->GetIntAct(at_Axial))
        if (const InternalActionsCombinationDataClass* ac = a->GetCombinationData(1))
          largest = std::max(largest, std::fabs(ac->resultValue()));
    EXPECT_NEAR(largest, nStar, 0.01);
  }

  // The bearing blocks of C1's ends in every combination, its top carrying
  // no lateral load: none lists a factor it never worked out as 0.
  for (const bool aboutY : {false, true}) {
    const VeskCompCalculationDataClass* data = aboutY ? c1->calculationDataY() : c1->calculationDataX();
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
      if (!data->FindReactionAtDistance(p->distance())) continue;
      for (int c = 1; c <= 2; ++c) {
        report_test::MeasuringCanvas page(QFont(QStringLiteral("Arial"), 8));
        TReportCursor rc(page.canvas);
        WriteTimberSupportBearingText(rc, CalcTextContext{*c1, aboutY ? lat_YAxis : lat_XAxis, c, *settings, *p});
        for (const auto& t : page.device.engine.texts)
          EXPECT_FALSE(t.text.contains(QLatin1String("entered as 0"))) << t.text.toStdString() << " at " << p->distance()
                                                                        << " combination " << c << " " << aboutY;
      }
    }
  }

  // The pages say what the checks took, and no internal message.
  const QStringList first = PrintJob(QStringLiteral("house.pdf"));
  ASSERT_FALSE(first.isEmpty());
  const QString all = first.join(u'\n');
  for (const char* absent :
       {"Module ", "Vesk", "entered as 0", "Mcr = 0.00", "continuously restrained on the Compression"})
    EXPECT_FALSE(all.contains(QLatin1String(absent))) << absent << "\n" << all.toStdString();
  // Each page names the density its self weight took: L1's MGP10 500 kg/m3,
  // C1's seasoned hardwood 1150.
  for (const char* density : {"Density for the self weight = 500 kg/m", "Density for the self weight = 1150 kg/m"})
    EXPECT_TRUE(all.contains(QLatin1String(density))) << density << "\n" << all.toStdString();

  // Saved, reopened by a fresh road, calculated and printed again: the same.
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  MakeRoad();
  settings->SetLastFileData(jobs, QStringLiteral("Job"));
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  for (const char* mark : {"L1", "C1"}) ASSERT_TRUE(Calculate(*Mark(QLatin1String(mark)))) << mark;
  const QStringList again = PrintJob(QStringLiteral("house-again.pdf"));
  ASSERT_EQ(again.size(), first.size());
  for (int i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].toStdString(), first[i].toStdString()) << "page " << i + 1;
}

}  // namespace

namespace {

// A floor joist J1, one 190 x 45 MGP10 over 3600 at 450 centres (SPC):
// without a load-sharing system k9 = 1.00 and its page says how to give it
// one; four grid lines added in the member grid editor, as "Set grid" opens
// it, give k9 (AS 1720.1 Cl 2.4.5.3, g of Table 2.7) with N1 = 1, N2 = 4 x 1
// = 4, s = 450, L = 3600: g31 = 1.00, g32 = 1.24,
//   k9 = 1.00 + (1 - 2 x 450 / 3600) x (1.24 - 1.00) = 1.18,
// which a fresh road reopening the saved job designs again, its page
// without the note.
TEST_F(CompTimberHouseRoadTest, AJoistAt450CentresSharesLoadOnceItsSystemIsGiven) {
  VeskCompMemberClass* j1 = AddTimberMark(QStringLiteral("J1"), false, 3600, "MGP Pine", "190", "45", "MGP10", 1);
  j1->setSpacing(450);
  AddLoad(*j1, "A", "U", QStringLiteral("1.0"), QStringLiteral("0"));
  const auto k9 = [&] {
    VeskCompMemberClass* m = Mark(QStringLiteral("J1"));
    const VeskCompCalculationDataClass* data = m ? m->calculationDataX() : nullptr;
    const VeskCompCheckPointClass* p = data && data->numberOfCheckPoints() > 0 ? data->GetCheckPoint(1) : nullptr;
    return p && p->spanMaterialData ? p->spanMaterialData->GetK(1, 9) : -1.0;
  };
  const QString note = QStringLiteral("No load-sharing system given: k9 = g31 (AS 1720.1 Cl 2.4.5.3).");
  ASSERT_TRUE(Calculate(*j1)) << Messages().join(u'|').toStdString();
  EXPECT_NEAR(k9(), 1.00, 1e-9);
  const QString alone = PrintJob(QStringLiteral("joist-alone.pdf")).join(u'\n');
  EXPECT_TRUE(alone.contains(note)) << alone.toStdString();
  EXPECT_TRUE(alone.contains(QStringLiteral("\"Set grid\""))) << alone.toStdString();

  Comp()->setCurrentMember(j1);
  {
    TFormVeskCompMemberGridEditor grid;
    grid.InitialiseData(road->job(), road->model(), settings.get());
    for (QAction* add : {grid.ActionAddLeft, grid.ActionAddLeft, grid.ActionAddRight, grid.ActionAddRight})
      add->trigger();
    grid.btnOK->click();
  }
  ASSERT_EQ(j1->numberOfGridElements(), 4);
  ASSERT_TRUE(Calculate(*j1)) << Messages().join(u'|').toStdString();
  EXPECT_NEAR(k9(), 1.18, 1e-9);
  const QString shared = PrintJob(QStringLiteral("joist-shared.pdf")).join(u'\n');
  EXPECT_FALSE(shared.contains(note)) << shared.toStdString();

  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  MakeRoad();
  settings->SetLastFileData(jobs, QStringLiteral("Job"));
  ASSERT_TRUE(road->OpenJob(jobs, QStringLiteral("Job")));
  ASSERT_TRUE(Mark(QStringLiteral("J1")));
  EXPECT_EQ(Mark(QStringLiteral("J1"))->numberOfGridElements(), 4);
  ASSERT_TRUE(Calculate(*Mark(QStringLiteral("J1"))));
  EXPECT_NEAR(k9(), 1.18, 1e-9);
  EXPECT_EQ(PrintJob(QStringLiteral("joist-again.pdf")).join(u'\n').toStdString(), shared.toStdString());
}

// A UDL row on L1's own user list, chosen in the load grid as a user does,
// keeps that list when the load module's lists are copied in again (the
// load window's OK), and the mark keeps its design.
TEST_F(CompTimberHouseRoadTest, ARowOnTheMarksOwnUserListKeepsItWhenTheLoadListsAreCopiedIn) {
  AddLoadMarks();
  VeskCompMemberClass* l1 = AddTimberMark(QStringLiteral("L1"), false, 2400, "MGP Pine", "190", "45", "MGP10", 2);
  road->model()->setCurrentModel(Comp());
  Comp()->setCurrentMember(l1);
  CompLoadGridRules grid;
  grid.setJobModel(road->model());
  grid.setSettings(settings.get());
  VeskCompMemberLoadClass* row = grid.AddUDLoad(0);  // the row's own list
  ASSERT_TRUE(row && row->UDLoad());
  ASSERT_EQ(row->UDLoad(), row->userUDLoad());
  EXPECT_EQ(row->UDLoadName(), QStringLiteral("USER"));
  Comp()->UpdateMemberUDLoads(Loads(), settings.get());
  EXPECT_EQ(row->UDLoad(), row->userUDLoad()) << "still its own list";
  EXPECT_EQ(row->UDLoadName(), QStringLiteral("USER"));
  // The load module's lists came in beside it.
  EXPECT_TRUE(l1->GetMemberUDLoadByName(QStringLiteral("RF1")));
}

}  // namespace

namespace {

// The carport portal read from a frame text file: its beam B1, 391 x 82
// GL18 over 3600, under the file's DEAD case of 2.0 kN/m.
class CompTimberHouseFrameTest : public CompTimberHouseRoadTest {
 protected:
  // The portal's file read into a frame model, its DEAD case applied and
  // its beam B1 chosen, as the frame model editor leaves it.
  // The DEAD case's member loads (their count line first) and B1's end
  // actions, as the analysis wrote them.
  static constexpr const char* kDeadUDL = "1\n     1    B1 14 0.000 0.000 -2.0 -2.0\n";
  static constexpr const char* kUDLActions = "B1 0.0 3.6 0.0 0.0 0.0 0.0 0.0 -3.6 0.0 0.0 0.0 0.0\n";
  // Node 3's displacements and reactions under DEAD: still, as the portal
  // stands on its posts.
  static constexpr const char* kStillNode3 = "3 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n";
  VeskCompFrameModelClass* ImportCarport(const char* memberLoads = kDeadUDL, const char* beamActions = kUDLActions,
                                         const char* beamSize = "391x82", const char* node3 = kStillNode3) {
    const QString file = root.path() + QStringLiteral("/carport.txt");
    {
      QFile f(file);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      QByteArray text("Carport portal\n"
                      "JOINTS\n3\n     1       0.000       0.000       0.000\n     2       0.000       2.400       0.000\n"
                      "     3       3.600       2.400       0.000\n"
                      "MEMBERS\n2\n    C1     1     2           0       90.00               391x82\n"
                      "    B1     2     3           0        0.00               ");
      text += beamSize;
      text += "\nSECTIONS\n1\n1\n391x82                 1 2 3 4 5 6 7 8 9\n"
              "RESTRAINTS\n2\n     1     1     1     1     1     1     1     1\n     2     3     1     1     1     0     0     0\n"
              "LOADS\n1\nLOAD CASE\nDEAD\nJOINT LOAD\n0\nMEMBER LOAD\n";
      text += memberLoads;
      text += "RESULTS\nDEAD (Linear)\nDISPLACEMENTS AND REACTIONS\n"
              "1 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n2 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n";
      text += node3;
      text += "MEMBER ACTIONS\nC1 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n";
      text += beamActions;
      f.write(text);
    }
    VeskCompFrameModelClass* fm = Comp()->CreateAndAddFrameModel(fmt_MultiFrame);
    fm->setSourceFile(file);
    EXPECT_TRUE(fm->LoadDataFromFile(nullptr)) << Messages().join(u'|').toStdString();
    if (!fm->GetLoadCombination(1) || !fm->GetLoadCombination(1)->GetFrameLoad(1)) return nullptr;
    fm->GetLoadCombination(1)->GetFrameLoad(1)->setApply(true);
    Comp()->setCurrentFrameModel(fm);
    fm->SetSpansSelected(false);
    if (!fm->GetMemberSpanByName(QStringLiteral("B1"))) return nullptr;
    fm->GetMemberSpanByName(QStringLiteral("B1"))->setSelected(true);
    fm->UpdateSelectedItems();
    return fm;
  }
  // The portal's frame mark (P1) as the new-mark form makes it.
  VeskCompMemberClass* MakeFrameMark(VeskCompFrameModelClass* fm, const QString& mark = QStringLiteral("P1")) {
    VeskCompMemberClass* frame = Comp()->CreateAndAddCompMember(false);
    frame->setMarkName(mark);
    frame->setMemberType(mt_CompFrame);
    frame->CreateDefaultLoad();
    frame->UpdateDefaultData(settings.get());
    frame->setFrameModel(fm);
    return frame;
  }
  // B1 made a mark (FB1) of the frame as the frame member editor makes it,
  // designed in timber.
  VeskCompMemberClass* MakeFrameBeam(VeskCompFrameModelClass* fm, VeskCompMemberClass* source,
                                     const QString& mark = QStringLiteral("FB1")) {
    VeskCompMemberClass* fb1 = Comp()->CreateAndAddCompMember(false);
    fb1->setMarkName(mark);
    fb1->setMemberType(mt_CompFrameAltGeo);  // a piece of the frame, as the editor lists it
    fb1->UpdateDefaultData(settings.get());
    fb1->setFrameModel(fm);
    if (source) fb1->setSourceMember(source);
    fm->UpdateMemberData(fb1, true);
    fb1->setDescription(fm->name() + QStringLiteral(" - member ") + fb1->spanList());
    // What the frame member editor gives a new mark.
    fm->UpdateMemberLoadData(*fb1, settings.get());
    fb1->UpdateDefaultSupportMaterialData(true, settings.get());
    fb1->UpdateDefaultRestraintsData(true, settings.get());
    fb1->UpdateDefaultRigidData(true, settings.get());
    VeskCompMaterialDataClass* d = fb1->materialData();
    if (!d) return nullptr;
    d->setSpanMaterialType(smt_Timber);
    if (!d->timberData()) return nullptr;
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Glulam"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("GL18"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("391"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("82"));
    t->FixUp();
    DeleteSelfWeight(*fb1);
    SeatOnTimber(*fb1);
    fb1->restraintData()->setIsDefined(true);
    Comp()->setCurrentMember(fb1);
    return fb1;
  }
};

// The file sizes B1 240x45, which FB1 is not designed as (391x82 GL18, the
// size the frame member editor gives a new mark): its actions came from
// another section, so FB1 is not fully checked and says which spans of the
// file sized it otherwise; on 391x82 it passes.
TEST_F(CompTimberHouseFrameTest, AMarkOnAnotherSizeThanItsFramesIsNotFullyChecked) {
  for (const char* size : {"240x45", "391x82"}) {
    SCOPED_TRACE(size);
    VeskCompFrameModelClass* fm = ImportCarport(kDeadUDL, kUDLActions, size);
    ASSERT_TRUE(fm);
    VeskCompMemberClass* p1 = MakeFrameMark(fm);
    VeskCompMemberClass* fb1 = MakeFrameBeam(fm, p1);
    ASSERT_TRUE(fb1);
    ASSERT_TRUE(Calculate(*fb1)) << Messages().join(u'|').toStdString();
    const bool other = QLatin1String(size) != QLatin1String("391x82");
    EXPECT_EQ(fb1->calculationStatus(), other ? cst_CalculationNotFullyChecked : cst_CalculationPass);
    EXPECT_EQ(fb1->checksNotMade().join(u'|').toStdString(),
              other ? "FB1 is not the size its frame file was analysed with (B1 240x45)" : "");
    Comp()->RemoveMember(fb1, false);
    Comp()->RemoveMember(p1, false);
    Comp()->RemoveFrameModel(fm);
  }
}

TEST_F(CompTimberHouseFrameTest, AFramesDeadCaseIsAPermanentLoad) {
  VeskCompFrameModelClass* fm = ImportCarport();
  ASSERT_TRUE(fm);
  VeskCompMemberClass* fb1 = MakeFrameBeam(fm, nullptr);
  ASSERT_TRUE(fb1);
  ASSERT_TRUE(Calculate(*fb1)) << Messages().join(u'|').toStdString();
  // The dead case from the frame is permanent: r = 0 <= 0.25 (AS 1720.1
  // Cl 2.4.1.2), j2 = 2 (Table 2.7). 5 x 2.0 x 3600^4 / (384 x 18500 x
  // 408.5e6) = 0.58 mm, crept 1.16 mm.
  double largest = 0, ratio = 1;
  const VeskCompCalculationDataClass* data = fb1->calculationDataX();
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
    if (const InternalActionsClass* a = p->GetIntAct(at_Deflect))
      if (const InternalActionsCombinationDataClass* c = a->GetCombinationData(1))
        largest = std::max(largest, std::fabs(c->resultValue()));
    if (p->GetCombinationData(1) && std::fabs(p->distance() - 1800) < 1)
      ratio = p->GetCombinationData(1)->GetLoadRatio(at_Moment);
  }
  EXPECT_LE(ratio, 0.25);
  EXPECT_NEAR(largest, 1.16, 0.02);
}

// A frame mark is never analysed itself: with no member designed from it
// nothing was checked, and its status, state and text say so; once its
// beam is designed and passes, so does the frame mark.
TEST_F(CompTimberHouseFrameTest, AFrameMarkWithNothingDesignedFromItIsNoPass) {
  VeskCompFrameModelClass* fm = ImportCarport();
  ASSERT_TRUE(fm);
  VeskCompMemberClass* frame = MakeFrameMark(fm);
  frame->Calculate(true, true, false, settings.get(), nullptr);
  EXPECT_TRUE(frame->calculated());
  EXPECT_NE(frame->calculationStatus(), cst_CalculationPass);
  EXPECT_TRUE(frame->notFullyChecked());
  EXPECT_FALSE(frame->calculatedOkAll());
  EXPECT_NE(frame->GetStateIndex(nullptr, false), 1) << "the plain pass state";
  EXPECT_TRUE(frame->notFullyCheckedText().contains(QLatin1String(kFrameMemberNotDesigned)))
      << frame->notFullyCheckedText().toStdString();

  VeskCompMemberClass* fb1 = MakeFrameBeam(fm, frame);
  ASSERT_TRUE(fb1);
  ASSERT_TRUE(Calculate(*fb1)) << Messages().join(u'|').toStdString();
  ASSERT_EQ(fb1->calculationStatus(), cst_CalculationPass);
  frame->UpdateCalculationStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationPass);
  EXPECT_TRUE(frame->calculatedOkAll());
  EXPECT_TRUE(frame->notFullyCheckedText().isEmpty());
}

}  // namespace

namespace {

// The carport as a user makes it: the frame mark P1 from the portal's file,
// its beam FB1 designed from it on the file's DEAD case of a 2.0 kN/m UDL
// (code 14) and a point load (code 13) at 1.800 m, both written -2.0 in the
// frame's downward-negative sign. The design takes each as the transfer
// writes it, -1*(-2.0): 2.0 kN/m over 0..3600 and P = 2.0 kN at 1800 (item
// 4; a point load has no end, items 5 and 7 go unused). Under 1.35G:
// M* = 1.35 (2.0 x 3.6^2 / 8 + 2.0 x 3.6 / 4) = 1.35 (3.24 + 1.80) = 6.80 kNm,
// each reaction 1.35 (2.0 x 3.6 / 2 + 2.0 / 2) = 1.35 x 4.6 = 6.21 kN (the
// 2.70 kN of the point load is its 2.0 kN times 1.35). The file's MEMBER
// ACTIONS of DEAD, under "DEAD (Linear)", give B1 4.6 kN of shear at each end.
class CompCarportFrameTest : public CompTimberHouseFrameTest {
 protected:
  static constexpr const char* kDeadLoads = "2\n     1    B1 14 0.000 0.000 -2.0 -2.0\n"
                                            "     2    B1 13 1.800 1.800 -2.0 -2.0\n";
  static constexpr const char* kDeadActions = "B1 0.0 4.6 0.0 0.0 0.0 0.0 0.0 -4.6 0.0 0.0 0.0 0.0\n";

  // P1 and FB1 as the new-mark form and the frame member editor leave them,
  // on the job's "SCHEDULE", FB1 calculated.
  VeskCompMemberClass* MakeCarport() {
    VeskCompFrameModelClass* fm = ImportCarport(kDeadLoads, kDeadActions);
    if (!fm) return nullptr;
    // Not the default: its round trip shows.
    fm->setUseAdditionalLoads(false);
    VeskCompMemberClass* frame = MakeFrameMark(fm);
    frame->setMemberSchedule(Comp()->GetMemberSchedule(Comp()->numberOfMemberSchedules()));
    VeskCompMemberClass* fb1 = MakeFrameBeam(fm, frame);
    if (!fb1) return nullptr;
    fb1->setMemberSchedule(frame->memberSchedule());
    EXPECT_TRUE(Calculate(*fb1)) << Messages().join(u'|').toStdString();
    return fb1;
  }
  // The same pages, page by page.
  static void ExpectPages(const QStringList& pages, const QStringList& want) {
    ASSERT_EQ(pages.size(), want.size()) << pages.join(u'\n').toStdString();
    for (int i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].toStdString(), want[i].toStdString()) << "page " << i + 1;
  }
  // The beam designed again as the window's Calculate does: its largest
  // moment and first reaction under combination 1.
  QString Designed(VeskCompMemberClass& beam) {
    EXPECT_TRUE(Calculate(beam)) << beam.markName().toStdString() << " " << Messages().join(u'|').toStdString();
    double moment = 0;
    for (int i = 1; i <= beam.calculationDataX()->numberOfCheckPoints(); ++i)
      if (const InternalActionsClass* a = beam.calculationDataX()->GetCheckPoint(i)->GetIntAct(at_Moment))
        if (const InternalActionsCombinationDataClass* c = a->GetCombinationData(1))
          moment = std::max(moment, std::fabs(c->resultValue()));
    return QStringLiteral("M* %1 kNm, R %2 kN")
        .arg(moment, 0, 'f', 2)
        .arg(std::fabs(CompMemberEngine()->GetCombinationReaction(beam, true, 1, 1)), 0, 'f', 2);
  }
  // What a reopened job must read the same: P1's frame link, FB1's, the
  // frame model's switches, and what FB1's design and the summary take.
  QStringList Reading() {
    QStringList lines;
    VeskCompMemberClass* p1 = Mark(QStringLiteral("P1"));
    VeskCompMemberClass* fb1 = Mark(QStringLiteral("FB1"));
    if (!p1 || !fb1) return {QStringLiteral("marks missing")};
    auto* fm = dynamic_cast<VeskCompFrameModelClass*>(p1->frameModel());
    lines << QStringLiteral("P1 frame model %1 index %2")
                 .arg(fm ? fm->name() : QStringLiteral("none"))
                 .arg(p1->frameModelIndex());
    lines << QStringLiteral("FB1 frame model %1 source %2 spans %3 type %4")
                 .arg(fb1->frameModel() == fm && fm ? QStringLiteral("P1's") : QStringLiteral("another"),
                      fb1->sourceMember() ? fb1->sourceMember()->markName() : QStringLiteral("none"), fb1->spanList())
                 .arg(int(fb1->memberType()));
    if (!fm) return lines;
    const VeskCompFrameLoadClass* dead = fm->GetLoadCombination(1)->GetFrameLoad(1);
    lines << QStringLiteral("linear actions %1, nonlinear actions %2, designed only %3, creep %4, DEAD applied %5")
                 .arg(fm->useMemberLoads())
                 .arg(fm->useAdditionalLoads())
                 .arg(fm->printDesignedMembersOnly())
                 .arg(fm->frameCreepFactor())
                 .arg(dead && dead->name() == QLatin1String("DEAD") && dead->apply());
    lines << QStringLiteral("file %1 read %2")
                 .arg(QFileInfo(fm->sourceFile()).fileName(), DateTimeToText(fm->dateEdited()));
    lines << Designed(*fb1);
    p1->UpdateCalculationStatus();
    lines << QStringLiteral("P1 status %1, FB1 status %2")
                 .arg(int(p1->calculationStatus()))
                 .arg(int(fb1->calculationStatus()));
    // The summary's applied loads and linear actions, as printed.
    fm->UpdateMemberSpansProperties();
    report_test::MeasuringCanvas page(QFont(QStringLiteral("Arial"), 8));
    for (const TFrameSummaryTable& t : {FrameAppliedLoadsTable(*fm, *settings, page.canvas, 2000),
                                        FrameActionsTable(*fm, *settings, false)}) {
      lines << t.title + QStringLiteral(": ") + (t.rows.empty() ? t.emptyText : QString());
      for (const TFrameTableRow& r : t.rows) lines << QStringLiteral("  ") + r.cells.join(u'|');
    }
    return lines;
  }
};

// Saved and opened again by a second start of the program: P1 keeps its
// frame model and FB1 its design, the summary and FB1's page say what the
// design took, and the whole print is the first one's.
TEST_F(CompCarportFrameTest, AFrameMarkKeepsItsFrameModelInANewProcessAndPrintsAsTheDesignTakesIt) {
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    // FB1 designed as the window's Calculate does, then printed whole.
    ASSERT_TRUE(Mark(QStringLiteral("FB1")) && Calculate(*Mark(QStringLiteral("FB1"))));
    new_process::Tell(QStringLiteral("print"), PrintJob(QStringLiteral("again.pdf")).join(QStringLiteral("\n<page>\n")));
    new_process::Tell(QStringLiteral("reading"), Reading().join(u'\n'));
    return;
  }
  ASSERT_TRUE(MakeCarport());
  const QStringList first = PrintJob(QStringLiteral("first.pdf"));
  const QStringList reading = Reading();
  const QStringList expected = {
      QStringLiteral("P1 frame model MultiFrame model 1 index 1"),
      QStringLiteral("FB1 frame model P1's source P1 spans B1 type %1").arg(int(mt_CompFrameAltGeo)),
      QStringLiteral("linear actions 1, nonlinear actions 0, designed only 1, creep 1, DEAD applied 1"),
      QStringLiteral("file carport.txt read ") +
          DateTimeToText(dynamic_cast<VeskCompFrameModelClass*>(Mark(QStringLiteral("P1"))->frameModel())->dateEdited()),
      QStringLiteral("M* 6.80 kNm, R 6.21 kN"),
      QStringLiteral("P1 status %1, FB1 status %1").arg(int(cst_CalculationPass)),
      QStringLiteral("Applied Loads: "),
      QStringLiteral("  DEAD|U|2.00 kN/m|2.00 kN/m|0.0|0.0|B1"),
      QStringLiteral("  DEAD|P|2.00 kN||1800||B1"),
      QStringLiteral("Member Linear actions at nodes: "),
      QStringLiteral("  2|B1|0.00|0.00|4.60|0.00"),
      QStringLiteral("  3|B1|0.00|0.00|-4.60|0.00")};
  EXPECT_EQ(reading.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  EXPECT_FALSE(reading[3].endsWith(QLatin1String("read "))) << "a date the file was read";
  const QString all = first.join(u'\n');
  // FB1's page names the file and when it was read; the schedule gives
  // FB1's verdict under P1, never "not checked" for the frame mark itself.
  const QString read = reading[3].section(QStringLiteral("read "), 1);
  EXPECT_TRUE(all.contains(QStringLiteral("carport.txt (created ") + read + u')')) << all.toStdString();
  EXPECT_FALSE(all.contains(QLatin1String("not checked"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QLatin1String("Nonlinear"))) << "the file has linear results only";
  EXPECT_FALSE(all.contains(QLatin1String("No nodes found on file"))) << all.toStdString();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));

  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("reading")).toStdString(), expected.join(u'\n').toStdString());
  ExpectPages(told.value(QStringLiteral("print")).split(QStringLiteral("\n<page>\n")), first);
}

// Two portals P1 and P2 on the carport's frame model, which a spare model
// stands before, each with its beam designed from the file. The frame
// model editor deletes the spare, renames the portal's model, copies it
// and adds one; Undo, Redo and Undo of its OK give each portal the model
// it had by name and place, each beam the description the rename gave it
// back, and the same design (M* 6.80 kNm, R 6.21 kN, worked above), frame
// view and pages; the job saved after the last Undo reads and prints as
// before the edit in a new process. Cancel leaves nothing of a rename.
class CompCarportFrameUndoTest : public CompCarportFrameTest {
 protected:
  QStringList Seen(TFrameVeskCompFrameMemberViewer& viewer) {
    QStringList lines;
    for (const char* portal : {"P1", "P2"}) {
      VeskCompMemberClass* p = Mark(QLatin1String(portal));
      auto* fm = p ? dynamic_cast<VeskCompFrameModelClass*>(p->frameModel()) : nullptr;
      int place = 0;
      for (int i = 1; i <= Comp()->numberOfFrameModels(); ++i)
        if (Comp()->GetFrameModel(i) == fm) place = i;
      lines << QStringLiteral("%1 on %2 at %3")
                   .arg(QLatin1String(portal), fm ? fm->name() : QStringLiteral("none"))
                   .arg(place);
    }
    for (const char* beam : {"FB1", "FB2"}) {
      VeskCompMemberClass* b = Mark(QLatin1String(beam));
      if (!b) return lines << QLatin1String(beam) + QStringLiteral(" missing");
      const auto* source = dynamic_cast<const VeskCompMemberClass*>(b->sourceMember());
      lines << QStringLiteral("%1 \"%2\" of %3 on its frame %4: %5")
                   .arg(QLatin1String(beam), b->description(),
                        source ? source->markName() : QStringLiteral("none"))
                   .arg(source && b->frameModel() && b->frameModel() == source->frameModel())
                   .arg(Designed(*b));
    }
    viewer.RefreshControls();
    lines << QStringLiteral("viewer of %1 shows %2, %3 marks")
                 .arg(viewer.veskCompMember() ? viewer.veskCompMember()->markName() : QStringLiteral("none"),
                      viewer.frameModel() ? viewer.frameModel()->name() : QStringLiteral("no model"))
                 .arg(viewer.lvAvaliableMarks->count());
    return lines;
  }
};

TEST_F(CompCarportFrameUndoTest, UndoAndRedoOfTheFrameModelEditorKeepEachFrameMarkOnItsModel) {
  auto viewerOn = [this](const QString& mark) {
    auto viewer = std::make_unique<TFrameVeskCompFrameMemberViewer>();
    viewer->setVeskCompMember(Mark(mark));
    viewer->InitialiseData(road->job(), road->model(), settings.get());
    viewer->ShowFrame();
    return viewer;
  };
  const QString child = new_process::InNewProcess();
  if (!child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    new_process::Tell(QStringLiteral("seen"), Seen(*viewerOn(QStringLiteral("FB2"))).join(u'\n'));
    new_process::Tell(QStringLiteral("print"), PrintJob(QStringLiteral("again.pdf")).join(QStringLiteral("\n<page>\n")));
    return;
  }
  // As in the beam/column window: its model the job's current one.
  road->model()->setCurrentModel(Comp());
  settings->systemData.ConfirmToDelete = false;
  VeskModuleUndoController().Clear();
  Comp()->CreateAndAddFrameModel(fmt_SpaceGass);
  ASSERT_TRUE(MakeCarport());
  VeskCompFrameModelClass* portal = Comp()->GetFrameModel(2);
  ASSERT_TRUE(portal && portal->GetMemberSpanByName(QStringLiteral("B1")));
  VeskCompMemberClass* p2 = MakeFrameMark(portal, QStringLiteral("P2"));
  p2->setMemberSchedule(Mark(QStringLiteral("P1"))->memberSchedule());
  portal->SetSpansSelected(false);
  portal->GetMemberSpanByName(QStringLiteral("B1"))->setSelected(true);
  portal->UpdateSelectedItems();
  VeskCompMemberClass* fb2 = MakeFrameBeam(portal, p2, QStringLiteral("FB2"));
  ASSERT_TRUE(fb2);
  fb2->setMemberSchedule(p2->memberSchedule());
  // A viewer left open on FB2 through every step, as the window's is.
  const std::unique_ptr<TFrameVeskCompFrameMemberViewer> viewer = viewerOn(QStringLiteral("FB2"));

  const QStringList before = Seen(*viewer);
  EXPECT_EQ(before.join(u'\n').toStdString(),
            QStringList({QStringLiteral("P1 on MultiFrame model 1 at 2"),
                         QStringLiteral("P2 on MultiFrame model 1 at 2"),
                         QStringLiteral("FB1 \"MultiFrame model 1 - member B1\" of P1 on its frame 1: "
                                        "M* 6.80 kNm, R 6.21 kN"),
                         QStringLiteral("FB2 \"MultiFrame model 1 - member B1\" of P2 on its frame 1: "
                                        "M* 6.80 kNm, R 6.21 kN"),
                         QStringLiteral("viewer of FB2 shows MultiFrame model 1, 1 marks")})
                .join(u'\n')
                .toStdString());
  const QStringList pagesBefore = PrintJob(QStringLiteral("before.pdf"));
  {
    // Cancelled after a rename and an addition: nothing of them stays.
    TFormVeskCompFrameModelEditor form;
    form.InitialiseData(road->job(), road->model(), settings.get());
    form.StringGrid->item(1, 1)->setText(QStringLiteral("Carport"));
    form.btnAdd->click();
    form.btnCancel->click();
  }
  EXPECT_EQ(Seen(*viewer).join(u'\n').toStdString(), before.join(u'\n').toStdString()) << "Cancel";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
  {
    TFormVeskCompFrameModelEditor form;
    form.InitialiseData(road->job(), road->model(), settings.get());
    form.SelectRow(0);
    form.btnDelete->click();
    ASSERT_EQ(Comp()->numberOfFrameModels(), 1);
    form.StringGrid->item(0, 1)->setText(QStringLiteral("Carport"));
    form.SelectRow(0);
    form.btnCopy->click();
    form.btnAdd->click();
    ASSERT_EQ(Comp()->numberOfFrameModels(), 3);
    form.SelectRow(0);
    form.btnOK->click();
    ASSERT_EQ(form.result(), QDialog::Accepted);
  }
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  const QStringList edited = Seen(*viewer);
  QStringList expected = before;
  expected.replaceInStrings(QStringLiteral("MultiFrame model 1"), QStringLiteral("Carport"));
  expected.replaceInStrings(QStringLiteral(" at 2"), QStringLiteral(" at 1"));
  EXPECT_EQ(edited.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  const QStringList pagesEdited = PrintJob(QStringLiteral("edited.pdf"));

  for (const bool undo : {true, false, true}) {
    SCOPED_TRACE(undo ? "Undo" : "Redo");
    if (undo)
      VeskModuleUndoController().Undo(road->model());
    else
      VeskModuleUndoController().Redo(road->model());
    EXPECT_EQ(Seen(*viewer).join(u'\n').toStdString(), (undo ? before : edited).join(u'\n').toStdString());
    ExpectPages(PrintJob(QStringLiteral("step.pdf")), undo ? pagesBefore : pagesEdited);
  }
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("seen")).toStdString(), before.join(u'\n').toStdString());
  ExpectPages(told.value(QStringLiteral("print")).split(QStringLiteral("\n<page>\n")), pagesBefore);
}

}  // namespace

namespace {

// The carport's beam designed from the frame under its DEAD case, the
// frame's creep factor 2: the long-term multiplier of the frame's node
// movements under combination 1, which a frame beam's deflection takes at
// its ends. Nodes that do not move: the factor moves nothing, FB1's
// deflection is that of a factor of 1 and its page states no factor. Node
// 3 settling 2 mm under DEAD (the file's displacements are in mm): FB2's
// deflection takes twice that movement,
// clearly more than with a factor of 1, and its page states the factor. A
// new process prints the saved job alike.
TEST_F(CompCarportFrameTest, AFrameCreepFactorIsStatedWhereItMovesTheBeam) {
  // A frame beam's pages go under its portal's mark: 1 where they state the
  // factor, 0 where not, -1 without its page.
  const auto creepLine = [](const QStringList& pages, const char* portal) {
    bool found = false, stated = false;
    for (const QString& page : pages)
      if (page.contains(QStringLiteral("Mark : ") + QLatin1String(portal) + QStringLiteral(" ("))) {
        found = found || page.contains(QStringLiteral("sourced from"));
        stated = stated || page.contains(QStringLiteral("Creep factor of 2.00 applied to Global Elastic deflections"));
      }
    return found ? (stated ? 1 : 0) : -1;
  };
  if (const QString child = new_process::InNewProcess(); !child.isEmpty()) {
    ASSERT_TRUE(OpenSaved(child));
    for (const char* mark : {"FB1", "FB2"}) ASSERT_TRUE(Mark(QLatin1String(mark)) && Calculate(*Mark(QLatin1String(mark))));
    new_process::Tell(QStringLiteral("print"), PrintJob(QStringLiteral("again.pdf")).join(QStringLiteral("\n<page>\n")));
    return;
  }
  static constexpr const char* kSettlingNode3 = "3 0.0 -2.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0\n";
  const struct {
    const char* node3;
    const char* portal;
    const char* beam;
    bool moves;
  } cases[] = {{kStillNode3, "P1", "FB1", false}, {kSettlingNode3, "P2", "FB2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.beam);
    VeskCompFrameModelClass* fm = ImportCarport(kDeadUDL, kUDLActions, "391x82", c.node3);
    ASSERT_TRUE(fm);
    VeskCompMemberClass* beam = MakeFrameBeam(fm, MakeFrameMark(fm, QLatin1String(c.portal)), QLatin1String(c.beam));
    ASSERT_TRUE(beam);
    double deflection[2] = {};
    for (int k : {0, 1}) {
      fm->setFrameCreepFactor(k == 0 ? 1.0 : 2.0);
      ASSERT_TRUE(Calculate(*beam)) << Messages().join(u'|').toStdString();
      deflection[k] = std::fabs(beam->calculationDataX()->GetOutPutValues(1, 6));
    }
    EXPECT_GT(deflection[0], 0.1);
    if (c.moves)
      EXPECT_GT(deflection[1], deflection[0] + 0.5) << deflection[0] << " " << deflection[1];
    else
      EXPECT_NEAR(deflection[1], deflection[0], 1e-9);
  }
  const QStringList first = PrintJob(QStringLiteral("first.pdf"));
  EXPECT_EQ(creepLine(first, "P1"), 0) << first.join(u'\n').toStdString();
  EXPECT_EQ(creepLine(first, "P2"), 1) << first.join(u'\n').toStdString();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QStringLiteral("Alpha"));
  const QStringList again = new_process::RunInNewProcess(root.path()).value(QStringLiteral("print")).split(QStringLiteral("\n<page>\n"));
  EXPECT_EQ(creepLine(again, "P1"), 0) << again.join(u'\n').toStdString();
  EXPECT_EQ(creepLine(again, "P2"), 1) << again.join(u'\n').toStdString();
}

}  // namespace
