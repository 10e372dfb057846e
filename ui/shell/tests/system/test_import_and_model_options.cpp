// The client import from another database folder, the job model's options
// dialog, the spell checker's settings and the template banners.
#include <QFile>
#include <cmath>
#include <QTimer>
#include <QTemporaryDir>

#include "JobRoadTestSupport.h"
#include "ModalCloser.h"
#include "VeskAddictSpellEdit.h"
#include "VeskClientCollection.h"
#include "VeskClientDetails.h"
#include "VeskCommonDataModule.h"
#include "VeskClientDetailsEditor.h"
#include "VeskImportClientData.h"
#include "VeskJobDetailsEditor.h"
#include "VeskEditControls.h"
#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskMainProxy.h"
#include "VeskModel.h"
#include "VeskModelSystemDataEditor.h"
#include "VeskRename.h"
#include "VeskSpellSettings.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

using namespace road_test;

namespace ImportAndModelOptionsTest {

// The destination holds client "Ann" and builder "Bob"; the other folder's
// library holds clients "Ann" (another address), "ann" and "Cy", and
// builder "Dee".
class ImportClientsTest : public JobRoadTest {
 protected:
  // The base class prepares the folders and settings first, since the job is created from them.
  // The source library is written to disk and read back by the dialog, so the tests cover the
  // reading too.
  void SetUp() override {
    WidgetTestApp();
    JobRoadTest::SetUp();
    job = CreateVeskJob(nullptr, nullptr, QStringLiteral("Job"), jobs, dataBase);
    destination = job->clientCollection();
    // One record of each kind, so a list that failed to filter by kind would show the wrong name.
    Add(destination, cdt_Client, "Ann", "1 Home St");
    Add(destination, cdt_Builder, "Bob", "2 Site Rd");
    other = root.path() + QStringLiteral("/other/");
    ASSERT_TRUE(QDir().mkpath(other));
    VeskClientCollectionClass source(nullptr);
    // "Cy" is added before the others on purpose of order: the source grid has to sort the names,
    // not show them as stored.
    Add(&source, cdt_Client, "Cy", "9 Far Ave");
    Add(&source, cdt_Client, "Ann", "5 New St");
    Add(&source, cdt_Client, "ann", "7 Low St");
    Add(&source, cdt_Builder, "Dee", "3 Mill Ln");
    source.SaveCollection(other, nullptr);
    ASSERT_TRUE(QFile::exists(other + VeskClientCollectionClass::FileNameOf()));
    dialog = std::make_unique<TFormVeskImportClientData>();
    // The dialog works on the job's own library, not on a copy, so every change made in it can be
    // seen through destination at once.
    dialog->p_ClientCollection = destination;
    dialog->InitialiseData(job.get(), nullptr, settings.get());
  }
  // The kind is fixed when the record is made; name and address are set afterwards. The library
  // keeps the record, and the returned pointer is only for further changes.
  static VeskClientDataClass* Add(VeskClientCollectionClass* library, int kind, const char* name,
                                  const char* address) {
    VeskClientDataClass* r = library->CreateAndAddClientData(kind);
    r->setName(QLatin1String(name));
    r->setAddress(QLatin1String(address));
    return r;
  }
  // Reads the texts of one column, names by default. Every cell in it must have an item, as item()
  // is followed without a check.
  QStringList Column(QTableWidget* grid, int column = 1) const {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts << grid->item(r, column)->text();
    return texts;
  }
  // The comparison heeds letter case, so "Ann" and "ann" give different rows. An absent name gives
  // -1, and RowColour must not be called with one, since there is no item to read.
  int SourceRow(const QString& name) const { return Column(dialog->StringGridSource).indexOf(name); }
  QColor RowColour(const QString& name) const {
    return dialog->StringGridSource->item(SourceRow(name), 1)->background().color();
  }
  QString LibraryFile() const { return dataBase + VeskClientCollectionClass::FileNameOf(); }
  // Whether the database folder's library file holds a record of that name.
  bool LibraryFileHas(const QString& name, int kind = cdt_Client) const {
    // With no file yet the answer is simply no, so the loader is not called on an absent library.
    if (!QFile::exists(LibraryFile())) return false;
    // Reads the file anew on each call, so it tells what was saved, not what the dialog holds in
    // memory. The loaded library is freed at the end of the line and only the yes or no leaves it.
    return LoadClientCollection(dataBase, nullptr, false)->GetClientDataByName(name, kind) != nullptr;
  }
  // The job owns the library that destination points to. The dialog is declared last and so
  // destroyed first, while the job it works on still exists.
  std::unique_ptr<VeskJobClass> job;
  VeskClientCollectionClass* destination = nullptr;
  QString other;
  std::unique_ptr<TFormVeskImportClientData> dialog;
};

TEST_F(ImportClientsTest, SourceRowsAreTickedAndColouredByTheDestination) {
  // "Bob" is absent because the dialog starts with clients. Copy all stays off until a source is
  // open.
  EXPECT_EQ(Column(dialog->StringGridDestination), QStringList({"Ann"}));
  EXPECT_FALSE(dialog->btnCopyAll->isEnabled());
  ASSERT_TRUE(dialog->OpenSource(other));
  // Sorted by name; every row ticked.
  EXPECT_EQ(Column(dialog->StringGridSource), QStringList({"Ann", "ann", "Cy"}));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(dialog->StringGridSource->item(r, 2)->checkState(), Qt::Checked);
  // The plain row colour is read from the palette, so the test holds under another colour scheme.
  const QColor window = dialog->palette().color(QPalette::Base);
  // A name in the destination is white; another letter case counts as new.
  EXPECT_EQ(RowColour("Ann"), window);
  EXPECT_EQ(RowColour("ann"), QColor(Qt::yellow));
  EXPECT_EQ(RowColour("Cy"), QColor(Qt::yellow));
  dialog->show();
  SaveReviewShot(dialog.get(), "import-client");
  // No destination record is called exactly "ann", so there is nothing to copy onto and only "Copy
  // to new" is on.
  dialog->StringGridSource->setCurrentCell(SourceRow("ann"), 1);
  EXPECT_TRUE(dialog->btnCopyToNew->isEnabled());
  EXPECT_FALSE(dialog->btnCopyToExisting->isEnabled());
  // Unticking greys the row and stops "Copy to new", not "Copy to existing".
  dialog->StringGridSource->setCurrentCell(SourceRow("Ann"), 1);
  dialog->StringGridSource->item(SourceRow("Ann"), 2)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(RowColour("Ann"), QColor(0x80, 0x80, 0x80));
  EXPECT_FALSE(dialog->btnCopyToNew->isEnabled());
  EXPECT_TRUE(dialog->btnCopyToExisting->isEnabled());
  // Ticking all rows gives "Ann" its plain colour back: the grey belongs to the missing tick, and
  // the colour is worked out again from the destination.
  dialog->SetAllImport(true);
  EXPECT_EQ(RowColour("Ann"), window);

  // Another kind shows only its records and renames the captions.
  dialog->SetKind(cdt_Builder);
  EXPECT_EQ(Column(dialog->StringGridDestination), QStringList({"Bob"}));
  EXPECT_EQ(Column(dialog->StringGridSource), QStringList({"Dee"}));
  EXPECT_EQ(dialog->lbDestination->text(), QStringLiteral("Destination builder name list"));
  EXPECT_EQ(dialog->lbSource->text(), QStringLiteral("Source builder name list"));
  EXPECT_EQ(dialog->btnEditSource->text(), QStringLiteral("builder"));
  EXPECT_EQ(dialog->btnEditDestination->toolTip(), QStringLiteral("Edit destination builder properties"));
}

TEST_F(ImportClientsTest, CopiesAndCancelPutsTheLibraryBack) {
  // The whole library is kept as bytes before the first change. Comparing these after Cancel
  // covers every field and the order of the records, not just the names.
  VeskMemoryStream before;
  destination->SaveIt(before);
  ASSERT_TRUE(dialog->OpenSource(other));
  // "Ann" onto the existing record: the address comes, the name stays.
  dialog->StringGridSource->setCurrentCell(SourceRow("Ann"), 1);
  dialog->btnCopyToExisting->click();
  EXPECT_EQ(destination->GetClientDataByName(QStringLiteral("Ann"), cdt_Client)->address(),
            QStringLiteral("5 New St"));
  // Copy to new with a taken name: refused, asked again, then a free name.
  dialog->StringGridSource->setCurrentCell(SourceRow("Cy"), 1);
  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Copy current client"));
    EXPECT_EQ(d->ebName->text(), QStringLiteral("Cy"));
    d->ebName->setText(QStringLiteral("Ann"));
    // Armed before the first OK, because the refused name is asked for again while that click is
    // still being handled.
    WhenModal([](QWidget* again) {
      auto* d2 = qobject_cast<TFormVeskRename*>(again);
      d2->ebName->setText(QStringLiteral("Cy Two"));
      d2->btnOK->click();
    });
    d->btnOK->click();
  });
  dialog->btnCopyToNew->click();
  EXPECT_TRUE(Messages().contains(QStringLiteral("The client 'Ann' already exists.")));
  // The first try with "Ann" must have changed nothing; the record is made only under the accepted
  // name, with the source's address.
  ASSERT_TRUE(destination->GetClientDataByName(QStringLiteral("Cy Two"), cdt_Client));
  EXPECT_EQ(destination->GetClientDataByName(QStringLiteral("Cy Two"), cdt_Client)->address(),
            QStringLiteral("9 Far Ave"));
  // Copy all: "ann" is a record of its own, "Ann" is updated, "Cy" added.
  dialog->btnCopyAll->click();
  // The destination keeps the order in which records were added, unlike the sorted source. "Ann"
  // stays in its place as it is only updated, "Cy Two" came from the single copy, and "ann" and
  // "Cy" follow at the end.
  EXPECT_EQ(Column(dialog->StringGridDestination), QStringList({"Ann", "Cy Two", "ann", "Cy"}));
  // One Cancel takes back all three copy actions together.
  dialog->reject();
  VeskMemoryStream after;
  destination->SaveIt(after);
  EXPECT_EQ(after.data(), before.data());
  // The copies were not written to the database folder along the way either.
  EXPECT_FALSE(LibraryFileHas(QStringLiteral("Cy Two")));
}

