// Cancel in an editor puts back exactly what it snapshot when it opened:
// a material library's materials, treatments or current material, the
// whole set of libraries, the bolt and weld libraries, and the parts of the
// module model in use.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ConcreteMaterial.h"
#include "ModelTestSupport.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskBoltCollection.h"
#include "VeskCommonModelSystemData.h"
#include "VeskConnectionRegistration.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskWeldCollection.h"

namespace EditorsCommandKindsTest {

// One library of the holder with two materials, the first current, and
// one treatment each material links to.
template <class Library, class Material>
Material* FillLibrary(Library* library) {
  // The treatment and both materials must exist before UpdateMaterialsTreatmentList runs, because
  // that one call links them: later checks expect exactly one treatment, H3, on a material.
  // Material appears only in the return type and cannot be deduced, so callers spell out both
  // template arguments.
  library->CreateAndAddTreatment()->setName(QStringLiteral("H3"));
  auto* first = library->CreateAndAddMaterial();
  first->setName(QStringLiteral("First"));
  library->CreateAndAddMaterial()->setName(QStringLiteral("Second"));
  library->UpdateMaterialsTreatmentList();
  return first;
}

QStringList MaterialNames(auto* library) {
  QStringList names;
  // Library indexes start at 1, so the loop includes numberOfMaterials() itself; an empty library
  // gives an empty list.
  for (int i = 1; i <= library->numberOfMaterials(); ++i) names << library->GetMaterial(i)->name();
  return names;
}

// Runs the four snapshot kinds of one library: each edit after the
// snapshot is undone by Reverse, and only that.
template <class Library>
void CheckLibraryKinds(VeskMaterialCollectionClass* holder, Library* library, VeskMaterialClass* current,
                       int materialsKind, int treatmentsKind, int currentKind, int currentTreatmentsKind) {
  // Three libraries run through the same checks, and this number tells which one failed. A failed
  // ASSERT in here leaves only this helper, so the calling test still goes on to its next library.
  SCOPED_TRACE(materialsKind);
  {
    VeskEditorsCommand command(holder, materialsKind);
    command.SetUndoValue(holder);
    ASSERT_TRUE(command.hasSnapshot());
    // One addition and one rename turn "First, Second" into "First, Renamed, Third", so the check
    // catches both a leftover material and a surviving edit.
    library->CreateAndAddMaterial()->setName(QStringLiteral("Third"));
    library->GetMaterial(2)->setName(QStringLiteral("Renamed"));
    command.Reverse(nullptr);
    EXPECT_EQ(MaterialNames(library), QStringList({"First", "Second"}));
  }
  {
    VeskEditorsCommand command(holder, treatmentsKind);
    command.SetUndoValue(holder);
    library->CreateAndAddTreatment()->setName(QStringLiteral("H4"));
    command.Reverse(nullptr);
    ASSERT_EQ(library->numberOfTreatments(), 1);
    EXPECT_EQ(library->GetTreatment(1)->name(), QStringLiteral("H3"));
  }
  // The materials were read back: the current one is found by its name.
  current = library->GetMaterialByName(QStringLiteral("First"));
  ASSERT_TRUE(current);
  {
    VeskEditorsCommand command(holder, currentKind);
    command.SetUndoValue(holder);
    // This also shows that the library still has a current material after its list was read back,
    // since without one no snapshot is taken.
    ASSERT_TRUE(command.hasSnapshot());
    // Both materials are edited after the snapshot, but only First is current. Reverse must take
    // back the 0.25 and leave the 0.5 on Second.
    current->setModifierInner(0.25);
    library->GetMaterial(2)->setModifierInner(0.5);
    command.Reverse(nullptr);
    // The starting modifier is never set here, so the check only asks that the edited value is
    // gone.
    EXPECT_NE(library->GetMaterialByName(QStringLiteral("First"))->modifierInner(), 0.25);
    // Only the current material comes back.
    EXPECT_EQ(library->GetMaterialByName(QStringLiteral("Second"))->modifierInner(), 0.5);
  }
  {
    // Looked up again because the Reverse above may have put a new object in place of the one the
    // pointer named; the same is done after the next Reverse.
    current = library->GetMaterialByName(QStringLiteral("First"));
    ASSERT_EQ(current->numberOfTreatments(), 1);
    VeskEditorsCommand command(holder, currentTreatmentsKind);
    command.SetUndoValue(holder);
    current->RemoveMaterialTreatment(current->GetTreatment(1));
    command.Reverse(nullptr);
    current = library->GetMaterialByName(QStringLiteral("First"));
    ASSERT_EQ(current->numberOfTreatments(), 1);
    EXPECT_EQ(current->GetTreatment(1)->treatmentName(), QStringLiteral("H3"));
  }
}

// Registration happens here once for the derived fixtures too, which call this SetUp before they
// build their models.
class EditorsCommandKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMaterialsClasses();
    RegisterModelTestClasses();
  }
};

