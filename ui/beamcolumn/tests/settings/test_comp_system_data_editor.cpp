// The beam/column settings editor driven as a user would: edits left with
// good and bad values, OK and Cancel, the materials offered, and the window
// recalculating every mark after a change the calculation reads.
#include <QApplication>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

#include "CompSettingsTestSupport.h"
#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskCompMain.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskCompSystemDataEditor.h"
#include "VeskDefaultReinforceMaterialEditor.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

namespace {

using namespace comp_settings_test;

// This editor holds edits in the form and writes them only on OK, so the tests read three things
// against each other: the widgets, the stored record from comp() and the RecalculateAll flag that
// tells whether the marks must be calculated again.
class CompSystemDataEditorTest : public CompSettingsFixture {
 protected:
  // Opening also clears RecalculateAll, so a flag found set after OK comes from that form.
  // Messages are cleared last, leaving only those caused by the test's own edits.
  std::unique_ptr<TFormVeskCompSystemDataEditor> Open() {
    auto form = std::make_unique<TFormVeskCompSystemDataEditor>();
    form->InitialiseData(road->job(), road->model(), Settings());
    VeskHeadlessMessages().clear();
    return form;
  }
  // setText alone does not emit editingFinished, so the signal is sent by hand to run the check
  // that follows when a user leaves the box.
  static void Enter(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->editingFinished();
  }
  // Returns a reference, so a test can set the flag beforehand as well as read it.
  bool& Recalculate() { return Settings()->systemData.RecalculateAll; }
};

TEST_F(CompSystemDataEditorTest, OpensOnTheDesignPageWithTheHiddenConcreteControls) {
  // The form must show these stored values, not defaults, and each box has its own format: 150
  // appears with two decimals as 150.00, while the load minimum appears with three as 0.010.
  comp().MinimumRestraintSpacing = 150;
  comp().NumberOfSegments = 12;
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "VESKcomp system data editor");
  EXPECT_EQ(form->pcMain->tabText(form->pcMain->currentIndex()), "Design ");
  EXPECT_EQ(form->ebMinimumRestraintSpacing->text(), "150.00");
  EXPECT_EQ(form->sebNumberOfSegments->value(), 12);
  EXPECT_EQ(form->ebMinimumUDLLoad->text(), "0.010");
  // isHidden tells a control hidden on purpose from one whose window has not been shown yet;
  // isVisible would be false for every control of this unshown form.
  EXPECT_TRUE(form->chbLiveLoadDeflectionOnlyC->isHidden());
  EXPECT_FALSE(form->ebDeflectionSpanLimitC->isHidden());
  EXPECT_FALSE(form->pcSpan->isTabVisible(form->pcSpan->indexOf(form->tsSpanConcrete)));
  EXPECT_FALSE(form->pcSupport->isTabVisible(form->pcSupport->indexOf(form->tsSuppConcrete)));
  EXPECT_EQ(form->chbConfirmToDelete->text(), "Confirm to delete/continue");
}