TEST_F(ImportClientsTest, OkSavesTheLibraryAndSourceEditsStayInMemory) {
  ASSERT_TRUE(dialog->OpenSource(other));
  // Editing a source record with OK must not write the other library over
  // the database folder's one.
  dialog->StringGridSource->setCurrentCell(SourceRow("Cy"), 1);
  // The handler is armed before EditClient, which does not return until the editor is closed.
  WhenModal([](QWidget* w) {
    auto* editor = qobject_cast<TFormVeskClientDetailsEditor*>(w);
    ASSERT_TRUE(editor);
    editor->ebAddress->setText(QStringLiteral("10 Edited St"));
    // setText does not emit editingFinished, so the signal is sent by hand, as leaving the field
    // would do.
    emit editor->ebAddress->editingFinished();
    editor->btnOK->click();
  });
  dialog->EditClient(true);
  // "Cy" is known only to the source, so finding it in this file would mean that the source
  // library had been saved in the wrong folder.
  EXPECT_FALSE(LibraryFileHas(QStringLiteral("Cy")));
  EXPECT_EQ(dialog->sourceCollection()->GetClientDataByName(QStringLiteral("Cy"), cdt_Client)->address(),
            QStringLiteral("10 Edited St"));
  QFile source(other + VeskClientCollectionClass::FileNameOf());
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  // The source file keeps the old address as well: the edit lives only in the dialog's source
  // collection.
  EXPECT_FALSE(source.readAll().contains("10 Edited St"));

  dialog->StringGridSource->setCurrentCell(SourceRow("Cy"), 1);
  // Copying takes the records from memory, so the edited address reaches the destination and OK
  // writes it to the database folder.
  dialog->btnCopyAll->click();
  dialog->btnOK->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_TRUE(LibraryFileHas(QStringLiteral("Cy")));
  // Loaded again from disk, so the address is checked as it was saved.
  auto saved = LoadClientCollection(dataBase, nullptr, false);
  ASSERT_TRUE(saved->GetClientDataByName(QStringLiteral("Cy"), cdt_Client));
  EXPECT_EQ(saved->GetClientDataByName(QStringLiteral("Cy"), cdt_Client)->address(), QStringLiteral("10 Edited St"));
}

