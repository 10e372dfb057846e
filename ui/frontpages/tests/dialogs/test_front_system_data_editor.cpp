// The front module's options driven as a user would: the four grid sizes
// (whole numbers 1 to 1000) kept in the dialog and written into the front
// settings on OK, a grid item placed afterwards taking them, Cancel leaving
// the settings as they were, and the pages front pages have no use for not
// offered.
#include <gtest/gtest.h>

#include <QTest>

#include "VeskMessages.h"
#include "VeskModuleSettingsRegistration.h"
#include "VeskSettingsRegistration.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvRegistration.h"
#include "ZuviVeduvSystemDataEditor.h"

namespace {

using SettingsEditor = TFormZuviVeduvSystemDataEditor;

// Opens the options dialog on settings made afresh for each test, types into its fields with key
// events and compares what the dialog shows with what the settings hold. Open() gives a dialog
// with no messages pending, Type() edits and confirms one field, and OK or Cancel decides whether
// the values reach the settings. Front() reads single values there, while Stored() gives the front
// settings as bytes for a comparison of the whole.
class FrontSystemDataEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterSettingsClasses();
    RegisterModuleSettingsClasses();
    RegisterFrontPagesClasses();
    // The message list is shared by the whole program, so it is emptied before and after each
    // test.
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  std::unique_ptr<SettingsEditor> Open() {
    auto form = std::make_unique<SettingsEditor>();
    form->InitialiseData(nullptr, nullptr, settings.get());
    form->show();
    form->pcMain->setCurrentWidget(form->tsUserDefaults);
    QCoreApplication::processEvents();
    // Drops whatever opening the dialog reported, so that a test counts only the messages its own
    // typing causes.
    VeskHeadlessMessages().clear();
    return form;
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    // Typing over the selection would do for other texts, but an empty text sends no keys and the
    // old value would stay.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Confirms the entry, so a refusal is reported now and not first at OK.
    QTest::keyClick(edit, Qt::Key_Return);
  }
  QByteArray Stored() const {
    VeskMemoryStream stream;
    settings->frontSystemData()->SaveIt(stream);
    return stream.data();
  }
  // Refers into the current settings, so it must not be kept once settings is replaced.
  ZuviVeduvSystemDataSaveDataType& Front() const { return settings->frontSystemData()->frontData; }

  std::unique_ptr<VeskSystemDataClass> settings = std::make_unique<VeskSystemDataClass>(nullptr);
};

TEST_F(FrontSystemDataEditor, NewSettingsShowTheGridDefaultsAndNoRoundingOrSchedulePage) {
  auto form = Open();
  EXPECT_EQ(form->ebColumns->text(), "3");
  EXPECT_EQ(form->ebRows->text(), "3");
  EXPECT_EQ(form->ebColumnWidth->text(), "30");
  EXPECT_EQ(form->ebRowHeight->text(), "5");
  QStringList tabs;
  for (int i = 0; i < form->pcMain->count(); ++i) tabs << form->pcMain->tabText(i);
  // The whole tab text is compared, so the blank at the end counts.
  EXPECT_FALSE(tabs.contains("Rounding "));
  EXPECT_FALSE(tabs.contains("Schedule"));
  EXPECT_TRUE(tabs.contains("User defaults"));
  SaveReviewShot(form.get(), "front_system_data_editor");
}

TEST_F(FrontSystemDataEditor, FiveColumnsConfirmedGiveANewGridItemFiveColumnsAndCancelKeepsThree) {
  {
    const QByteArray before = Stored();
    auto form = Open();
    Type(form->ebColumns, "5");
    EXPECT_EQ(Front().ColumnCount, 3) << "kept in the dialog until OK";
    form->btnCancel->click();
    EXPECT_EQ(Stored(), before);
  }
  // The cancelled dialog is gone with its block; this one starts from the unchanged settings, so a
  // stored 5 can come only from the typing below.
  auto form = Open();
  Type(form->ebColumns, "5");
  form->btnOK->click();
  EXPECT_EQ(Front().ColumnCount, 5);
  EXPECT_EQ(Front().RowCount, 3);

  ZuviVeduvPageClass page(nullptr);
  page.FixUp();
  // Hands the page the settings, and must come before SetDefaults(), which takes the grid's size
  // from them: 5 columns as confirmed, and 3 rows as before.
  page.UpdateData(settings.get(), nullptr, nullptr);
  auto* grid = new ZuviVeduvPageTextTableClass(page.pageData()->activeLayer());
  page.pageData()->activeLayer()->AddChild(grid);
  grid->SetDefaults();
  EXPECT_EQ(grid->table()->numberOfColumns(), 5);
  EXPECT_EQ(grid->table()->numberOfRows(), 3);
}

TEST_F(FrontSystemDataEditor, SizesOutsideOneToAThousandOrNotFiniteAreRefusedWithTheFieldsRange) {
  using E = SettingsEditor;
  const struct {
    // A pointer to the member, because the table is built before any dialog exists; each case
    // applies it to its own form.
    QLineEdit* E::*edit;
    const char* typed;
    const char* message;  // empty when accepted
    // Expected both in the field after Return and in the settings after OK: a refused entry falls
    // back to the default, so "2.5" for the row height leaves 5.
    int shown;
  } cases[] = {
      {&E::ebColumns, "0", "The value for Columns must be between 1 and 1000.", 3},
      {&E::ebColumns, "1001", "The value for Columns must be between 1 and 1000.", 3},
      {&E::ebRows, "nan", "The value for Rows must be between 1 and 1000.", 3},
      {&E::ebColumnWidth, "inf", "The value for Column width must be between 1 and 1000.", 30},
      {&E::ebRowHeight, "2.5", "The value for Row heignt must be between 1 and 1000.", 5},
      {&E::ebRowHeight, "", "The value for Row heignt must be between 1 and 1000.", 5},
      {&E::ebColumns, "1000", "", 1000},
      {&E::ebRows, "1", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    auto form = Open();
    QLineEdit* edit = (*form).*c.edit;
    Type(edit, QString::fromLatin1(c.typed));
    if (*c.message) {
      ASSERT_EQ(VeskHeadlessMessages().count(), 1);
      EXPECT_EQ(VeskHeadlessMessages().dialogs().value(0), QString::fromLatin1(c.message));
    } else {
      EXPECT_EQ(VeskHeadlessMessages().count(), 0);
    }
    EXPECT_EQ(edit->text(), QString::number(c.shown));
    form->btnOK->click();
    // Picks the settings field that belongs to the case's edit; whatever is not one of the first
    // three is the row height.
    EXPECT_EQ(settings->frontSystemData()->frontData.*(c.edit == &E::ebColumns       ? &ZuviVeduvSystemDataSaveDataType::ColumnCount
                                                       : c.edit == &E::ebRows        ? &ZuviVeduvSystemDataSaveDataType::RowCount
                                                       : c.edit == &E::ebColumnWidth ? &ZuviVeduvSystemDataSaveDataType::ColumnWidth
                                                                                     : &ZuviVeduvSystemDataSaveDataType::RowHeight),
              c.shown);
    // Gives the next case the defaults 3, 3, 30 and 5 again; otherwise an accepted value such as
    // 1000 columns would carry over.
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
  }
}

}  // namespace
