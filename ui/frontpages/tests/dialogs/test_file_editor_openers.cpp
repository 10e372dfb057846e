// The item properties editor's Viewer and Editor buttons of a PDF item, and
// the windows' "PDF editor...": the viewer's page reaches the item through
// OK and leaves again with the properties editor's Cancel; the editor opens
// on the item's file, or on none.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "CADTestFiles.h"
#include "ModalCloser.h"
#include "PDFTestFiles.h"
#include "PageEditorTestJob.h"
#include "VeskFileEditorLaunchers.h"
#include "VeskPDFFileEditor.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvCADImageEditor.h"
#include "ZuviVeduvFileEditorOpeners.h"
#include "ZuviVeduvPDFImageEditor.h"
#include "ZuviVeduvPDFImageViewer.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageDataEditor.h"
#include "ZuviVeduvPageEditorRules.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"

namespace {

// Builds a page holding a PDF item of a ten-page file, set to page 3, and drives the dialogs
// opened on it. A dialog runs inside the click or call that opens it, so each test first gives
// WhenDialogAppears the steps to take in it and only then opens it; the results are checked once
// that call returns. The item's place in the page is kept as a path, and Item() looks it up
// whenever a test needs the item after a dialog may have replaced it.
class FileEditorOpeners : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    file = dir.filePath(QStringLiteral("drawing.pdf"));
    WriteTestPdf(file, 10);
    page = t.library->currentPage();
    ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
    pdf = static_cast<ZuviVeduvPagePDFImageClass*>(layer->AddChild(new ZuviVeduvPagePDFImageClass(layer)));
    pdf->setName(QStringLiteral("Drawing"));
    pdf->SetDefaults();
    pdf->FixUp();
    // Page 3 is neither the first page nor one the tests choose, so a viewer that opens at 3 must
    // have read it from the item.
    pdf->PDFPreview().setPageNumber(3);
    pdf->setFileName(file);
    // Taken while pdf is surely still in the tree; the tests go through this path afterwards, not
    // through the pointer.
    path = PageItemPath(page->pageData()->rootItem(), pdf);
  }
  TFormZuviVeduvPageDataEditor& Open() {
    // The editor gets its item through the page's selection, not as an argument, so the selection
    // must hold this item alone before InitialiseData.
    page->pageData()->ClearSelectedItems();
    page->pageData()->AddSelectedItem(Item());
    form = std::make_unique<TFormZuviVeduvPageDataEditor>();
    form->setVeskPage(page);
    form->InitialiseData(nullptr, &t.job, t.settings);
    form->show();
    return *form;
  }
  // Found again by place: a Cancel makes the items anew.
  ZuviVeduvPagePDFImageClass* Item() const {
    // Null when the place is empty or holds an item of another class.
    return dynamic_cast<ZuviVeduvPagePDFImageClass*>(PageItemAtPath(page->pageData()->rootItem(), path));
  }
  QTemporaryDir dir;
  QString file;
  PageEditorTestJob t;
  ZuviVeduvPageClass* page = nullptr;
  ZuviVeduvPagePDFImageClass* pdf = nullptr;
  QList<int> path;
  // Declared last and so destroyed first, while the job, its settings and the page are still
  // there.
  std::unique_ptr<TFormZuviVeduvPageDataEditor> form;
};

TEST_F(FileEditorOpeners, TheViewersPageComesWithOKAndGoesWithTheDialogsCancel) {
  TFormZuviVeduvPageDataEditor& f = Open();
  ASSERT_TRUE(f.btnViewer->isEnabled());
  ASSERT_TRUE(f.btnEditor->isEnabled());
  // Stays 0 if the viewer never appears, so the check for 3 fails then too.
  int opened = 0;
  WhenDialogAppears<TFormZuviVeduvPDFImageViewer>([&](TFormZuviVeduvPDFImageViewer* v) {
    opened = v->sePage->value();
    v->ChoosePage(5);
    v->btnOK->click();
  });
  f.btnViewer->click();
  EXPECT_EQ(opened, 3);
  // The properties editor is still open here: the viewer's OK alone has put page 5 on the item.
  EXPECT_EQ(Item()->PDFPreview().pageNumber(), 5);
  // A Cancel in the viewer keeps the page.
  WhenDialogAppears<TFormZuviVeduvPDFImageViewer>([](TFormZuviVeduvPDFImageViewer* v) {
    v->ChoosePage(8);
    v->btnCancel->click();
  });
  f.btnViewer->click();
  EXPECT_EQ(Item()->PDFPreview().pageNumber(), 5);
  // The properties editor's Cancel takes the viewer's page back too.
  f.btnCancel->click();
  EXPECT_EQ(Item()->PDFPreview().pageNumber(), 3);
}

