// The front edit commands on a job model without any window: each finds
// its page collection from the job model when it runs (the library while
// the front model is current, else the module's extra forms) and its page
// by the name it took when it was made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FrontPagesTestSupport.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskUndoRedo.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvEditBooleanCommand.h"
#include "ZuviVeduvEditDoubleCommand.h"
#include "ZuviVeduvEditIntegerCommand.h"
#include "ZuviVeduvEditObjectCommand.h"
#include "ZuviVeduvEditStringCommand.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPageRectangle.h"

namespace {

using Page = ZuviVeduvPageClass;
using Data = ZuviVeduvPageDataClass;

// The rectangle goes into the active layer, the same layer Items() counts, so each call raises
// that count by one. The page must already have its page data and an active layer.
void AddRectangle(Page& page) {
  page.pageData()->activeLayer()->AddChild(new ZuviVeduvPageRectangleClass(page.pageData()->activeLayer()));
}
// The items drawn on the page, not counting its working area.
int Items(const Page& page) {
  const ZuviVeduvPageLayerClass& layer = *page.pageData()->activeLayer();
  int n = 0;
  // Children are numbered from 1 to numberOfChildren(), both ends included. The border rectangle
  // is skipped by its class, so a page with nothing drawn on it gives 0 and "Cover" gives 1 after
  // SetUp().
  for (int i = 1; i <= layer.numberOfChildren(); ++i)
    if (!layer.GetChild(i)->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo())) ++n;
  return n;
}

// A job whose front model is current, its library holding the pages
// "Cover" (with one rectangle) and "Details", "Cover" current.
class FrontEditCommands : public ::testing::Test {
 public:
  // Also called by hand for each row of the table test, so it has to build everything anew and
  // leave nothing of the round before.
  void SetUp() override {
    RegisterFrontPagesTestClasses();
    // Commands left from an earlier round were made for the old job, so they are dropped before
    // the job is replaced.
    controller.Clear();
    job = std::make_unique<VeskModelClass>(nullptr);
    auto owned = std::make_unique<ZuviVeduvModelClass>(job.get());
    // The plain pointer is taken before the model moves into the job; afterwards owned is empty
    // and the job holds the model.
    front = owned.get();
    front->setCommonDataCollection(std::make_unique<ZuviVeduvCommonDataCollectionClass>(front));
    job->setModuleModel(jm_Front, std::move(owned));
    // With the front model current, the commands look for their page in its library. The
    // beam/column test changes just this to send them elsewhere.
    job->setCurrentModel(front);
    pages = front->commonDataCollection();
    pages->CreateAndAddPage()->setName(QStringLiteral("Cover"));
    pages->CreateAndAddPage()->setName(QStringLiteral("Details"));
    pages->FixUp();  // as after loading: the pages' scene nodes
    AddRectangle(*P("Cover"));
    // A page command takes the name of the page that is current when it is made, so the tests
    // begin with "Cover" as the target.
    pages->setCurrentPage(P("Cover"));
  }
  // Looks the page up on each call instead of keeping a pointer, because the edits and their undo
  // remove pages and put them back. Gives null when no page has the name, and the delete row
  // relies on that.
  Page* P(const char* name) const { return pages->GetPageByName(QString::fromLatin1(name)); }
  // Keeps the order of the collection, so a page that returns in another place shows:
  // "Details,Cover" is not "Cover,Details".
  QString Names() const {
    QStringList names;
    for (int i = 1; i <= pages->numberOfPages(); ++i) names << pages->GetPage(i)->name();
    return names.join(QLatin1Char(','));
  }
  // A dash stands for no current page, which is a valid state after the current page is removed.
  QString Current() const { return pages->currentPage() ? pages->currentPage()->name() : QStringLiteral("-"); }

  // The job owns the front model, and through it the library. The two plain pointers below are
  // good only until SetUp() replaces the job. The controller is declared last and so is destroyed
  // first, while the job its commands were made for still exists.
  std::unique_ptr<VeskModelClass> job;
  ZuviVeduvModelClass* front = nullptr;
  ZuviVeduvPageCollectionClass* pages = nullptr;
  TController controller;
};

