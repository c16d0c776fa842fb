#include "rules_key_code.h"

#include <QKeyEvent>
#include <QtTest>

// The rules get A, S, D and F for the lanes' keys under every keyboard
// layout: the letter on the key where the layout has Latin letters, the
// US QWERTY letter at the key's place where it has none, and with AltGr the
// key's letter without it.
class RulesKeyCodeTest : public QObject {
    Q_OBJECT

    // X keycodes of some keys' places: the kernel's evdev code plus 8.
    static constexpr quint32 kPlaceQ = 24, kPlaceY = 29, kPlaceA = 38, kPlaceS = 39, kPlaceD = 40, kPlaceF = 41,
                             kPlaceSemicolon = 47, kPlaceSlash = 61, kPlaceSpace = 65, kPlaceF2 = 68;
    // What the Qt platforms report as the key's own number.
    static constexpr quint32 kNoVirtualKey = 0;
    static constexpr quint32 kWindowsScanCodeA = 0x1E;
    // What the keyboard map says of the key without AltGr, for the row under test.
    static inline int withoutAltGr_ = 0;
    static int withoutAltGr(const QKeyEvent&) { return withoutAltGr_; }

private slots:
    void translatesAtTheEdge_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<quint32>("virtualKey");
        QTest::addColumn<int>("withoutAltGr");
        QTest::addColumn<int>("rulesKey");

        const QString x11 = QStringLiteral("xcb");
        const auto none = Qt::KeyboardModifiers();
        // Qt's code for a letter is the upper-case character, Latin or not.
        const int ef = 0x0424, yeru = 0x042B, ve = 0x0412, cyrillicA = 0x0410, zhe = 0x0416;
        const int alpha = 0x0391, sigma = 0x03A3, shin = 0x05E9, sheen = 0x0634;

