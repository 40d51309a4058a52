/*
 * Tests the profile pop-up menu by driving it and checking what it emits. Before each test, init()
 * builds a fresh menu and a MenuRecorder that writes the name of each menu signal into a list, in
 * the order the signals come. The mouse and keyboard tests then press, release, or move between
 * entries and compare that list. A chosen entry is expected to give "close" followed by that
 * entry's own name. Other tests check that theme colours are fixed into the style sheet when the
 * menu is built, and save a picture of the menu inside its arrow pop-up.
 */
#include "appcore/ddatamanager.h"
#include "devicepage/dprofilemenutoolwidget.h"
#include "support/testmain.h"
#include "widgets/arrowwidget.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QWindow>

// Records the menu's signals in the order they come.
class MenuRecorder : public QObject
{
public:
    // Each entry in the table is wired to a lambda that appends its short name, so a test only has
    // to compare one string list. The recording order comes from the menu's emissions, not from
    // the order of this table.
    explicit MenuRecorder(DProfileMenuToolWidget *menu)
    {
        const struct
        {
            // Only signals that take no arguments fit this pointer-to-member type, which is why
            // all six share it.
            void (DProfileMenuToolWidget::*signal)();
            const char *name;
        } signals_[] = {
            {&DProfileMenuToolWidget::sigCloseMenuWidow, "close"},
            {&DProfileMenuToolWidget::sigProfileCreate, "create"},
            {&DProfileMenuToolWidget::sigProfileDelete, "delete"},
            {&DProfileMenuToolWidget::sigProfileExport, "export"},
            {&DProfileMenuToolWidget::sigProfileImport, "import"},
            {&DProfileMenuToolWidget::sigProfileModifyName, "rename"},
        };
        for (const auto &s : signals_) {
            const QString name = QLatin1String(s.name);
            // The recorder is the context object, so these connections end when the recorder is
            // deleted. The name is captured by value because the loop's local QString goes away
            // after each pass.
            connect(menu, s.signal, this, [this, name] { emitted << name; });
        }
    }
    // Grows only through the lambdas above. For example, choosing Delete leaves {"close",
    // "delete"}.
    QStringList emitted;
};

class TestProfileMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function. Resetting the menu deletes the previous one
    // first, and then the old recorder is replaced, so no test sees an earlier test's signals. The
    // 160×180 size matches the fixed pop-up size used in screenshot().
    void init()
    {
        menu.reset(new DProfileMenuToolWidget(nullptr));
        menu->resize(160, 180);
        recorder.reset(new MenuRecorder(menu.data()));
    }

    void entriesShowTranslatedTexts()
    {
        const QStringList texts = {"Create", "Delete", "Export", "Import", "Modify Name"};
        const QStringList names
            = {"label_CreateNew", "label_Delete", "label_Export", "label_Import", "label_ModifyName"};
        // The texts and object names line up by index, so "label_Delete" must read "Delete".
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(menu->findChild<QLabel *>(names[i])->text(), texts[i]);
    }

    // Each entry gets a left-button row. The right-button and middle-button rows show that the
    // entry's signal does not depend on which button is used.
    void releaseChoosesEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("signal");
        const QList<QPair<QString, QString>> entries = {{"label_CreateNew", "create"},
                                                        {"label_Delete", "delete"},
                                                        {"label_Export", "export"},
                                                        {"label_Import", "import"},
                                                        {"label_ModifyName", "rename"}};
        for (const auto &e : entries) {
            QTest::newRow(qPrintable(e.first + " left")) << e.first << int(Qt::LeftButton) << e.second;
        }
        QTest::newRow("right button") << "label_Delete" << int(Qt::RightButton) << "delete";
        QTest::newRow("middle button") << "label_Import" << int(Qt::MiddleButton) << "import";
    }

    void releaseChoosesEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, button);
        QFETCH(QString, signal);
        QLabel *label = menu->findChild<QLabel *>(entry);
        QTest::mousePress(label, Qt::MouseButton(button));
        QVERIFY(recorder->emitted.isEmpty());  // a press alone chooses nothing
        QTest::mouseRelease(label, Qt::MouseButton(button));
        // "close" must come before the entry's signal, and a second press or release must not add
        // anything.
        QCOMPARE(recorder->emitted, QStringList({"close", signal}));
    }

    void releaseOutsideEntriesEmitsNothing()
    {
        // Point (1,1) on the frame and on the menu itself lies outside every entry label, so
        // neither release should choose an entry.
        QTest::mouseRelease(menu->findChild<QWidget *>("frame_Normal"), Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseRelease(menu.data(), Qt::LeftButton, {}, QPoint(1, 1));
        QVERIFY(recorder->emitted.isEmpty());
    }

    // The label that took the press gets the release, wherever the pointer is then.
    void pressOnEntryReleaseElsewhere()
    {
        // The menu must be shown and exposed, so that events sent through its QWindow go through
        // Qt's mouse grab.
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu.data()));
        QLabel *label = menu->findChild<QLabel *>("label_Export");
        QWindow *window = menu->windowHandle();
        const QPoint inside = label->mapTo(menu.data(), label->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        // This release lands 40 px beyond the window's bottom-right corner, yet the grab still
        // sends it to the Export label.
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(menu->width() + 40, menu->height() + 40));
        QCOMPARE(recorder->emitted, QStringList({"close", "export"}));
    }

    // With keys alone: the menu opens on its first entry, Down and Up move from entry to
    // entry (stopping at the ends), Space or Return chooses; each entry is named.
    void keysChooseEntry_data()
    {
        // The keys are stored as ints so that QList<int> can serve as a test column. With five
        // entries, "last" presses Down six times, goes no further than Modify Name, and yields
        // "rename". "down and up" presses Down three times to reach Import, then Up to reach
        // Export. In "up at the top", Up stays on Create, then three Downs reach Import.
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("choose");
        QTest::addColumn<QString>("signal");
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        QTest::newRow("first, Space") << QList<int> {} << int(Qt::Key_Space) << "create";
        QTest::newRow("second, Return") << QList<int> {down} << int(Qt::Key_Return) << "delete";
        QTest::newRow("last") << QList<int> {down, down, down, down, down, down} << int(Qt::Key_Space) << "rename";
        QTest::newRow("down and up") << QList<int> {down, down, down, up} << int(Qt::Key_Enter) << "export";
        QTest::newRow("up at the top") << QList<int> {up, down, down, down} << int(Qt::Key_Space) << "import";
    }

    void keysChooseEntry()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, choose);
        QFETCH(QString, signal);
        menu->show();
        // Key events only reach the focused entry once the window is active, so the test waits for
        // activation.
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu.data()));
        QCOMPARE(QApplication::focusWidget(), menu->entries().first());
        for (QWidget *entry : menu->entries()) {
            // A bitwise test, because StrongFocus also includes the TabFocus bit.
            QVERIFY(entry->focusPolicy() & Qt::TabFocus);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(entry);
            QVERIFY(iface && !iface->text(QAccessible::Name).isEmpty() && iface->role() == QAccessible::Button);
        }
        for (int key : moves)
            QTest::keyClick(menu->windowHandle(), Qt::Key(key));
        QVERIFY(recorder->emitted.isEmpty());  // moving chooses nothing
        QTest::keyClick(menu->windowHandle(), Qt::Key(choose));
        QCOMPARE(recorder->emitted, QStringList({"close", signal}));
    }

    // The theme is set before construction. The style sheet must then hold "rgb(...)" for the text
    // and hover colours of that theme.
    void themeIsReadAtConstruction()
    {
        DDataManager *data = DDataManager::getInstance();
        data->setTheme(0);
        DProfileMenuToolWidget before(nullptr);
        const ThemeColorInfo first = data->getThemeColorInfo();
        QVERIFY(before.styleSheet().contains(QStringLiteral("rgb(%1)").arg(first.MacroListItemTextColor)));
        QVERIFY(before.styleSheet().contains(QStringLiteral("rgb(%1)").arg(first.MacroListItemHoverColor)));
        const QString old = before.styleSheet();

        data->setTheme(1);
        const ThemeColorInfo second = data->getThemeColorInfo();
        // The two themes must differ here, otherwise the checks that follow could pass without the
        // change of theme having any effect.
        QVERIFY(first.MacroLeftBgColor != second.MacroLeftBgColor);
        // Changing the theme does not restyle a menu that is already built. Only a menu
        // constructed afterwards takes the new colour.
        QCOMPARE(before.styleSheet(), old);
        DProfileMenuToolWidget after(nullptr);
        QVERIFY(after.styleSheet().contains(QStringLiteral("rgb(%1)").arg(second.MacroLeftBgColor)));
        // Switches back to theme 0 so that later tests start from the same theme.
        data->setTheme(0);
    }

    // Kept for a person to look at: the menu in its pop-up, as the device page opens it.
    void screenshot()
    {
        DDataManager::getInstance()->setTheme(0);
        QWidget page;
        page.resize(400, 300);
        ArrowWidget popup(ArrowWidget::ArrowBottom, &page);
        auto *content = new DProfileMenuToolWidget(&page);
        popup.setCenterWidget(content);
        // Uses the same 160×180 size that init() gives the bare menu, with the arrow placed 120 px
        // across.
        popup.setFixedSize(160, 180);
        popup.setArrowPosX(120);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        // The pointer rests on the second entry, as it would while choosing.
        QTest::mouseMove(content->findChild<QLabel *>("label_Delete"));
        // The picture goes under a "screenshots" folder next to the test binary, and the folder is
        // created first if it is missing.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
        QVERIFY(popup.grab().save(QCoreApplication::applicationDirPath() + "/screenshots/profilemenu.png"));
        // The last entry's bottom edge, in its parent's coordinates, must stay above 180 px, so
        // that all five entries fit inside the fixed pop-up.
        QVERIFY(content->findChild<QLabel *>("label_ModifyName")->geometry().bottom() < 180);
    }

private:
    QScopedPointer<DProfileMenuToolWidget> menu;
    QScopedPointer<MenuRecorder> recorder;
};

TAVRIX_TEST_MAIN(TestProfileMenu)
#include "tst_profilemenu.moc"