TEST_F(CompSystemDataEditorTest, NumbersAreCheckedOnLeavingAndStoredOnOK) {
  // Each row picks its box through a pointer to member, so one loop serves all of them. The load
  // range includes its top: 1 passes and 1.001 does not. A comma followed by three digits is
  // refused, but 0,5 can only be a decimal and reads as 0.5.
  const struct {
    const char* name;
    QLineEdit* TFormVeskCompSystemDataEditor::*edit;
    const char* typed;
    bool accepted;
    const char* message;
  } cases[] = {
      {"udl at the top", &TFormVeskCompSystemDataEditor::ebMinimumUDLLoad, "1", true, ""},
      {"udl above", &TFormVeskCompSystemDataEditor::ebMinimumUDLLoad, "1.001", false,
       "The value for Minimum UDL load must be between 0 and 1."},
      {"axial below", &TFormVeskCompSystemDataEditor::ebMinimumAxialLoad, "-0.1", false,
       "The value for Minimum axia load must be between 0 and 1."},
      {"spacing above", &TFormVeskCompSystemDataEditor::ebMinimumRestraintSpacing, "200001", false,
       "The value for Minimum restraint spacing must be between 0 and 200000."},
      {"limit not whole", &TFormVeskCompSystemDataEditor::ebDeflectionSpanLimitS, "4500.5", false,
       "The value for Live load deflection limit (steel) must be between 0 and 200000."},
      {"limit text", &TFormVeskCompSystemDataEditor::ebDeflectionSpanLimitT, "abc", false,
       "The value for Live load deflection limit (timber) must be between 0 and 200000."},
      // "5,000" read as 5 mm here and as 5000 in the combination grids: a
      // comma that groups thousands or marks decimals alike reads neither way.
      {"limit with a comma", &TFormVeskCompSystemDataEditor::ebDeflectionSpanLimit, "5,000", false,
       "The value for Live load deflection limit (mixed) must be between 0 and 200000."},
      {"limit nan", &TFormVeskCompSystemDataEditor::ebDeflectionSpanLimit, "nan", false,
       "The value for Live load deflection limit (mixed) must be between 0 and 200000."},
      {"udl with a decimal comma", &TFormVeskCompSystemDataEditor::ebMinimumPointLoad, "0,5", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recalculate() = false;
    // A copy of the whole record, so that an early write to any field shows up in the comparison,
    // not just one to the field being edited.
    const VeskCompSystemDataSaveDataType before = comp();
    auto form = Open();
    QLineEdit* edit = (*form).*c.edit;
    // Taken before typing, because a refused entry must return to exactly this text.
    const QString shown = edit->text();
    Enter(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(0, std::memcmp(&before, &comp(), sizeof before)) << "nothing is stored before OK";
    if (c.accepted) {
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
    } else {
      ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().first(), QString::fromLatin1(c.message));
      EXPECT_EQ(edit->text(), shown) << "the held value comes back";
    }
    form->btnOK->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // A refused entry does not stop OK from closing the form. The box is back at its held value by
    // then, so nothing has changed and the flag stays false; each accepted row does change its
    // value and sets it.
    EXPECT_EQ(Recalculate(), c.accepted);
  }
  // The rows share one record, so values stored by earlier rows remain. The load minimum keeps the
  // 1 of the first row although 1.001 was tried after it, and the steel limit is still 5000 after
  // 4500.5.
  EXPECT_DOUBLE_EQ(comp().MinimumUDLLoad, 1.0);
  EXPECT_DOUBLE_EQ(comp().MinimumPointLoad, 0.5);
  EXPECT_EQ(comp().DeflectionSpanLimitS, 5000);
}

// "Show base spans" sets the base spans flag and "Show design spans" the
// design spans flag; the boxes open on them again, and a new mark takes them
// so that its schedule shows the spans of the box ticked.
TEST_F(CompSystemDataEditorTest, EachSpanBoxSetsTheFlagOfItsCaptionForNewMarks) {
  // Just one box is ticked in each pass, and the passes swap them, so flags crossed between the
  // two captions would fail.
  for (bool base : {true, false}) {
    SCOPED_TRACE(base ? "base" : "design");
    {
      auto form = Open();
      form->chbShowBaseSpans->setChecked(base);
      form->chbShowDesignSpans->setChecked(!base);
      // The picture is taken in the first pass only. The walk goes up from the box through its
      // parents; a page's parent is the tab widget's inner stack and its grandparent the tab
      // widget, so each enclosing tab is switched to the page holding the box.
      if (base) {
        // The page of the boxes brought to the front, as a user finds it.
        for (QWidget* w = form->chbShowBaseSpans; w && w->parentWidget(); w = w->parentWidget())
          if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget())) tabs->setCurrentWidget(w);
        form->show();
        QCoreApplication::processEvents();
        SaveReviewShot(form.get(), "comp_settings_span_boxes");
      }
      form->btnOK->click();
    }
    // Read from the settings after OK, before a second form is opened on the same flags.
    const VeskCompScheduleViewDataClass* view = Settings()->compSystemData()->compScheduleViewData();
    EXPECT_EQ(view->showBaseSpans(), base);
    EXPECT_EQ(view->showDesignSpans(), !base);
    auto again = Open();
    EXPECT_EQ(again->chbShowBaseSpans->isChecked(), base);
    EXPECT_EQ(again->chbShowDesignSpans->isChecked(), !base);
    std::unique_ptr<VeskCompMemberClass> mark = VeskCompMemberClass::CreateMember(nullptr);
    // A new mark copies the settings of that moment into its own compData, which is how the choice
    // reaches marks made later.
    mark->UpdateDefaultData(Settings());
    EXPECT_EQ(mark->compData.ShowBaseSpans, base);
    EXPECT_EQ(mark->compData.ShowDesignSpans, !base);
  }
}