TEST_F(EditorsCommandKinds, MaterialLibraryPartsComeBackOnCancel) {
  VeskMaterialCollectionClass holder(nullptr);
  auto* timber = holder.timberCollection();
  auto* steel = holder.steelCollection();
  auto* concrete = holder.concreteCollection();
  // The last two kinds of each library act on its current material, so one has to be set before
  // the checks. Timber exposes a plain field for it, while steel and concrete have setters.
  timber->currentMaterial = FillLibrary<VeskTimberMaterialCollectionClass, TimberMaterialClass>(timber);
  steel->setCurrentMaterial(FillLibrary<VeskSteelMaterialCollectionClass, SteelMaterialClass>(steel));
  concrete->setCurrentMaterial(FillLibrary<VeskConcreteMaterialCollectionClass, ConcreteMaterialClass>(concrete));
  // The four kinds are plain int parameters, so swapped arguments would still compile. Their order
  // is materials, treatments, current material, current material's treatments.
  CheckLibraryKinds(&holder, timber, timber->currentMaterial, urest_MaterialCollectionTimberMaterials,
                    urest_MaterialCollectionTimberTreatments, urest_TimberMaterial, urest_TimberMaterialTreatments);
  CheckLibraryKinds(&holder, steel, steel->currentMaterial(), urest_MaterialCollectionSteelMaterials,
                    urest_MaterialCollectionSteelTreatments, urest_SteelMaterial, urest_SteelMaterialTreatments);
  CheckLibraryKinds(&holder, concrete, concrete->currentMaterial(), urest_MaterialCollectionConcreteMaterials,
                    urest_MaterialCollectionConcreteTreatments, urest_ConcreteMaterial,
                    urest_ConcreteMaterialTreatments);
}

TEST_F(EditorsCommandKinds, WholeLibrariesAndMissingCurrentMaterial) {
  VeskMaterialCollectionClass holder(nullptr);
  FillLibrary<VeskTimberMaterialCollectionClass, TimberMaterialClass>(holder.timberCollection());
  VeskEditorsCommand whole(&holder, urest_MaterialCollection);
  whole.SetUndoValue(&holder);
  // The edits touch two libraries under one snapshot: timber drops to "Second" alone and the empty
  // steel library gains a material. A single Reverse must bring timber back to two and steel to
  // none.
  holder.timberCollection()->RemoveMaterial(holder.timberCollection()->GetMaterial(1));
  holder.steelCollection()->CreateAndAddMaterial()->setName(QStringLiteral("Added"));
  whole.Reverse(nullptr);
  EXPECT_EQ(MaterialNames(holder.timberCollection()), QStringList({"First", "Second"}));
  EXPECT_EQ(holder.steelCollection()->numberOfMaterials(), 0);
  // The treatment links have to survive the round trip along with the names.
  EXPECT_EQ(holder.timberCollection()->GetMaterial(1)->numberOfTreatments(), 1);

  // No current material: nothing to snapshot, nothing restored.
  holder.timberCollection()->currentMaterial = nullptr;
  VeskEditorsCommand none(&holder, urest_TimberMaterial);
  none.SetUndoValue(&holder);
  EXPECT_FALSE(none.hasSnapshot());
  // A material kind on a job model fits nothing.
  VeskModelClass model(nullptr);
  VeskEditorsCommand wrong(&model, urest_TimberMaterial);
  wrong.SetUndoValue(&model);
  EXPECT_FALSE(wrong.hasSnapshot());
}


