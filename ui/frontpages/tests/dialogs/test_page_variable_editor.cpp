// The variable editor driven as a user would: double clicks insert
// references to page variables as one piece, the page's text item follows
// the text at once, a selected node shows its value, OK keeps the typed
// lines and Cancel gives the item back the lines it had.
#include <gtest/gtest.h>

#include <QTest>

#include "VeskAddictSpellRichEdit.h"
#include "VeskModel.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPageVariable.h"
#include "ZuviVeduvPageVariableEditor.h"
#include "ZuviVeduvRegistration.h"

namespace {

using VariableEditor = TFormZuviVeduvPageVariableEditor;

// A front job whose current library page "Cover" holds one text item
// reading "Title", its variables "Client.Name" and "PageNumber".
class PageVariableEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFrontPagesClasses();
    auto owned = std::make_unique<ZuviVeduvModelClass>(&job);
    // The plain pointer is taken before the model is moved into the job, which owns it from then
    // on.
    ZuviVeduvModelClass* front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    job.setModuleModel(jm_Front, std::move(owned));
    job.setCurrentModel(front);
    pages = front->commonDataCollection();
    page = pages->CreateAndAddPage();
    page->setName(QStringLiteral("Cover"));
    page->FixUp();
    pages->setCurrentPage(page);
    // The dot in the name makes levels: "Client" becomes a node with "Name" below it, which is how
    // Node() looks it up.
    root.SetValue(QStringLiteral("Client.Name"), QStringLiteral("Acme Pty Ltd"), true);
    root.SetValue(QStringLiteral("PageNumber"), 3, true);
    page->setRootVariable(&root);
    ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
    layer->AddChild(ZuviVeduvPageTextClass::CreateFormItem(layer));
    // Text() searches the active layer, so the item has to be a child of it before its text can be
    // set.
    Text()->SetText({QStringLiteral("Title")});
  }
  // Found again each time: a Cancel replaces the page's items.
  ZuviVeduvPageTextClass* Text() const {
    ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
    for (int i = 1; i <= layer->numberOfChildren(); ++i)
      if (auto* t = dynamic_cast<ZuviVeduvPageTextClass*>(layer->GetChild(i))) return t;
    return nullptr;
  }
  // Reads the lines from the page's item and not from the dialog's text box, so it shows what the
  // editor has already written through. Text lines count from 1.
  QStringList Lines() const {
    QStringList lines;
    for (int i = 1; i <= Text()->numberOfTextLines(); ++i) lines << Text()->GetTextLine(i)->description();
    return lines;
  }
  std::unique_ptr<VariableEditor> Open() {
    auto form = std::make_unique<VariableEditor>();
    // The item is set before InitialiseData so that the dialog can start from its lines.
    form->selectedItem = Text();
    form->InitialiseData(nullptr, &job, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
  }
  // Walks down from the tree's single root, one name at a time: "Client.Name" goes to "Client" and
  // then to "Name". An empty path gives the root itself. An unknown name gives null, and the check
  // in the inner loop keeps it null for the names that follow.
  static QTreeWidgetItem* Node(VariableEditor& form, const QString& path) {
    QTreeWidgetItem* node = form.tvVariables->topLevelItem(0);
    if (path.isEmpty()) return node;
    for (const QString& name : path.split(QLatin1Char('.'))) {
      QTreeWidgetItem* next = nullptr;
      for (int i = 0; node && i < node->childCount(); ++i)
        if (node->child(i)->text(0) == name) next = node->child(i);
      node = next;
    }
    return node;
  }
  static void DoubleClick(VariableEditor& form, QTreeWidgetItem* node) {
    form.tvVariables->expandAll();
    // An item inside a collapsed branch or outside the view has no usable rectangle to click, so
    // the tree is expanded and scrolled first. The clicks go to the viewport because the rectangle
    // is in its coordinates.
    form.tvVariables->scrollToItem(node);
    const QRect r = form.tvVariables->visualItemRect(node);
    QTest::mouseClick(form.tvVariables->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(form.tvVariables->viewport(), Qt::LeftButton, {}, r.center());
  }
  static void MoveToEnd(VariableEditor& form) {
    // textCursor() returns a copy, so the moved cursor has to be set back. Without this the
    // reference could land in front of the text instead of after it.
    QTextCursor c = form.reText->textCursor();
    c.movePosition(QTextCursor::End);
    form.reText->setTextCursor(c);
  }

  VeskModelClass job{nullptr};
  ZuviVeduvPageCollectionClass* pages = nullptr;
  ZuviVeduvPageClass* page = nullptr;
  ZuviVeduvPageVariableClass root{QStringLiteral("FrontPageData")};
};

TEST_F(PageVariableEditor, DoubleClicksInsertReferencesAsOnePieceAndThePageFollowsAtOnce) {
  auto form = Open();
  EXPECT_EQ(form->windowTitle(), "Variable editor");
  EXPECT_EQ(form->reText->toPlainText(), "Title");
  EXPECT_FALSE(form->tvVariables->topLevelItem(0)->isExpanded()) << "the tree starts collapsed";
  MoveToEnd(*form);
  DoubleClick(*form, Node(*form, QStringLiteral("Client.Name")));
  EXPECT_EQ(form->reText->toPlainText(), "Title$(Client.Name)");
  EXPECT_EQ(Lines(), QStringList{"Title$(Client.Name)"}) << "before the dialog closes";
  // One piece: a single undo of the text box takes all of it out.
  form->reText->undo();
  EXPECT_EQ(form->reText->toPlainText(), "Title");
  MoveToEnd(*form);
  // The root node has no path of its own, so its reference has nothing between the brackets; the
  // next check shows that PageVariableReference builds the same text.
  DoubleClick(*form, Node(*form, QString()));
  EXPECT_EQ(form->reText->toPlainText(), "Title$()");
  EXPECT_EQ(PageVariableReference(root), "$()");
  SaveReviewShot(form.get(), "page_variable_editor");
}

TEST_F(PageVariableEditor, ASelectedNodeShowsItsNameAndPresentValue) {
  auto form = Open();
  form->tvVariables->expandAll();
  form->tvVariables->setCurrentItem(Node(*form, QStringLiteral("PageNumber")));
  EXPECT_EQ(form->edName->text(), "PageNumber");
  // The variable was stored as a number, and the box shows it as text.
  EXPECT_EQ(form->edValue->text(), "3");
  form->tvVariables->setCurrentItem(Node(*form, QStringLiteral("Client.Name")));
  EXPECT_EQ(form->edValue->text(), "Acme Pty Ltd");
  EXPECT_TRUE(form->edValue->isReadOnly());
}

TEST_F(PageVariableEditor, OkKeepsTheTypedLinesAndCancelGivesTheOldOnesBack) {
  // The item starts without lines, so the lines checked after OK come from the typing alone.
  Text()->SetText({});
  {
    auto form = Open();
    EXPECT_EQ(form->reText->toPlainText(), "");
    form->reText->setFocus();
    QTest::keyClicks(form->reText, "Job 12");
    // Return starts a new paragraph in the box, and each paragraph becomes one text line of the
    // item.
    QTest::keyClick(form->reText, Qt::Key_Return);
    QTest::keyClicks(form->reText, "Sheet 1");
    form->btnOK->click();
    EXPECT_EQ(Lines(), (QStringList{"Job 12", "Sheet 1"}));
  }
  auto form = Open();
  MoveToEnd(*form);
  DoubleClick(*form, Node(*form, QStringLiteral("PageNumber")));
  // The reference is already in the page's item while the dialog is open. Cancel therefore has to
  // put the old lines back, and could not pass this test by simply not writing.
  ASSERT_EQ(Lines(), (QStringList{"Job 12", "Sheet 1$(PageNumber)"}));
  form->btnCancel->click();
  EXPECT_EQ(Lines(), (QStringList{"Job 12", "Sheet 1"}));
}

}  // namespace
