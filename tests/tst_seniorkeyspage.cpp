// The advanced-keys editor with a real advanced-key file: creating, selecting and deleting
// advanced keys, the limit, the change notice on closing, and filling the key slots.
#include "advancedkeys/dallkeysitemkey.h"
#include "advancedkeys/dallkeysshowpage.h"
#include "advancedkeys/ddksshowwidget.h"
#include "advancedkeys/dseniorkeyeventlistitem.h"
#include "advancedkeys/dseniorkeyspage.h"
#include "advancedkeys/dstrokeconfigview.h"
#include "advancedkeys/seniorkeys.h"
#include "appcore/ddatamanager.h"
#include "sdk/xmlstore/storefiles.h"
#include "support/storefixture.h"
#include "support/testmain.h"
#include "widgets/arrowwidget.h"
#include "widgets/cbnotice.h"
#include "widgets/focusring.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>

namespace {

// HID-style key codes that pick() looks for in the picker; kRCtrl serves as a third modifier.
constexpr int kA = 4, kF1 = 58, kLCtrl = 224, kLShift = 225, kLAlt = 226, kRCtrl = 228;

}  // namespace

class TestSeniorKeysPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets a fresh temporary store with an empty advanced-key file, and the data manager
    // points at it, so the page that open() builds reads only what add() wrote.
    void init()
    {
        xmlstore::clearStoreCache();
        fx.reset(new StoreFixture);
        file = fx->path("SeniorKeyConfig.xml");
        QVERIFY(CTavrixXML_SeniorKey_CreateXMLFile(file));
        DDataManager::getInstance()->setSeniorKeyXmlPath(file);
    }

    // page is a QPointer, so it is null once the page has deleted itself on closing, and the
    // delete then does nothing.
    void cleanup() { delete page.data(); }

    void emptyFileThenCreate()
    {
        open();
        QCOMPARE(stacked("stackedWidget_Left"), QString("page_EmptyTipAll"));
        // The count label reads "stored/limit", with a limit of 40.
        QCOMPARE(label("label_EventTotalNum"), QString("0/40"));
        click("pushButton_NewCreate");
        QCOMPARE(page->notice()->text(), QString("Create senior keys successful"));
        // The first record created in an empty file gets id 1.
        QCOMPARE(stored(), (QList<int> {1}));
        QVERIFY(page->hasSelection());
        QCOMPARE(QByteArray(page->currentRecord().name), QByteArray("DKS1"));
        QCOMPARE(stacked("stackedWidget_Left"), QString("page_SeniorKesOperate"));
        QCOMPARE(stacked("stackedWidget_2"), QString("page_DKS"));
        // Strokes are kept in tenths of a millimetre: 36 shows as "3.6mm", and 15 shows as "1.5mm"
        // inside the rich text of label_Stroke01.
        QCOMPARE(label("label_Stroke02"), QString("3.6mm"));
        QVERIFY(label("label_Stroke01").contains(">1.5mm</span>"));
        QCOMPARE(label("label_EventTotalNum"), QString("1/40"));
        // A new DKS record has empty key slots, so its first slot button has no caption.
        QCOMPARE(page->findChild<QToolButton *>("toolButton_SeniorKey01")->text(), QString());
    }

    void createdKeyOpensInTheEditor_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("slot");
        QTest::newRow("DKS") << "radioButton_DKS" << QByteArray("DKS3") << "page_DKS"
                             << "toolButton_SeniorKey01";
        QTest::newRow("MT") << "radioButton_MT" << QByteArray("MT3") << "page_MT"
                            << "toolButton_HoldKey";
        QTest::newRow("TGL") << "radioButton_TGL" << QByteArray("TGL3") << "page_TGL"
                             << "toolButton_TglKey";
    }

    // The item just created is the one shown for editing, whatever was selected before.
    void createdKeyOpensInTheEditor()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, name);
        QFETCH(QString, editor);
        QFETCH(QString, slot);
        // Records 1 (DKS) and 2 (MT) are in the file before the page opens; the page starts on the
        // lowest id.
        add(SeniorKeyType_DKS);
        add(SeniorKeyType_MT);
        open();
        QCOMPARE(page->currentRecord().bindingIndex, 1);
        page->findChild<QRadioButton *>(type)->click();
        // The type is the next new item's: the editor still shows the selected one.
        QCOMPARE(stacked("stackedWidget_2"), QString("page_DKS"));
        QCOMPARE(page->currentRecord().bindingIndex, 1);
        // The new record takes the type of the checked radio button and id 3, one above the
        // highest stored.
        click("pushButton_NewCreate");
        QCOMPARE(stored(), (QList<int> {1, 2, 3}));
        QCOMPARE(QByteArray(page->currentRecord().name), name);
        QCOMPARE(page->currentRecord().bindingIndex, 3);
        QCOMPARE(stacked("stackedWidget_2"), editor);
        // The editor page for that type has its first key slot checked, ready to take a key.
        QVERIFY(page->findChild<QToolButton *>(slot)->isChecked());
        QCOMPARE(page->selectedRow(), page->row(3));
    }

    // Forty records fill the limit; they are written before the page opens.
    void limitOfForty()
    {
        for (int i = 0; i < 40; ++i)
            add(SeniorKeyType_TGL);
        open();
        click("pushButton_NewCreate");
        // The forty-first create is refused with a notice, and the file keeps 40 records.
        QCOMPARE(page->notice()->text(), QString("The number of senior keys has reached the maximum"));
        QCOMPARE(stored().size(), 40);
        QCOMPARE(label("label_EventTotalNum"), QString("40/40"));
    }

    void deleteReloadsAndSelectsTheLowest()
    {
        add(SeniorKeyType_DKS);
        add(SeniorKeyType_TGL);
        open();
        // Deleting rewrites the file and reloads the list; the remaining row 1 can then be deleted
        // in turn.
        page->row(2)->findChild<QPushButton *>("pushButton_DeleteEvent")->click();
        QCOMPARE(page->notice()->text(), QString("Delete senior keys successful"));
        QCOMPARE(stored(), (QList<int> {1}));
        page->row(1)->findChild<QPushButton *>("pushButton_DeleteEvent")->click();
        QCOMPARE(stored(), QList<int>());
        // With no records left the empty tip shows again and nothing is selected.
        QCOMPARE(stacked("stackedWidget_Left"), QString("page_EmptyTipAll"));
        QVERIFY(!page->hasSelection());
    }

    // With keys alone: Tab reaches the chosen row (one stop for the list), Up and Down
    // choose the row above or below, which then holds the stop and shows the focus.
    void rowsAreChosenByKeys()
    {
        // Ids 1 to 3 hold one record of each kind, so the editor page shows which record is
        // chosen.
        add(SeniorKeyType_MT);
        add(SeniorKeyType_DKS);
        add(SeniorKeyType_TGL);
        open();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QTRY_VERIFY(page->row(3)->isVisibleTo(page));  // the layout shows new rows a moment later
        // Presses Tab from the focused widget, up to 60 times, until focus is lost or comes back
        // to a widget already seen, then returns the ids of the rows among those stops.
        const auto tabCycle = [] {
            QList<QWidget *> stops;
            for (int i = 0; i < 60; ++i) {
                QWidget *focus = QApplication::focusWidget();
                if (!focus || stops.contains(focus))
                    break;
                stops << focus;
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            QList<int> rows;
            for (QWidget *stop : qAsConst(stops)) {
                if (auto *row = qobject_cast<DSeniorKeyEventListItem *>(stop))
                    rows << row->info().bindingIndex;
            }
            return rows;
        };
        page->findChild<QPushButton *>("pushButton_NewCreate")->setFocus(Qt::TabFocusReason);
        // Started from the create button with row 1 chosen, the whole cycle meets a single row,
        // row 1.
        QCOMPARE(tabCycle(), (QList<int> {1}));

        // Focus given with a Tab reason, so the focus ring is drawn as for keyboard use.
        page->row(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(page->row(1), Qt::Key_Down);
        QCOMPARE(page->selectedRow(), page->row(2));
        QCOMPARE(page->currentRecord().bindingIndex, 2);
        QCOMPARE(stacked("stackedWidget_2"), QString("page_DKS"));
        QVERIFY(page->row(2)->hasFocus());
        // The chosen row shows the focus ring, not only keyboard focus.
        QVERIFY(FocusRing::of(page->row(2))->isVisible());
        QTest::keyClick(page->row(2), Qt::Key_Down);
        QCOMPARE(page->currentRecord().bindingIndex, 3);
        QCOMPARE(stacked("stackedWidget_2"), QString("page_TGL"));
        QTest::keyClick(page->row(3), Qt::Key_Down);  // the last row stays chosen
        QCOMPARE(page->selectedRow(), page->row(3));
        QTest::keyClick(page->row(3), Qt::Key_Up);
        QTest::keyClick(page->row(2), Qt::Key_Up);
        QCOMPARE(page->currentRecord().bindingIndex, 1);
        QCOMPARE(stacked("stackedWidget_2"), QString("page_MT"));
        // After Down from row 1 the Tab stop has moved to row 2.
        QTest::keyClick(page->row(1), Qt::Key_Down);
        QCOMPARE(tabCycle(), (QList<int> {2}));
        // A row's accessible name is its record's name.
        QCOMPARE(QAccessible::queryAccessibleInterface(page->row(2))->text(QAccessible::Name), QString("DKS2"));
    }

    void closingTellsOnlyCreatesAndDeletes_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("notices");
        QTest::newRow("edits only, close button") << false << false << 0;
        QTest::newRow("created, close button") << true << false << 1;
        QTest::newRow("created, Escape") << true << true << 1;
    }
    void closingTellsOnlyCreatesAndDeletes()
    {
        QFETCH(bool, create);
        QFETCH(bool, escape);
        QFETCH(int, notices);
        add(SeniorKeyType_DKS);
        open();
        // The spies are in place before any edit, so every notice from this test is counted.
        QSignalSpy changed(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged);
        QSignalSpy closed(page.data(), &DSeniorKeysPage::sigSeniorKeysPageClose);
        pick(kA);  // an edit of an existing record
        if (create)
            click("pushButton_NewCreate");
        if (escape)
            QTest::keyClick(page.data(), Qt::Key_Escape);
        else
            click("pushButton_Close");
        // Either way of closing sends the close signal once.
        QCOMPARE(closed.count(), 1);
        QCOMPARE(changed.count(), notices);
        QTRY_VERIFY(page.isNull());  // deletes itself
    }

    void singleKeysAndCombinations_data()
    {
        QTest::addColumn<bool>("combination");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QByteArray>("k2");
        QTest::addColumn<QString>("shown");
        QTest::newRow("single A") << false << QList<int> {kA} << QByteArray("4") << "A";
        // In single mode a modifier is stored as its own code, 225, and the slot button shows
        // "L_Shift".
        QTest::newRow("modifier as single key") << false << QList<int> {kLShift} << QByteArray("225") << "L_Shift";
        QTest::newRow("two modifiers") << true << QList<int> {kLCtrl, kLShift, kA} << QByteArray("3,4")
                                       << "Left Ctrl+Left Shift+A";
        QTest::newRow("alt with F1") << true << QList<int> {kLAlt, kF1} << QByteArray("4,58") << "Left Alt+F1";
        QTest::newRow("plain key first ignored")
            << true << QList<int> {kA, kLCtrl, kA} << QByteArray("1,4") << "Left Ctrl+A";
        QTest::newRow("modifier twice counts once")
            << true << QList<int> {kLCtrl, kLCtrl, kA} << QByteArray("1,4") << "Left Ctrl+A";
        QTest::newRow("third modifier ignored")
            << true << QList<int> {kLCtrl, kLShift, kRCtrl, kA} << QByteArray("3,4") << "Left Ctrl+Left Shift+A";
    }
    void singleKeysAndCombinations()
    {
        QFETCH(bool, combination);
        QFETCH(QList<int>, picks);
        QFETCH(QByteArray, k2);
        QFETCH(QString, shown);
        add(SeniorKeyType_DKS);
        open();
        if (combination)
            page->findChild<QRadioButton *>("radioButton_CombinationKeys")->click();
        // Slot 2 (index 1) is made the target before any key is picked.
        page->findChild<QToolButton *>("toolButton_SeniorKey02")->click();
        for (int code : picks)
            pick(code);
        QCOMPARE(page->findChild<QToolButton *>("toolButton_SeniorKey02")->text(), shown);
        // The stored record and the grid's copy hold the same string, and slot 0 is untouched.
        QCOMPARE(SeniorKeys::keyString(storedRecord(1), 1), k2);
        QCOMPARE(SeniorKeys::keyString(page->grid()->getStuInfo(), 1), k2);
        QCOMPARE(SeniorKeys::keyString(storedRecord(1), 0), QByteArray());
    }

    void toggleKeyAndRightClicks()
    {
        add(SeniorKeyType_TGL);
        open();
        pick(kA);
        // Picking a key for a toggle record sets tglKeySet to 1 and stores the key in slot 0.
        QCOMPARE(storedRecord(1).tglKeySet, 1);
        auto *tgl = page->findChild<QToolButton *>("toolButton_TglKey");
        QCOMPARE(tgl->text(), QString("A"));
        // A right click on the slot clears it: tglKeySet goes back to 0, the slot is emptied, and
        // both the button and the list row lose their caption.
        rightClick(tgl);
        QCOMPARE(storedRecord(1).tglKeySet, 0);
        QCOMPARE(SeniorKeys::keyString(storedRecord(1), 0), QByteArray());
        QCOMPARE(tgl->text(), QString());
        QCOMPARE(page->row(1)->findChild<QLabel *>("label_SeniorKey01")->text(), QString());
    }

    void modTapKeysAndHoldTime()
    {
        add(SeniorKeyType_MT);
        open();
        QCOMPARE(stacked("stackedWidget_2"), QString("page_MT"));
        // The hold key (slot 0) is the target when an MT record opens; the click key button then
        // moves picks to slot 1.
        pick(kA);
        page->findChild<QToolButton *>("toolButton_ClickKey")->click();
        pick(kF1);
        QCOMPARE(SeniorKeys::keyString(storedRecord(1), 1), QByteArray("58"));
        // A right click clears only the click key and leaves the hold key "4" in place.
        rightClick(page->findChild<QToolButton *>("toolButton_ClickKey"));
        QCOMPARE(SeniorKeys::keyString(storedRecord(1), 1), QByteArray());
        QCOMPARE(SeniorKeys::keyString(storedRecord(1), 0), QByteArray("4"));

        // A drag stores once, when the handle is let go.
        auto *slider = page->findChild<QSlider *>("horizontalSlider_HoldDuration");
        // Holding the slider down acts as a drag in progress.
        slider->setSliderDown(true);
        slider->setValue(35);
        // The time label shows ten times the slider value: 35 gives "350ms", which is stored on
        // release.
        QCOMPARE(label("label_HoldDuration"), QString("350ms"));
        QCOMPARE(storedRecord(1).ValueTime, 10);  // moving alone stores nothing
        slider->setSliderDown(false);
        QCOMPARE(storedRecord(1).ValueTime, 350);
    }

    // Keys on the focused hold-time slider: each arrow step is stored, Return keeps what
    // the arrows chose, Escape takes it back; neither closes the editor.
    void sliderKeysEndTheSliderOnly_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Return") << int(Qt::Key_Return) << 40 << "40ms";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 10 << "10ms";
    }

    void sliderKeysEndTheSliderOnly()
    {
        QFETCH(int, key);
        add(SeniorKeyType_MT);
        open();
        // A guard that goes null if the key press closes and deletes the page.
        QPointer<DSeniorKeysPage> guard(page.data());
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.data()));
        auto *slider = page->findChild<QSlider *>("horizontalSlider_HoldDuration");
        slider->setFocus();
        QTRY_VERIFY(slider->hasFocus());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        // A new record's 10 ms plus three arrow steps of 10 ms each gives 40 ms.
        QCOMPARE(label("label_HoldDuration"), QString("40ms"));
        QTest::keyClick(slider, Qt::Key(key));
        QVERIFY(!guard.isNull() && page->isVisible());
        // Return keeps the 40 ms already stored; Escape returns the stored value to 10.
        QTEST(storedRecord(1).ValueTime, "stored");
        QTEST(label("label_HoldDuration"), "shown");
    }

    void gridEditsAreStored()
    {
        add(SeniorKeyType_DKS);
        open();
        // The grid holds its own copy of the record: it is edited, then the update signal asks the
        // page to store it.
        SeniorKeyInfo edited = page->grid()->getStuInfo();
        edited.dksActions[5] = DksAction_Tap;
        page->grid()->setStuInfo(edited);
        Q_EMIT page->grid()->sigTheSeniorKeyInfoStuNeedUpdate_DKS();
        QCOMPARE(storedRecord(1).dksActions[5], int(DksAction_Tap));

        // Kept for a person to look at, once the themed scroll bars have come.
        QTRY_VERIFY(!page->findChild<QWidget *>("widget_5")->styleSheet().isEmpty());
        // The screenshot goes into a folder beside the test binary.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(page->grab().save(QCoreApplication::applicationDirPath() + "/screenshots/seniorkeys_editor.png"));
    }

    void triggerPointsThroughTheLink()
    {
        add(SeniorKeyType_DKS);
        open();
        // The trigger labels are reached with Tab and opened with Return, as by a click.
        auto *trigger = page->findChild<QLabel *>("label_Stroke04");
        // The trigger label takes Tab focus, and Return opens the stroke view for it.
        QVERIFY(trigger->focusPolicy() & Qt::TabFocus);
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        trigger->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(trigger->hasFocus());
        QTest::keyClick(trigger, Qt::Key_Return);
        auto *view = page->findChild<DStrokeConfigView *>();
        QVERIFY(view && view->isVisible());
        // The layer named "widget" is shown behind the stroke view while it is open.
        QWidget *layer = page->findChild<QWidget *>("widget");
        QVERIFY(layer && layer->isVisible());
        auto *slider = view->findChild<QSlider *>("horizontalSlider_StrokeView");
        // 22 is 2.2 mm; the release stores it.
        slider->setValue(22);
        Q_EMIT slider->sliderReleased();
        // The value applies to both strokes[0] and strokes[3]: the page's record, the grid, both
        // labels and the file all change.
        QCOMPARE(page->currentRecord().strokes[0], 22);
        QCOMPARE(page->grid()->getStuInfo().strokes[3], 22);
        QVERIFY(label("label_Stroke01").contains(">2.2mm</span>"));
        QVERIFY(label("label_Stroke04").contains(">2.2mm</span>"));
        QCOMPARE(storedRecord(1).strokes[3], 22);
        view->findChild<QPushButton *>("pushButton_Close")->click();
        // Closing the view also hides the layer behind it.
        QVERIFY(!layer->isVisible());
    }

    // A damaged file is named, not shown as an empty "0/40" with a Create that
    // fails silently; moved aside on request, a new file starts.
    void damagedFileIsNamed()
    {
        // Store text cut off inside an element, which cannot be read.
        const QByteArray damaged = "<tavrixStore version=\"1\"><seniorKey id=\"1\"";
        StoreFixture::write(file, damaged);
        StoreFileQuestion::reset();
        int asked = 0;
        // Counts the questions; the first answer keeps the damaged file, the second moves it
        // aside.
        StoreFileQuestion::setAsker([&asked](QWidget *, const QString &) {
            return ++asked == 1 ? StoreFileQuestion::Keep : StoreFileQuestion::MoveAside;
        });
        open();
        QCOMPARE(asked, 1);
        click("pushButton_NewCreate");
        // Create fails with a notice that names the file's path, and the damaged bytes are left as
        // they were.
        QVERIFY2(page->notice()->text().contains(QFile::decodeName(file)), qPrintable(page->notice()->text()));
        QCOMPARE(StoreFixture::bytes(file), damaged);
        // The page is deleted so the next open() builds a new one, and the reset lets the question
        // be asked again.
        delete page.data();

        StoreFileQuestion::reset();
        open();
        QCOMPARE(asked, 2);
        // Moved aside, the file keeps its name with ".damaged-" and a suffix added, and an empty
        // file takes its place.
        QCOMPARE(QDir(QFileInfo(QFile::decodeName(file)).path()).entryList({"SeniorKeyConfig.xml.damaged-*"}).size(),
                 1);
        click("pushButton_NewCreate");
        QCOMPARE(page->notice()->text(), QObject::tr("Create senior keys successful"));
        QCOMPARE(stored().size(), 1);
        // Keep is set again for the tests that follow.
        StoreFileQuestion::setAsker([](QWidget *, const QString &) { return StoreFileQuestion::Keep; });
    }

    void helpPopupFollowsThePointer_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void helpPopupFollowsThePointer()
    {
        QFETCH(Qt::LayoutDirection, direction);
        open();
        // Set after the page is shown, so the layout must follow the change.
        page->setLayoutDirection(direction);
        auto *button = page->findChild<QToolButton *>("toolButton_ExplainInfo");
        // The button at its reading end: the right, or the left in Arabic.
        QTRY_VERIFY((button->mapTo(page, QPoint()).x() > page->width() / 2) == (direction == Qt::LeftToRight));
        // The dialog is wider than the test screen: the button in the screen's middle.
        const int screenMiddle = page->screen()->geometry().center().x();
        // Moves the page sideways until the button's centre is at the screen's middle, so the
        // popup has to be placed within the dialog.
        page->move(page->pos() + QPoint(screenMiddle - button->mapToGlobal(button->rect().center()).x(), 0));
        QTRY_VERIFY(qAbs(button->mapToGlobal(button->rect().center()).x() - screenMiddle) <= 1);
        QEvent enter(QEvent::Enter);
        // An Enter event on the button opens the popup, as a hovering pointer would.
        QCoreApplication::sendEvent(button, &enter);
        ArrowWidget *popup = page->explainPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->width(), 390);
        // As tall as its text: no band of empty space round it.
        auto *text = popup->findChild<QLabel *>(QStringLiteral("label_KeyRecordExplain"));
        QVERIFY(text && text->isVisible());
        // Up to 12 px more than the text needs is allowed.
        QVERIFY2(text->height() - text->heightForWidth(text->width()) <= 12,
                 qPrintable(QStringLiteral("%1 px tall for %2 px of text")
                                .arg(text->height())
                                .arg(text->heightForWidth(text->width()))));
        // Within the dialog's width, its arrow's tip over the button.
        const QRect dialog(page->mapToGlobal(QPoint()), page->size());
        QVERIFY2(popup->x() >= dialog.left() && popup->x() + popup->width() <= dialog.left() + dialog.width(),
                 qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                .arg(popup->x())
                                .arg(popup->x() + popup->width())
                                .arg(dialog.left())
                                .arg(dialog.left() + dialog.width())));
        // The arrow's tip is taken as 7 px right of arrowPosX inside the popup, and it must fall
        // within the button's width.
        const int tip = popup->x() + popup->arrowPosX() + 7;
        const int buttonLeft = button->mapToGlobal(QPoint()).x();
        QVERIFY2(tip >= buttonLeft && tip < buttonLeft + button->width(),
                 qPrintable(QStringLiteral("tip at %1, button %2..%3, popup at %4, dialog %5..%6")
                                .arg(tip)
                                .arg(buttonLeft)
                                .arg(buttonLeft + button->width())
                                .arg(popup->x())
                                .arg(dialog.left())
                                .arg(dialog.right())));
        QEvent leave(QEvent::Leave);
        // A Leave event hides the popup again.
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!popup->isVisible());
    }

    // A key's caption in the picker keeps a gap to the key's outline on either side,
    // the longest ones ("PrtSc", "Num.Ent") too.
    void pickerCaptionsKeepClearOfTheirOutline()
    {
        open();
        int measured = 0;
        for (DAllKeysItemKey *key : page->picker()->findChildren<DAllKeysItemKey *>()) {
            key->ensurePolished();
            // "&&" is a doubled ampersand in the button text; it is replaced so that the width
            // measured is that of the drawn caption.
            const QString shown = key->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
            const int room = key->sizeHint().width() - key->fontMetrics().horizontalAdvance(shown);
            // Outlines of 2 px and a gap of at least 3 px on each side.
            QVERIFY2(room >= 2 * (2 + 3),
                     qPrintable(QStringLiteral("\"%1\": %2 px beside the caption").arg(shown).arg(room)));
            ++measured;
        }
        // Proves the loop ran over the whole picker; an empty picker would pass the check above.
        QVERIFY(measured > 100);
    }