// Made in the order every front editor keeps: created while the page is
// current, handed to the controller, the value before, the edit, the value
// after.
template <class C, class T>
std::function<void(FrontEditCommands&)> Value(VeskUndoRedoEditTypeSet kind, std::function<T(FrontEditCommands&)> get,
                                              std::function<void(FrontEditCommands&)> set) {
  // Captures by copy, since the returned function runs long after the arguments of Value() are
  // gone.
  return [=](FrontEditCommands& f) {
    // The controller takes the command over and hands back a plain pointer, through which the two
    // values are filled in afterwards. The command must be made before the edit, while the page
    // still has its old name and is current.
    C* command = f.controller.DoCommand(std::make_unique<C>(f.job.get(), kind), 10);
    // Read before set(f) runs. Read after it, both values would be the same and an undo would
    // change nothing.
    command->SetUndoValue(get(f));
    set(f);
    command->SetRedoValue(get(f));
  };
}
// For edits that no single value describes, such as an added page or a changed list. The command
// is given the job itself on both sides of the edit and takes what it needs from it.
std::function<void(FrontEditCommands&)> Object(VeskUndoRedoEditTypeSet kind, std::function<void(FrontEditCommands&)> set) {
  return [=](FrontEditCommands& f) {
    auto* command = f.controller.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(f.job.get(), kind), 10);
    // The same job is passed before and after the edit, so only the moment of the call tells the
    // two states apart.
    command->SetUndoValue(f.job.get());
    set(f);
    command->SetRedoValue(f.job.get());
  };
}
// Turns a reader of a page into a reader of the fixture. "Cover" is looked up when the function
// runs, not when the row is built, because each row gets a new job.
template <class F>
std::function<bool(FrontEditCommands&)> Flag(F field) {
  return [=](FrontEditCommands& f) { return field(*f.P("Cover")); };
}
// The counterpart of Flag() for writing. The value is fixed when the row is built, so running the
// edit twice sets the same value and does not flip it back.
template <class F>
std::function<void(FrontEditCommands&)> Toggle(F set, bool v) {
  return [=](FrontEditCommands& f) { set(*f.P("Cover"), v); };
}

// One kind of edit with its way to make it, a way to read the state it touches as text, and the
// texts expected after undo and after the edit or redo.
struct Row {
  VeskUndoRedoEditTypeSet kind;
  std::function<void(FrontEditCommands&)> edit;
  std::function<QString(FrontEditCommands&)> read;
  // Null where the starting value is not spelled out here; the test then takes whatever read gives
  // before the edit.
  const char* undone;
  const char* after;
};

QString B(bool v) { return v ? QStringLiteral("on") : QStringLiteral("off"); }

// GET and SET are expressions that use the names p and v of the lambdas around them. FROM is the
// value a new page must start with, and the edit sets the opposite. With FROM false the row sets
// true and expects "on" after the edit and "off" after undo.
#define BOOL_ROW(KIND, GET, SET, FROM)                                                                  \
  Row {                                                                                                 \
    KIND, Value<ZuviVeduvEditBooleanCommand, bool>(KIND, Flag([](Page& p) { return GET; }),             \
                                                   Toggle([](Page& p, bool v) { SET; }, !FROM)),         \
        [](FrontEditCommands& f) { Page& p = *f.P("Cover"); return B(GET); }, FROM ? "on" : "off",     \
        FROM ? "off" : "on"                                                                             \
  }
// Sets the margin to 12 and leaves undone null, so the starting margin is read from the page. It
// has to differ from 12 for the undo to show; the left margin, for one, starts at 20.
#define MARGIN_ROW(KIND, FIELD, SETTER)                                                                  \
  Row {                                                                                                  \
    KIND,                                                                                                \
        Value<ZuviVeduvEditIntegerCommand, qint32>(                                                      \
            KIND, [](FrontEditCommands& f) { return f.P("Cover")->pageData()->pageData.FIELD; },          \
            [](FrontEditCommands& f) { f.P("Cover")->pageData()->SETTER(12); }),                          \
        [](FrontEditCommands& f) { return QString::number(f.P("Cover")->pageData()->pageData.FIELD); }, \
        nullptr, "12"                                                                                    \
  }

