// The span material frame's section dialogs without the frame: enabling,
// hand-over, the guarded pattern, the automatic pop-up after a calculation
// and the cope depth check, with test dialogs in the launcher table.
#include <QDir>
#include <QFile>

#include "CompWindowTestSupport.h"
#include "Dimension.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskDimensionsCollection.h"
#include "VeskInputEditorCore.h"
#include "VeskTimberLamination.h"

using namespace comp_window_test;
using B = CompSectionButton;
using D = VeskCompDialogSet;

namespace {

// Drives a VeskCompSpanSectionDialogs directly. The steps the frame would supply are lambdas that
// record their calls, and the launcher table holds just the TestDialogs a test creates. A test
// links a material with UseTimber or UseSteel, then calls Enabled, Run or
// UpdateOnMaterialValidation and looks at what opened and what was validated.
class CompSpanSectionDialogsTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    mark = Add(QStringLiteral("B1"));
    dialogs.editor = &Editor();
    dialogs.jobModel = road->model();
    dialogs.settings = Settings();
    // Stands in for the frame's validation. The message switch has to be noted during the call,
    // because it is on again by the time Run or UpdateOnMaterialValidation returns.
    dialogs.steps.validateAndRefresh = [this] {
      ++validations;
      shownWhileValidating.append(Settings()->systemData.ShowValidationError);
    };
    // Both switches start on, so a test can tell a switch turned off during a dialog from one that
    // was never on, and can check that it is put back.
    Settings()->systemData.AutoPopUpEditor = true;
    Settings()->systemData.ShowValidationError = true;
  }
  // Asked for anew at each use instead of being kept, so it follows whatever span the dialogs take
  // as current.
  VeskCompMaterialDataClass* Data() { return dialogs.currentMaterialData(); }
  // A sawn timber of one depth and one width, linked to the span.
  void UseTimber(double depth, TimberType kind = SST) {
    // Each call adds a new material and relinks the span to it. Earlier ones stay in the vector,
    // so a loop can call this repeatedly without leaving a dangling link.
    timbers.push_back(TimberMaterialClass::CreateMaterial(nullptr));
    TimberMaterialClass* timber = timbers.back().get();
    timber->setName(QStringLiteral("Test timber"));
    timber->setTypeOfTimber(kind);
    DepthDimensionClass* d = timber->dimensionsCollection()->CreateAndAddDepth();
    d->setSize(depth);
    timber->dimensionsCollection()->CreateAndAddWidth()->setSize(45);
    Data()->setSpanMaterialType(smt_Timber);
    Data()->timberData()->setMaterial(timber);
    Data()->timberData()->setMaterialDepth(d);
  }
  // A steel material of one size of that depth, linked to the span.
  void UseSteel(SteelType kind, double depth) {
    // As with the timbers, the vector owns the steel and the span gets a plain pointer, both to
    // the material and to its one size.
    steels.push_back(std::make_unique<SteelMaterialClass>(nullptr));
    SteelMaterialClass* steel = steels.back().get();
    steel->setName(QStringLiteral("Test steel"));
    steel->setTypeOfSteel(kind);
    SteelMaterialSizeClass* size = steel->CreateAndAddSize();
    size->setName(QStringLiteral("S1"));
    size->setDepth(depth);
    Data()->setSpanMaterialType(smt_Steel);
    Data()->steelData()->setMaterial(steel);
    Data()->steelData()->setMaterialSize(size);
  }

  VeskCompMemberClass* mark = nullptr;
  VeskCompSpanSectionDialogs dialogs;
  int validations = 0;
  // One entry per validation, in order. A test that resets the counter between rounds has to clear
  // this list as well.
  QList<bool> shownWhileValidating;
  // Kept for the test's length: the spans link them.
  std::vector<std::unique_ptr<TimberMaterialClass>> timbers;
  std::vector<std::unique_ptr<SteelMaterialClass>> steels;
};