TEST_F(CompSystemDataEditorTest, AnUnchangedLimitStoresNothingAndAChangedOneAsksForRecalculation) {
  comp().DeflectionSpanLimit = 5000;
  // Set beforehand so that the clearing done by opening the form can be seen.
  Recalculate() = true;
  {
    auto form = Open();
    EXPECT_FALSE(Recalculate()) << "cleared on opening";
    // The box is left with the value already stored. Leaving it is not enough to ask for
    // recalculation: on OK 5000 still equals 5000, so the flag stays false.
    Enter(form->ebDeflectionSpanLimit, QStringLiteral("5000"));
    form->btnOK->click();
  }
  EXPECT_FALSE(Recalculate());
  EXPECT_EQ(comp().DeflectionSpanLimit, 5000);
  {
    auto form = Open();
    Enter(form->ebDeflectionSpanLimit, QStringLiteral("6000"));
    form->btnOK->click();
  }
  EXPECT_TRUE(Recalculate());
  EXPECT_EQ(comp().DeflectionSpanLimit, 6000);
}

TEST_F(CompSystemDataEditorTest, CancelKeepsEveryValueAndOKAsksForRecalculationOfWhatTheCalculationReads) {
  // Starting values that the edits below move away from, so each of those edits is a real change
  // for Cancel to drop.
  comp().AxialReactsPosDown = true;
  Settings()->materialSystemData()->setCrossLamPNMethodType(clpnmt_SAM);
  {
    auto form = Open();
    form->chbAxialReactsPosDown->click();
    form->cbCrossLamPNMethod->setCurrentIndex(0);
    Enter(form->ebMinimumRestraintSpacing, QStringLiteral("300"));
    form->reject();
  }
  EXPECT_TRUE(comp().AxialReactsPosDown);
  EXPECT_DOUBLE_EQ(comp().MinimumRestraintSpacing, 100);
  EXPECT_EQ(Settings()->materialSystemData()->crossLamPNMethodType(), clpnmt_SAM);
  EXPECT_FALSE(Recalculate());

  // Each of these alone asks for every mark to be recalculated.
  const std::function<void(TFormVeskCompSystemDataEditor&)> edits[] = {
      [](auto& f) { f.chbAxialReactsPosDown->click(); },
      [](auto& f) { f.cbCrossLamPNMethod->setCurrentIndex(0); },
      [](auto& f) { f.cbCrossLamPAMethod->setCurrentIndex(1); },
      [](auto& f) { f.chbApplyLoadSharing->click(); },
      [](auto& f) { f.chbLiveLoadDeflectionOnlyT->click(); },
      [](auto& f) { f.chbCheckLocalDeflection->click(); },
      [](auto& f) { f.sebNumberOfLoadDivisions->setValue(4); },
      [](auto& f) { Enter(f.ebMinimumRestraintSpacing, QStringLiteral("250")); },
      [](auto& f) { Enter(f.FrameReinforce->ebMinimumSpacing, QStringLiteral("40")); },
  };
  int i = 0;
  // Opening a form clears the flag, so a pass cannot succeed on the flag set by the one before.
  // The stored changes do add up from pass to pass, and each edit must therefore differ from what
  // is stored when its turn comes.
  for (const auto& edit : edits) {
    // The edits have no names, so a failure is traced by position, counted from 0.
    SCOPED_TRACE(i++);
    auto form = Open();
    edit(*form);
    form->btnOK->click();
    EXPECT_TRUE(Recalculate());
  }
  // A drawing switch alone does not.
  auto form = Open();
  form->chbDrawSimpleLoadArrow->click();
  form->btnOK->click();
  // The switch is stored, as the next check shows, but the flag stays clear because drawing does
  // not alter results.
  EXPECT_FALSE(Recalculate());
  EXPECT_TRUE(comp().DrawSimpleLoadArrow);
}

