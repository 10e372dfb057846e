/*
 * Calls the message dialog functions and checks the request that each one hands to the installed
 * message service and the answer it returns. The headless service records the request and answers
 * from a queue, or with the default button once the queue is empty, so nothing waits for a user.
 * It is shared by the tests, so the fixture clears it around each one. One test installs a service
 * of its own for a while, and the last ones cover the choice of a monitor and the refusal of
 * things that cannot be opened.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <QTemporaryDir>

#include <functional>

#include "VeskMessageDialogs.h"

namespace {

class MessageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { VeskHeadlessMessages().clear(); }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // Gives an empty record when nothing was recorded, so that a missing message fails a comparison
  // instead of reading past the list.
  static VeskMessageRecord Last() {
    const QList<VeskMessageRecord> r = VeskHeadlessMessages().records();
    return r.isEmpty() ? VeskMessageRecord{} : r.last();
  }
};

}  // namespace

TEST_F(MessageDialogsTest, DefaultAndEscapeButtons) {
  const struct {
    VeskMsgDlgButtons buttons;
    // The rows fit the order OK, Yes, Retry: Yes, No and OK together give OK. Retry is the answer
    // even where the dialog has no such button.
    VeskMsgDlgButtons defaultButton;
    // The rows fit the order Cancel, No, OK, and the set is empty when the dialog has none of
    // them, as with Abort, Retry and Ignore.
    VeskMsgDlgButtons escapeButton;
    // The default button's result if the dialog has that button, otherwise mrNone, as for a lone
    // Close.
    int headlessAnswer;
  } cases[] = {
      {mbYes | mbNo | mbCancel, mbYes, mbCancel, mrYes},
      {mbYes | mbNo, mbYes, mbNo, mrYes},
      {mbOK | mbCancel, mbOK, mbCancel, mrOk},
      {mbOK, mbOK, mbOK, mrOk},
      {mbAbort | mbRetry | mbIgnore, mbRetry, {}, mrRetry},
      {mbAbort | mbIgnore, mbRetry, {}, mrNone},  // Retry is not there: no default
      {mbYes | mbNo | mbOK, mbOK, mbNo, mrOk},
      {mbClose, mbRetry, {}, mrNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons.toInt());
    EXPECT_EQ(DefaultMessageButton(c.buttons), c.defaultButton);
    EXPECT_EQ(EscapeMessageButton(c.buttons), c.escapeButton);
    EXPECT_EQ(MessageDialog(QStringLiteral("q"), VeskMsgDlgType::mtConfirmation, c.buttons), c.headlessAnswer);
    EXPECT_EQ(Last().Request.Buttons, c.buttons);
    EXPECT_EQ(Last().Request.DefaultButton, c.defaultButton);
  }
}

TEST_F(MessageDialogsTest, EachFunctionHandsTheServiceItsDialog) {
  QObject owner;
  // The alpha value does not fit in a byte and must still reach the request unchanged.
  const VeskDimmerSettings dim{true, 0x00102030, 0x1280};
  struct Expected {
    VeskMsgDlgType type;
    VeskMsgDlgButtons buttons;
    // ShowWarningAbortRetryIgnore asks for mbAbort, although DefaultMessageButton picks mbRetry
    // for the same three buttons.
    VeskMsgDlgButtons defaultButton;
    QString help;
    int popup;
    // The flags are set separately: MessageDialogDimmed dims without making the dimmer the popup
    // parent or asking for a repaint, and ShowMessageNoDimmer asks for a repaint without dimming.
    bool dimmed, hasSettings, dimmerIsParent, repaint, platformBox;
    QObject* owner;
    int result;
  };
  const struct {
    const char* name;
    // Functions that return nothing are wrapped to give mrOk, so one table serves all. The lambdas
    // refer to owner and dim, which must therefore outlive the loop.
    std::function<int()> call;
    Expected e;
  } cases[] = {
      {"ShowMessageDialog with help and settings",
       [&] {
         ShowMessageDialog(&owner, &dim, QStringLiteral("text"), QStringLiteral("Topic"), pmExplicit);
         return mrOk;
       },
       {VeskMsgDlgType::mtCustom, mbOK | mbHelp, mbOK, QStringLiteral("Topic"), pmExplicit, true, true, true, true,
        false, &owner, mrOk}},
      {"ShowMessageDialog without settings, blank help",
       [&] {
         // A keyword of blanks adds no Help button, yet the request keeps it as it was given.
         ShowMessageDialog(&owner, nullptr, QStringLiteral("text"), QStringLiteral("   "));
         return mrOk;
       },
       {VeskMsgDlgType::mtCustom, mbOK, mbOK, QStringLiteral("   "), pmAuto, true, false, true, true, false, &owner,
        mrOk}},
      {"ShowMessageNoDimmer",
       [&] {
         ShowMessageNoDimmer(QStringLiteral("text"));
         return mrOk;
       },
       {VeskMsgDlgType::mtCustom, mbOK, mbOK, QString(), pmAuto, false, false, false, true, false, nullptr, mrOk}},
      {"MessageDialog with help",
       [&] {
         // The keyword alone adds mbHelp to the buttons; the caller does not ask for it.
         return MessageDialog(QStringLiteral("text"), VeskMsgDlgType::mtWarning, mbOK | mbCancel,
                              QStringLiteral("Key"));
       },
       {VeskMsgDlgType::mtWarning, mbOK | mbCancel | mbHelp, mbOK, QStringLiteral("Key"), pmAuto, false, false, false,
        false, false, nullptr, mrOk}},
      {"MessageDialog with an explicit Help bit and no keyword",
       [&] { return MessageDialog(QStringLiteral("text"), VeskMsgDlgType::mtError, mbOK | mbHelp); },
       {VeskMsgDlgType::mtError, mbOK | mbHelp, mbOK, QString(), pmAuto, false, false, false, false, false, nullptr,
        mrOk}},
      {"MessageDialogDimmed question",
       [&] {
         return MessageDialogDimmed(&owner, &dim, QStringLiteral("text"), VeskMsgDlgType::mtConfirmation,
                                    mbYes | mbNo | mbCancel);
       },
       {VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, mbYes, QString(), pmAuto, true, true, false, false,
        false, &owner, mrYes}},
      {"ShowWarningAbortRetryIgnore",
       [&] { return ShowWarningAbortRetryIgnore(QStringLiteral("text")); },
       {VeskMsgDlgType::mtWarning, mbAbort | mbRetry | mbIgnore, mbAbort, QString(), pmAuto, false, false, false,
        false, true, nullptr, mrAbort}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskHeadlessMessages().clear();
    EXPECT_EQ(c.call(), c.e.result);
    // Stops the test unless there is exactly one record, so a function that shows two dialogs is
    // caught and Last() belongs to this row.
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    const VeskMessageRecord r = Last();
    EXPECT_EQ(r.Kind, VeskMessageKind::mk_Dialog);
    EXPECT_EQ(r.Text, QStringLiteral("text"));
    EXPECT_EQ(r.Result, c.e.result);
    EXPECT_EQ(r.Request.DialogType, c.e.type);
    EXPECT_EQ(r.Request.Buttons, c.e.buttons);
    EXPECT_EQ(r.Request.DefaultButton, c.e.defaultButton);
    EXPECT_EQ(r.Request.HelpKeyword, c.e.help);
    EXPECT_EQ(r.Request.PopupMode, c.e.popup);
    EXPECT_EQ(r.Request.Dimmed, c.e.dimmed);
    EXPECT_EQ(r.Request.SystemData.has_value(), c.e.hasSettings);
    EXPECT_EQ(r.Request.DimmerIsPopupParent, c.e.dimmerIsParent);
    EXPECT_EQ(r.Request.RepaintMainWindow, c.e.repaint);
    EXPECT_EQ(r.Request.PlatformBox, c.e.platformBox);
    EXPECT_EQ(r.Request.Owner, c.e.owner);
    if (c.e.hasSettings) {
      EXPECT_EQ(r.Request.SystemData->DimmerFormColor, dim.DimmerFormColor);
      EXPECT_EQ(r.Request.SystemData->DimmerAlphaBlendValue, dim.DimmerAlphaBlendValue);
    }
  }
  // Relies on the table's order: the last record is that of ShowWarningAbortRetryIgnore, so a row
  // added after it changes what is read here.
  EXPECT_EQ(Last().Request.Caption, QStringLiteral("Warning"));
}

TEST_F(MessageDialogsTest, QueuedResultsAnswerDialogsAndQuestions) {
  VeskHeadlessMessageService& h = VeskHeadlessMessages();
  // Answers are taken in the order they were queued, whichever kind of call asks: mrCancel goes to
  // a, false turns into mrNo for b, and mrYes turns into true for c.
  h.queueResult(mrCancel);
  h.queueAnswer(false);
  h.queueResult(mrYes);
  EXPECT_EQ(MessageDialog(QStringLiteral("a"), VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel), mrCancel);
  EXPECT_EQ(MessageDialogDimmed(nullptr, nullptr, QStringLiteral("b"), VeskMsgDlgType::mtConfirmation, mbYes | mbNo),
            mrNo);
  // The default is No here, so a true answer can only come from the queue.
  EXPECT_TRUE(AskYesNo(QStringLiteral("c"), false));
  // The queue is empty by now, so the default button Yes answers.
  EXPECT_EQ(MessageDialog(QStringLiteral("d"), VeskMsgDlgType::mtConfirmation, mbYes | mbNo), mrYes);
  EXPECT_EQ(h.dialogs(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")}));
  EXPECT_EQ(h.questions(), QStringList{QStringLiteral("c")});
  // The older calls keep their kinds and now also carry their dialog.
  ShowErrorMessage(QStringLiteral("e"));
  EXPECT_EQ(h.errors(), QStringList{QStringLiteral("e")});
  EXPECT_EQ(Last().Request.DialogType, VeskMsgDlgType::mtError);
}

TEST_F(MessageDialogsTest, ServiceWithOnlyTheOlderCallsGetsDialogsMappedOntoThem) {
  // Overrides only the three older calls, so the dialogs below reach it through the base class,
  // which turns them into an information, an error or a yes/no question.
  struct Recorder : VeskMessageService {
    QStringList seen;
    void showError(const QString& t) override { seen << QStringLiteral("E:") + t; }
    void showInformation(const QString& t) override { seen << QStringLiteral("I:") + t; }
    // Answering false makes the dialog return mrNo, even where Cancel was offered too. The 1 in
    // the recorded text is defaultYes, as Yes is the default button of that dialog.
    bool askYesNo(const QString& t, bool defaultYes) override {
      seen << QStringLiteral("Q:%1:%2").arg(t).arg(defaultYes);
      return false;
    }
  } recorder;
  InstallVeskMessageService(&recorder);
  ShowMessageNoDimmer(QStringLiteral("m"));
  EXPECT_EQ(MessageDialog(QStringLiteral("e"), VeskMsgDlgType::mtError, mbOK), mrOk);
  EXPECT_EQ(MessageDialog(QStringLiteral("q"), VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel), mrNo);
  // Null takes the recorder out and returns it. This has to happen before the test ends, because
  // the recorder is a local object and later messages would go to a destroyed one.
  EXPECT_EQ(InstallVeskMessageService(nullptr), &recorder);
  EXPECT_EQ(recorder.seen,
            (QStringList{QStringLiteral("I:m"), QStringLiteral("E:e"), QStringLiteral("Q:q:1")}));
  // While another service is installed, the headless one records nothing.
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST(MessageWindowFunctions, MonitorOfRect) {
  const QList<QRect> monitors{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024), QRect(0, 1080, 1920, 1080)};
  const struct {
    QRect rect;
    // Index of the monitor that shares the largest part of the rectangle, or -1 when it touches
    // none or the list is empty. The last row ends just short of the origin and so touches
    // nothing.
    int monitor;
  } cases[] = {
      {QRect(100, 100, 400, 300), 0},
      {QRect(1800, 100, 400, 300), 1},    // 120 wide on 0, 280 on 1
      {QRect(1720, 100, 400, 300), 0},    // 200 on each: the first wins
      {QRect(100, 1000, 400, 300), 2},    // 80 high on 0, 220 on 2
      {QRect(5000, 5000, 10, 10), -1},
      {QRect(-50, -50, 40, 40), -1},
  };
  for (const auto& c : cases) EXPECT_EQ(MonitorOfRect(monitors, c.rect), c.monitor) << c.rect.x();
  EXPECT_EQ(MonitorOfRect({}, QRect(0, 0, 10, 10)), -1);
}

TEST(MessageWindowFunctions, OpenersRefuseWhatCannotBeOpened) {
  // An existing, empty folder: the file named in it is certain to be missing, and the folder
  // itself is a path that exists without being a file.
  QTemporaryDir dir;
  EXPECT_FALSE(OpenWebPage(QString()));
  EXPECT_FALSE(OpenWebPage(QStringLiteral("   ")));
  EXPECT_FALSE(OpenAsTextFile(dir.path() + QStringLiteral("/missing.txt")));
  EXPECT_FALSE(OpenAsTextFile(dir.path()));  // a folder is no text file
  EXPECT_FALSE(OpenAsTextFile(QString()));
  EXPECT_FALSE(IsDevelopmentEnvironmentRunning());
}