// A job model whose beam module is in use: B1, its size alternative, B2
// (current) and a frame member F with one geometry alternative.
class EditorsCommandModuleKinds : public EditorsCommandKinds {
 protected:
  void SetUp() override {
    EditorsCommandKinds::SetUp();
    auto beams = NewBeamModel();
    // The plain pointer is taken before the move, which leaves beams empty and makes the job model
    // the owner.
    module = beams.get();
    model.setModuleModel(jm_Comp, std::move(beams));
    model.setCurrentModel(module);
    // The order of these calls is the order Marks reports, "B1,B1~S1,F,F~G1,B2", and makes the
    // five members counted in the tests. Each alternative is given its source member, so the
    // source is added first.
    auto* b1 = module->Add(QStringLiteral("B1"));
    module->Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    frame = module->Add(QStringLiteral("F"), mt_CompFrame);
    module->Add(QStringLiteral("F~G1"), mt_CompFrameAltGeo, frame);
    b2 = module->Add(QStringLiteral("B2"));
    module->setCurrentMember(b2);
  }
  // Takes the snapshot at once, so edits belong after this call. Each call replaces the previous
  // command, and a pointer returned earlier dangles from then on.
  VeskEditorsCommand* Snapshot(int kind) {
    command = std::make_unique<VeskEditorsCommand>(&model, kind);
    command->SetUndoValue(&model);
    return command.get();
  }
  // Declared before command, so the command is destroyed first, while the model it was given still
  // exists.
  VeskModelClass model{nullptr};
  TestBeamModelClass* module = nullptr;
  // Neither this pointer nor b2 owns its member, and Reverse may replace members, so the tests
  // look them up by mark afterwards.
  VeskMemberClass* frame = nullptr;
  VeskMemberClass* b2 = nullptr;
  std::unique_ptr<VeskEditorsCommand> command;
};

TEST_F(EditorsCommandModuleKinds, MembersComeBackAndTheMarkIsCurrentAgain) {
  Snapshot(urest_VeskMembers);
  EXPECT_EQ(command->p_MarkName, QStringLiteral("B2"));
  module->RemoveMember(module->GetMemberByMarkName(QStringLiteral("B1")), true);
  module->Add(QStringLiteral("B9"));
  command->Reverse(&model);
  // Position is checked too: B1 must return to the front, not to the end of the list, and B9 must
  // be gone.
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,F,F~G1,B2"));
  ASSERT_TRUE(module->currentMember());
  EXPECT_EQ(module->currentMember()->markName(), QStringLiteral("B2"));

  // One member restored in place; the others keep their edits.
  Snapshot(urest_VeskMember);
  // B2 is the current member, so it alone is in this snapshot; the edit to B1 must outlive the
  // Reverse.
  module->GetMemberByMarkName(QStringLiteral("B2"))->setDescription(QStringLiteral("edited"));
  module->GetMemberByMarkName(QStringLiteral("B1"))->setDescription(QStringLiteral("kept"));
  command->Reverse(&model);
  EXPECT_EQ(module->GetMemberByMarkName(QStringLiteral("B2"))->description(), QString());
  EXPECT_EQ(module->GetMemberByMarkName(QStringLiteral("B1"))->description(), QStringLiteral("kept"));
  // The size alternative must still point at the B1 that is in the list now, not at an object that
  // was replaced.
  EXPECT_EQ(module->GetMemberByMarkName(QStringLiteral("B1~S1"))->sourceMember(),
            module->GetMemberByMarkName(QStringLiteral("B1")));
  // Restoring puts B2 in place of the edited one; appending it would make six.
  EXPECT_EQ(module->numberOfMembers(), 5);
}

TEST_F(EditorsCommandModuleKinds, FrameMemberReplacesTheEditedOneWithoutDoubles) {
  // The alternative is current, yet the command also records its source F, so an edit made to F is
  // undone as well.
  module->setCurrentMember(module->GetMemberByMarkName(QStringLiteral("F~G1")));
  Snapshot(urest_VeskCompMFMembers);
  EXPECT_EQ(command->p_SourceMarkName, QStringLiteral("F"));
  module->GetMemberByMarkName(QStringLiteral("F"))->setDescription(QStringLiteral("edited"));
  command->Reverse(&model);
  // If the restored F and F~G1 were added beside the edited ones, the count would be seven.
  EXPECT_EQ(module->numberOfMembers(), 5);
  VeskMemberClass* f = module->GetMemberByMarkName(QStringLiteral("F"));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->description(), QString());
  EXPECT_EQ(module->GetMemberByMarkName(QStringLiteral("F~G1"))->sourceMember(), f);
  EXPECT_EQ(module->currentMember(), module->GetMemberByMarkName(QStringLiteral("F~G1")));
}

