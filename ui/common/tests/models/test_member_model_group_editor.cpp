// The group tree of the default member models: new and copied groups are
// named by the first free number, names are unique per level ignoring case,
// sorting is natural, and only OK keeps and writes what changed.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "ModelFormsTestSupport.h"
#include "VeskLibraryLaunchers.h"
#include "VeskLibraryServices.h"
#include "VeskMemberModelGroupEditor.h"

namespace {

using model_forms_test::ModelFormsFixture;

// Tests fill the collection first and open the form on it afterwards, so what they added is the
// state that Cancel returns to.
class MemberModelGroupEditorTest : public ModelFormsFixture {
 protected:
  void Open() {
    form = std::make_unique<TFormVeskMemberModelGroupEditor>();
    // Opening already sorts the groups, so numbers passed to GetModelGroup after it refer to the
    // sorted order.
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
  }
  std::unique_ptr<TFormVeskMemberModelGroupEditor> form;
};

TEST_F(MemberModelGroupEditorTest, NewGroupsTakeTheFirstFreeNumber) {
  Open();
  EXPECT_TRUE(form->ActionAddOnSameLevel->isEnabled()) << "an empty collection takes its first group";
  EXPECT_FALSE(form->btnCopy->isEnabled());
  EXPECT_FALSE(form->btnSpellCheck->isEnabled()) << "no names to check";
  // Each new group becomes the selected one, so the three calls build a row of siblings.
  for (int i = 0; i < 3; ++i) form->AddOnSameLevel();
  EXPECT_TRUE(form->btnSpellCheck->isEnabled());
  EXPECT_EQ(GroupTree(), QStringList({"Model group1", "Model group2", "Model group3"}));
  EXPECT_EQ(form->selectedGroup()->name(), QStringLiteral("Model group3")) << "the new group is selected";
  form->SelectGroup(collection->GetModelGroup(2));
  form->DeleteGroup();
  // With group 2 deleted, 1 and 3 are in use and 2 is the first free number; counting on from the
  // highest would give 4. The new group still goes to the end, so position and number differ.
  form->AddOnSameLevel();
  EXPECT_EQ(GroupTree(), QStringList({"Model group1", "Model group3", "Model group2"}));
  // Below and beside a sub-group count among that parent's sub-groups only.
  form->SelectGroup(collection->GetModelGroup(1));
  form->AddOnLevelBelow();
  // The sub-group just added is selected, so the same level now means beside it, under Model
  // group1, and not at the top.
  form->AddOnSameLevel();
  // GroupTree indents by two blanks a level. Numbering starts again at 1 below the parent,
  // although the top level has a group of that name.
  EXPECT_EQ(GroupTree().mid(0, 3), QStringList({"Model group1", "  Model group1", "  Model group2"}));
  EXPECT_EQ(form->StringGrid->topLevelItem(0)->childCount(), 2);
}

TEST_F(MemberModelGroupEditorTest, CopyTakesModelsAndSubGroupsUnderTheNextFreeName) {
  VeskMemberModelGroupClass* beams = AddGroup(QStringLiteral("Beams"));
  auto* model = static_cast<VeskCompMemberModelClass*>(AddModel(beams, QStringLiteral("L1"), QStringLiteral("Lintel")));
  model->setNumberOfSpans(2);
  // The inner call makes the sub-group and hands it to AddModel, so S1 lies one level further down
  // than L1.
  AddModel(AddGroup(QStringLiteral("Steel"), beams), QStringLiteral("S1"));
  // Takes the first name the copy would try, which forces the search on to the next number.
  AddGroup(QStringLiteral("Beams1"));
  Open();
  form->SelectGroup(beams);
  form->CopyGroup();
  // Only the copied group itself gets a new name. Steel keeps its own, because it now has another
  // parent.
  EXPECT_EQ(GroupTree(), QStringList({"Beams", "  Steel", "Beams1", "Beams2", "  Steel"}))
      << "Beams1 is taken, so the copy is Beams2";
  // The copy is the third group at the top level, after Beams and Beams1; indented lines of the
  // tree do not count.
  VeskMemberModelGroupClass* copy = collection->GetModelGroup(3);
  EXPECT_EQ(form->selectedGroup(), copy);
  ASSERT_EQ(copy->numberOfMemberModels(), 1);
  // The checked cast fails if the copy was made as a plain base model, which would lose the number
  // of spans.
  auto* copied = dynamic_cast<VeskCompMemberModelClass*>(copy->GetMemberModel(1));
  ASSERT_TRUE(copied) << "the module's own model class";
  EXPECT_EQ(copied->name(), QStringLiteral("L1"));
  EXPECT_EQ(copied->numberOfSpans(), 2);
  EXPECT_EQ(copy->GetMemberModelGroup(1)->GetMemberModel(1)->name(), QStringLiteral("S1"));
}

TEST_F(MemberModelGroupEditorTest, SortingIsNaturalAtEveryLevel) {
  VeskMemberModelGroupClass* top = AddGroup(QStringLiteral("Group 10"));
  AddGroup(QStringLiteral("Group 2"));
  AddGroup(QStringLiteral("b 10"), top);
  AddGroup(QStringLiteral("b 9"), top);
  Open();
  // Natural order compares digits as numbers: 2 comes before 10, while plain text order would put
  // "Group 10" first. Sub-groups move with their parent.
  EXPECT_EQ(GroupTree(), QStringList({"Group 2", "Group 10", "  b 9", "  b 10"})) << "sorted when opened";
  // Here 1 sorts downwards and 0 upwards, at both levels at once.
  form->SortGroups(1);
  EXPECT_EQ(GroupTree(), QStringList({"Group 10", "  b 10", "  b 9", "Group 2"}));
  form->SortGroups(0);
  EXPECT_EQ(GroupTree(), QStringList({"Group 2", "Group 10", "  b 9", "  b 10"}));
}

TEST_F(MemberModelGroupEditorTest, NamesAreUniqueAmongSiblingsOnly) {
  VeskMemberModelGroupClass* roof = AddGroup(QStringLiteral("Roof"));
  VeskMemberModelGroupClass* wall = AddGroup(QStringLiteral("Wall"));
  VeskMemberModelGroupClass* rafters = AddGroup(QStringLiteral("Rafters"), roof);
  AddGroup(QStringLiteral("Purlins"), roof);
  AddGroup(QStringLiteral("Studs"), wall);
  Open();
  // Each case gives the typed text, whether it is accepted, the name the group must have
  // afterwards and the one message expected; a null message means no dialog may appear.
  struct Case {
    VeskMemberModelGroupClass* group;
    const char* typed;
    bool accepted;
    const char* name;
    const char* message;
  } cases[] = {
      {rafters, "PURLINS", false, "Rafters", "The name 'PURLINS' already exists."},
      {rafters, "   ", false, "Rafters", "No name has been entered."},
      {rafters, " Studs ", true, "Studs", nullptr},  // another branch's name
      {wall, "roof", false, "Wall", "The name 'roof' already exists."},
      {wall, "Walls", true, "Walls", nullptr},
  };
  // The cases build on each other: an accepted name stays for the next ones, and Wall has become
  // Walls by the time the tree cell is tried below. " Studs " is taken without its blanks, since
  // the other Studs lies under Wall and is no sibling.
  for (const Case& c : cases) {
    VeskHeadlessMessages().clear();
    EXPECT_EQ(form->RenameGroup(c.group, QLatin1String(c.typed)), c.accepted) << c.typed;
    EXPECT_EQ(c.group->name(), QLatin1String(c.name)) << c.typed;
    EXPECT_EQ(VeskHeadlessMessages().dialogs(), c.message ? QStringList{QLatin1String(c.message)} : QStringList())
        << c.typed;
  }
  // Typed into the tree's name cell, as the user does.
  VeskHeadlessMessages().clear();
  form->SelectGroup(roof);
  // Changing the text of the cell makes the tree report a changed item, so the form reacts without
  // RenameGroup being called from here.
  form->StringGrid->currentItem()->setText(1, QStringLiteral("walls"));
  // Lets queued events run before the name and the cell are checked.
  QCoreApplication::processEvents();
  EXPECT_EQ(roof->name(), QStringLiteral("Roof"));
  // The group and the cell are separate copies of the name, so a refusal has to leave the one
  // alone and put the other back.
  EXPECT_EQ(form->StringGrid->currentItem()->text(1), QStringLiteral("Roof")) << "the old name is shown again";
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{"The name 'walls' already exists."});
}

