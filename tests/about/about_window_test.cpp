/*
 * Drives the about window with real key events and button clicks, over a fake registry and a fake
 * disk that stand behind its system information button. Before each test init() builds new fakes
 * and a window and waits until it is active, since the key tests depend on the focus. A modal loop
 * holds up the code that starts it, so tests that meet one first arm whenModalAppears(), whose
 * timer fires inside that loop, checks the window and clicks it away.
 */
#include "about_window.h"
#include "control_names.h"
#include "fake_disk.h"
#include "fake_registry.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Both the registered path and the one file on the fake disk, so that starting it succeeds.
const std::string kTool = "C:\\Program Files\\Info\\msinfo32.exe";

// Runs inspect on the next modal window above 'below' once it shows, from inside
// whatever modal loop is running then.
void whenModalAppears(QWidget* below, std::function<void(QWidget*)> inspect)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        // The window below may itself be the active modal one; the poll then keeps waiting for the
        // next.
        if (modal == nullptr || modal == below)
            return;
        // The timer stops before inspect runs, so events handled in there cannot fire it again.
        // deleteLater() keeps the timer, and with it the captured function, alive until this slot
        // has returned.
        poll->deleteLater();
        poll->stop();
        inspect(modal);
    });
    poll->start(5);
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of keys(), so start
    // attempts count from zero every time.
    void init()
    {
        registry_ = std::make_unique<FakeRegistry>(
            std::vector<FakeKey>{{"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", {{"PATH", {kRegText, kTool}}}}});
        disk_ = std::make_unique<FakeDisk>(std::set<std::string>{kTool});
        window_ = std::make_unique<frmAbout>(&owner_, services());
        window_->show();
        // Without an active window focusWidget() may be null, and the key tests use it unchecked.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // The window goes while the fakes it was given still exist; the next init() can then replace
    // them.
    void cleanup() { window_.reset(); }

    void loadFillsCaptionVersionAndTitle()
    {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Noluのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(child<QLabel>(controlNames::about::version)->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.3.0"));
        QCOMPARE(child<QLabel>(controlNames::about::title)->text(), QStringLiteral("Nolu"));
    }

    void tabGoesFromOkToIconToSysInfoAndRound()
    {
        const QStringList expected = {controlNames::about::okButton, controlNames::about::icon,
                                      controlNames::about::sysInfoButton, controlNames::about::okButton};
        // Each round checks the focus, then tabs on. The fourth name is the OK button again, which
        // shows that the order wraps after three controls.
        for (const QString& name : expected) {
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // Rows for keys(): the control to focus, the key to press there, whether the window closes,
    // and how many program starts the fake disk must have recorded.
    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("toolStarts");
        for (const char* name :
             {controlNames::about::okButton, controlNames::about::icon, controlNames::about::sysInfoButton})
            QTest::addRow("Esc on %s", name) << name << int(Qt::Key_Escape) << true << 0;
        QTest::addRow("Enter on the OK button") << controlNames::about::okButton << int(Qt::Key_Return) << true << 0;
        QTest::addRow("Enter on the icon") << controlNames::about::icon << int(Qt::Key_Return) << true << 0;
        QTest::addRow("Keypad Enter on the icon") << controlNames::about::icon << int(Qt::Key_Enter) << true << 0;
        // The one row that leaves the window open: Enter goes to the focused button and starts the
        // tool once.
        QTest::addRow("Enter on the information button")
            << controlNames::about::sysInfoButton << int(Qt::Key_Return) << false << 1;
    }

    // Esc closes whatever holds the focus; Enter presses OK unless the focus is
    // on the other button, which it then presses.
    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(int, toolStarts);

        // Reach the control by Tab, as a player would, so the default button follows.
        while (QApplication::focusWidget()->objectName() != focus)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        QCOMPARE(window_->isVisible(), !closes);
        QCOMPARE(int(disk_->startAttempts.size()), toolStarts);
    }

    void unavailableToolShowsTheMessageAndTheWindowStays()
    {
        // With no keys at all there is neither a registered path nor a shared folder to try,
        // though the disk still holds the tool. A new window is needed to take the new registry.
        registry_ = std::make_unique<FakeRegistry>(std::vector<FakeKey>{});
        window_ = std::make_unique<frmAbout>(&owner_, services());
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        int boxes = 0;
        // Armed before the click below, which comes back only once the box has been closed. The
        // count shows that the handler really ran, as its checks would otherwise be skipped
        // unnoticed.
        whenModalAppears(window_.get(), [&](QWidget* modal) {
            ++boxes;
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
            QCOMPARE(box->windowTitle(), QStringLiteral("Nolu"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box->parentWidget(), window_.get());
            box->button(QMessageBox::Ok)->click();
        });
        child<QPushButton>(controlNames::about::sysInfoButton)->click();

        QCOMPARE(boxes, 1);
        QVERIFY(window_->isVisible());
    }

    // The VERSION command: modal over its owner at its fixed place, back when OK is clicked.
    void showAboutWindowWaitsUntilClosed()
    {
        // The window from init() goes first, so the handler, told of no window to skip, meets the
        // one that showAboutWindow() makes.
        window_.reset();
        QWidget* shown = nullptr;
        whenModalAppears(nullptr, [&](QWidget* modal) {
            shown = modal;
            QCOMPARE(modal->objectName(), controlNames::about::window);
            QCOMPARE(modal->parentWidget(), &owner_);
            QCOMPARE(modal->geometry(), pixelRect(layout::about::clientArea));
            modal->findChild<QPushButton*>(controlNames::about::okButton)->click();
        });
        showAboutWindow(&owner_, services());
        // Only compared with null: the window may be gone by now.
        QVERIFY(shown != nullptr);
    }

private:
    // One fake disk serves as both file test and program launcher, so a program can start exactly
    // when its file exists.
    SysInfoServices services() { return {*registry_, *disk_, *disk_}; }

    // Ends the whole run if the control is missing, so callers can use the result without a null
    // check.
    template <typename Widget> Widget* child(const char* name)
    {
        auto* widget = window_->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }

    // Declared before window_ and so destroyed after it: the window is deleted by its unique_ptr
    // and leaves its parent before the parent goes.
    QWidget owner_;
    std::unique_ptr<FakeRegistry> registry_;
    std::unique_ptr<FakeDisk> disk_;
    std::unique_ptr<frmAbout> window_;
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
