// The default-material frames: the materials each kind is offered, the
// choice written back, and the reinforcement limits.
#include <functional>

#include <QAbstractItemView>
#include <QPainter>

#include "CompSettingsTestSupport.h"
#include "TimberCrossLamCode.h"
#include "VeskCompMaterialLists.h"
#include "VeskDefaultReinforceMaterialEditor.h"
#include "VeskDefaultTimberMaterialEditor.h"
#include "VeskEditControls.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

// Checks the frames that edit the default steel, timber and reinforcement materials against small
// libraries built in each test. A test fills the library, stores names in the material settings,
// builds a frame for one kind with Make and works its lists. The settings are read back after
// SaveData, the step that stores the choice. Defaults are held as names and not as links to
// library materials, so several tests store names the library does not have and follow what is
// shown and kept.
class CompDefaultMaterialFrameTest : public CompSettingsFixture {
 protected:
  // The kind is set before InitialiseData because it decides which materials are listed. Messages
  // raised while the frame is built are cleared, so a test counts only those its own input causes.
  template <class Frame>
  std::unique_ptr<Frame> Make(DefaultMaterialTypeSet kind) {
    auto frame = std::make_unique<Frame>();
    frame->defaultType = kind;
    frame->InitialiseData(road->job(), road->model(), Settings());
    VeskHeadlessMessages().clear();
    return frame;
  }
  // Texts are returned in list order, so comparing the result checks the sorting as well as the
  // content.
  static QStringList Items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
  VeskMaterialSystemDataClass* Materials() const { return Settings()->materialSystemData(); }
};

// No job or fixture is needed here: the rules depend on the kind and type alone, and the defaults
// on a settings object built on the spot.
TEST(DefaultMaterialKinds, TypesOfferedAndDefaultsBound) {
  EXPECT_TRUE(SteelTypeSuits(dmt_Cope, EA));
  EXPECT_FALSE(SteelTypeSuits(dmt_Cope, UB));
  EXPECT_TRUE(SteelTypeSuits(dmt_Reinforce, RB));
  EXPECT_FALSE(SteelTypeSuits(dmt_BasePlate, UB));
  EXPECT_TRUE(SteelTypeSuits(dmt_Crossing, SHS)) << "every other kind takes all";
  EXPECT_TRUE(TimberTypeSuits(dmt_WebbedWeb, MCL));
  EXPECT_FALSE(TimberTypeSuits(dmt_CrossLamLayer, LVL));
  EXPECT_TRUE(TimberTypeSuits(dmt_Crossing, RT));
  EXPECT_TRUE(TimberKindHasDimensions(dmt_BasePlate));
  EXPECT_FALSE(TimberKindHasDimensions(dmt_Cope));
  VeskMaterialSystemDataClass settings(nullptr);
  // Pointers are compared, not values: what is returned must be the settings' own object, or a
  // choice written through it would be lost.
  EXPECT_EQ(SteelDefaultOf(&settings, dmt_Cope), settings.copeMaterial()->steel());
  EXPECT_EQ(SteelDefaultOf(&settings, dmt_Reinforce), settings.reinforceMaterial());
  EXPECT_EQ(TimberDefaultOf(&settings, dmt_WebbedWeb), settings.webbedWebMaterial());
  // A kind without a default of the asked material gives null, so callers have to check:
  // reinforcement has no timber default and a cross-laminated layer no steel one.
  EXPECT_EQ(TimberDefaultOf(&settings, dmt_Reinforce), nullptr);
  EXPECT_EQ(SteelDefaultOf(&settings, dmt_CrossLamLayer), nullptr);
  EXPECT_EQ(TimberTypeLongName(MIBCST), "Manuf. I beams - composite steel/timber");
  EXPECT_EQ(SteelTypeLongName(ZPR), "Cold Formed Z section");
  EXPECT_EQ(SteelTypeLongName(NotDef), "Not Defined");
  EXPECT_EQ(ConcreteTypeLongName(ct_MSF), "Rectangular");
}