TEST_F(FileEditorOpeners, TheEditorOpensOnTheItemsFileAndLeavesItAsItWas) {
  const QByteArray before = FileBytes(file);
  TFormZuviVeduvPageDataEditor& f = Open();
  QString shown;
  int pages = 0;
  WhenDialogAppears<TFormZuviVeduvPDFImageEditor>([&](TFormZuviVeduvPDFImageEditor* e) {
    shown = e->destination->fileName;
    pages = e->destination->pageCount();
    // Changes the open document without saving it; the comparison of the file's bytes below shows
    // that the file is left alone.
    e->destination->btnDelete->click();  // unsaved
    e->btnExit->click();
  });
  f.btnEditor->click();
  EXPECT_EQ(shown, file);
  EXPECT_EQ(pages, 10);
  EXPECT_EQ(FileBytes(file), before);
  f.btnOK->click();
}

TEST_F(FileEditorOpeners, ACADItemsEditorOpensOnItsDrawing) {
  const QString plan = dir.filePath(QStringLiteral("plan.dxf"));
  WritePlanDxf(plan);
  ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
  auto* cad = static_cast<ZuviVeduvPageCADImageClass*>(layer->AddChild(new ZuviVeduvPageCADImageClass(layer)));
  cad->SetDefaults();
  cad->FixUp();
  cad->setFileName(plan);
  page->pageData()->ClearSelectedItems();
  page->pageData()->AddSelectedItem(cad);
  // Done by hand because Open() would select the PDF item instead of the drawing.
  form = std::make_unique<TFormZuviVeduvPageDataEditor>();
  form->setVeskPage(page);
  form->InitialiseData(nullptr, &t.job, t.settings);
  // Needed for the check below: before its window is shown, isVisible() is false for any button.
  form->show();
  EXPECT_FALSE(form->btnViewer->isVisible());
  ASSERT_TRUE(form->btnEditor->isEnabled());
  bool drawing = false;
  WhenDialogAppears<TFormZuviVeduvCADImageEditor>([&](TFormZuviVeduvCADImageEditor* e) {
    // The name alone would not show that the file was read, so the loaded image is asked for as
    // well.
    drawing = e->fileName == plan && e->cadImage() != nullptr;
    e->actExit->trigger();
  });
  form->btnEditor->click();
  EXPECT_TRUE(drawing);
  form->btnOK->click();
}

TEST_F(FileEditorOpeners, TheWindowsEntryOpensTheEditorWithNoFile) {
  RegisterFrontFileEditors();
  ASSERT_TRUE(HasVeskFileEditor(VeskFileEditorKind::PDF));
  bool empty = false;
  WhenDialogAppears<TFormZuviVeduvPDFImageEditor>([&](TFormZuviVeduvPDFImageEditor* e) {
    // Read inside the dialog, as it is gone once RunVeskFileEditor returns; the flag stays false
    // if no editor appears.
    empty = e->destination->fileName.isEmpty() && e->destination->pageCount() == 0 && !e->btnAppend->isEnabled();
    e->btnExit->click();
  });
  RunVeskFileEditor(VeskFileEditorKind::PDF, nullptr, t.settings);
  EXPECT_TRUE(empty);
  ASSERT_TRUE(HasVeskFileEditor(VeskFileEditorKind::CAD));
  bool none = false;
  WhenDialogAppears<TFormZuviVeduvCADImageEditor>([&](TFormZuviVeduvCADImageEditor* e) {
    none = e->fileName.isEmpty() && !e->actSaveAs->isEnabled() && e->actOpen->isEnabled();
    e->actExit->trigger();
  });
  RunVeskFileEditor(VeskFileEditorKind::CAD, nullptr, t.settings);
  EXPECT_TRUE(none);
}

}  // namespace