TEST_F(ImportClientsTest, AnUnreadableSourceLeavesTheListEmpty) {
  const QString broken = root.path() + QStringLiteral("/broken/");
  ASSERT_TRUE(QDir().mkpath(broken));
  QFile file(broken + VeskClientCollectionClass::FileNameOf());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a library");
  file.close();
  ResetFileMessagesShownForTests();
  // A source that cannot be read must fail with a message and leave the destination list as it
  // was.
  EXPECT_FALSE(dialog->OpenSource(broken));
  EXPECT_EQ(dialog->StringGridSource->rowCount(), 0);
  EXPECT_FALSE(Messages().isEmpty());
  EXPECT_EQ(Column(dialog->StringGridDestination), QStringList({"Ann"}));
  // A folder dialog the user cancels changes nothing.
  dialog->chooseFolder = [](const QString&) { return QString(); };
  // An empty path from the chooser means Cancel. The failed opening before it left no source, and
  // that is still so.
  dialog->btnOpenSource->click();
  EXPECT_EQ(dialog->sourceCollection(), nullptr);
}

// Runs the options dialog on a model that starts with the Australian code and a ratio of 1.0. The
// model is declared before the dialog and so outlives it.
class ModelOptionsTest : public JobRoadTest {
 protected:
  void SetUp() override {
    WidgetTestApp();
    JobRoadTest::SetUp();
    model = std::make_unique<VeskModelClass>(nullptr);
    // Code and ratio are set before InitialiseData, which fills the dialog's fields from the
    // model.
    model->modelSystemData()->setMaterialCodeType(mct_Australia);
    model->modelSystemData()->setAllowableStress(1.0);
    editor = std::make_unique<TFormVeskModelSystemDataEditor>();
    editor->InitialiseData(nullptr, model.get(), settings.get());
  }
  // Setting the text does not move the focus, so the exit handler, where the value is checked and
  // stored, is called directly.
  void Enter(const QString& text) {
    editor->ebStressRatio->setText(text);
    editor->ebExit(editor->ebStressRatio);
  }
  std::unique_ptr<VeskModelClass> model;
  std::unique_ptr<TFormVeskModelSystemDataEditor> editor;
};