        QTest::newRow("Russian ef at the place of A") << x11 << ef << none << kPlaceA << kNoVirtualKey << 0 << 65;
        QTest::newRow("Russian yeru at the place of S") << x11 << yeru << none << kPlaceS << kNoVirtualKey << 0 << 83;
        QTest::newRow("Russian ve at the place of D") << x11 << ve << none << kPlaceD << kNoVirtualKey << 0 << 68;
        QTest::newRow("Russian a at the place of F") << x11 << cyrillicA << none << kPlaceF << kNoVirtualKey << 0 << 70;
        QTest::newRow("Russian ef with Shift")
            << x11 << ef << Qt::KeyboardModifiers(Qt::ShiftModifier) << kPlaceA << kNoVirtualKey << 0 << 65;
        QTest::newRow("Russian ef with Ctrl")
            << x11 << ef << Qt::KeyboardModifiers(Qt::ControlModifier) << kPlaceA << kNoVirtualKey << 0 << 65;
        // With a Latin layout configured beside it, Qt reports Ctrl+ef as Ctrl+A itself.
        QTest::newRow("Russian ef with Ctrl, Qt's Latin stand-in")
            << x11 << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << kPlaceA << kNoVirtualKey << 0
            << 65;
        QTest::newRow("Russian zhe where US QWERTY has no letter")
            << x11 << zhe << none << kPlaceSemicolon << kNoVirtualKey << 0 << zhe;
        QTest::newRow("Russian full stop")
            << x11 << int(Qt::Key_Period) << none << kPlaceSlash << kNoVirtualKey << 0 << int(Qt::Key_Period);
        QTest::newRow("Greek alpha at the place of A") << x11 << alpha << none << kPlaceA << kNoVirtualKey << 0 << 65;
        QTest::newRow("Greek sigma at the place of S") << x11 << sigma << none << kPlaceS << kNoVirtualKey << 0 << 83;
        QTest::newRow("Hebrew shin at the place of A") << x11 << shin << none << kPlaceA << kNoVirtualKey << 0 << 65;
        QTest::newRow("Arabic sheen at the place of A") << x11 << sheen << none << kPlaceA << kNoVirtualKey << 0 << 65;
        QTest::newRow("AZERTY A at the place of Q")
            << x11 << int(Qt::Key_A) << none << kPlaceQ << kNoVirtualKey << 0 << 65;
        QTest::newRow("AZERTY Q at the place of A")
            << x11 << int(Qt::Key_Q) << none << kPlaceA << kNoVirtualKey << 0 << 81;
        QTest::newRow("QWERTZ Z at the place of Y")
            << x11 << int(Qt::Key_Z) << none << kPlaceY << kNoVirtualKey << 0 << 90;
        QTest::newRow("Dvorak S at the place of the semicolon")
            << x11 << int(Qt::Key_S) << none << kPlaceSemicolon << kNoVirtualKey << 0 << 83;
        QTest::newRow("Dvorak O at the place of S")
            << x11 << int(Qt::Key_O) << none << kPlaceS << kNoVirtualKey << 0 << 79;
        QTest::newRow("F2") << x11 << int(Qt::Key_F2) << none << kPlaceF2 << kNoVirtualKey << 0 << int(Qt::Key_F2);
        QTest::newRow("Space") << x11 << int(Qt::Key_Space) << none << kPlaceSpace << kNoVirtualKey << 0
                               << int(Qt::Key_Space);
        QTest::newRow("Wayland, Russian ef at the place of A")
            << QStringLiteral("wayland") << ef << none << kPlaceA << kNoVirtualKey << 0 << 65;
        QTest::newRow("Windows, Russian ef: its virtual-key code")
            << QStringLiteral("windows") << ef << none << kWindowsScanCodeA << quint32('A') << 0 << 65;
        // AltGr: Qt marks it with the group switch; the keyboard map says which
        // letter the key gives without it.
        const auto altGr = Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
        const int aOgonek = 0x0104, dStroke = 0x0110, ash = 0x00C6;
        QTest::newRow("Polish AltGr+A: a with ogonek")
            << x11 << aOgonek << altGr << kPlaceA << kNoVirtualKey << 65 << 65;
        QTest::newRow("German AltGr+F: d with stroke")
            << x11 << dStroke << altGr << kPlaceF << kNoVirtualKey << 70 << 70;
        QTest::newRow("French AltGr with the key labelled A, at the place of Q: ash")
            << x11 << ash << altGr << kPlaceQ << kNoVirtualKey << 65 << 65;
        QTest::newRow("AltGr with a letter the keyboard map does not know")
            << QStringLiteral("wayland") << aOgonek << altGr << kPlaceA << kNoVirtualKey << 0 << aOgonek;
        QTest::newRow("a with ogonek on a key of its own, no AltGr")
            << x11 << aOgonek << none << kPlaceA << kNoVirtualKey << 65 << aOgonek;
        QTest::newRow("AltGr with a key that gives no letter")
            << x11 << int(Qt::Key_At) << altGr << kPlaceQ << kNoVirtualKey << 81 << int(Qt::Key_At);
        // Events made up by a program (a test, an input method) name no key.
        QTest::newRow("Russian ef with no keycode") << x11 << ef << none << 0u << kNoVirtualKey << 0 << ef;
        QTest::newRow("a platform whose key numbers are unknown")
            << QStringLiteral("offscreen") << ef << none << kPlaceA << kNoVirtualKey << 0 << ef;
    }
    void translatesAtTheEdge()
    {
        QFETCH(QString, platform);
        QFETCH(int, qtKey);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(quint32, virtualKey);
        QFETCH(int, withoutAltGr);
        QFETCH(int, rulesKey);
        withoutAltGr_ = withoutAltGr;
        const QKeyEvent keyDown(QEvent::KeyPress, qtKey, modifiers, scanCode, virtualKey, 0);
        QCOMPARE(rulesKeyCode(keyDown, platform, &RulesKeyCodeTest::withoutAltGr), rulesKey);
    }
};

// Key events belong to a keyboard device, which the application object owns.
QTEST_MAIN(RulesKeyCodeTest)

#include "rules_key_code_test.moc"
