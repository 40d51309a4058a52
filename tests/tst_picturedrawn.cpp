// What the window shows of the keyboard picture once it is up: the picture's pixels
// and the cards' thumbnails, and the themed bars of the zoomed picture.

#include "app/dmainwidget.h"
#include "devicepage/ddevicelistitem.h"
#include "devicepage/ddevicepage.h"
#include "keyboardview/hiddevicejoinframe.h"
#include "support/mainwindowrig.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class TestPictureDrawn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomedPictureHasThemedBars();
};

namespace {

QSize onSmallestScreen(DMainWidget *w)
{
    const QSize size = DMainWidget::firstGeometry(QRect(0, 0, 800, 600)).size();
    w->setMinimumSize(w->minimumSize().boundedTo(size));
    return size;
}

}  // namespace

// Zoomed in on a small screen the picture scrolls; its bars are the slim ones of the
// theme, not the platform's wide default bars.
void TestPictureDrawn::zoomedPictureHasThemedBars()
{
    MainWindowRig rig;
    QVERIFY(rig.open());
    DMainWidget *w = rig.window.get();
    QVERIFY(rig.selectModel(QStringLiteral("QR108")));
    const QSize small = onSmallestScreen(w);
    w->resize(small);
    auto *view = w->findChild<QScrollArea *>(QStringLiteral("scrollArea_Picture"));
    QVERIFY(view);
    auto *bigger = w->findChild<QAbstractButton *>(QStringLiteral("pushButton_MoreBig"));
    for (int click = 0; click < 12; ++click)
        bigger->click();
    QScrollBar *across = view->horizontalScrollBar();
    QScrollBar *down = view->verticalScrollBar();
    QTRY_VERIFY(across->isVisible() && across->maximum() > 0);
    QTRY_VERIFY2(across->height() <= 6, qPrintable(QString::number(across->height())));
    if (down->isVisible())
        QVERIFY2(down->width() <= 6, qPrintable(QString::number(down->width())));
}

TAVRIX_TEST_MAIN(TestPictureDrawn)
#include "tst_picturedrawn.moc"
