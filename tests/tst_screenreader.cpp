// What a screen reader reads over AT-SPI on a real desktop: a private X server with
// openbox, a private session bus with its accessibility bus (tests/atspi-bus-run.sh),
// and a client of its own (tests/atspi-probe.py) that reads this process's tree and
// listens for its focus events while it presses keys. The plain offscreen run skips.
#include "app/dsettingsdia.h"
#include "app/trayavailability.h"
#include "appcore/ddatamanager.h"
#include "support/shownonscreen.h"
#include "support/testmain.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/batteryitem.h"
#include "widgets/questiondialog.h"
#include "widgets/truewindowplace.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>

#include <functional>

namespace {

bool onDesktop()
{
    return qEnvironmentVariable("TAVRIX_ATSPI") == QLatin1String("1");
}

// Runs the probe on this process; the event loop keeps running meanwhile, so the
// process answers the probe's questions.
QByteArray probe(const QStringList &args)
{
    qRegisterMetaType<QProcess::ExitStatus>();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QSignalSpy finished(&p, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    p.start(qEnvironmentVariable("TAVRIX_SOURCE_DIR") + QStringLiteral("/tests/atspi-probe.py"),
            QStringList {args.first(), QString::number(QCoreApplication::applicationPid())} + args.mid(1));
    if (!p.waitForStarted(kChildProcessWaitMs) || !finished.wait(kChildProcessWaitMs)
        || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

QJsonObject tree()
{
    return QJsonDocument::fromJson(probe({QStringLiteral("tree")})).object();
}

// The first node, depth first, that the test accepts.
QJsonObject find(const QJsonObject &node, const std::function<bool(const QJsonObject &)> &test)
{
    if (test(node))
        return node;
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray()) {
        const QJsonObject found = find(child.toObject(), test);
        if (!found.isEmpty())
            return found;
    }
    return QJsonObject();
}

std::function<bool(const QJsonObject &)> named(const QString &role, const QString &name)
{
    return [role, name](const QJsonObject &node) {
        return node.value(QStringLiteral("role")).toString() == role
            && node.value(QStringLiteral("name")).toString() == name;
    };
}

QRect extentsOf(const QJsonObject &node)
{
    const QJsonArray e = node.value(QStringLiteral("extents")).toArray();
    return e.size() == 4 ? QRect(e[0].toInt(), e[1].toInt(), e[2].toInt(), e[3].toInt()) : QRect();
}

QStringList childNames(const QJsonObject &node)
{
    QStringList names;
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray())
        names << child.toObject().value(QStringLiteral("role")).toString() + QLatin1Char(':')
                + child.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// "role:name" of every node, depth first, whose states hold the given one.
QStringList statedNodes(const QJsonObject &node, const QString &state)
{
    QStringList out;
    if (node.value(QStringLiteral("states")).toArray().contains(state))
        out << node.value(QStringLiteral("role")).toString() + QLatin1Char(':')
                + node.value(QStringLiteral("name")).toString();
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray())
        out += statedNodes(child.toObject(), state);
    return out;
}

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(kChildProcessWaitMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dropDownTellsItsEntries();
    void questionTellsWhereItIs_data();
    void questionTellsWhereItIs();
    void batteryTellsOnlyOfAChange();
};

void TestScreenReader::initTestCase()
{
    if (!onDesktop())
        QSKIP("needs a real desktop with an accessibility bus (the _xvfb twin)");
    // As the program does when it starts.
    AccessibleControls::install();
    TrueWindowPlace::install();
    // Qt joins the bus once it has something to show.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(!tree().isEmpty(), "this process is not on the accessibility bus");
}

// The language box is read by its name and its entry; opened by a click, its list
// holds every language; Down moves the focus through the list, entry by entry; Escape
// closes it, the focus back on the box, and the closed list tells of no entry.
void TestScreenReader::dropDownTellsItsEntries()
{
    TrayAvailability::setProbe(+[] { return false; });
    DSettingsDia::setLanguageLoader([](int) { return false; });
    auto restore = qScopeGuard([] {
        TrayAvailability::setProbe(nullptr);
        DSettingsDia::setLanguageLoader([](int) { return false; });
    });
    {
        QSettings kept(DDataManager::getInstance()->getSettingsFilePath(), QSettings::IniFormat);
        kept.setValue(QStringLiteral("Language/selectLanguageIndex"), DSettingsDia::languageIndexForText("English"));
    }
    // On the heap, as the program makes it: it deletes itself when it closes.
    QPointer<DSettingsDia> dialog = new DSettingsDia;
    auto close = qScopeGuard([&dialog] { delete dialog; });
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *language = dialog->findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
    QVERIFY(language);
    QCOMPARE(language->count(), 15);
    QCOMPARE(language->currentText(), QStringLiteral("English"));

    const QJsonObject closed = find(tree(), named(QStringLiteral("combo box"), QStringLiteral("Language")));
    QVERIFY2(!closed.isEmpty(), "no drop-down named \"Language\"");
    QCOMPARE(closed.value(QStringLiteral("text")).toString(), QStringLiteral("English"));

    // Opened as a user opens it: a click where the reader says the box is.
    const QRect box = extentsOf(closed);
    QVERIFY2(box.isValid(), qPrintable(text(box)));
    QVERIFY(xdotool({"mousemove", QString::number(box.center().x()), QString::number(box.center().y())}));
    QVERIFY(xdotool({"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(language->view()->isVisible(), 10000);
    const QJsonObject open = find(tree(), named(QStringLiteral("combo box"), QStringLiteral("Language")));
    const QJsonObject list = find(open, [](const QJsonObject &node) {
        return node.value(QStringLiteral("role")).toString() == QLatin1String("list");
    });
    QStringList languages;
    for (int i = 0; i < language->count(); ++i)
        languages << QStringLiteral("list item:") + language->itemText(i);
    QCOMPARE(childNames(list), languages);

    // Two Down presses are heard as the two entries after the chosen one.
    const int from = language->currentIndex();
    QVERIFY(from + 2 < language->count());
    const QJsonArray heard = QJsonDocument::fromJson(probe({"focus", "Down", "Down"})).array();
    QJsonArray expected;
    for (int step = 1; step <= 2; ++step)
        expected.append(QJsonArray {QStringLiteral("list item"), language->itemText(from + step)});
    QCOMPARE(heard, expected);

    // Escape, pressed on the X server, closes the list alone: the focus is heard back on the box.
    const QJsonArray back = QJsonDocument::fromJson(probe({"focus", "Escape"})).array();
    const QJsonArray onTheBox {QJsonArray {QStringLiteral("combo box"), QStringLiteral("Language")}};
    QCOMPARE(back, onTheBox);
    QTRY_VERIFY(!language->view()->isVisible());
    QVERIFY2(dialog && dialog->isVisible(), "Escape in the list closed the dialog");
    QCOMPARE(language->currentIndex(), from);

    // Closed, the list tells of no entry as showing, focused or selected, and the box
    // alone has the focus.
    const QJsonObject after = tree();
    const QStringList focused = statedNodes(after, QStringLiteral("focused"));
    QVERIFY2(focused == QStringList {QStringLiteral("combo box:Language")},
             qPrintable(focused.join(QStringLiteral(", "))));
    const QJsonObject closedList
        = find(find(after, named(QStringLiteral("combo box"), QStringLiteral("Language"))),
               [](const QJsonObject &node) { return node.value(QStringLiteral("role")).toString() == "list"; });
    QVERIFY(!closedList.isEmpty());
    const QStringList told = statedNodes(closedList, QStringLiteral("showing"))
        + statedNodes(closedList, QStringLiteral("focused")) + statedNodes(closedList, QStringLiteral("selected"));
    QVERIFY2(told.isEmpty(), qPrintable(told.join(QStringLiteral(", "))));
}

void TestScreenReader::questionTellsWhereItIs_data()
{
    QTest::addColumn<bool>("owned");
    QTest::newRow("over its window") << true;
    QTest::newRow("placed by the window manager") << false;
}

// A question tells where it is, and so where its buttons are, wherever it was placed.
void TestScreenReader::questionTellsWhereItIs()
{
    QFETCH(bool, owned);
    QWidget owner;
    // Frameless, as the main window is.
    owner.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    owner.resize(700, 450);
    owner.move(200, 120);
    if (owned) {
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }
    QuestionDialog question(QStringLiteral("Tip"), QStringLiteral("Whether to reset the current profile?"),
                            QuestionDialog::Escape::AnswersNo, owned ? &owner : nullptr, QuestionDialog::Preset::No);
    question.open();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    QRect shown;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shown = shownOnScreen(&question), !owned || owner.frameGeometry().contains(shown.center())), 10000);

    QRect told;
    QRect yes;
    const auto read = [&] {
        const QJsonObject window = find(tree(), named(QStringLiteral("dialog"), QStringLiteral("Tip")));
        told = extentsOf(window);
        yes = extentsOf(find(window, named(QStringLiteral("push button"), QStringLiteral("Yes"))));
        return told == shown;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(read(), qPrintable(QStringLiteral("told %1, shown at %2").arg(text(told), text(shown))),
                              10000);
    const QPushButton *button = question.yesButton();
    QCOMPARE(yes, QRect(shown.topLeft() + button->mapTo(&question, QPoint(0, 0)), button->size()));
    question.reject();
}

namespace {

// Name changes of one widget on their way to the bridge.
QObject *renamedWatched = nullptr;
int renamedCount = 0;
QAccessible::UpdateHandler bridgeHandler = nullptr;

void countRenames(QAccessibleEvent *event)
{
    if (event->object() == renamedWatched && event->type() == QAccessible::NameChanged)
        ++renamedCount;
    if (bridgeHandler)
        bridgeHandler(event);
}

}  // namespace

// A keyboard reports its charge every second, and the gauge told readers of each report:
// a name change a second while its name stayed "100%", also with its page hidden. They
// hear of a change only, and not of the charging animation's steps, which show no charge.
void TestScreenReader::batteryTellsOnlyOfAChange()
{
    QVERIFY(QAccessible::isActive());
    QWidget page;
    auto *battery = new BatteryItem(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    battery->setValue(100);
    renamedWatched = battery;
    renamedCount = 0;
    bridgeHandler = QAccessible::installUpdateHandler(countRenames);
    const auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(bridgeHandler); });

    for (const bool shown : {true, false}) {
        page.setVisible(shown);
        for (int report = 0; report < 60; ++report)
            battery->setValue(100);
    }
    QCOMPARE(renamedCount, 0);
    battery->setValue(57);
    battery->setValue(57);
    QCOMPARE(renamedCount, 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(battery)->text(QAccessible::Name), QString("57%"));

    // Charging: the gauge fills step by step and its name stays the last charge read;
    // fully charged, it says so.
    battery->setShowText(false);
    for (int step = 0; step < 100; ++step)
        battery->setValue(step);
    QCOMPARE(renamedCount, 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(battery)->text(QAccessible::Name), QString("57%"));
    battery->setShowText(true);
    battery->setValue(100);
    QCOMPARE(renamedCount, 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(battery)->text(QAccessible::Name), QString("100%"));
}

TAVRIX_TEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