TEST_F(EditorsCommandModuleKinds, SchedulesRevisionsAndModelSettings) {
  // Schedules: the list and each member's schedule come back together.
  Snapshot(urest_VeskModelSchedules);
  module->CreateAndAddMemberSchedule()->setName(QStringLiteral("EXTRA"));
  // With EXTRA added there are three schedules and this member uses the third. Were only the list
  // restored, index 3 would point past its two entries.
  module->GetMember(1)->SetMemberScheduleIndex(3);
  command->Reverse(&model);
  EXPECT_EQ(module->numberOfMemberSchedules(), 2);
  for (const auto& m : module->memberList()) EXPECT_EQ(m->memberScheduleIndex(), 2) << m->markName().toStdString();

  Snapshot(urest_VeskMemberSchedules);
  b2 = module->GetMemberByMarkName(QStringLiteral("B2"));
  b2->setPrintToSched(!b2->printToSched());
  // The flag was just flipped, so its negation is the value at the snapshot: true becomes false,
  // and !false gives true again. It is read before Reverse, which may replace the member.
  const bool printed = !b2->printToSched();
  command->Reverse(&model);
  EXPECT_EQ(module->GetMemberByMarkName(QStringLiteral("B2"))->printToSched(), printed);

  Snapshot(urest_VeskMemberRevisions);
  module->GetMemberByMarkName(QStringLiteral("B2"))->setRevisionName(QStringLiteral("R_1"));
  command->Reverse(&model);
  EXPECT_EQ(module->GetMemberByMarkName(QStringLiteral("B2"))->memberData.RevisionName.ToString(), QString());

  // The module model itself.
  Snapshot(urest_VeskModel);
  module->Add(QStringLiteral("B3"));
  command->Reverse(&model);
  // Marks reads through the pointer taken in SetUp, so the module must be restored in place, not
  // swapped for a new object.
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B1~S1,F,F~G1,B2"));
}

TEST_F(EditorsCommandModuleKinds, NoModuleInUseTakesNothing) {
  // The beam module stays in the job model; it is only no longer the one in use, and that alone
  // must keep these kinds from taking a snapshot.
  model.setCurrentModel(nullptr);
  for (int kind : {urest_VeskMember, urest_VeskMembers, urest_VeskModel, urest_VeskModelSchedules,
                   urest_CommonModelSystemData, urest_CommonDataCollection, urest_STDFormCollection,
                   urest_CommonModelCollection}) {
    Snapshot(kind);
    EXPECT_FALSE(command->hasSnapshot()) << kind;
  }
  // The job model's own revisions are snapshot all the same.
  EXPECT_TRUE(Snapshot(urest_VeskRevision)->hasSnapshot());
}

// The job model's bolt and weld libraries: read back in place, so the job
// model holds the restored library, and a group's grade link finds the
// restored grade.
class EditorsCommandSharedLibraries : public EditorsCommandKinds {
 protected:
  void SetUp() override {
    EditorsCommandKinds::SetUp();
    RegisterConnectionClasses();
    // Built here and not as a direct member, because members are constructed before SetUp runs and
    // so before the classes are registered.
    model = std::make_unique<VeskModelClass>(nullptr);
    bolts = dynamic_cast<VeskBoltCollectionClass*>(model->boltCollection());
    welds = dynamic_cast<VeskWeldCollectionClass*>(model->weldCollection());
    // Either cast gives null if the model holds another type. A fatal failure in SetUp keeps the
    // test body from running, so the tests use both pointers unchecked.
    ASSERT_TRUE(bolts && welds);
    auto* grade = bolts->CreateAndAddBoltGrade();
    grade->setName(QStringLiteral("8.8"));
    auto* group = bolts->CreateAndAddBoltGroup();
    group->setName(QStringLiteral("Structural"));
    group->setBoltGrade(grade);
    auto* weld = welds->CreateAndAddWeld();
    weld->setName(QStringLiteral("E41XX"));
    weld->setTensileStress(410);
  }
  std::unique_ptr<VeskModelClass> model;
  VeskBoltCollectionClass* bolts = nullptr;
  VeskWeldCollectionClass* welds = nullptr;
};

