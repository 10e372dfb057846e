// The wind pick on a job as a user makes it: wind buildings and load marks
// saved with the job, the job reopened from its files by a fresh road, and
// the load window taking each mark's wind pressure through "Select wind
// load": girts and purlins the cladding's (Md 1.0), frames the structure's.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "LoadWindowTestSupport.h"
#include "ModalCloser.h"
#include "NewProcess.h"
#include "VeskInputEditorCore.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadMember.h"
#include "VeskLoadSelectWindLoadForm.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "ViviDaviWallData.h"
#include "WidgetTestApp.h"

namespace {

using namespace load_window_test;

// A 20 x 10 m shed, eaves 6 m, flat hip roof, TC2, ARI 500 and 20, wall A
// facing no compass direction (Md of any direction).
void MakeShed(ViviDaviMemberClass& b, const char* mark, RegionTypeSet region) {
  b.setMarkName(QLatin1String(mark));
  b.setRegionType(region);
  b.setARIStrength(500);
  b.setARIServiceability(20);
  b.terraindData()->setCategory(2);
  b.buildingData()->setLength(20000);
  b.buildingData()->setWidth(10000);
  b.buildingData()->GetLevelData(1)->setHeight(6000);
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) b.roofData()->WallData(w)->setPitch(0);
}

class LoadWindPickOnJobTest : public LoadWithWindFixture {
 protected:
  void SetUp() override {
    LoadWithWindFixture::SetUp();
    MakeShed(*static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false)), "B1", rgt_B);
    MakeShed(*static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false)), "C1", rgt_C);
    for (const auto& [name, description, where] :
         {std::tuple{"G1", "Wall girts", lt_Wall}, std::tuple{"P1", "Roof purlins", lt_Roof},
          std::tuple{"R1", "Portal rafter", lt_Roof}}) {
      VeskLoadMemberClass* m = load->CreateAndAddLoadMember();
      m->setMarkName(QLatin1String(name));
      m->setDescription(QLatin1String(description));
      m->setLocationType(where);
    }
    // Saved with the job, as the windows leave what they made, and read
    // back from its files by a fresh road.
    load->SetModified();
    wind->SetModified();
    ASSERT_TRUE(road->SaveJob());
    road->CloseJob(QString());
    road = std::make_unique<VeskJobRoadClass>(view, [this] { return settingsOf; }, work);
    ASSERT_TRUE(road->OpenLastJob(nullptr, true));
    load = dynamic_cast<VeskLoadModelClass*>(road->model()->moduleModel(jm_Load));
    ASSERT_TRUE(load);
    ASSERT_EQ(load->numberOfMembers(), 3);
    wind = dynamic_cast<ViviDaviModelClass*>(road->model()->moduleModel(jm_Wind));
    ASSERT_TRUE(wind);
    ASSERT_EQ(wind->numberOfMembers(), 2);
    road->model()->setCurrentModel(load);
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  VeskLoadMemberClass* Current(const char* mark) {
    auto* m = dynamic_cast<VeskLoadMemberClass*>(load->GetMemberByMarkName(QLatin1String(mark)));
    load->setCurrentMember(m);
    if (editor) editor->ShowCurrentMember(0);
    return m;
  }
  // What the dialog offered for one building with the wind on wall A only,
  // external pressures only: the first row's magnitude for the pick's
  // pressures and for the other ones, and the pick's words.
  struct Offer {
    QString picked, other, reason, location;
    QStringList surfaces;
    bool cladding = false;
  };
  // Surface: the one picked in "Surface considered" (the first offered
  // when empty); takeOther: the user takes the other pressures than the
  // ones offered before OK.
  Offer Pick(const char* building, bool ok, const char* surface = "", bool takeOther = false) {
    Offer seen;
    WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
      seen.cladding = d->rbCladding->isChecked();
      seen.reason = d->lblPressuresFor->text();
      const QList<QListWidgetItem*> items = d->lvAvaliableMarks->findItems(QLatin1String(building), Qt::MatchExactly);
      if (!items.isEmpty()) d->lvAvaliableMarks->setCurrentItem(items.first());
      for (int i = 0; i < d->cbAreaType->count(); ++i) seen.surfaces << d->cbAreaType->itemText(i);
      if (*surface) {
        const int at = d->cbAreaType->findText(QLatin1String(surface));
        d->cbAreaType->setCurrentIndex(at);
        Q_EMIT d->cbAreaType->activated(at);
      }
      d->chbIncludeInternals->setChecked(false);
      d->chbIncludeAlternatives->setChecked(false);
      for (int i = 1; i < 4; ++i) d->chbWall[i]->setChecked(false);
      const auto first = [d] { return d->StringGrid->DataRowCount() > 0 ? d->StringGrid->CellText(0, 2) : QString(); };
      seen.picked = first();
      seen.location = d->StringGrid->DataRowCount() > 0 ? d->StringGrid->CellText(0, 3) : QString();
      QRadioButton* other = seen.cladding ? d->rbStructure : d->rbCladding;
      QRadioButton* mine = seen.cladding ? d->rbCladding : d->rbStructure;
      other->setChecked(true);
      seen.other = first();
      if (!takeOther) mine->setChecked(true);
      SaveReviewShot(d, "load_select_wind_load_pressures_for");
      (ok ? d->btnOK : d->btnCancel)->click();
    });
    Editor().RunWindLoadDialog();
    return seen;
  }
  VeskLoadMemberClass* AddMark(const char* name, const char* description, LocationTypeSet where) {
    VeskLoadMemberClass* m = load->CreateAndAddLoadMember();
    m->setMarkName(QLatin1String(name));
    m->setDescription(QLatin1String(description));
    m->setLocationType(where);
    return m;
  }
  static QString Magnitudes(const VeskLoadMemberClass* m) {
    QStringList out;
    for (int i = 1; m && i <= m->numberOfLiveLoads(); ++i)
      out << m->GetLiveLoad(i)->magnitude() + u'@' + m->GetLiveLoad(i)->location();
    return out.join(u'|');
  }
};

