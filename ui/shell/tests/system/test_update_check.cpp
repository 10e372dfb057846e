// The update check reads our own control file over https only and never
// downloads or runs anything; the about window shows each module's logo and
// offers the check only in the suite.
#include <QDesktopServices>
#include <QTest>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "VeskAboutViewer.h"
#include "VeskMessages.h"
#include "VeskUpdateCheck.h"
#include "VeskUpdateEditor.h"
#include "WidgetTestApp.h"

namespace {
// Version 3.21, build 5301 is above the installed 3.20, build 5250, so this text counts as an
// update; the parser test reads its version as 321 hundredths.
const QByteArray kNewerControl =
    "[WebUpdate]\nVersion=3.21\nBuild=5301\nDate=17/12/2026\nDownload=https://example.com/zuri/download.html\n";

// Records the addresses the browser would be asked to open.
class UpdateUrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // Qt calls this slot by the name given to setUrlHandler, so renaming it breaks the link without
  // a compile error.
  void Open(const QUrl& url) { opened << url; }
};

// The network and the browser are both replaced here: a fetch is logged in fetched and answered
// with served, and an https address to open lands in browser. These hooks, the server address and
// the message records outlive a single test, so SetUp and TearDown have to put them back.
struct UpdateCheckFixture : ::testing::Test {
  QList<QUrl> fetched;
  // Read at the moment of the fetch, so a test may set it any time before it clicks the check
  // button.
  QByteArray served;
  UpdateUrlRecorder browser;
  void SetUp() override {
    WidgetTestApp();
    // The tests count message records, so those left by an earlier test would spoil the counts.
    VeskHeadlessMessages().clear();
    SetVeskUpdateFetch([this](const QUrl& url, QByteArray& body, QString&) {
      fetched << url;
      body = served;
      return true;
    });
    // Only the https scheme is caught; an address of another scheme would not reach the recorder.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The fetch lambda holds a pointer to this fixture and must not outlive it.
    SetVeskUpdateFetch(nullptr);
    SetVeskUpdateServer(QString());
  }
};
}  // namespace