TEST_F(MemberModelGroupEditorTest, CancelPutsTheCollectionBackAndWritesNothing) {
  AddModel(AddGroup(QStringLiteral("Beams")), QStringLiteral("L1"));
  AddGroup(QStringLiteral("Posts"));
  Open();
  // Adding, deleting and renaming are all undone by one Cancel. Once Beams is deleted, Posts is
  // the first group, and it is the one that becomes Columns.
  form->AddOnSameLevel();
  form->SelectGroup(collection->GetModelGroup(1));
  form->DeleteGroup();
  form->SelectGroup(collection->GetModelGroup(1));
  form->RenameGroup(collection->GetModelGroup(1), QStringLiteral("Columns"));
  form->reject();
  EXPECT_EQ(GroupTree(), QStringList({"Beams", "Posts"}));
  // Group and model are fetched again by number, since Cancel may leave other objects than those
  // made at the start. The deleted group must come back with its model.
  EXPECT_EQ(collection->GetModelGroup(1)->GetMemberModel(1)->name(), QStringLiteral("L1"));
  EXPECT_FALSE(QFileInfo::exists(Folder())) << "nothing is written to disk";
}

TEST_F(MemberModelGroupEditorTest, OkWritesTheCollectionFileOfTheJobsCountry) {
  // The country is set before the form opens, and it decides both the folder and the file name
  // ending in NZ.
  SetNewZealand();
  Open();
  form->AddOnSameLevel();
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(FilesIn(Folder()), QStringList({"VeskCompCommonModelDataNZ.3dta"}));
  EXPECT_FALSE(QFileInfo::exists(CompDefaultModelsFolder(dataBase.path() + u'/', mct_Australia)));
}

}  // namespace

