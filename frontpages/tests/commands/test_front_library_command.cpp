// The whole-library command of the library dialogs on a job model without
// any window: it takes the front model's library whichever model is
// current, links the front model's choices again after each restore, and
// leaves a library put back after a kept change marked for writing.
#include <gtest/gtest.h>

#include <memory>

#include "FrontPagesTestSupport.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskStream.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvLibraryCommand.h"
#include "ZuviVeduvModel.h"

namespace {

class FrontLibraryCommand : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterFrontPagesTestClasses();
    auto owned = std::make_unique<ZuviVeduvModelClass>(&job);
    front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    job.setModuleModel(jm_Front, std::move(owned));
    ZuviVeduvCodeClass* code = library().CreateAndAddCode();
    code->setName(QStringLiteral("AS 4100"));
    code->codeData.Include = true;
    front->UpdateSaveCode(code);
    library().ReSetModified();
    // A beam/column model is the one in use.
    auto comp = std::make_unique<VeskCompModelClass>(&job);
    VeskCompModelClass* current = comp.get();
    job.setModuleModel(jm_Comp, std::move(comp));
    job.setCurrentModel(current);
  }
  ZuviVeduvCommonDataCollectionClass& library() const { return *front->library(); }
  QByteArray Stored() const {
    VeskMemoryStream stream;
    library().SaveIt(stream);
    return stream.data();
  }

  VeskModelClass job{nullptr};
  ZuviVeduvModelClass* front = nullptr;
};

TEST_F(FrontLibraryCommand, PutsTheFrontLibraryBackWhicheverModelIsCurrentAndLinksTheJobAgain) {
  ASSERT_EQ(ZuviVeduvLibraryCommand::LibraryOf(&job), &library());
  ZuviVeduvLibraryCommand command;
  command.SetUndoValue(&job);
  library().RemoveCode(library().GetCode(1));
  library().CreateAndAddCode()->setName(QStringLiteral("AS 1170.2"));
  command.SetRedoValue(&job);
  EXPECT_TRUE(command.changed());
  EXPECT_FALSE(command.choicesChanged());

  command.Reverse(&job);
  ASSERT_EQ(library().numberOfCodes(), 1);
  ASSERT_EQ(front->numberOfCodes(), 1) << "the job lists the code put back";
  EXPECT_EQ(front->GetCode(1), library().GetCodeByName(QStringLiteral("AS 4100")));
  EXPECT_TRUE(library().modified()) << "the file holds the kept change";

  command.Execute(&job);
  EXPECT_EQ(library().numberOfCodes(), 1);
  EXPECT_EQ(library().GetCode(1)->name(), QStringLiteral("AS 1170.2"));
  EXPECT_EQ(front->numberOfCodes(), 0);
  EXPECT_EQ(front->numberOfSaveCodes(), 1) << "the saved name stays";
}

TEST_F(FrontLibraryCommand, PutBackWithoutAKeptChangeTheLibraryKeepsItsMark) {
  const QByteArray before = Stored();
  ZuviVeduvLibraryCommand cancel;
  cancel.SetUndoValue(&job);
  library().CreateAndAddCode()->setName(QStringLiteral("Code1"));
  cancel.Reverse(&job);
  EXPECT_EQ(Stored(), before);
  EXPECT_FALSE(library().modified());
  EXPECT_FALSE(cancel.changed()) << "nothing kept";

  // Without a front model there is nothing to take or put back.
  VeskModelClass bare(nullptr);
  ZuviVeduvLibraryCommand none;
  none.SetUndoValue(&bare);
  none.SetRedoValue(&bare);
  none.Reverse(&bare);
  EXPECT_FALSE(none.changed());
}

}  // namespace
