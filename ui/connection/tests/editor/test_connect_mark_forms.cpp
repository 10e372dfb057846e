// The connection mark and default-model forms as a user drives them: the
// name rule keeps the dialog open, a new mark and a copy are one undo step
// each, "Save default model" writes the member into the folder of the
// job's country, and a mark made from a model whose file holds no member
// is an empty member with the entered texts.
#include <QFile>

#include "ConnectWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCommonModelCollection.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelEditor.h"
#include "ZoziRuvururMarkForms.h"

namespace {

class ConnectMarkFormsTest : public connect_window_test::ConnectWindowFixture {
 protected:
  void SetUp() override {
    ConnectWindowFixture::SetUp();
    road->model()->setCurrentModel(connect);
    // A model goes into a group.
    connect->commonModelCollection()->CreateAndAddModelGroup()->setName(QStringLiteral("Knees"));
  }
  std::unique_ptr<TFormZoziRuvururCreateNewMember> NewForm() {
    auto form = std::make_unique<TFormZoziRuvururCreateNewMember>();
    form->setLastVeskMember(connect->currentMember());
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    return form;
  }
  static void Name(TFormVeskMarkFormBase& form, const QString& name) {
    form.ebMemberName->clear();
    QTest::keyClicks(form.ebMemberName, name);
  }
  ZoziRuvururMemberClass* Mark(const QString& name) const {
    for (int i = 1; i <= connect->numberOfMembers(); ++i)
      if (connect->GetMember(i)->markName() == name) return static_cast<ZoziRuvururMemberClass*>(connect->GetMember(i));
    return nullptr;
  }
  VeskMemberModelClass* SaveAsDefaultModel(const QString& name) {
    road->model()->setCurrentModel(connect);
    TFormZoziRuvururMemberModelEditor editor;
    editor.setEditModeType(fem_Create);
    editor.InitialiseData(road->job(), road->model(), Settings());
    editor.ebModelName->setText(name);
    editor.btnOK->click();
    EXPECT_EQ(editor.result(), int(QDialog::Accepted)) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
    return connect->commonModelCollection()->GetMemberModelByName(name);
  }
};

TEST_F(ConnectMarkFormsTest, ANewMarkKeepsTheNameRuleAndIsOneUndoStep) {
  Add(QStringLiteral("C1"));
  VeskModuleUndoController().Clear();
  for (const char* bad : {"", "C1"}) {
    auto form = NewForm();
    Name(*form, QLatin1String(bad));
    form->btnOK->click();
    EXPECT_NE(form->result(), int(QDialog::Accepted)) << "'" << bad << "' keeps the dialog open";
    EXPECT_EQ(connect->numberOfMembers(), 1);
  }
  auto form = NewForm();
  Name(*form, QStringLiteral("C2"));
  form->cbDescription->setEditText(QStringLiteral("Knee"));
  QTest::keyClicks(form->rebNotes, QStringLiteral("Galvanised"));
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted));
  ZoziRuvururMemberClass* c2 = Mark(QStringLiteral("C2"));
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(connect->currentMember(), c2);
  EXPECT_EQ(c2->description(), QStringLiteral("Knee"));
  EXPECT_EQ(c2->note(), QStringLiteral("Galvanised"));
  EXPECT_EQ(c2->numberOfConnectJoints(), 0);
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(Mark(QStringLiteral("C2")), nullptr);
  EXPECT_EQ(connect->numberOfMembers(), 1);

  // The copy of C1: its joints, the form's name, one step.
  ZoziRuvururMemberClass* c1 = Mark(QStringLiteral("C1"));
  c1->setDescription(QStringLiteral("Knee"));
  c1->CreateAndAddConnectJoint()->setName(QStringLiteral("Connection joint 1"));
  TFormZoziRuvururCopyCurrentMember copy;
  copy.setVeskMember(c1);
  copy.InitialiseData(road->job(), road->model(), Settings());
  Name(copy, QStringLiteral("C3"));
  copy.btnOK->click();
  ASSERT_EQ(copy.result(), int(QDialog::Accepted)) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  ASSERT_NE(copy.copiedMember(), nullptr);
  EXPECT_EQ(copy.copiedMember()->markName(), QStringLiteral("C3"));
  EXPECT_EQ(copy.copiedMember()->numberOfConnectJoints(), 1);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 1);
}