// The functions in the rows get the fixture as an argument and hold no pointers into it, so one
// table serves every job the test sets up.
std::vector<Row> Rows() {
  // Gives the names and not just their number, so a code that returns from redo without its name
  // is noticed. An empty list reads as "".
  auto savedCodes = [](FrontEditCommands& f) {
    QStringList s;
    for (int i = 1; i <= f.front->numberOfSaveCodes(); ++i) s << f.front->GetSaveCode(i)->name();
    return s.join(QLatin1Char(','));
  };
  // Takes a pointer to a counting method, so the four lists that are checked by number alone share
  // one reader.
  auto count = [](int (ZuviVeduvModelClass::*n)() const) {
    return [n](FrontEditCommands& f) { return QString::number((f.front->*n)()); };
  };
  return {
      {uret_FrontSaveCode, Object(uret_FrontSaveCode, [](FrontEditCommands& f) {
         f.front->CreateAndAddSaveCode()->setName(QStringLiteral("AS 4100"));
       }), savedCodes, "", "AS 4100"},
      {uret_FrontSaveNote, Object(uret_FrontSaveNote, [](FrontEditCommands& f) { f.front->CreateAndAddSaveNote(); }),
       count(&ZuviVeduvModelClass::numberOfSaveNotes), "0", "1"},
      {uret_FrontSavePage, Object(uret_FrontSavePage, [](FrontEditCommands& f) { f.front->CreateAndAddSaveSTDForm(); }),
       count(&ZuviVeduvModelClass::numberOfSaveSTDForms), "0", "1"},
      {uret_FrontDocumentsCert,
       Object(uret_FrontDocumentsCert, [](FrontEditCommands& f) { f.front->CreateAndAddDocumentCert(); }),
       count(&ZuviVeduvModelClass::numberOfDocumentsCert), "0", "1"},
      {uret_FrontDocumentsUsed,
       Object(uret_FrontDocumentsUsed, [](FrontEditCommands& f) { f.front->CreateAndAddDocumentUsed(); }),
       count(&ZuviVeduvModelClass::numberOfDocumentsUsed), "0", "1"},
      {uret_FrontComputationType,
       Value<ZuviVeduvEditStringCommand, QString>(
           uret_FrontComputationType, [](FrontEditCommands& f) { return f.front->computationType(); },
           [](FrontEditCommands& f) { f.front->setComputationType(QStringLiteral("Design")); }),
       [](FrontEditCommands& f) { return f.front->computationType(); }, "", "Design"},
      {uret_FrontCertifiedBy,
       Value<ZuviVeduvEditStringCommand, QString>(
           uret_FrontCertifiedBy, [](FrontEditCommands& f) { return f.front->certifiedBy(); },
           [](FrontEditCommands& f) { f.front->setCertifiedBy(QStringLiteral("J. Engineer")); }),
       [](FrontEditCommands& f) { return f.front->certifiedBy(); }, "", "J. Engineer"},
      {uret_FrontCertificationDate,
       Value<ZuviVeduvEditDoubleCommand, double>(
           uret_FrontCertificationDate, [](FrontEditCommands& f) { return f.front->certificationDate(); },
           [](FrontEditCommands& f) { f.front->setCertificationDate(45000); }),
       [](FrontEditCommands& f) { return QString::number(f.front->certificationDate()); }, nullptr, "45000"},
      BOOL_ROW(uret_FrontDrawBorder, p.pageData()->pageData.DrawBorder, p.pageData()->setDrawBorder(v), false),
      BOOL_ROW(uret_FrontDrawPrintingBorder, p.pageData()->pageData.DrawPrintingBorder,
               p.pageData()->setDrawPrintingBorder(v), false),
      BOOL_ROW(uret_FrontSnapToGrid, p.pageData()->pageData.SnapToGrid, p.pageData()->setSnapToGrid(v), false),
      BOOL_ROW(uret_FrontShowFieldNames, p.pageData()->pageData.ShowFieldNames, p.pageData()->setShowFieldNames(v),
               true),
      BOOL_ROW(uret_FrontShowPrintableArea, p.pageData()->pageData.ShowPrintableArea,
               p.pageData()->setShowPrintableArea(v), false),
      BOOL_ROW(uret_FrontPrintAsNewPage, p.printAsNewPage(), p.setPrintAsNewPage(v), false),
      BOOL_ROW(uret_FrontPrintToNewPDF, p.printToNewPDF(), p.setPrintToNewPDF(v), false),
      BOOL_ROW(uret_FrontPrintAsAssigned, p.printAsAssigned(), p.setPrintAsAssigned(v), false),
      BOOL_ROW(uret_FrontPrintToComps, p.printToComps(), p.setPrintToComps(v), true),
      BOOL_ROW(uret_FrontUseAsBorder, p.pageData()->pageData.UseAsBorder, p.pageData()->setUseAsBorder(v), false),
      {uret_FrontPrinterName,
       Value<ZuviVeduvEditStringCommand, QString>(
           uret_FrontPrinterName, [](FrontEditCommands& f) { return f.P("Cover")->pageData()->pageData.PrinterName.ToString(); },
           [](FrontEditCommands& f) { f.P("Cover")->pageData()->setPrinterName(QStringLiteral("Plotter")); }),
       [](FrontEditCommands& f) { return f.P("Cover")->pageData()->pageData.PrinterName.ToString(); },
       "Default Printer", "Plotter"},
      {uret_FrontPaperSize,
       Value<ZuviVeduvEditStringCommand, QString>(
           uret_FrontPaperSize, [](FrontEditCommands& f) { return f.P("Cover")->pageData()->pageData.PaperSize.ToString(); },
           [](FrontEditCommands& f) { f.P("Cover")->pageData()->setPaperSize(QStringLiteral("A3")); }),
       [](FrontEditCommands& f) { return f.P("Cover")->pageData()->pageData.PaperSize.ToString(); }, "A4", "A3"},
      BOOL_ROW(uret_FrontPagePortrait, p.pageData()->pageData.PagePortrait, p.pageData()->setPagePortrait(v), true),
      MARGIN_ROW(uret_FrontPageMarginTop, PageMarginTop, setPageMarginTop),
      MARGIN_ROW(uret_FrontPageMarginBottom, PageMarginBottom, setPageMarginBottom),
      MARGIN_ROW(uret_FrontPageMarginLeft, PageMarginLeft, setPageMarginLeft),
      MARGIN_ROW(uret_FrontPageMarginRight, PageMarginRight, setPageMarginRight),
      // Undone, the page is found under its new name; redone, under its old.
      {uret_FrontFormName,
       Value<ZuviVeduvEditStringCommand, QString>(
           uret_FrontFormName, [](FrontEditCommands& f) { return f.pages->currentPage()->name(); },
           [](FrontEditCommands& f) { f.pages->currentPage()->setName(QStringLiteral("Title")); }),
       [](FrontEditCommands& f) { return f.Names(); }, "Cover,Details", "Title,Details"},
      {uret_FrontPageData, Object(uret_FrontPageData, [](FrontEditCommands& f) {
         // Changes a setting of the page data and an item in its layer in one edit, as this kind
         // has to restore both together.
         f.P("Cover")->pageData()->setDrawBorder(true);
         AddRectangle(*f.P("Cover"));
       }),
       [](FrontEditCommands& f) {
         // A new job reads "1 off": the rectangle from SetUp() and no border. The edit makes it "2
         // on". A command that restored only half would give "1 on" or "2 off".
         return QStringLiteral("%1 %2").arg(Items(*f.P("Cover"))).arg(B(f.P("Cover")->pageData()->pageData.DrawBorder));
       },
       "1 off", "2 on"},
      {uret_FrontAddPage, Object(uret_FrontAddPage, [](FrontEditCommands& f) {
         // The command exists before this page does, and was made while "Cover" was current. Undo
         // therefore has to take away "Loads" and go back to "Cover".
         Page* added = f.pages->CreateAndAddPage();
         added->setName(QStringLiteral("Loads"));
         f.pages->setCurrentPage(added);
       }),
       [](FrontEditCommands& f) { return f.Names() + QLatin1Char(' ') + f.Current(); }, "Cover,Details Cover",
       "Cover,Details,Loads Loads"},
      {uret_FrontDeletePage, Object(uret_FrontDeletePage, [](FrontEditCommands& f) { f.pages->RemovePage(f.P("Cover")); }),
       [](FrontEditCommands& f) {
         // The last word is the number of items on "Cover", or a dash when the page is gone.
         // Deleting it while it is current leaves no current page either, hence "Details - -".
         return f.Names() + QLatin1Char(' ') + f.Current() + QLatin1Char(' ') +
                (f.P("Cover") ? QString::number(Items(*f.P("Cover"))) : QStringLiteral("-"));
       },
       // Back at the end, with its rectangle.
       "Details,Cover Cover 1", "Details - -"},
  };
}