// A readable text needs the section line, a version and an https download address; each refused
// case but the error page spoils one thing. The last starts with valid lines and is refused once
// 70000 more bytes follow.
TEST(UpdateControlFile, ReadsOurOwnFileAndRefusesOthers) {
  const struct {
    const char* name;
    QByteArray text;
    bool read;
    // The version times a hundred: 3.21 gives 321, and 3.2 gives 320, not 302.
    int hundredths;
  } cases[] = {
      {"ours", kNewerControl, true, 321},
      {"two-decimal version without build", "[WebUpdate]\nVersion=3.2\nDownload=https://a.b/c\n", true, 320},
      {"no signature", "Version=3.21\nDownload=https://a.b/c\n", false, 0},
      {"no version", "[WebUpdate]\nDownload=https://a.b/c\n", false, 0},
      {"http download page", "[WebUpdate]\nVersion=4\nDownload=http://a.b/c\n", false, 0},
      {"download page not an address", "[WebUpdate]\nVersion=4\nDownload=setup.exe\n", false, 0},
      {"html error page", "<html><body>404</body></html>", false, 0},
      {"too large", "[WebUpdate]\nVersion=4\nDownload=https://a.b/c\n" + QByteArray(70000, ';'), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VeskUpdateOffer offer;
    QString error;
    EXPECT_EQ(ParseVeskUpdateControl(c.text, offer, error), c.read) << error.toStdString();
    if (c.read) EXPECT_EQ(offer.versionHundredths, c.hundredths);
    // The error text is empty exactly when the file was read, so a refusal always gives a reason.
    EXPECT_EQ(error.isEmpty(), c.read);
  }
}

// The build counts only when the versions are equal: 320 with 5251 is newer, while 319 with 9999
// is not. An equal version with build 0 is not newer either.
TEST(UpdateControlFile, NewerByVersionThenBuild) {
  // This program is 3.20, build 5250.
  const struct {
    int hundredths, build;
    bool newer;
  } cases[] = {{321, 0, true}, {320, 5251, true}, {320, 5250, false}, {319, 9999, false}, {320, 0, false}};
  for (const auto& c : cases) {
    VeskUpdateOffer offer;
    offer.versionHundredths = c.hundredths;
    offer.build = c.build;
    EXPECT_EQ(IsVeskUpdateNewer(offer), c.newer) << c.hundredths << " " << c.build;
  }
  VeskUpdateOffer offer;
  offer.versionHundredths = 321;
  offer.build = 5301;
  offer.date = QStringLiteral("17/12/2026");
  EXPECT_EQ(VeskUpdateOfferText(offer), "Version 3.21 (Build 5301) of 17/12/2026");
  EXPECT_EQ(VeskInstalledVersionText(), "Version 3.20 (Build 5250)");
}

TEST_F(UpdateCheckFixture, NoServerOrAnHttpServerFetchesNothing) {
  const struct {
    const char* server;
    // Null where only the failure is checked and not its wording.
    const char* message;
  } cases[] = {
      {"", "No update server has been set, so no update check was made."},
      {"http://updates.example.com/zuri",
       "The update server address \"http://updates.example.com/zuri\" is refused: only https addresses are used."},
      {"ftp://updates.example.com", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    VeskUpdateOffer offer;
    QString error;
    EXPECT_EQ(CheckVeskUpdate(QString::fromLatin1(c.server), offer, error), VeskUpdateCheckResult::Failed);
    if (c.message) EXPECT_EQ(error, QString::fromLatin1(c.message));
  }
  // Checked after the loop, so it covers all the refused servers together.
  EXPECT_TRUE(fetched.isEmpty());
  QString error;
  // The file name is added after the last part of the path, with a slash put between, and does not
  // replace "zuri".
  EXPECT_EQ(VeskUpdateControlUrl(QStringLiteral("https://updates.example.com/zuri"), error),
            QUrl(QStringLiteral("https://updates.example.com/zuri/Zuriruvoz.INF")));
}

TEST_F(UpdateCheckFixture, AboutWindowOfTheSuiteSaysUpToDateWhenNothingIsNewer) {
  SetVeskUpdateServer(QStringLiteral("https://updates.example.com/zuri"));
  // The same version and build as installed, which does not count as newer.
  served = "[WebUpdate]\nVersion=3.20\nBuild=5250\nDownload=https://example.com/zuri/download.html\n";
  TFormVeskAboutViewer about;
  about.applicationName = QStringLiteral("ZURIruvoz");
  about.applicationCaption = QStringLiteral("ZURIruvoz");
  about.show();
  // A child widget is visible only once its window is shown, so show() has to come first.
  ASSERT_TRUE(about.btnCheckForUpdates->isVisible());
  QTest::mouseClick(about.btnCheckForUpdates, Qt::LeftButton);
  // The replaced fetch answers at once, so the result can be checked straight after the click. The
  // ASSERT guards the call of first() below, which needs a filled list.
  ASSERT_EQ(fetched.size(), 1);
  EXPECT_EQ(fetched.first().toString(), "https://updates.example.com/zuri/Zuriruvoz.INF");
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().first().Text,
            "Your copy of ZURIruvoz is up to date.\nNo applicable downloads are available");
  EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(UpdateCheckFixture, ANewerVersionOffersItsDownloadPageAndRunsNothing) {
  SetVeskUpdateServer(QStringLiteral("https://updates.example.com/zuri/"));
  served = kNewerControl;
  TFormVeskAboutViewer about;
  about.applicationName = QStringLiteral("ZURIruvoz");
  about.applicationCaption = QStringLiteral("ZURIruvoz");
  about.show();
  // Set up before the click, because the click opens a modal window and the checks on it must run
  // while it is open.
  WhenModal([this](QWidget* w) {
    auto* update = qobject_cast<TFormVeskUpdateEditor*>(w);
    ASSERT_NE(update, nullptr);
    SaveReviewShot(update, "update_editor");
    EXPECT_EQ(update->windowTitle(), "Update editor");
    EXPECT_EQ(update->lbYourVersion->text(), "Version 3.20 (Build 5250)");
    EXPECT_EQ(update->lbCurrentVersion->text(), "Version 3.21 (Build 5301) of 17/12/2026");
    QTest::mouseClick(update->btnUpdate, Qt::LeftButton);
    // The recorder got the address from the control file, and nothing beyond that page was asked
    // for.
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/zuri/download.html"))});
    QTest::mouseClick(update->btnClose, Qt::LeftButton);
  });
  QTest::mouseClick(about.btnCheckForUpdates, Qt::LeftButton);
  EXPECT_EQ(fetched.size(), 1);
  // A newer version is reported by the update window alone, without a message as well.
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(UpdateCheckFixture, AModuleAboutShowsItsLogoAndNoUpdateButton) {
  const struct {
    const char* application;
    const char* logo;
  } cases[] = {{"VESKcomp", "VeskCompLogo"}, {"ZUDOvevezo", "ZudoVevezoLogo"}, {"VIVIdavi", "ViviDaviLogo"},
               {"ZURIruvoz", "VeskMenuLogo"}, {"Other", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.application);
    EXPECT_EQ(VeskAboutLogoName(QString::fromLatin1(c.application)), QString::fromLatin1(c.logo));
    // A picture is expected exactly when the table gives a logo name; an application without one
    // gets a null image.
    EXPECT_EQ(VeskAboutLogo(QString::fromLatin1(c.application), QSize(32, 16)).isNull(), *c.logo == 0);
  }
  // Both are drawn at the same size, so a difference must lie in the picture itself.
  EXPECT_NE(VeskAboutLogo(QStringLiteral("VESKcomp"), QSize(64, 32)),
            VeskAboutLogo(QStringLiteral("VESKload"), QSize(64, 32)));

  TFormVeskAboutViewer about;
  about.applicationName = QStringLiteral("VESKcomp");
  about.applicationCaption = QStringLiteral("VESKcomp");
  about.show();
  ASSERT_TRUE(WaitExposed(&about));
  SaveReviewShot(&about, "about_module");
  // This means something only because the window is already shown; before that the button would be
  // invisible in any case.
  EXPECT_FALSE(about.btnCheckForUpdates->isVisible());
  EXPECT_EQ(about.windowTitle(), "About VESKcomp");
  // QImage comparison also takes the pixel format into account, and a pixmap may come back in
  // another one, hence the conversion.
  EXPECT_EQ(about.imgPicture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            VeskAboutLogo(QStringLiteral("VESKcomp"), about.imgPicture->size()));
  // Opening the window does not start a check by itself.
  EXPECT_TRUE(fetched.isEmpty());
}

#include "test_update_check.moc"