// The folder is the database's ZoziRuvururDefaultModels and the country's.
TEST_F(ConnectMarkFormsTest, ADefaultModelIsSavedInTheFolderOfTheJobsCountry) {
  Add(QStringLiteral("C1"))->setDescription(QStringLiteral("Knee"));
  const QString au = ConnectDefaultModelsFolderOf(road->model(), Settings());
  EXPECT_TRUE(au.endsWith(QStringLiteral("ZoziRuvururDefaultModels/Australia/"))) << au.toStdString();
  ASSERT_NE(SaveAsDefaultModel(QStringLiteral("Knee 1")), nullptr);
  EXPECT_TRUE(QFile::exists(au + QStringLiteral("Knee 1.3CON")));
  road->model()->modelSystemData()->setMaterialCodeType(mct_NewZealand);
  const QString nz = ConnectDefaultModelsFolderOf(road->model(), Settings());
  EXPECT_TRUE(nz.endsWith(QStringLiteral("ZoziRuvururDefaultModels/NewZealand/"))) << nz.toStdString();
  ASSERT_NE(SaveAsDefaultModel(QStringLiteral("Knee 2")), nullptr);
  EXPECT_TRUE(QFile::exists(nz + QStringLiteral("Knee 2.3CON")));
  EXPECT_FALSE(QFile::exists(au + QStringLiteral("Knee 2.3CON")));
}

// A model whose file holds no member (and whose picture is gone) gives an
// empty member with the entered mark, description and notes, no picture.
TEST_F(ConnectMarkFormsTest, AModelFileWithoutAMemberGivesAnEmptyMember) {
  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));
  c1->setDescription(QStringLiteral("Knee"));
  // Saved with a joint; the file then replaced by one without a member.
  c1->CreateAndAddConnectJoint()->setName(QStringLiteral("Connection joint 1"));
  VeskMemberModelClass* model = SaveAsDefaultModel(QStringLiteral("Empty"));
  ASSERT_NE(model, nullptr);
  model->setMemberBitmap(ConnectDefaultModelsFolderOf(road->model(), Settings()) + QStringLiteral("gone.png"));
  const QString base = ConnectDefaultModelsFolderOf(road->model(), Settings()) + QStringLiteral("Empty");
  {
    ZoziRuvururModelClass empty(road->model());
    empty.SaveToFile(base, nullptr);
  }
  auto form = NewForm();
  WhenDialogAppears<TFormZoziRuvururMemberModelsEditor>([model](TFormZoziRuvururMemberModelsEditor* d) {
    ASSERT_TRUE(d->NodeOf(model));
    d->Highlight(model);
    d->ToggleNodeState(d->NodeOf(model));
    d->btnOK->click();
  });
  ASSERT_TRUE(form->btnLoadDefaultModel->isEnabled());
  QTest::mouseClick(form->btnLoadDefaultModel, Qt::LeftButton);
  Name(*form, QStringLiteral("C9"));
  form->cbDescription->setEditText(QStringLiteral("Apex"));
  QTest::keyClicks(form->rebNotes, QStringLiteral("Site bolted"));
  form->btnOK->click();
  ASSERT_EQ(form->result(), int(QDialog::Accepted)) << VeskHeadlessMessages().dialogs().join(u'|').toStdString();
  ZoziRuvururMemberClass* c9 = Mark(QStringLiteral("C9"));
  ASSERT_NE(c9, nullptr);
  EXPECT_EQ(c9->numberOfConnectJoints(), 0) << "nothing of the member saved first";
  EXPECT_EQ(c9->description(), QStringLiteral("Apex"));
  EXPECT_EQ(c9->note(), QStringLiteral("Site bolted"));
  EXPECT_EQ(c9->memberBitmap(), QString()) << "a missing picture gives none";
}

}  // namespace