TEST_F(CompSystemDataEditorTest, AnEnvelopeAsksForRecalculationOnlyWhenNoneWasOn) {
  // Turning on the results envelope with both off asks for recalculation. With the detailed
  // envelope already on it does not, and neither does turning the results envelope off.
  const struct {
    bool results, detailed;
    bool turnOnResults;
    bool recalculate;
  } cases[] = {{false, false, true, true}, {false, true, true, false}, {true, false, false, false}};
  for (const auto& c : cases) {
    // Both flags are written for each case, since the OK of the previous one has changed the
    // record.
    comp().ShowResultsEnvelope = c.results;
    comp().ShowDetailedEnvelope = c.detailed;
    auto form = Open();
    form->chbShowResultsEnvelope->setChecked(c.turnOnResults);
    form->btnOK->click();
    EXPECT_EQ(Recalculate(), c.recalculate) << c.results << c.detailed;
    EXPECT_EQ(comp().ShowResultsEnvelope, c.turnOnResults);
  }
}

TEST_F(CompSystemDataEditorTest, RoundTimberRelabelsItsDimensionsAndTheChoiceIsStoredOnOK) {
  AddTimber(QStringLiteral("Hardwood"), SST);
  AddTimber(QStringLiteral("Poles"), RT);
  VeskMaterialSystemDataClass* m = Settings()->materialSystemData();
  m->setTimberMaterialName(QStringLiteral("Hardwood"));
  // 130 is not a depth the list offers, so the form falls on 140 when it opens.
  m->setDepthDimensionName(QStringLiteral("130"));
  auto form = Open();
  EXPECT_EQ(form->cbSpanTimberMaterial->currentText(), "Hardwood");
  EXPECT_EQ(form->edSpanTimberType->text(), "Solid sawn timber");
  EXPECT_EQ(form->lbSpanTimberDepth->text(), "Depth");
  EXPECT_EQ(form->cbSpanTimberDepth->currentText(), "140") << "the closest depth";
  // Choosing a material of another type changes the type text and both labels at once, without
  // waiting for OK.
  form->cbSpanTimberMaterial->setCurrentText(QStringLiteral("Poles"));
  EXPECT_EQ(form->edSpanTimberType->text(), "Round timber");
  EXPECT_EQ(form->lbSpanTimberDepth->text(), "Minimum diameter");
  EXPECT_EQ(form->lbSpanTimberWidth->text(), "Maximum diameter");
  form->cbSpanTimberWidth->setCurrentText(QStringLiteral("45"));
  EXPECT_EQ(form->cbSpanTimberGrade->currentIndex(), -1) << "no grade stored";
  // The list starts without a selection, so a grade has to be picked before there is one to store.
  form->cbSpanTimberGrade->setCurrentIndex(0);
  const QString grade = form->cbSpanTimberGrade->currentText();
  // Guards the last comparison: with an empty list both sides could be empty and still agree.
  EXPECT_FALSE(grade.isEmpty());
  EXPECT_EQ(m->timberMaterialName(), "Hardwood") << "held until OK";
  form->btnOK->click();
  EXPECT_EQ(m->timberMaterialName(), "Poles");
  EXPECT_EQ(m->widthDimensionName(), "45");
  EXPECT_EQ(m->timberGradeName(), grade);
}