TEST_F(ModelOptionsTest, StressRatioLimitsAndRecalculation) {
  EXPECT_EQ(editor->ebStressRatio->text(), QStringLiteral("1.00"));
  EXPECT_EQ(editor->cbMaterialCode->currentText(), QStringLiteral("Australian code"));
  const QString refusal = QStringLiteral("The value for Maximum stress ratio must be between 0.01 and 2.");
  // The cases build on each other: 0.01 and 2 are accepted, so the limits themselves are allowed.
  // Each refused text after them must leave the 2.0 stored by the second case.
  struct Case {
    const char* text;
    double stored;
    bool refused;
  } cases[] = {{"0.01", 0.01, false}, {"2", 2.0, false}, {"0.009", 2.0, true}, {"2.01", 2.0, true}, {"x", 2.0, true},
               // Qt reads both as numbers; neither is a ratio.
               {"nan", 2.0, true}, {"inf", 2.0, true}, {"-inf", 2.0, true}, {"NaN", 2.0, true}};
  for (const Case& c : cases) {
    // Cleared for each case, so that a refusal left from the one before is not taken for this
    // one's.
    VeskHeadlessMessages().clear();
    Enter(QLatin1String(c.text));
    EXPECT_DOUBLE_EQ(model->allowableStress(), c.stored) << c.text;
    EXPECT_EQ(Messages().contains(refusal), c.refused) << c.text;
    // A refused entry is also replaced in the box by the stored value with two decimals, so box
    // and model agree again.
    if (c.refused) EXPECT_EQ(editor->ebStressRatio->text(), QStringLiteral("2.00")) << c.text;
    // NaN compares false with both limits, so a check for "below 0.01 or above 2" would let it
    // through; hence the separate look at the stored number.
    EXPECT_TRUE(std::isfinite(model->allowableStress())) << c.text;
  }
  // While typing, the box shows such a text as invalid.
  editor->ebStressRatio->setText(QStringLiteral("nan"));
  // setText does not emit textEdited, which Qt sends only for typing by the user, so the signal is
  // sent by hand.
  emit editor->ebStressRatio->textEdited(editor->ebStressRatio->text());
  EXPECT_TRUE(editor->ebStressRatio->property("invalidEntry").toBool());
  editor->ebStressRatio->setText(QStringLiteral("1.2"));
  emit editor->ebStressRatio->textEdited(editor->ebStressRatio->text());
  EXPECT_FALSE(editor->ebStressRatio->property("invalidEntry").toBool());
  Enter(QStringLiteral("2"));
  // The stored ratio went from 1.0 to 0.01 and then to 2 in the cases above, and such a change
  // asks for a recalculation.
  EXPECT_TRUE(settings->systemData.RecalculateAll);
  SaveReviewShot(editor.get(), "model-options");
  // The stored value entered again changes nothing.
  settings->systemData.RecalculateAll = false;
  // "2.000" differs from "2.00" as text but is the same number, so entries are compared by value
  // and no recalculation is asked for.
  Enter(QStringLiteral("2.000"));
  EXPECT_FALSE(settings->systemData.RecalculateAll);
}