TEST_F(EditorsCommandSharedLibraries, BoltLibraryComesBackWithItsGradeLinks) {
  VeskEditorsCommand command(bolts, urest_BoltCollection);
  command.SetUndoValue(bolts);
  ASSERT_TRUE(command.hasSnapshot());
  auto* other = bolts->CreateAndAddBoltGrade();
  other->setName(QStringLiteral("4.6"));
  bolts->GetBoltGroup(1)->setName(QStringLiteral("Renamed"));
  bolts->GetBoltGroup(1)->setBoltGrade(other);
  // After these edits no grade is called 8.8: the old one is now 10.9 and the group links to 4.6.
  // The restored group can only find its grade if the grades are read back too.
  bolts->GetBoltGradeByName(QStringLiteral("8.8"))->setName(QStringLiteral("10.9"));
  bolts->CreateAndAddBoltGroup()->setName(QStringLiteral("Added"));
  command.Reverse(model.get());

  ASSERT_EQ(model->boltCollection(), bolts);
  ASSERT_EQ(bolts->numberOfBoltGroups(), 1);
  ASSERT_EQ(bolts->numberOfBoltGrades(), 1);
  VeskBoltGroupClass* group = bolts->GetBoltGroup(1);
  EXPECT_EQ(group->name(), QStringLiteral("Structural"));
  ASSERT_TRUE(group->boltGrade());
  // Compares pointers, not names: the link must lead to the grade held in the library's own list,
  // not to a stray copy with the same name.
  EXPECT_EQ(group->boltGrade(), bolts->GetBoltGradeByName(QStringLiteral("8.8")));

  // The job model saves the restored library, not the edited one.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  model->SaveBoltCollection(folder.path(), nullptr);
  // The loader gets the folder with a trailing slash, while the save above was given the bare
  // path.
  auto saved = LoadBoltCollection(folder.path() + QLatin1Char('/'));
  ASSERT_EQ(saved->numberOfBoltGroups(), 1);
  EXPECT_EQ(saved->GetBoltGroup(1)->boltGradeName(), QStringLiteral("8.8"));
}

TEST_F(EditorsCommandSharedLibraries, WeldLibraryComesBackAndKindsMustFitTheLibrary) {
  VeskEditorsCommand command(welds, urest_WeldCollection);
  command.SetUndoValue(welds);
  ASSERT_TRUE(command.hasSnapshot());
  welds->GetWeld(1)->setName(QStringLiteral("E48XX"));
  welds->GetWeld(1)->setTensileStress(480);
  welds->CreateAndAddWeld()->setName(QStringLiteral("Added"));
  command.Reverse(model.get());
  // The restore must fill the same library object, because the job model and this test both keep
  // pointers to it.
  ASSERT_EQ(model->weldCollection(), welds);
  ASSERT_EQ(welds->numberOfWelds(), 1);
  EXPECT_EQ(welds->GetWeld(1)->name(), QStringLiteral("E41XX"));
  EXPECT_EQ(welds->GetWeld(1)->tensileStress(), 410);
  EXPECT_EQ(welds->GetWeldByName(QStringLiteral("E41XX")), welds->GetWeld(1));

  // A kind given the other library snapshots nothing and restores nothing.
  struct Mismatch {
    VeskObjectClass* library;
    int kind;
  };
  // The third pair shows that the job model does not stand in for the bolt library it holds: the
  // bolt kind needs the library itself.
  for (const Mismatch& m : {Mismatch{bolts, urest_WeldCollection}, Mismatch{welds, urest_BoltCollection},
                            Mismatch{model.get(), urest_BoltCollection}}) {
    VeskEditorsCommand wrong(m.library, m.kind);
    wrong.SetUndoValue(m.library);
    EXPECT_FALSE(wrong.hasSnapshot()) << m.kind;
  }
  bolts->GetBoltGroup(1)->setName(QStringLiteral("Kept"));
  VeskEditorsCommand wrong(bolts, urest_WeldCollection);
  wrong.SetUndoValue(bolts);
  // With no snapshot taken, Reverse must change nothing. "Kept" differs from the fixture's
  // "Structural", so any restore of the group would show.
  wrong.Reverse(model.get());
  EXPECT_EQ(bolts->GetBoltGroup(1)->name(), QStringLiteral("Kept"));
}

}  // namespace EditorsCommandKindsTest