namespace {

TEST_F(MemberModelGroupEditorTest, EveryModuleWindowOpensTheGroupEditorFromTheMenu) {
  // The services are installed before the first question, so the table of forms is filled when it
  // is asked.
  VeskLibraryDialogs::InstallLibraryServices();
  for (const char* application : {"VESKcomp", "VIVIdavi", "ZUDOvevezo"})
    EXPECT_TRUE(HasDefaultModelForm(VeskDefaultModelFormSet::ModelGroups, QLatin1String(application))) << application;
  EXPECT_FALSE(HasDefaultModelForm(VeskDefaultModelFormSet::EditModels, QStringLiteral("VESKcomp")))
      << "the models editor comes with each module's own form";
  AddGroup(QStringLiteral("Beams"));
  // The caller owns the window through the unique_ptr, and the dialog pointer below only borrows
  // it.
  std::unique_ptr<QWidget> window = CreateDefaultModelForm(VeskDefaultModelFormSet::ModelGroups, QStringLiteral("VESKcomp"),
                                                           nullptr, nullptr, jobModel.get(), settings.get());
  auto* dialog = dynamic_cast<TFormVeskMemberModelGroupEditor*>(window.get());
  ASSERT_TRUE(dialog);
  // The dialog must work on the job's own collection, not on a copy, or its changes would not
  // reach the job.
  EXPECT_EQ(dialog->collection(), collection);
  EXPECT_EQ(dialog->StringGrid->topLevelItem(0)->text(1), QStringLiteral("Beams")) << "already given the job";
}

}  // namespace