// Neighbouring cases share codes to pin the order as a chain: 5 loses to 8 in {5, 8} but wins over
// 14 in {14, 5}, then 14 wins over 12, 12 over 13, 13 over 10 and 10 over 11. Code 11 alone gives
// a cope or a taper depending on the material type.
TEST_F(CompSpanSectionDialogsTest, TheFirstRecordedCodeNamesTheDialogInThePopUpOrder) {
  const struct {
    // Included in the order listed, which is often not the pop-up order: {23, 7} records 23 first
    // and still names the fascia dialog of 7.
    QList<int> codes;
    SpanMaterialTypeSet type;
    // Empty when none of the codes belongs to a dialog, as in the last case.
    std::optional<B> button;
  } cases[] = {
      {{6, 23}, smt_Steel, B::CrossingData},
      {{23, 7}, smt_Steel, B::FaciaData},
      {{22, 23}, smt_Timber, B::TimberProperties},
      {{25, 26}, smt_Steel, B::SteelProperties},
      {{28, 8}, smt_Concrete, B::ConcreteProperties},
      {{5, 8}, smt_Timber, B::Dynamics},
      {{14, 5}, smt_Timber, B::Holes},
      {{12, 14}, smt_Timber, B::MemberNotch},
      {{13, 12}, smt_Timber, B::CurvedBeam},
      {{10, 13}, smt_Timber, B::TimberReinforcement},
      {{11, 10}, smt_Steel, B::Haunch},
      {{11, 29}, smt_Timber, B::Taper},
      {{11}, smt_Steel, B::SteelCope},
      {{11}, smt_Concrete, B::ConcreteCope},
      {{29, 4}, smt_Concrete, B::ConcreteReinforcement},
      {{0, 1, 2, 15, 16, 66}, smt_Timber, std::nullopt},
  };
  for (const auto& c : cases) {
    // A fresh set per case, so no code carries over into the next one. PopUpButton is static and
    // takes the set as an argument, so the shared InputValidationCodes plays no part here.
    VeskInputCheckSet codes;
    for (int code : c.codes) codes.Include(code);
    EXPECT_EQ(VeskCompSpanSectionDialogs::PopUpButton(codes, c.type), c.button) << c.codes.first();
  }
}

TEST_F(CompSpanSectionDialogsTest, CrossingCodeBeforeSteelSizeOpensOnlyTheCrossingDialogAndSwitchesThePopUpBackOn) {
  UseSteel(UB, 410);
  TestDialog crossing(D::CrossingData, true);
  TestDialog steelEditor(D::SteelMaterialEditor, true);
  // Starts at the opposite of the expected value, as does crossingHandedOver, so the checks also
  // fail if the dialog never opens.
  bool popUpWhileShown = true;
  bool crossingHandedOver = false;
  crossing.onOpen = [&](int) {
    // Read from inside the dialog, the one moment when the switch is off: it is on again once
    // UpdateOnMaterialValidation returns.
    popUpWhileShown = Settings()->systemData.AutoPopUpEditor;
    crossingHandedOver = CompSectionHandOver().isCrossing;
    return true;
  };
  InputValidationCodes.Include(6);
  InputValidationCodes.Include(23);

  dialogs.UpdateOnMaterialValidation();

  EXPECT_EQ(crossing.opened, 1);
  EXPECT_EQ(steelEditor.opened, 0);
  EXPECT_FALSE(popUpWhileShown);
  EXPECT_TRUE(crossingHandedOver);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
  // Code 6 still recorded: the validation after OK shows no message.
  EXPECT_EQ(shownWhileValidating, QList<bool>{false});
  // The messages were held back for that one validation; the user's setting itself survives.
  EXPECT_TRUE(Settings()->systemData.ShowValidationError);
}

TEST_F(CompSpanSectionDialogsTest, NothingOpensWhileThePopUpIsOffOrItsDialogIsAbsent) {
  UseSteel(UB, 410);
  InputValidationCodes.Include(6);
  InputValidationCodes.Include(23);
  {
    TestDialog steelEditor(D::SteelMaterialEditor, true);
    // No crossing dialog: its code opens nothing, and no later row either.
    dialogs.UpdateOnMaterialValidation();
    EXPECT_EQ(steelEditor.opened, 0);
    EXPECT_FALSE(dialogs.Enabled(B::CrossingData));
    // The steel row could have opened, so its zero count above comes from the first code ending
    // the search and not from a disabled button.
    EXPECT_TRUE(dialogs.Enabled(B::SteelProperties));
  }
  // Now the crossing dialog is present and its code is still recorded, so the switch turned off
  // below is what keeps it shut.
  TestDialog crossing(D::CrossingData, true);
  Settings()->systemData.AutoPopUpEditor = false;
  dialogs.UpdateOnMaterialValidation();
  EXPECT_EQ(crossing.opened, 0);
  EXPECT_EQ(validations, 0);
}