TEST_F(FrontEditCommands, EveryKindUndoesRedoesAndUndoesAgainOnItsPage) {
  const std::vector<Row> rows = Rows();
  // Counts the kinds from the first to the last, both included, so a kind added between them
  // without a row stops the test here.
  ASSERT_EQ(rows.size(), size_t(uret_FrontDeletePage - uret_FrontSaveCode + 1));
  for (const Row& row : rows) {
    // Names the kind in each failure message, as all rows fail on the same lines.
    SCOPED_TRACE(int(row.kind));
    // Each row starts from its own job, since the edits before it would otherwise change the
    // starting texts, for example the page names.
    TearDown();
    SetUp();
    // The state before the edit, unless an undo gives another (a deleted
    // page comes back at the end).
    const QString undone = row.undone ? QString::fromUtf8(row.undone) : row.read(*this);
    row.edit(*this);
    const QString after = row.read(*this);
    EXPECT_EQ(after, QString::fromUtf8(row.after));
    // Another page current by now: the command goes back to its own.
    if (P("Details")) pages->setCurrentPage(P("Details"));
    controller.Undo(job.get());
    EXPECT_EQ(row.read(*this), undone);
    controller.Redo(job.get());
    // The current page counts here too. For the deleted page, undo has made "Cover" current again,
    // so redo removes the current page and the text is once more "Details - -".
    EXPECT_EQ(row.read(*this), after);
    // A second undo shows that the redo left the command's stored state usable, and that a renamed
    // page can be found again after its name has changed back and forth.
    controller.Undo(job.get());
    EXPECT_EQ(row.read(*this), undone);
  }
}