TEST_F(CompDefaultMaterialFrameTest, SteelFrameListsSuitableMaterialsAndStoresTheChoice) {
  AddSteel(QStringLiteral("Universal beams"), UB, QStringLiteral("310UB40"));
  AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6EA"));
  AddSteel(QStringLiteral("Flats"), MSF, QStringLiteral("100x10"));
  // The stored name differs in case from the library's "Angles". It must still be found, and the
  // save below writes the library's spelling.
  Materials()->copeMaterial()->steel()->setMaterialName(QStringLiteral("angles"));
  auto cope = Make<TFrameVeskDefaultSteelMaterialEditor>(dmt_Cope);
  EXPECT_EQ(Items(cope->cbMaterial), QStringList({"Angles", "Flats"})) << "sorted, beams not offered";
  EXPECT_EQ(cope->cbMaterial->currentText(), "Angles");
  EXPECT_EQ(cope->edType->text(), "Equal Angle");
  EXPECT_EQ(cope->cbSize->currentIndex(), -1) << "no stored size";
  // The size is chosen before the grade because grades belong to a size: the grade list is read
  // only once 75x75x6EA is selected.
  cope->cbSize->setCurrentIndex(0);
  EXPECT_EQ(Items(cope->cbGrade), QStringList({"300"}));
  cope->cbGrade->setCurrentIndex(0);
  cope->SaveData();
  const VeskDefaultSteelMaterialClass* d = Materials()->copeMaterial()->steel();
  EXPECT_EQ(d->materialName(), "Angles");
  EXPECT_EQ(d->materialSizeName(), "75x75x6EA");
  EXPECT_EQ(d->materialGradeName(), "300");
}

// A stored size or grade the library lacks is shown as missing and kept
// by a save that chose nothing else; a size, grade or material the user
// chooses is written as before.
TEST_F(CompDefaultMaterialFrameTest, AStoredSizeOrGradeTheLibraryLacksIsShownAndKeptUntilAnotherIsChosen) {
  // Angles has the single size 75x75x6EA with the single grade 300, so 65x65x5EA and 350 in the
  // cases below are both missing from the library.
  AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6EA"));
  AddSteel(QStringLiteral("Flats"), MSF, QStringLiteral("100x10"));
  using Frame = TFrameVeskDefaultSteelMaterialEditor;
  // The shown texts are compared only while a list has no selection, so they stay empty where the
  // case leaves an item selected. With the size missing, the grade appears as a plain "300",
  // without the library remark. After a change to Flats both are blank, since the old names belong
  // to Angles.
  const struct {
    const char* what;
    const char* size;
    const char* grade;
    std::function<void(Frame&)> choose;
    const char* sizeShown;  // the size list's text while nothing is selected
    const char* gradeShown;
    const char* material;  // stored after the save
    const char* sizeStored;
    const char* gradeStored;
  } cases[] = {
      {"a size gone from the library", "65x65x5EA", "300", [](Frame&) {},
       "\"65x65x5EA\" is not in the steel library", "300", "Angles", "65x65x5EA", "300"},
      {"a grade gone from the size", "75x75x6EA", "350", [](Frame&) {}, "",
       "\"350\" is not in the steel library", "Angles", "75x75x6EA", "350"},
      {"a library size chosen", "65x65x5EA", "300",
       [](Frame& f) {
         // Picking the only library size and then its grade replaces the stored 65x65x5EA with
         // 75x75x6EA.
         f.cbSize->setCurrentIndex(0);
         f.cbGrade->setCurrentIndex(0);
       },
       "", "", "Angles", "75x75x6EA", "300"},
      {"another material chosen", "65x65x5EA", "300",
       [](Frame& f) { f.cbMaterial->setCurrentIndex(f.cbMaterial->findText(QStringLiteral("Flats"))); }, "", "",
       "Flats", "", ""},
      {"another material and back", "65x65x5EA", "300",
       [](Frame& f) {
         // Leaving Angles and coming back must count as no choice at all. Nothing is saved in
         // between, so 65x65x5EA is shown as missing again and survives the save.
         f.cbMaterial->setCurrentIndex(f.cbMaterial->findText(QStringLiteral("Flats")));
         f.cbMaterial->setCurrentIndex(f.cbMaterial->findText(QStringLiteral("Angles")));
       },
       "\"65x65x5EA\" is not in the steel library", "300", "Angles", "65x65x5EA", "300"},
  };
  VeskDefaultSteelMaterialClass* d = Materials()->copeMaterial()->steel();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All three names are set again for each case, because the save of the case before may have
    // rewritten them.
    d->setMaterialName(QStringLiteral("Angles"));
    d->setMaterialSizeName(QString::fromLatin1(c.size));
    d->setMaterialGradeName(QString::fromLatin1(c.grade));
    auto frame = Make<Frame>(dmt_Cope);
    ASSERT_EQ(frame->cbMaterial->currentText(), "Angles");
    c.choose(*frame);
    // The placeholder is what a combo box displays at index -1; with an item selected it is not
    // seen, so it is not compared.
    if (frame->cbSize->currentIndex() < 0) EXPECT_EQ(frame->cbSize->placeholderText(), c.sizeShown);
    if (frame->cbGrade->currentIndex() < 0) EXPECT_EQ(frame->cbGrade->placeholderText(), c.gradeShown);
    frame->SaveData();
    EXPECT_EQ(d->materialName(), c.material);
    EXPECT_EQ(d->materialSizeName(), c.sizeStored);
    EXPECT_EQ(d->materialGradeName(), c.gradeStored);
  }
}