TEST_F(CompSpanSectionDialogsTest, AfterOKAndAfterCancelThePopUpIsOnAgainAndTheCodeDecidesTheValidation) {
  UseTimber(190);
  // After OK the span is validated either way, silently if the dialog's code is still set. After
  // Cancel it is validated, with messages, when the code is clear, and not at all when the code is
  // set.
  const struct {
    bool ok;
    bool codeSet;
    QList<bool> validated;  // ShowValidationError at each validation
  } cases[] = {
      {true, true, {false}},
      {true, false, {true}},
      {false, true, {}},
      {false, false, {true}},
  };
  for (const auto& c : cases) {
    TestDialog holes(D::MemberHoles, c.ok);
    // Code 5 is the holes dialog's own code. Clearing first removes what the previous round
    // recorded, so codeSet alone decides.
    InputValidationCodes.Clear();
    if (c.codeSet) InputValidationCodes.Include(5);
    validations = 0;
    shownWhileValidating.clear();
    Settings()->systemData.AutoPopUpEditor = true;
    bool popUpWhileShown = true;
    holes.onOpen = [&](int) {
      popUpWhileShown = Settings()->systemData.AutoPopUpEditor;
      return c.ok;
    };

    EXPECT_EQ(dialogs.Run(B::Holes), c.ok);

    EXPECT_EQ(holes.opened, 1);
    EXPECT_FALSE(popUpWhileShown);
    EXPECT_EQ(shownWhileValidating, c.validated) << c.ok << c.codeSet;
    EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
    EXPECT_TRUE(Settings()->systemData.ShowValidationError);
  }
}

TEST_F(CompSpanSectionDialogsTest, HolesFollowTheMaterialKind) {
  TestDialog holes(D::MemberHoles, true);
  const struct {
    TimberType kind;
    bool enabled;
  } timbers[] = {{SST, true}, {GLB, true}, {MIB, true}, {RT, true}, {MCL, false}, {MTB, false}, {NotDefTim, false}};
  // The dialog row and the depth stay the same through each loop, so a change in Enabled can come
  // from the material kind alone.
  for (const auto& t : timbers) {
    UseTimber(190, t.kind);
    EXPECT_EQ(dialogs.Enabled(B::Holes), t.enabled) << int(t.kind);
  }
  const struct {
    SteelType kind;
    bool enabled;
  } steels[] = {{UB, true}, {UC, true}, {CH, true}, {ZPR, true}, {CPR, true}, {MSF, true}, {EA, false}, {RHS, false}};
  for (const auto& s : steels) {
    UseSteel(s.kind, 200);
    EXPECT_EQ(dialogs.Enabled(B::Holes), s.enabled) << int(s.kind);
  }
}

TEST_F(CompSpanSectionDialogsTest, ACopeOnA30DeepFlatOpensButA35DeepTimberRefusesTheTaper) {
  TestDialog cope(D::CopeTaper, true);
  int handedType = -1;
  cope.onOpen = [&](int) {
    handedType = CompSectionHandOver().materialType;
    return true;
  };
  // A flat bar may be coped from 5 mm.
  UseSteel(MSF, 30);
  // An empty message means the depth is allowed. The function returns the text without showing it;
  // Run is what shows it.
  EXPECT_TRUE(VeskCompSpanSectionDialogs::CopeDepthMessage(*Data()).isEmpty());
  EXPECT_TRUE(dialogs.Run(B::SteelCope));
  EXPECT_EQ(cope.opened, 1);
  EXPECT_EQ(handedType, 1);
  EXPECT_TRUE(mark->compData.ValidateMaterials);

  // Other sections need more than 35 mm.
  UseTimber(35);
  VeskHeadlessMessages().clear();
  // The limit is exclusive: 35 is refused and 36, further down, is accepted. The count of openings
  // stays at 1, from the steel cope before.
  EXPECT_FALSE(dialogs.Run(B::Taper));
  EXPECT_EQ(cope.opened, 1);
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral(
                "The value for Cross section depth (35) must be greater than minimum start depth allowed (35).\n"
                "(You can NOT apply Taper for selected cross section size.)")});
  UseTimber(36);
  EXPECT_TRUE(dialogs.Run(B::Taper));
  // The hand-over's material type is 0 for timber, where the steel cope above gave 1.
  EXPECT_EQ(handedType, 0);
  // A shallow UB is refused as a cope; the depth is shown truncated.
  UseSteel(UB, 20.9);
  EXPECT_EQ(VeskCompSpanSectionDialogs::CopeDepthMessage(*Data()),
            QStringLiteral(
                "The value for Cross section depth (20) must be greater than minimum start depth allowed (35).\n"
                "(You can NOT apply Cope for selected cross section size.)"));
}