TEST_F(ModelOptionsTest, CancelKeepsTheCodeAndOkTakesIt) {
  editor->cbMaterialCode->setCurrentIndex(editor->cbMaterialCode->findText(QStringLiteral("New Zealand code")));
  // Setting the index in code does not emit activated, so it is sent by hand, as a choice by the
  // user would do.
  emit editor->cbMaterialCode->activated(editor->cbMaterialCode->currentIndex());
  // The choice acts on the model at once, before OK, and takes the state type with it. Cancel
  // therefore has to put the old code and ratio back, not merely close.
  EXPECT_EQ(model->materialCodeType(), mct_NewZealand);
  EXPECT_EQ(model->modelSystemData()->stateType(), st_Nz);
  Enter(QStringLiteral("1.5"));
  editor->reject();
  EXPECT_EQ(model->materialCodeType(), mct_Australia);
  EXPECT_DOUBLE_EQ(model->allowableStress(), 1.0);

  // A second dialog starts from the restored model, so the code found at the end can come only
  // from its own OK.
  TFormVeskModelSystemDataEditor again;
  again.InitialiseData(nullptr, model.get(), settings.get());
  again.cbMaterialCode->setCurrentIndex(again.cbMaterialCode->findText(QStringLiteral("New Zealand code")));
  emit again.cbMaterialCode->activated(again.cbMaterialCode->currentIndex());
  again.btnOK->click();
  EXPECT_EQ(model->materialCodeType(), mct_NewZealand);
}