TEST_F(CompDefaultMaterialFrameTest, WithoutMildSteelFlatsTheHoleFrameIsEmptyAndStoresNothing) {
  AddSteel(QStringLiteral("Universal beams"), UB, QStringLiteral("310UB40"));
  // This is the default of the hole kind. The base plate frame is saved in the same loop to show
  // that it, too, lists nothing when only universal beams exist.
  VeskDefaultSteelMaterialClass* d = Materials()->holeReinforceMaterial()->steel();
  d->setMaterialName(QStringLiteral("Flats"));
  for (DefaultMaterialTypeSet kind : {dmt_HoleReinforce, dmt_BasePlate}) {
    auto frame = Make<TFrameVeskDefaultSteelMaterialEditor>(kind);
    EXPECT_EQ(frame->cbMaterial->count(), 0);
    frame->SaveData();
  }
  // With nothing to select, saving must not blank the stored name, even though no material called
  // Flats is in the library.
  EXPECT_EQ(d->materialName(), "Flats");
  EXPECT_EQ(d->materialSizeName(), QString());
}

TEST_F(CompDefaultMaterialFrameTest, AWebbedWebCanBeCrossLaminatedAndStoresItsCode) {
  TimberMaterialClass* clt = AddTimber(QStringLiteral("Panels"), MCL);
  clt->CreateAndAddCrossLamCode()->setName(QStringLiteral("CLT5"));
  AddTimber(QStringLiteral("Glulam"), GLB);
  auto web = Make<TFrameVeskDefaultTimberMaterialEditor>(dmt_WebbedWeb);
  EXPECT_EQ(Items(web->cbMaterial), QStringList({"Panels"})) << "glue laminated is not offered for a web";
  EXPECT_FALSE(web->cbDepth->isHidden());
  web->cbMaterial->setCurrentIndex(0);
  // AddTimber also gave Panels the grade F17. Its absence here shows that for an MCL material the
  // grade list holds the cross-lam codes instead of the grades.
  EXPECT_EQ(Items(web->cbGrade), QStringList({"CLT5"}));
  web->cbGrade->setCurrentIndex(0);
  // AddTimber creates the depths 90 and 140, so index 1 is stored as "140".
  web->cbDepth->setCurrentIndex(1);
  web->SaveData();
  const VeskDefaultTimberMaterialClass* d = Materials()->webbedWebMaterial();
  EXPECT_EQ(d->materialName(), "Panels");
  EXPECT_EQ(d->materialCodeName(), "CLT5");
  // The code has a field of its own; choosing it from the grade list must not fill the grade name.
  EXPECT_EQ(d->materialGradeName(), QString());
  EXPECT_EQ(d->materialDepthName(), "140");
  auto cope = Make<TFrameVeskDefaultTimberMaterialEditor>(dmt_Cope);
  EXPECT_TRUE(cope->cbDepth->isHidden());
}