// Region B, TC2, z 6 m: Mz,cat = 0.91 + 0.09 x 1 / 5 = 0.928 (Table
// 4.1(A)); V_R,500 = 57 m/s. Girts (cladding's supports) at Md 1.0: V =
// 57 x 0.928 = 52.90 m/s, q = 0.6 x 52.90^2 = 1.679 kPa; windward wall Cp,e
// 0.7 (Table 5.2(A)): 1.175 -> "1.18". The frame's at Md 0.95: 1.0606 ->
// "1.06".
// Region C, TC2, z 6 m: Mz,cat = 0.95 + 0.05 / 5 = 0.96 (Table 4.1(B)),
// V_R,500 = 66 x F_C 1.05 = 69.3 m/s. Purlins at Md 1.0: V = 69.3 x 0.96 =
// 66.53 m/s, q = 2.656 kPa; the upwind roof's first zone (0 to 0.5h = 3 m)
// at h/d = 6 / 10 = 0.6 has Cp,e -0.9 - 0.4 x 0.1 / 0.5 = -0.98 (Table
// 5.3(A)): -2.6025 -> "-2.60"; the frame's (x 0.95^2) -2.3487 -> "-2.35".
// In region B the purlins take -0.98 x 1.679 = -1.645 -> "-1.65".
TEST_F(LoadWindPickOnJobTest, GirtsAndPurlinsTakeTheCladdingsPressureFramesTheStructures) {
  const struct {
    const char* mark;
    const char* building;
    bool cladding;
    const char* picked;
    const char* other;
    const char* location;
  } cases[] = {
      {"G1", "B1", true, "1.18", "1.06", "0 20000 'Wall A"},
      {"P1", "C1", true, "-2.60", "-2.35", "0 3000 'Wall A"},
      {"P1", "B1", true, "-1.65", "-1.48", "0 3000 'Wall A"},
      {"R1", "C1", false, "-2.35", "-2.60", "0 3000 'Wall A"},
  };
  for (const auto& c : cases) {
    Current(c.mark);
    const Offer seen = Pick(c.building, false);
    EXPECT_EQ(seen.cladding, c.cladding) << c.mark;
    EXPECT_EQ(seen.picked, QLatin1String(c.picked)) << c.mark << " on " << c.building;
    EXPECT_EQ(seen.other, QLatin1String(c.other)) << c.mark << " on " << c.building;
    EXPECT_EQ(seen.location, QLatin1String(c.location)) << c.mark;
  }
  Current("P1");
  EXPECT_TRUE(Pick("C1", false).reason.contains(QStringLiteral("\"purlins\""))) << "the dialog says why";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0) << "Cancel takes nothing";
}

