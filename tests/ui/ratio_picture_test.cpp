#include "pictures.h"

#include <QtTest>

#include <cmath>

// Every picture of the game at the ratios of the screens it meets: whole
// device pixels covering its size, the same size in pixels at every ratio,
// and drawn afresh when asked for at another ratio than last time.
class RatioPictureTest : public QObject {
    Q_OBJECT

private slots:
    void coversItsPixelsAtEveryRatio_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("pixels");
        const struct {
            const char* name;
            pictures::Id id;
            QSize pixels;
        } shown[] = {
            // The backdrop and the buttons' pictures hold the part their window shows.
            {"backdrop", pictures::background, {201, 387}},
            {"red bowl", pictures::buttonRed, {57, 33}},
            {"green bowl", pictures::buttonGreen, {65, 33}},
            {"HIT badge", pictures::hitBadge, {34, 22}},
            {"Miss badge", pictures::missBadge, {34, 22}},
            {"fresh bar", pictures::freshBar, {24, 4}},
            {"icon", pictures::icon, {32, 32}},
            {"pointer", pictures::cursor, {32, 32}},
            {"version window's sphere", pictures::aboutBackground, {300, 200}},
        };
        for (const auto& picture : shown)
            QTest::newRow(picture.name) << int(picture.id) << picture.pixels;
    }
    void coversItsPixelsAtEveryRatio()
    {
        QFETCH(int, id);
        QFETCH(QSize, pixels);
        RatioPicture picture = pictures::of(pictures::Id(id), 2);
        for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            const QPixmap& made = picture.at(ratio);
            QCOMPARE(made.devicePixelRatio(), ratio);
            const QSize devicePixels(std::ceil(pixels.width() * ratio), std::ceil(pixels.height() * ratio));
            QCOMPARE(made.size(), devicePixels);
            QCOMPARE(picture.size(), pixels);
        }
    }

    void readyMadeAtOneDrawnElsewhere()
    {
        RatioPicture badge = pictures::of(pictures::hitBadge, 2);
        QCOMPARE(badge.at(2).devicePixelRatio(), 2.0);
        const QImage readyMade = QImage(QStringLiteral(":/pictures/hit.ppm")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(badge.at(1).toImage().convertToFormat(QImage::Format_RGB32), readyMade);
        QVERIFY(badge.isFor(1));
        QCOMPARE(badge.at(3).devicePixelRatio(), 3.0);
        QVERIFY(!badge.isFor(1));
    }
};

QTEST_MAIN(RatioPictureTest)
#include "ratio_picture_test.moc"