TEST(SpellSettings, EachUserKeepsOwnSettingsAndUnknownBitsAreDropped) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Spell.cfg"));
  // Nothing stored: the defaults.
  VeskSpellConfig config = ReadSpellConfig(file, QStringLiteral("Jane"));
  // A user with nothing stored gets the defaults, and the file need not exist.
  EXPECT_EQ(config.options, kDefaultSpellOptions);
  EXPECT_EQ(config.language, VeskSpellLanguage::enAU);
  config.options = so_LiveSpelling | so_IgnoreUpperCase;
  config.language = VeskSpellLanguage::enNZ;
  WriteSpellConfig(file, QStringLiteral("Jane"), config);
  const VeskSpellConfig back = ReadSpellConfig(file, QStringLiteral("Jane"));
  EXPECT_EQ(back.options, VeskSpellOptions(so_LiveSpelling | so_IgnoreUpperCase));
  EXPECT_EQ(back.language, VeskSpellLanguage::enNZ);
  // Jane's settings are stored by now; Tom still gets the defaults, so nothing leaks from one user
  // to another.
  EXPECT_EQ(ReadSpellConfig(file, QStringLiteral("Tom")).options, kDefaultSpellOptions);
  // Written past WriteSpellConfig, straight into the file, to get in bits that no option uses.
  // Reading keeps the low eleven: 0x7FFFFFFF becomes 0x7FF.
  TLegacyIniFile(file).WriteInteger(QStringLiteral("Tom"), QStringLiteral("Options"), 0x7FFFFFFF);
  EXPECT_EQ(ReadSpellConfig(file, QStringLiteral("Tom")).options, VeskSpellOptions(0x7FF));

  // The dialog shows and returns the settings.
  WidgetTestApp();
  TFormVeskSpellSettings dialog;
  // The dialog works on its own copy, given to it before InitialiseData ticks the boxes and read
  // back from it after OK.
  dialog.config = back;
  dialog.InitialiseData(nullptr, nullptr, nullptr);
  EXPECT_TRUE(dialog.rbNewZealand->isChecked());
  for (const auto& o : dialog.optionBoxes) {
    EXPECT_EQ(o.box->isChecked(), (back.options & o.option) != 0) << o.option;
    // Ticked only after the box was compared with the stored bits, so the loop checks the old
    // state and prepares the new one together.
    if (o.option == so_RepeatedWords) o.box->setChecked(true);
  }
  dialog.rbAustralian->setChecked(true);
  dialog.btnOK->click();
  // The two stored options plus the one just ticked: OK gathers the bits anew from the boxes.
  EXPECT_EQ(dialog.config.options, VeskSpellOptions(so_LiveSpelling | so_IgnoreUpperCase | so_RepeatedWords));
  EXPECT_EQ(dialog.config.language, VeskSpellLanguage::enAU);
  // The language in use belongs to the whole program and outlives this test; it is left at
  // Australian, which is also the default.
  ApplySpellConfig(dialog.config);
  EXPECT_EQ(VeskSpellLanguageInUse(), VeskSpellLanguage::enAU);
}

TEST(TemplateBanners, TextBlinkAndMove) {
  // All four pairs of the two flags, each with its own text; with neither flag set the banner is
  // empty.
  struct Case {
    bool useAsTemplate, viewOnly;
    const char* text;
  } cases[] = {{true, true, "This is Template Job and it is opened in View Only Mode"},
               {true, false, "This is Template Job"},
               {false, true, "This Job is opened in View Only Mode"},
               {false, false, ""}};
  for (const Case& c : cases)
    EXPECT_EQ(TemplateBannerText(c.useAsTemplate, c.viewOnly), QLatin1String(c.text));

  WidgetTestApp();
  TFormVeskMainProxy window;
  window.RunTemplateTimer(true);
  EXPECT_TRUE(window.TimerTemplate.isActive());
  EXPECT_EQ(window.TimerTemplate.interval(), 2000);
  // The window itself is never shown here, so isVisible() would be false for any child.
  // isVisibleTo asks whether the bar would show if the window did.
  EXPECT_TRUE(window.sbTopTemplate->isVisibleTo(&window));
  EXPECT_TRUE(window.sbBottomTemplate->isVisibleTo(&window));
  // 50 pixels a tick, back to 0 once past the window's width.
  bool shown = window.ShowTemplateLabel;
  int expected = 0;
  bool wrapped = false;
  // The tick handler is called directly, without waiting for the two-second timer. The loop runs
  // width / 50 + 3 times, enough to wrap: at a width of 800 the 16th tick reaches 800 and the 17th
  // goes back to 0.
  for (int tick = 0; tick <= window.width() / 50 + 2; ++tick) {
    window.TemplateTimerTick();
    shown = !shown;
    expected += 50;
    // A position equal to the width is still kept; only a greater one goes back to 0.
    if (expected > window.width()) {
      expected = 0;
      wrapped = true;
    }
    EXPECT_EQ(window.ShowTemplateLabel, shown);
    EXPECT_EQ(window.TemplateLabelPos, expected);
  }
  EXPECT_TRUE(wrapped);
  // Stopping must also hide the bar again, not just end the movement.
  window.RunTemplateTimer(false);
  EXPECT_FALSE(window.TimerTemplate.isActive());
  EXPECT_FALSE(window.sbTopTemplate->isVisibleTo(&window));
}