// Code 11 on a timber span leads to the taper, and 35 is not above the minimum of 35. So one
// message appears, no dialog opens, and the pop-up switch is still put back on after the refusal.
TEST_F(CompSpanSectionDialogsTest, ThePopUpRunsTheCopeThroughTheDepthCheck) {
  TestDialog cope(D::CopeTaper, true);
  UseTimber(35);
  InputValidationCodes.Include(11);
  dialogs.UpdateOnMaterialValidation();
  EXPECT_EQ(cope.opened, 0);
  EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
}

TEST_F(CompSpanSectionDialogsTest, DynamicsWaitsForApplyToAllSpansAndCurvedBeamForOneSpan) {
  TestDialog dynamics(D::NaturalFrequency, true);
  TestDialog curved(D::CurvedBeam, true);
  // Registered although it never opens: without its row the notch button would be disabled for
  // that reason, and the check would say nothing about the mark's setting.
  TestDialog notch(D::MemberNotches, true);
  UseTimber(190);
  mark->setApplyMaterialToAllSpans(false);
  EXPECT_FALSE(dialogs.Enabled(B::Dynamics));
  EXPECT_FALSE(dialogs.Enabled(B::MemberNotch));
  // Run makes the enabling check itself, so calling it for a disabled button returns false and
  // opens nothing.
  EXPECT_FALSE(dialogs.Run(B::Dynamics));
  EXPECT_EQ(dynamics.opened, 0);
  mark->setApplyMaterialToAllSpans(true);
  EXPECT_TRUE(dialogs.Enabled(B::Dynamics));
  EXPECT_TRUE(dialogs.Run(B::Dynamics));
  EXPECT_EQ(dynamics.opened, 1);

  EXPECT_TRUE(dialogs.Enabled(B::CurvedBeam));
  mark->compData.BM_lengthXAxis = QStringLiteral("2000 2000");
  // The spans are rebuilt from the length text, so this has to follow the assignment. Two lengths
  // give two spans, one too many for a curved beam.
  mark->RecalculateSpans(lat_XAxis);
  ASSERT_EQ(mark->numberOfMemberSpans(), 2);
  EXPECT_FALSE(dialogs.Enabled(B::CurvedBeam));
  EXPECT_FALSE(dialogs.Run(B::CurvedBeam));
  EXPECT_EQ(curved.opened, 0);
}