// A stored grade, or code of a manufactured material, the library lacks is
// shown as missing and kept by a save that chose nothing else; a grade,
// code or material the user chooses is written as before.
TEST_F(CompDefaultMaterialFrameTest, AStoredTimberGradeOrCodeTheLibraryLacksIsShownAndKeptUntilAnotherIsChosen) {
  // Hardwood and Panels both have the grade F17 and Panels also the code CLT5, so the stored F99
  // and CLT9 exist in neither.
  AddTimber(QStringLiteral("Hardwood"), SST);
  AddTimber(QStringLiteral("Panels"), MCL)->CreateAndAddCrossLamCode()->setName(QStringLiteral("CLT5"));
  using Frame = TFrameVeskDefaultTimberMaterialEditor;
  // Returns a step that selects the named material. The captured pointer stays valid because the
  // names passed in are string literals.
  auto choose = [](const char* material) {
    return [material](Frame& f) {
      f.cbMaterial->setCurrentIndex(f.cbMaterial->findText(QString::fromLatin1(material)));
    };
  };
  // A grade and a code are both stored at the start, and a save may touch only the one that suits
  // the material. Choosing F17 for Hardwood leaves CLT9 alone, and choosing CLT5 for Panels leaves
  // F99. Moving from Hardwood to Panels without picking a code blanks CLT9 but still keeps F99.
  const struct {
    const char* what;
    const char* material;
    std::function<void(Frame&)> choose;
    const char* shown;  // the grade list's text while nothing is selected
    const char* materialStored;
    const char* gradeStored;
    const char* codeStored;
  } cases[] = {
      {"a grade gone from the library", "Hardwood", [](Frame&) {}, "\"F99\" is not in the timber library",
       "Hardwood", "F99", "CLT9"},
      {"a code gone from the library", "Panels", [](Frame&) {}, "\"CLT9\" is not in the timber library", "Panels",
       "F99", "CLT9"},
      {"a library grade chosen", "Hardwood",
       [](Frame& f) { f.cbGrade->setCurrentIndex(f.cbGrade->findText(QStringLiteral("F17"))); }, "", "Hardwood",
       "F17", "CLT9"},
      {"a library code chosen", "Panels", [](Frame& f) { f.cbGrade->setCurrentIndex(0); }, "", "Panels", "F99",
       "CLT5"},
      {"another material chosen", "Hardwood", choose("Panels"), "", "Panels", "F99", ""},
      {"another material and back", "Hardwood",
       [choose](Frame& f) {
         // As with the steel sizes, a round trip without a save must bring back the missing grade,
         // not blank it.
         choose("Panels")(f);
         choose("Hardwood")(f);
       },
       "\"F99\" is not in the timber library", "Hardwood", "F99", "CLT9"},
  };
  VeskDefaultTimberMaterialClass* d = TimberDefaultOf(Materials(), dmt_WebbedWeb);
  // TimberDefaultOf can return null for some kinds, so the pointer is checked before the loop
  // writes through it.
  ASSERT_TRUE(d);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d->setMaterialName(QString::fromLatin1(c.material));
    d->setMaterialGradeName(QStringLiteral("F99"));
    d->setMaterialCodeName(QStringLiteral("CLT9"));
    auto frame = Make<Frame>(dmt_WebbedWeb);
    ASSERT_EQ(frame->cbMaterial->currentText(), c.material);
    c.choose(*frame);
    if (frame->cbGrade->currentIndex() < 0) EXPECT_EQ(frame->cbGrade->placeholderText(), c.shown);
    frame->SaveData();
    EXPECT_EQ(d->materialName(), c.materialStored);
    EXPECT_EQ(d->materialGradeName(), c.gradeStored);
    EXPECT_EQ(d->materialCodeName(), c.codeStored);
  }
}

