// The all-keys picker: its three groups from the shipped key list, the key map, captions of
// the keys whose names hold quotes, clicks, and damaged lists.
#include "advancedkeys/dallkeysitemkey.h"
#include "advancedkeys/dallkeysshowpage.h"
#include "support/testmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

QList<DAllKeysItemKey *> buttonsIn(DAllKeysShowPage &page, const char *area)
{
    return page.findChild<QWidget *>(area)->findChildren<DAllKeysItemKey *>(QString(), Qt::FindDirectChildrenOnly);
}

DAllKeysItemKey *button(DAllKeysShowPage &page, int code)
{
    for (DAllKeysItemKey *b : page.findChildren<DAllKeysItemKey *>()) {
        if (b->keyDec() == code)
            return b;
    }
    return nullptr;
}

}  // namespace

class TestAllKeysPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupsAndMap()
    {
        DAllKeysShowPage page;
        QCOMPARE(buttonsIn(page, "widget_KeyCombination").size(), 7);
        QCOMPARE(buttonsIn(page, "widget_NormalKeys").size(), 46);
        QCOMPARE(buttonsIn(page, "widget_SpecialKeys").size(), 58);
        const QMap<int, QString> map = page.getAllKeysMap();
        QCOMPARE(map.size(), 111);
        QCOMPARE(map.first(), QString("A"));
        QCOMPARE(map.last(), QString("R_Alt"));
        QCOMPARE(map.value(89), QString("1"));   // numpad
        QCOMPARE(map.value(30), QString("1!"));  // digit row
        // The map keeps the layout's captions; the keys show readable names.
        QCOMPARE(buttonsIn(page, "widget_KeyCombination").first()->text(), QString("Left Shift"));
    }

    void clicksAndQuotedCaptions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Enter") << 40 << "Enter"
                               << "Enter";
        QTest::newRow("L_Win") << 227 << "L_Win"
                               << "Left Win";
        QTest::newRow("backslash") << 49 << "\\|"
                                   << "\\|";
        QTest::newRow("apostrophe") << 52 << "' \""
                                    << "' \"";
        QTest::newRow("grave") << 53 << "`~"
                               << "`~";
    }
    void clicksAndQuotedCaptions()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        DAllKeysShowPage page;
        QSignalSpy clicked(&page, &DAllKeysShowPage::sigKeyListClicked);
        DAllKeysItemKey *key = button(page, code);
        QVERIFY(key);
        QCOMPARE(key->text(), shown);
        key->click();
        key->click();  // every click reports again
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked[1][0].toInt(), code);
        QCOMPARE(clicked[1][1].toString(), caption);
    }

    // Over a hundred keys are one Tab stop: Tab from the field before them reaches one
    // key and the next Tab the field after them; the arrow keys move among the keys and
    // Space picks the focused one.
    void keysAreOneTabStop()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit;
        auto *page = new DAllKeysShowPage;
        auto *after = new QLineEdit;
        layout->addWidget(before);
        layout->addWidget(page);
        layout->addWidget(after);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        auto *key = qobject_cast<DAllKeysItemKey *>(QApplication::focusWidget());
        QVERIFY(key);
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(window.windowHandle(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), key);
        QTest::keyClick(window.windowHandle(), Qt::Key_Right);
        auto *next = qobject_cast<DAllKeysItemKey *>(QApplication::focusWidget());
        QVERIFY(next && next != key);
        QSignalSpy picked(page, &DAllKeysShowPage::sigKeyListClicked);
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().at(0).toInt(), next->keyDec());
    }

    void damagedLists()
    {
        DAllKeysShowPage page;
        const int before = page.findChildren<DAllKeysItemKey *>().size();
        QSignalSpy loaded(&page, &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA);
        page.parseKeyboardInfo("not json");
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(page.findChildren<DAllKeysItemKey *>().size(), before);
        // One array missing, one entry without a code: the rest is still read.
        page.parseKeyboardInfo(R"({"EveryKeyInfo_Row03":[{"Dec":58,"Character":"F1"},{"Character":"x"},)"
                               R"({"Dec":250,"Character":"New"}]})");
        QCOMPARE(loaded.count(), 2);
        QCOMPARE(page.getAllKeysMap().value(250), QString("New"));
        QCOMPARE(page.getAllKeysMap().size(), 112);
    }
};

TAVRIX_TEST_MAIN(TestAllKeysPicker)
#include "tst_allkeyspicker.moc"