// Answers every spelling dialog until destroyed: "beem" becomes "beam",
// any other word is ignored for the rest of the check.
class SpellDialogAnswerer {
 public:
  SpellDialogAnswerer() {
    // A modal dialog runs an event loop of its own in which timers still fire, so this poll
    // reaches spelling dialogs opened deep inside a button click.
    QObject::connect(&p_Timer, &QTimer::timeout, [this] {
      auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget());
      // Any other modal window is left alone, so a rename dialog can be handled by WhenModal while
      // this object is active.
      if (!d) return;
      const QString text = d->findChild<QLabel*>()->text();
      asked << text;
      // The word is looked for between > and <, as it stands in the label's markup, so "beem"
      // elsewhere in the text does not count. The answer must be set before accept(), which lets
      // the check go on.
      d->answer = text.contains(QStringLiteral(">beem<")) ? VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("beam")}
                                                           : VeskSpellAnswer{VeskSpellAnswer::IgnoreAll, QString()};
      d->accept();
    });
    p_Timer.start(10);
  }
  QStringList asked;

 private:
  // Goes with its owner, which ends the polling and keeps the handler from running on a destroyed
  // object.
  QTimer p_Timer;
};

// Adds the data module to the import fixture, whose job, client library and settings these tests
// use. The module supplies the live spell checker and is freed before the base class's objects.
class DialogSpellChecks : public ImportClientsTest {
 protected:
  void SetUp() override {
    ImportClientsTest::SetUp();
    module = std::make_unique<TVeskCommonDataModuleUnit>();
  }
  // The live checker may be null, so that is asked first; the tests skip themselves when no
  // dictionary could be read.
  bool Loaded() const { return VeskLiveSpellChecker() && VeskLiveSpellChecker()->loaded(); }
  std::unique_ptr<TVeskCommonDataModuleUnit> module;
};