TEST_F(CompDefaultMaterialFrameTest, GradeAndSizeItemsAreDrawnAsLibraryListItems) {
  AddTimber(QStringLiteral("Sawn"), SST);
  AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("75x75x6EA"));
  Materials()->copeMaterial()->timber()->setMaterialName(QStringLiteral("Sawn"));
  Materials()->copeMaterial()->steel()->setMaterialName(QStringLiteral("Angles"));
  auto timber = Make<TFrameVeskDefaultTimberMaterialEditor>(dmt_Cope);
  auto steel = Make<TFrameVeskDefaultSteelMaterialEditor>(dmt_Cope);
  // The colour right of the text of item 0 as its list draws it.
  auto paint = [](QComboBox* box, QStyle::State state) {
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 80, 18);
    option.state = state;
    QImage img(80, 18, QImage::Format_ARGB32);
    // Magenta marks what the delegate leaves unpainted, so a background that stops short of the
    // right edge fails the colour checks.
    img.fill(Qt::magenta);
    QPainter p(&img);
    box->itemDelegate()->paint(&p, option, box->model()->index(0, 0));
    // The top right pixel of the 80 x 18 image lies clear of the text and shows only the
    // background.
    return img.pixelColor(79, 0);
  };
  timber->show();
  timber->cbGrade->setCurrentIndex(0);
  timber->cbGrade->showPopup();
  SaveReviewShot(timber->cbGrade->view()->window(), "comp_default_timber_grades");
  timber->cbGrade->hidePopup();
  for (QComboBox* box : {timber->cbGrade, steel->cbSize}) {
    SCOPED_TRACE(box->objectName().toStdString());
    // paint() draws item 0, so an empty list has to stop the test here.
    ASSERT_GT(box->count(), 0);
    EXPECT_TRUE(dynamic_cast<TVeskComboItemDelegate*>(box->itemDelegate()));
    EXPECT_EQ(paint(box, QStyle::State_Enabled), box->palette().color(QPalette::Base));
    EXPECT_EQ(paint(box, QStyle::State_Enabled | QStyle::State_Selected), box->palette().color(QPalette::Highlight));
    box->setEnabled(false);
    // The box is disabled but the option passed in still says enabled, so the delegate has to take
    // this colour from the state of the box itself.
    EXPECT_EQ(paint(box, QStyle::State_Enabled), EditControlColors()[0]);
  }
  // A second refresh keeps the one drawing.
  QAbstractItemDelegate* first = timber->cbGrade->itemDelegate();
  timber->RefreshControls();
  EXPECT_EQ(timber->cbGrade->itemDelegate(), first);
}

TEST_F(CompDefaultMaterialFrameTest, CoverAndSpacingTakeWholeNumbersFrom20To1000) {
  // 20 and 1000 are the accepted ends, with 19 and 1001 just outside them. 25.5 lies within the
  // range but is not a whole number, and x is no number at all.
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {{"20", true}, {"1000", true}, {"19", false}, {"1001", false}, {"25.5", false}, {"x", false}};
  VeskReinforceDefaultMaterialClass* d = Materials()->reinforceMaterial();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts from a cover of 25, a value no case types, so an accepted entry is always a
    // real change. The recalculation flag is lowered too, because an accepted save raises it.
    d->setMinimumCover(25);
    Settings()->systemData.RecalculateAll = false;
    auto frame = Make<TFrameVeskDefaultReinforceMaterialEditor>(dmt_Reinforce);
    EXPECT_EQ(frame->ebMinimumCover->text(), "25");
    frame->ebMinimumCover->setText(QString::fromLatin1(c.typed));
    // Setting the text from code does not emit editingFinished, so the signal is sent by hand to
    // run the check that leaving the field would start.
    emit frame->ebMinimumCover->editingFinished();
    EXPECT_EQ(d->minimumCover(), 25) << "held until the dialog stores";
    if (!c.accepted) {
      EXPECT_EQ(frame->ebMinimumCover->text(), "25");
      // Exactly one message is expected; those from building the frame were already cleared in
      // Make.
      ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().first(), "The value for Minimum Cover must be between 20 and 1000.");
    }
    frame->SaveData();
    // Typing 1000 stores 1000 and raises the recalculation flag. Typing 19 was already put back to
    // 25, so the save changes nothing and the flag stays down.
    EXPECT_EQ(d->minimumCover(), c.accepted ? QString::fromLatin1(c.typed).toInt() : 25);
    EXPECT_EQ(Settings()->systemData.RecalculateAll, c.accepted);
  }
  // The limits are the same for spacing; only the name in the message changes.
  EXPECT_EQ(ReinforceLimitMessage(QStringLiteral("Minimum Spacing")),
            "The value for Minimum Spacing must be between 20 and 1000.");
}

}  // namespace