TEST_F(CompSpanSectionDialogsTest, SteelButtonsFollowTheSectionAndTheDesignMethod) {
  // The design factors dialog answers Cancel, unlike the others, to show that its validation does
  // not depend on OK.
  TestDialog haunch(D::Haunch, true), factors(D::SteelDesignFactors, false), treatment(D::MaterialTreatment, true),
      buildUp(D::SteelSectionBuildUp, true), timberBuildUp(D::TimberSectionBuildUp, true);
  UseSteel(UB, 410);
  EXPECT_TRUE(dialogs.Enabled(B::Haunch));
  Data()->steelData()->setNumberOf(2);
  EXPECT_FALSE(dialogs.Enabled(B::Haunch)) << "a haunch deepens one section";
  Data()->steelData()->setNumberOf(1);

  mark->setMarkDesignMethod(dmt_PermissibleStress);
  EXPECT_FALSE(dialogs.Enabled(B::DesignFactors));
  mark->setMarkDesignMethod(dmt_LimitState);
  ASSERT_TRUE(dialogs.Enabled(B::DesignFactors));
  // Validated after Cancel as after OK.
  EXPECT_FALSE(dialogs.Run(B::DesignFactors));
  EXPECT_EQ(validations, 1);

  EXPECT_FALSE(dialogs.Enabled(B::SteelTreatment)) << "no treatment to edit";
  Data()->steelData()->AddMaterialDataTreatment();
  EXPECT_TRUE(dialogs.Enabled(B::SteelTreatment));
  EXPECT_FALSE(dialogs.Enabled(B::TimberTreatment));
  // The dialog's answer is the check itself: Run returns true just when the hand-over carried the
  // steel type. The build-up dialog below does the same with the steel data pointer.
  treatment.onOpen = [&](int) { return CompSectionHandOver().spanMaterialType == 1; };
  EXPECT_TRUE(dialogs.Run(B::SteelTreatment));

  // The steel of the span is handed to the steel build-up editor.
  buildUp.onOpen = [&](int) { return CompSectionHandOver().steelData == Data()->steelData(); };
  int panels = 0;
  // Set just before the build-up runs, so the count of 1 belongs to that run alone.
  dialogs.steps.refreshPreviewPanels = [&] { ++panels; };
  EXPECT_TRUE(dialogs.Run(B::BuildUpSection));
  EXPECT_EQ(buildUp.opened, 1);
  EXPECT_EQ(timberBuildUp.opened, 0);
  EXPECT_EQ(panels, 1);
  mark->setMemberType(mt_CompAnc);
  EXPECT_FALSE(dialogs.Enabled(B::BuildUpSection));
  mark->setMemberType(mt_Comp);
}

// No TestDialog is created here, so none of these buttons has a row in the launcher table.
TEST_F(CompSpanSectionDialogsTest, ARowWithoutItsDialogStaysDisabled) {
  UseTimber(190);
  for (B b : {B::Lamination, B::CrossingData, B::Holes, B::Taper, B::Dynamics, B::ConcreteData, B::TimberProperties,
              B::AutoSelectSingle, B::BuildUpSection})
    EXPECT_FALSE(dialogs.Enabled(b)) << int(b);
  // The drawing-file entries need no row.
  EXPECT_TRUE(dialogs.Enabled(B::SelectCADFile));
  // Disabled because the span has no drawing file yet; the next test shows it enabled once one is
  // taken.
  EXPECT_FALSE(dialogs.Enabled(B::ClearCADFile));
}

TEST_F(CompSpanSectionDialogsTest, AnExistingDrawingFileIsTakenAndCleared) {
  UseTimber(190);
  const QString file = QDir(work).filePath(QStringLiteral("section.dxf"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0\nEOF\n");
  }
  int redraws = 0;
  dialogs.steps.redraw = [&] { ++redraws; };
  QString offered, offeredMark;
  // Captured by reference below, so assigning answer later changes what the chooser returns
  // without replacing the step.
  QString answer = QDir(work).filePath(QStringLiteral("missing.dxf"));
  // The name goes both ways: it arrives holding the span's present file and leaves holding the
  // choice. Returning true means the user chose something, so the refusal of missing.dxf comes
  // from the file not existing.
  dialogs.steps.chooseCADFile = [&](QString& name, const QString& markName) {
    offered = name;
    offeredMark = markName;
    name = answer;
    return true;
  };
  EXPECT_FALSE(dialogs.Run(B::SelectCADFile));
  EXPECT_FALSE(Data()->hasCrossSectionFile());
  EXPECT_EQ(offeredMark, QStringLiteral("B1"));

  answer = file;
  EXPECT_TRUE(dialogs.Run(B::SelectCADFile));
  EXPECT_EQ(Data()->crossSectionName(), QStringLiteral("section.dxf"));
  // The path is kept apart from the name, with native separators and a trailing one.
  EXPECT_EQ(Data()->crossSectionPath(), QDir::toNativeSeparators(QDir(work).absolutePath()) + QDir::separator());
  EXPECT_EQ(redraws, 1);

  EXPECT_TRUE(dialogs.Run(B::SelectCADFile));
  EXPECT_EQ(offered, Data()->crossSectionFile());
  EXPECT_TRUE(dialogs.Enabled(B::ClearCADFile));
  EXPECT_TRUE(dialogs.Run(B::ClearCADFile));
  EXPECT_FALSE(Data()->hasCrossSectionFile());
  // Two accepted selections and one clearing; the missing file caused no redraw.
  EXPECT_EQ(redraws, 3);
}

TEST_F(CompSpanSectionDialogsTest, LaminationIsHandedOverAndTakenBackWithoutACommand) {
  TestDialog lamination(D::TimberLamination, true);
  UseTimber(190);
  EXPECT_FALSE(dialogs.Enabled(B::Lamination));
  Data()->timberData()->setNumberOf(2);
  ASSERT_TRUE(dialogs.Enabled(B::Lamination));
  // Lives on this test's stack while the span holds a plain pointer to it, which is why the span
  // is unlinked again in the last line.
  VeskTimberLaminationClass nailed(nullptr);
  nailed.setLaminationType(lt_Nailed);
  lamination.onOpen = [&](int) {
    EXPECT_EQ(CompSectionHandOver().lamination, Data()->timberData()->lamination());
    // The hand-over also carries the result back: what the dialog leaves here becomes the span's
    // lamination after OK.
    CompSectionHandOver().lamination = &nailed;
    return true;
  };
  const int commands = VeskModuleUndoController().undoCount();
  EXPECT_TRUE(dialogs.Run(B::Lamination));
  EXPECT_EQ(Data()->timberData()->lamination(), &nailed);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands);
  EXPECT_EQ(validations, 1);
  Data()->timberData()->setLamination(nullptr);
}

