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
    bool cladding = false;
  };
  Offer Pick(const char* building, bool ok) {
    Offer seen;
    WhenDialogAppears<TFormVeskLoadSelectWindLoad>([&](TFormVeskLoadSelectWindLoad* d) {
      seen.cladding = d->rbCladding->isChecked();
      seen.reason = d->lblPressuresFor->text();
      const QList<QListWidgetItem*> items = d->lvAvaliableMarks->findItems(QLatin1String(building), Qt::MatchExactly);
      if (!items.isEmpty()) d->lvAvaliableMarks->setCurrentItem(items.first());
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
      mine->setChecked(true);
      SaveReviewShot(d, "load_select_wind_load_pressures_for");
      (ok ? d->btnOK : d->btnCancel)->click();
    });
    Editor().RunWindLoadDialog();
    return seen;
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

}  // namespace