// The girt's pick arrives on the mark, its location "0 20000" (a 20 m
// wall) is accepted by the live-load grid and can be edited there; one
// beyond the longest building is refused with the range message.
TEST_F(LoadWindPickOnJobTest, ThePickedLocationIsAcceptedAndEdited) {
  VeskLoadMemberClass* g1 = Current("G1");
  TFrameVeskLoadInputEditor& e = Editor();
  Pick("B1", true);
  ASSERT_EQ(g1->numberOfLiveLoads(), 1);
  EXPECT_EQ(g1->GetLiveLoad(1)->magnitude(), QStringLiteral("1.18"));
  EXPECT_EQ(g1->GetLiveLoad(1)->location(), QStringLiteral("0 20000 'Wall A"));
  e.ShowCurrentMember(0);
  TypeIntoGridCell(e.StringGridLiveLoad, 0, 2, QStringLiteral("0 19500 'Wall A girts"));
  EXPECT_EQ(g1->GetLiveLoad(1)->location(), QStringLiteral("0 19500 'Wall A girts"));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty()) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  TypeIntoGridCell(e.StringGridLiveLoad, 0, 2, QStringLiteral("0 250000"));
  EXPECT_EQ(g1->GetLiveLoad(1)->location(), QStringLiteral("0 19500 'Wall A girts"));
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().join(u'|').contains(
      QStringLiteral("The value for Location must be between -200000 and 200000.")))
      << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 2) << "the pick and the edit";
}

// "Position (mm)" reads whole millimetres along the building: a word or a
// position beyond the longest building is told, naming the field, and the
// last position goes back.
TEST_F(LoadWindPickOnJobTest, ABadPositionIsToldAndTheLastOneKept) {
  Current("G1");
  QStringList told;
  QString kept, moved;
  WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
    d->rbLocation->setChecked(true);
    for (const char* text : {"4000", "abc", "300000"}) {
      d->ebDistance->setText(QLatin1String(text));
      Q_EMIT d->ebDistance->editingFinished();
      if (QLatin1String(text) == QLatin1String("4000")) moved = d->ebDistance->text();
    }
    kept = d->ebDistance->text();
    told = VeskHeadlessMessages().dialogs();
    d->btnCancel->click();
  });
  Editor().RunWindLoadDialog();
  EXPECT_EQ(moved, QStringLiteral("4000"));
  EXPECT_EQ(kept, QStringLiteral("4000"));
  ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
  for (const QString& t : told)
    EXPECT_EQ(t, QStringLiteral("The value for Position must be between 0 and 200000.")) << t.toStdString();
}