private:
    // Writes a record straight into the file, numbered from the stored ids by the same rule the
    // page uses, so it has to be called before open().
    void add(int type)
    {
        const SeniorKeyInfo info = SeniorKeys::newRecord(SeniorKeys::nextBindingIndex(stored()), type);
        QVERIFY(CTavrixXML_SeniorKey_AddInfoItem(file, type, info));
    }
    // Reads the ids from the file again on each call, so it shows what reached the file, not the
    // page's memory.
    QList<int> stored()
    {
        QList<SeniorKeyInfo> items;
        CTavrixXML_SeniorKey_SelectAllInfoItem(file, items);
        QList<int> ids;
        for (const SeniorKeyInfo &info : qAsConst(items))
            ids << info.bindingIndex;
        return ids;
    }
    // Returns a default SeniorKeyInfo if no record has the id.
    SeniorKeyInfo storedRecord(int id)
    {
        QList<SeniorKeyInfo> items;
        CTavrixXML_SeniorKey_SelectAllInfoItem(file, items);
        for (const SeniorKeyInfo &info : qAsConst(items)) {
            if (info.bindingIndex == id)
                return info;
        }
        return SeniorKeyInfo();
    }
    void open()
    {
        // Built on the heap, because the page deletes itself when it closes.
        page = new DSeniorKeysPage;
        page->show();
        // The picker is built after show, so the helpers that use it wait for it first.
        QTRY_VERIFY(page->picker());  // the deferred load
    }
    void click(const char *name) { page->findChild<QPushButton *>(name)->click(); }
    QString label(const char *name) { return page->findChild<QLabel *>(name)->text(); }
    // Returns the object name of the stacked widget's current page.
    QString stacked(const char *name) { return page->findChild<QStackedWidget *>(name)->currentWidget()->objectName(); }
    // Clicks the first picker key whose code matches; the test fails if there is none.
    void pick(int code)
    {
        for (DAllKeysItemKey *key : page->picker()->findChildren<DAllKeysItemKey *>()) {
            if (key->keyDec() == code) {
                key->click();
                return;
            }
        }
        QFAIL("no such key in the picker");
    }
    void rightClick(QToolButton *button)
    {
        // Sends Enter before the right click and Leave after it, as a pointer moving over the
        // button would.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        QTest::mouseClick(button, Qt::RightButton);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }

    // Owns the temporary store; init() replaces it, so each test gets new files.
    std::unique_ptr<StoreFixture> fx;
    QByteArray file;
    // Becomes null once the page deletes itself, which cleanup() and the closing tests depend on.
    QPointer<DSeniorKeysPage> page;
};

TAVRIX_TEST_MAIN(TestSeniorKeysPage)
#include "tst_seniorkeyspage.moc"