// Span and support defaults whose size or grade the job's libraries lack:
// each list says so, an OK for another change keeps every stored name,
// Cancel leaves them byte for byte, and a name the user chooses is written.
TEST_F(CompSystemDataEditorTest, StoredSizesAndGradesTheLibrariesLackAreKeptByAnOkForAnotherChange) {
  // The libraries are filled with a few real sizes and grades, and the defaults then name others.
  // Most of the names stored below are missing on purpose; 200 thick is present, to show that a
  // found name is still selected.
  AddTimber(QStringLiteral("Hardwood"), SST);
  AddSteel(QStringLiteral("Universal beams"), UB, QStringLiteral("310UB40"));
  ConcreteMaterialClass* slab = Libraries()->concreteCollection()->CreateAndAddMaterial();
  slab->setName(QStringLiteral("Slabs"));
  ConcreteMaterialSizeClass* thick = slab->CreateAndAddSize();
  thick->setName(QStringLiteral("200 thick"));
  thick->CreateAndAddGrade()->setName(QStringLiteral("N32"));
  // These grades belong to the collections rather than to a size. The support lists offer them,
  // 250 for steel and N25 for concrete, while the span concrete list offers N32 from the chosen
  // size.
  Libraries()->steelCollection()->CreateAndAddGrade()->setName(QStringLiteral("250"));
  Libraries()->concreteCollection()->CreateAndAddGrade()->setName(QStringLiteral("N25"));
  VeskMaterialSystemDataClass* m = Settings()->materialSystemData();
  // Kept as a lambda because it runs twice: at the start, and again once the choices made further
  // down have replaced the names.
  auto store = [m] {
    m->setTimberMaterialName(QStringLiteral("Hardwood"));
    m->setTimberGradeName(QStringLiteral("F99"));
    m->setSteelMaterialName(QStringLiteral("Universal beams"));
    m->setSteelMaterialSizeName(QStringLiteral("310UB999"));
    m->setSteelMaterialGradeName(QStringLiteral("300"));
    m->setConcreteMaterialName(QStringLiteral("Slabs"));
    m->setConcreteMaterialSizeName(QStringLiteral("200 thick"));
    m->setConcreteMaterialGradeName(QStringLiteral("N80"));
    m->setSuppTimberMaterialName(QStringLiteral("Hardwood"));
    m->setSuppTimberGradeName(QStringLiteral("F88"));
    m->setSuppSteelGradeName(QStringLiteral("450"));
    m->setSuppConcreteGradeName(QStringLiteral("N65"));
  };
  // Joins the eight names in a fixed order, so one string comparison shows which of them moved.
  // The order must match the literals it is compared with.
  auto names = [m] {
    return QStringList{m->timberGradeName(),          m->steelMaterialSizeName(),    m->steelMaterialGradeName(),
                       m->concreteMaterialSizeName(), m->concreteMaterialGradeName(), m->suppTimberGradeName(),
                       m->suppSteelGradeName(),       m->suppConcreteGradeName()}
        .join(QStringLiteral(", "));
  };
  const QString stored = QStringLiteral("F99, 310UB999, 300, 200 thick, N80, F88, 450, N65");
  store();
  ASSERT_EQ(names(), stored);
  {
    auto form = Open();
    // Nothing selected where the name is missing; its text says so. The
    // grade under a missing size cannot be looked up: it is shown plain.
    const struct {
      QComboBox* box;
      const char* shown;
    } lists[] = {{form->cbSpanTimberGrade, "\"F99\" is not in the timber library"},
                 {form->cbSpanSteelSize, "\"310UB999\" is not in the steel library"},
                 {form->cbSpanSteelGrade, "300"},
                 {form->cbSpanConcreteGrade, "\"N80\" is not in the concrete library"},
                 {form->cbSuppTimberGrade, "\"F88\" is not in the timber library"},
                 {form->cbSuppSteelGrade, "\"450\" is not in the steel library"},
                 {form->cbSuppConcreteGrade, "\"N65\" is not in the concrete library"}};
    for (const auto& l : lists) {
      SCOPED_TRACE(l.box->objectName().toStdString());
      // Index -1 keeps the list from passing off another entry as the stored one; QComboBox shows
      // its placeholder text while nothing is selected.
      EXPECT_EQ(l.box->currentIndex(), -1);
      EXPECT_EQ(l.box->placeholderText(), QString::fromLatin1(l.shown));
    }
    EXPECT_EQ(form->cbSpanConcreteSize->currentText(), "200 thick");
    // The raw bytes of the record also cover fields that names() does not list.
    const QByteArray before(reinterpret_cast<const char*>(&m->materialData), sizeof m->materialData);
    // Picks are made in two lists first, so Cancel has something to discard.
    form->cbSpanSteelSize->setCurrentIndex(0);
    form->cbSuppSteelGrade->setCurrentIndex(0);
    form->reject();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&m->materialData), sizeof m->materialData), before)
        << "Cancel";
  }
  {
    auto form = Open();
    form->pcMain->setCurrentWidget(form->tsMaterial);
    form->pcSpan->setCurrentWidget(form->tsSpanSteel);
    KeepScreenshot(*form, QStringLiteral("comp_settings_missing_span_steel_size"));
    // A change unrelated to materials gives OK something to store. The lists with no selection
    // must not be written back as empty names.
    Enter(form->ebMinimumRestraintSpacing, QStringLiteral("250"));
    form->btnOK->click();
  }
  EXPECT_DOUBLE_EQ(comp().MinimumRestraintSpacing, 250);
  EXPECT_EQ(names(), stored) << "an OK for another change";
  {
    auto form = Open();
    // The order counts for span steel: its grades depend on the size, so 310UB40 is chosen before
    // 300 is looked up.
    const std::pair<QComboBox*, const char*> choices[] = {
        {form->cbSpanTimberGrade, "F17"}, {form->cbSpanSteelSize, "310UB40"}, {form->cbSpanSteelGrade, "300"},
        {form->cbSpanConcreteGrade, "N32"}, {form->cbSuppTimberGrade, "F17"}, {form->cbSuppSteelGrade, "250"},
        {form->cbSuppConcreteGrade, "N25"}};
    for (const auto& [box, name] : choices) box->setCurrentIndex(box->findText(QString::fromLatin1(name)));
    form->btnOK->click();
  }
  EXPECT_EQ(names(), "F17, 310UB40, 300, 200 thick, N32, F17, 250, N25") << "chosen";
  // Another material chosen takes its own names, none of the old ones kept.
  store();
  // The new material has a size of its own, 200PFC, yet the form must not select it unasked.
  AddSteel(QStringLiteral("Channels"), CH, QStringLiteral("200PFC"));
  {
    auto form = Open();
    // Only the material is chosen. The note about 310UB999 belonged to the old material, so the
    // placeholder goes blank.
    form->cbSpanSteelMaterial->setCurrentIndex(form->cbSpanSteelMaterial->findText(QStringLiteral("Channels")));
    EXPECT_EQ(form->cbSpanSteelSize->placeholderText(), "");
    form->btnOK->click();
  }
  EXPECT_EQ(m->steelMaterialName(), "Channels");
  // Size and grade are stored empty, since 310UB999 and 300 were names under Universal beams and
  // would mean nothing under Channels.
  EXPECT_EQ(m->steelMaterialSizeName(), "");
  EXPECT_EQ(m->steelMaterialGradeName(), "");
}