TEST_F(DialogSpellChecks, JobDetailsCheckPartiesTitleAddressAndBriefsInOneSequence) {
  if (!Loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  // The same slip is put into a client, another party, the title, the site address and the brief,
  // so a place the check passes over shows up by name.
  job->client()->setAddress(QStringLiteral("12 beem street"));
  job->geologist()->setSuburb(QStringLiteral("beem town"));
  job->setName(QStringLiteral("timber beem"));
  job->jobSite()->setAddress(QStringLiteral("beem road"));
  // The brief holds its line break as the characters #13#10; after the check the editor gives it
  // as a real carriage return and line feed.
  job->setBrief(QStringLiteral("a beem#13#10second line"));
  job->setAddressAsClients(true);
  TFormVeskJobDetailsEditor editor;
  editor.InitialiseData(job.get(), nullptr, settings.get());
  // Starts on the third tab, so that the return to it can be told from staying on the last one
  // checked. The recording is connected afterwards, which keeps this change out of the list.
  editor.pcDetails->setCurrentIndex(2);
  QList<int> tabsSeen;
  QObject::connect(editor.pcDetails, &QTabWidget::currentChanged, [&](int i) { tabsSeen << i; });
  VeskHeadlessMessages().clear();
  {
    // Lives just for this block. The click returns only when the whole sequence is done, so the
    // answers are there for every dialog it opens.
    SpellDialogAnswerer answerer;
    editor.btnSpellCheck->click();
  }
  // Client, Architect, Builder, Building surveyor, Geologist, then back.
  EXPECT_EQ(tabsSeen, QList<int>({0, 1, 2, 3, 4, 2}));
  EXPECT_EQ(job->client()->address(), QStringLiteral("12 beam street"));
  EXPECT_EQ(job->geologist()->suburb(), QStringLiteral("beam town"));
  EXPECT_EQ(job->name(), QStringLiteral("timber beam"));
  // The job's own address is the client's: not checked.
  EXPECT_EQ(job->jobSite()->address(), QStringLiteral("beem road"));
  EXPECT_EQ(GetRichEditText(editor.rebBrief), QStringLiteral("a beam\r\nsecond line"));
  // One end message for the whole sequence.
  EXPECT_EQ(Messages().count(QStringLiteral("The spelling check is complete.")), 1);

  // The check on OK shows no end message.
  job->setName(QStringLiteral("roof beem"));
  // Filling the same editor again brings in the title changed behind its back.
  editor.InitialiseData(job.get(), nullptr, settings.get());
  editor.ebReferenceNo->setText(QStringLiteral("R1"));
  emit editor.ebReferenceNo->editingFinished();
  // This setting makes OK run the check by itself; the corrected title must reach the job before
  // the dialog closes.
  settings->systemData.DoSpellCheck = true;
  VeskHeadlessMessages().clear();
  {
    SpellDialogAnswerer answerer;
    editor.btnOK->click();
  }
  EXPECT_EQ(job->name(), QStringLiteral("roof beam"));
  EXPECT_FALSE(Messages().contains(QStringLiteral("The spelling check is complete.")));
}

TEST_F(DialogSpellChecks, LibraryEditorAndNameDialogCheck) {
  if (!Loaded()) GTEST_SKIP() << "no en_AU dictionary installed";
  // The slip is put into the library's own record, which the editor opens by the kind and name
  // given below.
  destination->GetClientDataByName(QStringLiteral("Ann"), cdt_Client)->setSuburb(QStringLiteral("beem hill"));
  TFormVeskClientDetailsEditor editor;
  editor.clientCollection = destination;
  editor.clientDataType = cdt_Client;
  editor.initialName = QStringLiteral("Ann");
  editor.InitialiseData(job.get(), nullptr, settings.get());
  ASSERT_TRUE(editor.btnSpellCheck->isEnabled());
  {
    SpellDialogAnswerer answerer;
    editor.btnSpellCheck->click();
  }
  // Read from the library and not from the editor's field, so the correction is known to have been
  // stored.
  EXPECT_EQ(destination->GetClientDataByName(QStringLiteral("Ann"), cdt_Client)->suburb(), QStringLiteral("beam hill"));

  // The name dialog shows its button only when asked, and checks on OK.
  TFormVeskRename plain;
  // Armed before exec(), which blocks until the handler closes the dialog.
  WhenModal([](QWidget* w) {
    EXPECT_FALSE(qobject_cast<TFormVeskRename*>(w)->btnSpellCheck->isVisible());
    qobject_cast<TFormVeskRename*>(w)->reject();
  });
  plain.exec();
  settings->systemData.DoSpellCheck = true;
  QString name;
  {
    SpellDialogAnswerer answerer;
    // Two helpers share the work: this handler fills in the rename dialog and presses OK, and the
    // answerer deals with the spelling dialog which that click opens.
    WhenModal([](QWidget* w) {
      auto* d = qobject_cast<TFormVeskRename*>(w);
      EXPECT_TRUE(d->btnSpellCheck->isVisible());
      d->ebName->setText(QStringLiteral("beem yard"));
      d->btnOK->click();
    });
    // The callback accepts any name, so a refusal cannot interfere, and the last argument asks for
    // the spelling button.
    name = AskForName(nullptr, QStringLiteral("Add new client"), QStringLiteral("New client name"), QString(),
                      settings.get(), [](const QString&) { return true; }, true);
  }
  // The caller gets the corrected name, not the one typed.
  EXPECT_EQ(name, QStringLiteral("beam yard"));
}

}  // namespace ImportAndModelOptionsTest