TEST_F(FrontEditCommands, AnAddedPageIsUndoneByNameAndThePageCurrentBeforeComesBack) {
  Object(uret_FrontAddPage, [](FrontEditCommands& f) {
    Page* added = f.pages->CreateAndAddPage();
    added->setName(QStringLiteral("Loads"));
    f.pages->setCurrentPage(added);
  })(*this);
  pages->setCurrentPage(P("Details"));  // the user picks another page
  // Neither target is the current page now: "Loads" has to be found by its name, and the page to
  // return to is the one from when the command was made, not "Details".
  controller.Undo(job.get());
  EXPECT_EQ(Names(), QStringLiteral("Cover,Details"));
  EXPECT_EQ(Current(), QStringLiteral("Cover"));
}

TEST_F(FrontEditCommands, ADeletedPageComesBackAtTheEndWithItsItemsAndGoesAgainOnRedo) {
  // "Cover" is the current page at this point, so the command takes its name, and its content has
  // to be kept before the page is removed.
  Object(uret_FrontDeletePage, [](FrontEditCommands& f) { f.pages->RemovePage(f.P("Cover")); })(*this);
  pages->setCurrentPage(P("Details"));
  controller.Undo(job.get());
  EXPECT_EQ(Names(), QStringLiteral("Details,Cover"));
  // Undo makes the restored page current, although "Details" was picked in between.
  EXPECT_EQ(Current(), QStringLiteral("Cover"));
  ASSERT_TRUE(P("Cover"));
  EXPECT_EQ(Items(*P("Cover")), 1);
  controller.Redo(job.get());
  EXPECT_EQ(Names(), QStringLiteral("Details"));
  // The redo removes the page that the undo made current. "Details" does not step in, so there is
  // no current page.
  EXPECT_EQ(Current(), QStringLiteral("-"));
}

TEST_F(FrontEditCommands, AMarginOfAPageDeletedSinceIsLeftAlone) {
  // Only the edit of the row is used here, which makes the command for "Cover" and sets its margin
  // to 12.
  MARGIN_ROW(uret_FrontPageMarginTop, PageMarginTop, setPageMarginTop).edit(*this);
  pages->RemovePage(P("Cover"));
  pages->setCurrentPage(P("Details"));
  // "Details" is the current page and the only one left, so a command that fell back on the
  // current page would change this margin.
  const qint32 top = P("Details")->pageData()->pageData.PageMarginTop;
  controller.Undo(job.get());
  EXPECT_EQ(Names(), QStringLiteral("Details"));
  EXPECT_EQ(P("Details")->pageData()->pageData.PageMarginTop, top);
  EXPECT_EQ(Current(), QStringLiteral("Details"));
}

// These texts belong to the front model and not to a page, so the commands must work even when
// there is no page name to take.
TEST_F(FrontEditCommands, TheFrontModelsTextsNeedNoCurrentPage) {
  pages->setCurrentPage(nullptr);
  for (auto kind : {uret_FrontComputationType, uret_FrontCertifiedBy}) {
    SCOPED_TRACE(int(kind));
    auto* command = controller.DoCommand(std::make_unique<ZuviVeduvEditStringCommand>(job.get(), kind), 10);
    // Reads the model anew at each call and follows kind, so the same helper gives the values for
    // the command and for the checks.
    auto text = [&] { return kind == uret_FrontComputationType ? front->computationType() : front->certifiedBy(); };
    command->SetUndoValue(text());
    if (kind == uret_FrontComputationType)
      front->setComputationType(QStringLiteral("Check"));
    else
      front->setCertifiedBy(QStringLiteral("A. Checker"));
    command->SetRedoValue(text());
    controller.Undo(job.get());
    // Qt treats a null and an empty string as equal here, so either passes.
    EXPECT_EQ(text(), QString());
    controller.Redo(job.get());
    EXPECT_EQ(text(), kind == uret_FrontComputationType ? QStringLiteral("Check") : QStringLiteral("A. Checker"));
  }
}