// What a mark designs decides its pressure, by whole words (hand values
// above: region B wall A windward, the cladding's 1.18, the structure's
// 1.06): studs, jambs, lintels, girts, purlins and glazing carry the
// cladding whatever frame word they hold; only a frame member that names
// no cladding support takes the structure's. A lintel picks its wall (side
// wall B for the wind on A, Cp,e -0.65 over 0 to h = 6 m: -0.65 x 1.679 =
// -1.091 -> "-1.09"). The user who takes the cladding's for a rafter (-1.65
// where its words take -1.48) keeps that choice on the mark: the job
// reopened in a new process offers it first and says why.
TEST_F(LoadWindPickOnJobTest, WholeWordsChooseThePressureAndTheUsersChoiceIsKeptInANewProcess) {
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    // The job the first run saved, opened by a fresh road of this process.
    editor.reset();
    road->CloseJob(QString());
    settingsOf->setDataBaseSystemPath(folder + QStringLiteral("/database/"));
    settingsOf->SetLastFileData(folder + QStringLiteral("/jobs/"), QStringLiteral("Job"));
    road = std::make_unique<VeskJobRoadClass>(view, [this] { return settingsOf; }, work);
    ASSERT_TRUE(road->OpenLastJob(nullptr, true));
    load = dynamic_cast<VeskLoadModelClass*>(road->model()->moduleModel(jm_Load));
    ASSERT_TRUE(load);
    road->model()->setCurrentModel(load);
    VeskLoadMemberClass* r1 = Current("R1");
    ASSERT_TRUE(r1);
    new_process::Tell(QStringLiteral("R1 loads"), Magnitudes(r1));
    new_process::Tell(QStringLiteral("L2 loads"), Magnitudes(Current("L2")));
    Current("R1");
    const Offer again = Pick("B1", false);
    new_process::Tell(QStringLiteral("R1 cladding"), again.cladding ? QStringLiteral("yes") : QStringLiteral("no"));
    new_process::Tell(QStringLiteral("R1 picked"), again.picked);
    new_process::Tell(QStringLiteral("R1 reason"), again.reason);
    Current("B2");
    new_process::Tell(QStringLiteral("B2 cladding"),
                      Pick("B1", false).cladding ? QStringLiteral("yes") : QStringLiteral("no"));
    Current("L3");
    const Offer lintel = Pick("B1", false);
    new_process::Tell(QStringLiteral("L3 picked"), lintel.picked);
    new_process::Tell(QStringLiteral("L3 reason"), lintel.reason);
    // The building the picks designed: its service speed as Table 3.1
    // gives it for region B at ARI 20 (106 - 92 x 20^-0.1 = 37.82 -> 38).
    auto* winds = dynamic_cast<ViviDaviModelClass*>(road->model()->moduleModel(jm_Wind));
    auto* b1 = winds ? dynamic_cast<ViviDaviMemberClass*>(winds->GetMemberByMarkName(QStringLiteral("B1"))) : nullptr;
    new_process::Tell(QStringLiteral("B1 service speed"),
                      b1 && b1->numberOfCalculationData() > 0
                          ? QString::number(b1->GetCalculationData(1)->vrServiceability())
                          : QStringLiteral("not designed"));
    return;
  }
  const struct {
    const char* mark;
    const char* description;
    LocationTypeSet where;
    const char* pressure;
  } cases[] = {
      {"B1", "", lt_Wall, "1.18"},
      {"LT", "Lintel", lt_Lintel, "1.18"},
      {"L1", "Lintel over garage door", lt_Lintel, "1.18"},
      {"D1", "Door jamb stud", lt_Wall, "1.18"},
      {"ST1", "Studs of the wall frame", lt_Wall, "1.18"},
      {"L2", "Lintel in wall frame", lt_Lintel, "1.18"},
      // At the location "Lintel" the location decides, not the frame word.
      {"L3", "Beam over opening in wall frame", lt_Lintel, "1.18"},
      {"BAL1", "Frameless glass balustrade", lt_Special, "1.18"},
      {"G2", "Girts wall A", lt_Wall, "1.18"},
      {"P2", "Purlins", lt_Special, "1.18"},
      {"B2", "Beam carrying roof truss point loads", lt_Special, "1.06"},
      {"R2", "Rafter of portal frame", lt_Special, "1.06"},
  };
  for (const auto& c : cases) AddMark(c.mark, c.description, c.where);
  for (const auto& c : cases) {
    Current(c.mark);
    const Offer seen = Pick("B1", false);
    EXPECT_EQ(seen.picked, QLatin1String(c.pressure)) << c.mark << " " << c.description;
    EXPECT_EQ(seen.cladding, QLatin1String(c.pressure) == QLatin1String("1.18")) << c.mark;
    EXPECT_EQ(seen.location, QStringLiteral("0 20000 'Wall A")) << c.mark;
  }
  // The lintel's surfaces are the walls, a special mark's the walls and
  // then the roof's.
  Current("L2");
  const Offer lintel = Pick("B1", true, "Wall B");
  EXPECT_EQ(lintel.surfaces, QStringList({QStringLiteral("Wall A"), QStringLiteral("Wall B"), QStringLiteral("Wall C"),
                                          QStringLiteral("Wall D")}));
  EXPECT_EQ(lintel.picked, QStringLiteral("-1.09"));
  // Wall B runs from wall A's end: the zone lies at its far 6 m.
  EXPECT_EQ(Magnitudes(Current("L2")), QStringLiteral("-1.09@4000 10000 'Wall A"));
  Current("B2");
  EXPECT_EQ(Pick("B1", false).surfaces.mid(4, 1), QStringList{QStringLiteral("Roof A")});

  // The rafter's user takes the cladding's pressures: one step, the
  // choice kept on the mark (its words would take the structure's).
  VeskLoadMemberClass* r1 = Current("R1");
  const int undo = VeskModuleUndoController().undoCount();
  const Offer taken = Pick("B1", true, "", true);
  EXPECT_FALSE(taken.cladding);
  EXPECT_EQ(taken.picked, QStringLiteral("-1.48"));
  EXPECT_EQ(Magnitudes(r1), QStringLiteral("-1.65@0 3000 'Wall A"));
  EXPECT_EQ(r1->windPressureChoice(), wpc_Cladding);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undo + 1);
  // Undo takes the loads and the choice back together; Redo both again.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(r1->windPressureChoice(), wpc_ByMark);
  EXPECT_EQ(r1->numberOfLiveLoads(), 0);
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(r1->windPressureChoice(), wpc_Cladding);
  EXPECT_EQ(r1->numberOfLiveLoads(), 1);
  // A mark whose words choose as the user did keeps nothing of its own:
  // the beam's user takes the structure's it was offered.
  Current("B2");
  Pick("B1", true);
  EXPECT_EQ(dynamic_cast<VeskLoadMemberClass*>(load->GetMemberByMarkName(QStringLiteral("B2")))->windPressureChoice(),
            wpc_ByMark);

  load->SetModified();
  editor.reset();
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QString());
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("R1 loads")), QStringLiteral("-1.65@0 3000 'Wall A"));
  EXPECT_EQ(told.value(QStringLiteral("L2 loads")), QStringLiteral("-1.09@4000 10000 'Wall A"));
  EXPECT_EQ(told.value(QStringLiteral("R1 cladding")), QStringLiteral("yes"));
  EXPECT_EQ(told.value(QStringLiteral("R1 picked")), QStringLiteral("-1.65"));
  EXPECT_TRUE(told.value(QStringLiteral("R1 reason")).startsWith(QStringLiteral("The cladding's pressure, as chosen for this mark before.")))
      << told.value(QStringLiteral("R1 reason")).toStdString();
  EXPECT_EQ(told.value(QStringLiteral("B2 cladding")), QStringLiteral("no"));
  EXPECT_EQ(told.value(QStringLiteral("L3 picked")), QStringLiteral("1.18"));
  EXPECT_EQ(told.value(QStringLiteral("B1 service speed")), QStringLiteral("38"));
  EXPECT_TRUE(told.value(QStringLiteral("L3 reason")).startsWith(QStringLiteral("A lintel supports the cladding")))
      << told.value(QStringLiteral("L3 reason")).toStdString();
}

}  // namespace