TEST_F(CompSystemDataEditorTest, WithoutABeamColumnModelTheStiffenerListsAreEmptyAndTheValuesStay) {
  road->model()->setModuleModel(jm_Comp, nullptr);
  // The fixture's pointer is cleared too, so that nothing goes on using the model just taken off
  // the road.
  model = nullptr;
  VeskMaterialSystemDataSaveDataType& md = Settings()->materialSystemData()->materialData;
  // Written straight to the record, giving a depth that the empty list cannot show as an entry.
  md.TimberWebStiffnerDepth = 12;
  auto form = Open();
  EXPECT_FALSE(form->commonDataCollection());
  EXPECT_EQ(form->cbTimberStiffnerDepth->count(), 0);
  // OK with an empty list must leave the stored 12 alone, not replace it with zero.
  form->btnOK->click();
  EXPECT_DOUBLE_EQ(md.TimberWebStiffnerDepth, 12);
}

TEST_F(CompSystemDataEditorTest, TheWindowRecalculatesEveryMarkAfterAChangedRestraintSpacing) {
  Add(QStringLiteral("B1"));
  Add(QStringLiteral("B2"));
  TFormVeskCompMain window;
  window.CrashJobDir = work;
  Hand(window);
  window.show();
  QCoreApplication::processEvents();
  // The first calculation of both marks has to finish before the counts are cleared below, or a
  // late one would be counted as the dialog's.
  EXPECT_TRUE(module_test::WaitShownAndCalculated(window));
  QAction* command = window.CompAction(QStringLiteral("ActionEditCompSystemData"));
  ASSERT_TRUE(command);
  window.UpdateCompMenuItems();
  // Triggering a disabled QAction does nothing, so no dialog would open and the checks would fail
  // for an unclear reason.
  ASSERT_TRUE(command->isEnabled());
  engine.calculations.clear();
  // 100 is the spacing already stored, so the first pass changes nothing and recalculates nothing;
  // 180 is a real change.
  for (const char* typed : {"100", "180"}) {
    bool seen = false;
    // Queued before the command runs, because trigger does not return until the modal dialog
    // closes. The callback fires in the dialog's event loop, while the captured locals are still
    // alive.
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<TFormVeskCompSystemDataEditor*>(QApplication::activeModalWidget());
      ASSERT_TRUE(form);
      seen = true;
      Enter(form->ebMinimumRestraintSpacing, QString::fromLatin1(typed));
      form->btnOK->click();
    });
    command->trigger();
    EXPECT_TRUE(seen);
  }
  EXPECT_DOUBLE_EQ(comp().MinimumRestraintSpacing, 180);
  // The count spans both passes: none for 100 and one for 180, which makes 1 for each mark.
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B1")), 1) << "only the changed spacing recalculates";
  EXPECT_EQ(engine.calculations.value(QStringLiteral("B2")), 1);
  window.CloseDown = true;
}

}  // namespace