// A command made without a current page has no name to go by. It must then do nothing, even when a
// page has become current by the time it runs.
TEST_F(FrontEditCommands, ACommandMadeWithoutACurrentPageLeavesEveryPageAlone) {
  pages->setCurrentPage(nullptr);
  auto* flag = controller.DoCommand(std::make_unique<ZuviVeduvEditBooleanCommand>(job.get(), uret_FrontDrawBorder), 10);
  // The values are set by hand and nothing is edited. The pages start with the border off, so a
  // redo that reached one would turn it on.
  flag->SetUndoValue(false);
  flag->SetRedoValue(true);
  auto* data = controller.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(job.get(), uret_FrontPageData), 10);
  data->SetUndoValue(job.get());
  data->SetRedoValue(job.get());
  auto* gone = controller.DoCommand(std::make_unique<ZuviVeduvEditObjectCommand>(job.get(), uret_FrontDeletePage), 10);
  gone->SetUndoValue(job.get());
  // Gives the commands a page they could wrongly take.
  pages->setCurrentPage(P("Details"));
  // Three commands were made, so three steps back and three forward run each of them both ways.
  for (int i = 0; i < 3; ++i) controller.Undo(job.get());
  for (int i = 0; i < 3; ++i) controller.Redo(job.get());
  EXPECT_EQ(Names(), QStringLiteral("Cover,Details"));
  EXPECT_FALSE(P("Cover")->pageData()->pageData.DrawBorder);
  EXPECT_FALSE(P("Details")->pageData()->pageData.DrawBorder);
  EXPECT_EQ(Items(*P("Cover")), 1);
  EXPECT_EQ(Current(), QStringLiteral("Details"));
}

// On a beam/column job the same commands edit the module's extra forms; the
// library and the front model stay as they are.
TEST_F(FrontEditCommands, OnABeamColumnJobTheyEditTheModulesExtraForms) {
  auto owned = std::make_unique<VeskCompModelClass>(job.get());
  VeskCompModelClass* comp = owned.get();
  // The front model stays in the job beside this one, so both collections exist and a command
  // could pick the wrong one.
  job->setModuleModel(jm_Comp, std::move(owned));
  job->setCurrentModel(comp);
  auto* extra = dynamic_cast<ZuviVeduvPageCollectionClass*>(comp->pageCollection());
  ASSERT_TRUE(extra);
  Page* form = extra->CreateAndAddPage();
  // The same name as a page in the library, on purpose: looking in the wrong collection would
  // still find a page, and the check on the library's margin at the end would show it.
  form->setName(QStringLiteral("Cover"));
  form->FixUp();
  extra->setCurrentPage(form);

  // Goes through the form itself and not through P(), which searches the library and would give
  // the other "Cover".
  Value<ZuviVeduvEditIntegerCommand, qint32>(
      uret_FrontPageMarginLeft, [form](FrontEditCommands&) { return form->pageData()->pageData.PageMarginLeft; },
      [form](FrontEditCommands&) { form->pageData()->setPageMarginLeft(30); })(*this);
  // The edit is empty and both values are the same. The command is there to be undone while the
  // front model is not current.
  Value<ZuviVeduvEditStringCommand, QString>(
      uret_FrontComputationType, [this](FrontEditCommands&) { return front->computationType(); },
      [](FrontEditCommands&) {})(*this);
  controller.Undo(job.get());  // the front model is not current: nothing
  controller.Undo(job.get());
  EXPECT_EQ(form->pageData()->pageData.PageMarginLeft, 20);
  // One redo is enough, because the margin command was made first and so is the first to be
  // redone.
  controller.Redo(job.get());
  EXPECT_EQ(form->pageData()->pageData.PageMarginLeft, 30);
  EXPECT_EQ(P("Cover")->pageData()->pageData.PageMarginLeft, 20) << "the library's page of that name";
  EXPECT_EQ(Current(), QStringLiteral("Cover"));
}

}  // namespace
