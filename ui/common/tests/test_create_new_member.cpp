// "Load a default model" of the generic new-mark form against a chooser
// that, like the models editor, rebuilds the library from its snapshot on
// Cancel: the model chosen before is taken again by its name from the
// library as it is after, none when that library no longer has it; the
// texts typed meanwhile stay.
#include <QTest>

#include "CommonFormTestSupport.h"
#include "VeskCommonModelCollection.h"
#include "VeskCreateNewMember.h"

using namespace common_form_test;

namespace {

// A module form whose chooser is the test's.
class ChooserForm : public TFormVeskCreateNewMember {
 public:
  using TFormVeskCreateNewMember::TFormVeskCreateNewMember;
  std::function<VeskMemberModelClass*()> chooser;
  VeskCommonModelCollectionClass* library = nullptr;

 protected:
  bool hasMemberModelsEditor() const override { return true; }
  VeskMemberModelClass* ChooseDefaultModel() override { return chooser(); }
  VeskMemberModelClass* FindDefaultModel(const QString& name) const override {
    return library->GetMemberModelByName(name);
  }
};

class CreateNewMemberTest : public CommonFormFixture {
 protected:
  void SetUp() override {
    CommonFormFixture::SetUp();
    form = std::make_unique<ChooserForm>();
    form->library = &library;
  }
  static void Fill(VeskCommonModelCollectionClass& collection, const QStringList& names) {
    collection.ClearAllLists();
    VeskMemberModelGroupClass* group = collection.CreateAndAddModelGroup();
    group->setName(QStringLiteral("Beams"));
    for (const QString& name : names) {
      VeskMemberModelClass* m = group->CreateAndAddMemberModel();
      m->setName(name);
      m->setDescription(name + QStringLiteral(" beam"));
    }
  }
  // The chooser answers OK on the named model.
  void ChooseOk(const char* name) {
    form->chooser = [this, name] { return library.GetMemberModelByName(QLatin1String(name)); };
    QTest::mouseClick(form->btnLoadDefaultModel, Qt::LeftButton);
  }

  VeskCommonModelCollectionClass library{nullptr};
  std::unique_ptr<ChooserForm> form;
};

TEST_F(CreateNewMemberTest, ACancelledChooserLeavesTheFormOnTheLibraryAsItIsAfter) {
  struct Case {
    const char* title;
    const char* first;  // chosen on OK before, "" for none
    QStringList putBack;  // the library Cancel puts back
    const char* kept;     // "" for none
  };
  const Case cases[] = {
      {"the model put back as a new object", "Lintel", {"Rafter", "Lintel"}, "Lintel"},
      {"the model gone from the library put back", "Lintel", {"Rafter"}, ""},
      {"nothing chosen before", "", {"Lintel", "Rafter"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Fill(library, {"Lintel", "Rafter"});
    form->InitialiseData(nullptr, jobModel.get(), settings.get());
    ASSERT_TRUE(form->btnLoadDefaultModel->isEnabled());
    if (*c.first) {
      ChooseOk(c.first);
      ASSERT_EQ(form->defaultMemberModel(), library.GetMemberModelByName(QLatin1String(c.first)));
      EXPECT_EQ(form->cbDescription->currentText(), QLatin1String(c.first) + QStringLiteral(" beam"));
    }
    form->cbDescription->setEditText(QStringLiteral("Typed after"));
    form->chooser = [this, &c] {
      Fill(library, c.putBack);  // the old models are freed here
      return nullptr;
    };
    QTest::mouseClick(form->btnLoadDefaultModel, Qt::LeftButton);
    if (*c.kept) {
      ASSERT_NE(form->defaultMemberModel(), nullptr);
      EXPECT_EQ(form->defaultMemberModel(), library.GetMemberModelByName(QLatin1String(c.kept)));
      EXPECT_EQ(form->defaultMemberModel()->name(), QLatin1String(c.kept));
    } else {
      EXPECT_EQ(form->defaultMemberModel(), nullptr);
    }
    EXPECT_EQ(form->cbDescription->currentText(), QStringLiteral("Typed after")) << "Cancel leaves the texts";
  }
}

}  // namespace