TEST_F(CompSpanSectionDialogsTest, ALibraryEditorRefreshesWithoutMessagesWhileItsCodesAreSet) {
  TestDialog steelEditor(D::SteelMaterialEditor, true);
  UseSteel(UB, 410);
  SteelMaterialSizeClass* other = steels.back()->CreateAndAddSize();
  other->setName(QStringLiteral("S2"));
  steelEditor.onOpen = [&](int n) {
    EXPECT_EQ(CompSectionHandOver().steelMaterial, steels.back().get());
    // The first opening gets the size linked by UseSteel, the second gets S2, because the first
    // run ended in OK and linked it.
    EXPECT_EQ(CompSectionHandOver().steelSize, n == 1 ? steels.back()->GetSize(1) : other);
    // The user picks another size of the entry being edited.
    CompSectionHandOver().steelSize = other;
    // Read at each opening, so setting steelEditor.answer to false later makes the second run a
    // Cancel.
    return steelEditor.answer;
  };
  QList<bool> shownAtRefresh;
  // A library editor refreshes through showSpan, after Cancel too. With no code set the first
  // refresh has messages on; with code 24 recorded the second has them off, giving {true, false}.
  dialogs.steps.showSpan = [&] { shownAtRefresh.append(Settings()->systemData.ShowValidationError); };
  EXPECT_TRUE(dialogs.Run(B::SteelProperties));
  EXPECT_EQ(Data()->steelData()->materialSize(), other);
  EXPECT_TRUE(mark->compData.ValidateMaterials);

  InputValidationCodes.Include(24);
  steelEditor.answer = false;
  EXPECT_FALSE(dialogs.Run(B::SteelProperties));
  EXPECT_EQ(shownAtRefresh, (QList<bool>{true, false}));
  EXPECT_TRUE(Settings()->systemData.AutoPopUpEditor);
  EXPECT_TRUE(Settings()->systemData.ShowValidationError);
}

TEST_F(CompSpanSectionDialogsTest, ALockedMarkShutsTheTimberEditorAndAutomaticSelectionButNotTheConcreteEditor) {
  TestDialog timberEditor(D::TimberMaterialEditor, true);
  TestDialog single(D::AutoSelect, true);
  UseTimber(190);
  EXPECT_TRUE(dialogs.Enabled(B::TimberProperties));
  EXPECT_TRUE(dialogs.Enabled(B::AutoSelectSingle));
  TestDialog concreteEditor(D::ConcreteMaterialEditor, true);
  // Enabled although the span is timber: the concrete editor depends neither on the span's
  // material type nor, as shown below, on the lock.
  EXPECT_TRUE(dialogs.Enabled(B::ConcreteProperties));
  mark->setLocked(true);
  EXPECT_FALSE(dialogs.Enabled(B::TimberProperties));
  EXPECT_FALSE(dialogs.Enabled(B::AutoSelectSingle));
  EXPECT_TRUE(dialogs.Enabled(B::ConcreteProperties));
  mark->setLocked(false);
}

}  // namespace
