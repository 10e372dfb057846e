// The file-association dialog, driven as a user would, over a data folder of
// the test's own.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "EventWaits.h"
#include "VeskAssociateAppWithFileExtEditor.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {
// Points the association at a folder of the caller's choosing, so a test neither reads nor changes
// the user's own registrations.
VeskFileAssociationOptions AssociationTestOptions(const QString& dataHome) {
  VeskFileAssociationOptions o;
  o.DataHome = dataHome;
  o.Notify = false;
  return o;
}
}  // namespace

TEST(FileExtAssociation, OffersTheSortedExtensionsAndNamesEachApplication) {
  // The list offered is shorter than the set of known names: .3BRC and .3BDK are named below but
  // not offered here.
  EXPECT_EQ(VeskAssociateAppWithFileExtClass::Extensions(),
            QStringList({".3FNT", ".3FOT", ".3NBM", ".3NLD", ".3VJB", ".3WND"}));
  // Letter case and a blank at the end do not matter, so ".3nld " is found. The dot does matter:
  // "3NLD" gives an empty name, as unknown and empty extensions do.
  const struct {
    const char* extension;
    const char* application;
  } cases[] = {{".3WND", "Vesk Wind"},   {".3NLD", "Vesk Load"},  {".3NBM", "Vesk Comp"},
               {".3FOT", "Vesk Foot"},   {".3FNT", "Vesk Front"}, {".3BRC", "Vesk Bracing"},
               {".3BDK", "Vesk Didudi"}, {".3VJB", "Vesk Suite"}, {".3nld ", "Vesk Load"},
               {"3NLD", ""},             {".3XYZ", ""},           {"", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(VeskAssociateAppWithFileExtClass::ApplicationName(QString::fromLatin1(c.extension)),
              QString::fromLatin1(c.application))
        << c.extension;
}

TEST(FileExtAssociation, AListEntryWithABlankAssociatesTheTrimmedExtension) {
  QTemporaryDir home;
  VeskAssociateAppWithFileExtClass logic;
  logic.options = AssociationTestOptions(home.path());
  // The blank must not become part of the registered extension. The lookups without it, in either
  // letter case, find the program, and another extension stays unregistered.
  ASSERT_TRUE(logic.Associate(QStringLiteral(".3NLD "), QStringLiteral("/opt/zuri/bin/zuriruvoz")));
  EXPECT_EQ(logic.GetApplication(QStringLiteral(".3NLD")), "/opt/zuri/bin/zuriruvoz");
  EXPECT_EQ(logic.GetApplication(QStringLiteral(".3nld")), "/opt/zuri/bin/zuriruvoz");
  EXPECT_EQ(logic.GetApplication(QStringLiteral(".3WND")), QString());
}

TEST(FileExtAssociation, DialogShowsTheApplicationAndAssociatesTheRunningProgram) {
  WidgetTestApp();
  QTemporaryDir home;
  TFormVeskAssociateAppWithFileExtEditor dialog;
  // Set before InitialiseData, so that any lookup made while the dialog fills itself already goes
  // to the temporary folder.
  dialog.associations.options = AssociationTestOptions(home.path());
  dialog.InitialiseData(nullptr, nullptr, nullptr);
  dialog.show();
  ASSERT_TRUE(WaitExposed(&dialog));
  EXPECT_EQ(dialog.windowTitle(), "Associate application with file extension");
  EXPECT_EQ(dialog.edApplicationName->text(), "Vesk Front") << "the first of the sorted list";

  dialog.cbFileExtension->setCurrentText(QStringLiteral(".3NLD"));
  EXPECT_EQ(dialog.edApplicationName->text(), "Vesk Load");
  QTest::mouseClick(dialog.btnGetApplication, Qt::LeftButton);
  EXPECT_EQ(dialog.edAssociatedApplication->text(), QString()) << "nothing registered yet";

  // What is registered is the path of the running program, here the test itself, not the
  // application name shown for the extension.
  QTest::mouseClick(dialog.btnAssociate, Qt::LeftButton);
  QTest::mouseClick(dialog.btnGetApplication, Qt::LeftButton);
  EXPECT_EQ(dialog.edAssociatedApplication->text(), QCoreApplication::applicationFilePath());
  // This function is given the extension without its dot, whereas GetApplication is given it with
  // the dot.
  EXPECT_EQ(GetAssociatedProgram(QStringLiteral("3NLD"), dialog.associations.options),
            QCoreApplication::applicationFilePath());
  EXPECT_EQ(GetAssociatedProgram(QStringLiteral("3WND"), dialog.associations.options), QString());

  dialog.grab().save(QStringLiteral("/tmp/s1rest/associate_dialog.png"));
  QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(FileExtAssociation, AFailedAssociationIsReportedNotPassedOver) {
  WidgetTestApp();
  VeskHeadlessMessages().clear();
  QTemporaryDir dir;
  // The data folder cannot be made: a file stands in its place.
  const QString blocked = dir.filePath(QStringLiteral("share"));
  {
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  TFormVeskAssociateAppWithFileExtEditor dialog;
  dialog.associations.options = AssociationTestOptions(blocked);
  dialog.cbFileExtension->setCurrentText(QStringLiteral(".3NBM"));
  QTest::mouseClick(dialog.btnAssociate, Qt::LeftButton);
  const QStringList shown = VeskHeadlessMessages().dialogs();
  ASSERT_EQ(shown.size(), 1);
  // Only the first line is compared; what follows the line break may differ from system to system.
  EXPECT_TRUE(shown.first().startsWith(QStringLiteral("The application could not be associated with .3NBM.\n")))
      << shown.first().toStdString();
  // The failure must leave nothing behind: a later lookup finds no program.
  EXPECT_EQ(dialog.associations.GetApplication(QStringLiteral(".3NBM")), QString());
}
