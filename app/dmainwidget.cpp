#include "app/dmainwidget.h"
#include "model/logcategories.h"

#include "advancedkeys/dseniorkeyspage.h"
#include "app/autostartsetting.h"
#include "app/dsettingsdia.h"
#include "app/trayavailability.h"
#include "appcore/ddatamanager.h"
#include "appcore/settingsfile.h"
#include "devicelink/deviceoperations.h"
#include "devicepage/ddevicepage.h"
#include "devicepage/dmessagebar.h"
#include "firmware/dupdatefirmwaredia.h"
#include "macros/dmacropage.h"
#include "platform/xdgautostart.h"
#include "ui_dmainwidget.h"
#include "widgets/accessiblecontrols.h"
#include "widgets/arrowwidget.h"
#include "widgets/chosenmark.h"
#include "widgets/dialogoverwindow.h"
#include "widgets/disabledlook.h"
#include "widgets/focusring.h"
#include "widgets/questiondialog.h"
#include "widgets/textfit.h"
#include "widgets/themeddialog.h"
#include "widgets/themeicons.h"
#include "widgets/truewindowplace.h"
#include "widgets/windowactivation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <memory>

DMainWidget *DMainWidget::s_mainWindow = nullptr;

namespace {

constexpr int kEdgeMargin = 4;
constexpr int kTitleHeight = 45;
constexpr int kDeviceListWidth = 231;
constexpr int kChangeArrival = 11;
constexpr int kChangeRemoval = 12;
constexpr int kDeviceChangeSettleMs = 300;
constexpr int kBootloaderHandOffMs = 600;
constexpr int kTrayCheckMs = 2000;
const QSize kDesignedSize(1450, 810);

// Theme names by index; any other index has no name, so picture names built from
// it have nothing between the underscore and the suffix.
QString themeNameOf(int index)
{
    static const char *const names[] = {"Black", "Light", "Blue", "Pink", "Other"};
    return (index >= 0 && index < 5) ? QString::fromLatin1(names[index]) : QString();
}

// A file path inside a sentence that wraps: kept left to right in a right-to-left
// text (an isolate), and broken only after a separator inside it. Where the line
// breaker would break otherwise (after the leading separator, which leaves a lone "/"
// at a line's end, or at a hyphen in a name) a word joiner keeps it whole; a space
// in a name, after which a line always may break, shows as a no-break space. A name
// wider than widestWhole (in metrics) could not be kept on a line whole: it may break
// after any of its characters instead of running past the line's end.
QString pathForWrappedText(const QString &rawPath, const QFontMetrics &metrics, int widestWhole)
{
    const QChar wordJoiner(0x2060);
    const QChar anyBreak(0x200B);  // zero-width space
    const QString path = QString(rawPath).replace(QLatin1Char(' '), QChar(0x00A0));
    QString text(QChar(0x2066));  // left-to-right isolate
    int nameStart = 0;
    while (nameStart < path.size()) {
        int nameEnd = path.indexOf(QDir::separator(), nameStart);
        nameEnd = nameEnd < 0 ? path.size() : nameEnd + 1;  // the separator after a name goes with it
        const QString name = path.mid(nameStart, nameEnd - nameStart);
        const bool tooWide = metrics.horizontalAdvance(name) > widestWhole;
        QTextBoundaryFinder breaks(tooWide ? QTextBoundaryFinder::Grapheme : QTextBoundaryFinder::Line, name);
        int from = 0;
        for (int at = breaks.toNextBoundary(); at > 0 && at < name.size(); at = breaks.toNextBoundary()) {
            text += name.midRef(from, at - from);
            from = at;
            if (tooWide) {
                if (name.at(at) != QDir::separator())  // a separator stays on the line of its name
                    text += anyBreak;
            } else if (nameStart + at == 1 || name.at(at - 1) != QDir::separator())
                text += wordJoiner;
        }
        text += name.midRef(from);
        // Nothing breaks a line after the leading separator.
        if (nameStart == 0 && name == QDir::separator())
            text += wordJoiner;
        nameStart = nameEnd;
    }
    return text + QChar(0x2069);  // pop directional isolate
}

QString pictureButtonStyle(const QString &def, const QString &sel)
{
    return QStringLiteral("QPushButton{border-image:url(%1);}"
                          "QPushButton:hover{border-image:url(%2);}"
                          "QPushButton:pressed{border-image:url(%2);}")
        .arg(def, sel);
}

// First three comma-separated decimal fields of a theme colour; alpha is ignored.
QColor themeColor(const QString &text)
{
    const QStringList parts = text.split(',');
    if (parts.size() < 3)
        return QColor(0, 0, 0);
    return QColor(qBound(0, parts.at(0).trimmed().toInt(), 255), qBound(0, parts.at(1).trimmed().toInt(), 255),
                  qBound(0, parts.at(2).trimmed().toInt(), 255));
}

QSettings *openDefaultSettings(QObject *parent)
{
    auto *defaults = new QSettings(QString(DDataManager::kDefaultSettingsResource), QSettings::IniFormat, parent);
    defaults->setIniCodec("UTF-8");
    return defaults;
}

}  // namespace

DMainWidget::DMainWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DMainWidget)
{
    AccessibleControls::install();
    TrueWindowPlace::install();
    m_productName = QStringLiteral("HID");
    m_deviceName = QStringLiteral("RGB");
    ui->setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    // A plain widget reads as a filler; assistive tools look for the application's frame.
    AccessibleControls::giveRole(this, QAccessible::Window);
    s_mainWindow = this;
    m_firmwareUpdate = new FirmwareUpdate(this);
    m_firmwareUpdate->setObjectName(QStringLiteral("firmwareUpdate"));
    m_firmwareUpdate->setRecordFile(DDataManager::getInstance()->getUserConfigDir()
                                    + QStringLiteral("/FirmwareUpdate.dat"));
    // Which keyboard waits in update mode, and whether one that cannot say its model
    // may be written, only the user can tell.
    m_firmwareUpdate->setAsker([this](const QString &question) {
        QWidget *over = m_pUpdateFirmwareDia ? static_cast<QWidget *>(m_pUpdateFirmwareDia.data()) : this;
        return QuestionDialog::ask(over, QObject::tr("Tip"), question);
    });
    connect(m_firmwareUpdate, &FirmwareUpdate::sigFinished, this, &DMainWidget::onUpgradeFinished);
    connect(m_firmwareUpdate, &FirmwareUpdate::sigProgress, this, [this](int total, int done) {
        if (m_pUpdateFirmwareDia)
            m_pUpdateFirmwareDia->setUpgradeProgress(total, done);
    });

    // The designed sizes only where the screen holds them: every title button must
    // stay reachable on a small screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QSize minimum = minimumSizeFor(available.size());
    if (available.isValid())
        minimum = minimum.boundedTo(available.size());
    setMinimumSize(minimum);
    if (available.isValid())
        setGeometry(firstGeometry(available));

    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);

    const QList<QWidget *> tracked {ui->frame_Bg, ui->frame_Title, ui->frame_Main, ui->stackedWidget_Main, this};
    for (QWidget *w : tracked)
        w->setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Bg->installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);
    ui->frame_HidLikeName->installEventFilter(this);
    // The theme logo has no function of its own; presses on it belong to the logo
    // strip, which moves the window.
    ui->pushButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    AccessibleControls::hideFromTree(ui->pushButton);  // a picture that takes no clicks

    m_listToggle = new QPushButton(this);
    m_listToggle->setObjectName(QStringLiteral("pushButton_ListToggle"));
    m_listToggle->setFocusPolicy(Qt::NoFocus);
    setListToggleStyle(true);
    connect(m_listToggle, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    readDefaultSettings();
    setWindowTitle(m_title);
    ui->label_AppName->setText(m_title);
    QFont appNameFont = DDataManager::getInstance()->getFont(0);
    appNameFont.setPointSize(16);
    ui->label_AppName->setFont(appNameFont);
    ui->appLogo->setStyleSheet(QStringLiteral("QPushButton{border-image: url(%1);}").arg(":/images/tavrixLogo.png"));
    setWindowIcon(QIcon(QStringLiteral(":/images/tavrixLogo.png")));
    showDeviceNames();
    retranslateTitleBar();

    m_settingsPath = DDataManager::getInstance()->getSettingsFilePath();
    m_settings = SettingsFile::open(m_settingsPath, this);
    writeFirstRunSettings();

    buildTray();
    // A keyboard that came up in its bootloader is handed to the firmware update a
    // little later; arrivals in quick succession give one hand-off.
    m_bootloaderHandOff = new QTimer(this);
    m_bootloaderHandOff->setObjectName(QStringLiteral("bootloaderHandOff"));
    m_bootloaderHandOff->setSingleShot(true);
    m_bootloaderHandOff->setInterval(kBootloaderHandOffMs);
    connect(m_bootloaderHandOff, SIGNAL(timeout()), this, SLOT(ontheHidIntoFirmwareUpgrade()));
    m_updateModeFollow = new QTimer(this);
    m_updateModeFollow->setSingleShot(true);
    m_updateModeFollow->setInterval(kBootloaderHandOffMs);
    connect(m_updateModeFollow, &QTimer::timeout, this, &DMainWidget::followWaitingRows);
    m_deviceSettle = new QTimer(this);
    m_deviceSettle->setObjectName(QStringLiteral("deviceSettle"));
    m_deviceSettle->setSingleShot(true);
    m_deviceSettle->setTimerType(Qt::PreciseTimer);
    m_deviceSettle->setInterval(kDeviceChangeSettleMs);
    connect(m_deviceSettle, &QTimer::timeout, this, &DMainWidget::onDeviceSettled);
    // Every way out of the event loop (the quit paths, a log-out, the end of a test's
    // loop) stops the device work before the process's objects go.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DMainWidget::shutDown);
    // A session that ends asks first: a long device operation under way makes that a
    // quit which waits for it (the window closes are refused meanwhile).
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
        if (DeviceOperations::instance()->isBusy())
            quitApplication();
    });
    registerDeviceNotify();
    startMakerLibrary();
    createDevicePage();
    setUpKeyboardOrder();
    // In the bar that stays until closed: the window may not be in sight yet (a start
    // into the tray), and the toasts of the keyboard's first files come soon after.
    if (!m_startFailures.isEmpty() && m_devicePage)
        m_devicePage->messageBar()->showMessage(m_startFailures.join(QLatin1Char('\n')));

    DDataManager::getInstance()->setMacroXmlPath(m_macroXmlPath);
    DDataManager::getInstance()->setSeniorKeyXmlPath(m_seniorKeyXmlPath);

    connect(this, SIGNAL(sigHidDeviceConnectChanging_Into(QString)), this,
            SLOT(onHidDeviceConnectChanging_Into(QString)));
    connect(this, SIGNAL(sigHidDeviceConnectChanging_Remove(QString)), this,
            SLOT(onHidDeviceConnectChanging_Remove(QString)));

    if (DDataManager::getInstance()->isDeviceListAutoHide()) {
        m_deviceListVisible = true;
        onClickCtrlHidListStatusBut();
    }

    ThemeIcons::install();
    FocusRing::installEverywhere();
    ChosenMark::installEverywhere();
    DisabledLook::install();
    onChangeAppTheme(m_settings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt());
}

DMainWidget::~DMainWidget()
{
    waitForBootloaderWorker();
    if (s_mainWindow == this)
        s_mainWindow = nullptr;
    // The tray menu hangs off the desktop widget (so that it does not take the
    // window's style sheet); it goes with the window.
    delete m_trayMenu;
    delete ui;
}

QRect DMainWidget::firstGeometry(const QRect &available)
{
    const QSize size = kDesignedSize.boundedTo(available.size());
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(available.center());
    return rect;
}

QSize DMainWidget::minimumSizeFor(const QSize &available)
{
    if (available.width() > 1920 || available.height() > 1080)
        return QSize(1450, 810);
    return QSize(1280, 715);
}

void DMainWidget::readDefaultSettings()
{
    QSettings *defaults = openDefaultSettings(nullptr);
    DDataManager::getInstance()->setUseLocalFont(
        defaults->value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    m_title = QStringLiteral("CompanyName");
    if (defaults->contains(QStringLiteral("CompanyName/ComName")))
        m_title = defaults->value(QStringLiteral("CompanyName/ComName")).toString();
    delete defaults;
}

void DMainWidget::writeFirstRunSettings()
{
    // Each key is written only on the first run; the auto-start key then follows
    // the desktop's auto-start entry. An entry that could not be written is named in
    // the window with the other files, not only in the log.
    const QString entryFailure = AutoStartSetting::reconcile(*m_settings, QCoreApplication::applicationName(), m_title,
                                                             QCoreApplication::applicationFilePath());
    if (!entryFailure.isEmpty())
        m_startFailures.append(entryFailure);
    if (!m_settings->contains(QStringLiteral("MinimizeToTray/isMinimizeToTray")))
        m_settings->setValue(QStringLiteral("MinimizeToTray/isMinimizeToTray"), true);
    if (!m_settings->contains(QStringLiteral("CloseToTray/isCloseToTray")))
        m_settings->setValue(QStringLiteral("CloseToTray/isCloseToTray"), true);
    // Saved whole, with what the start-up set before the window existed.
    const QString failure = SettingsFile::save(m_settingsPath);
    if (!failure.isEmpty())
        m_startFailures.append(failure);
}

void DMainWidget::buildTray()
{
    m_trayMenu = new QMenu(QApplication::desktop());
    m_actionMinimize = new QAction(this);
    m_actionMaximize = new QAction(this);
    m_actionRevert = new QAction(this);
    m_actionQuit = new QAction(QIcon(QStringLiteral(":/images/mainpage/closeWindowSel.png")), QString(), this);
    retranslateTray();
    connect(m_actionMinimize, SIGNAL(triggered()), this, SLOT(onMinApp()));
    connect(m_actionMaximize, SIGNAL(triggered()), this, SLOT(showMaximized()));
    connect(m_actionRevert, SIGNAL(triggered()), this, SLOT(showNormal()));
    connect(m_actionQuit, SIGNAL(triggered()), this, SLOT(onQuitApp()));
    m_trayMenu->addAction(m_actionMinimize);
    m_trayMenu->addAction(m_actionMaximize);
    m_trayMenu->addAction(m_actionRevert);
    m_trayMenu->addSeparator();
    m_trayMenu->addAction(m_actionQuit);

    // A tray may come (a panel starts late) or go (the panel ends) at any time.
    m_trayCheck = new QTimer(this);
    m_trayCheck->setObjectName(QStringLiteral("trayCheck"));
    m_trayCheck->setInterval(kTrayCheckMs);
    connect(m_trayCheck, &QTimer::timeout, this, &DMainWidget::onTrayCheck);
    m_trayCheck->start();
    if (TrayAvailability::isAvailable())
        createTrayIcon();
}

void DMainWidget::createTrayIcon()
{
    if (m_trayIcon)
        return;
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/trayLogo.ico")));
    m_trayIcon->setToolTip(m_title);
    m_trayIcon->setContextMenu(m_trayMenu);
    m_trayIcon->show();
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, &DMainWidget::iconActivated);
}

void DMainWidget::onTrayCheck()
{
    if (m_shutDown || m_quitting)
        return;
    if (TrayAvailability::isAvailable()) {
        createTrayIcon();
        return;
    }
    if (m_trayIcon) {
        m_trayIcon->hide();
        m_trayIcon->deleteLater();
        m_trayIcon = nullptr;
    }
    // Nothing would lead back to a window hidden to a tray that is gone.
    if (m_hiddenToTray && !isVisible()) {
        m_hiddenToTray = false;
        showNormal();
        raise();
        WindowActivation::activate(this);
    }
}

void DMainWidget::hideToTray()
{
    if (!TrayAvailability::isAvailable()) {
        showMinimized();
        return;
    }
    createTrayIcon();
    m_hiddenToTray = true;
    hide();
}

void DMainWidget::startHidden()
{
    // The window exists from the start, unmapped, as after a start that shows it.
    create();
    if (TrayAvailability::isAvailable())
        hideToTray();
    else
        showMinimized();
}

void DMainWidget::quitApplication()
{
    m_quitting = true;
    // A firmware update or a Download under way runs to its end first (each within
    // its own bounded waits), out of sight; the quit goes on once the last one ends.
    DeviceOperations *operations = DeviceOperations::instance();
    if (operations->isBusy()) {
        hideWhileQuitting();
        if (!m_quitWaiting) {
            m_quitWaiting = true;
            qCDebug(lcApp).noquote() << "Quit waits for:" << operations->running().join(QStringLiteral(", "));
            operations->whenIdle(this, [this] {
                m_quitWaiting = false;
                // Outside the ending operation's own call.
                QTimer::singleShot(0, this, &DMainWidget::quitApplication);
            });
        }
        return;
    }
    close();
    shutDown();
    QCoreApplication::exit(0);
}

void DMainWidget::hideWhileQuitting()
{
    // The program is ending for the user: no window, no tray icon to bring one back.
    if (m_pUpdateFirmwareDia)
        m_pUpdateFirmwareDia->close();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            window->hide();
    }
    if (m_trayIcon)
        m_trayIcon->hide();
}

QWidget *DMainWidget::noticeNewCrashDump(const QString &dumpFolder)
{
    const QDir folder(dumpFolder);
    const QStringList dumps = folder.entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
    if (dumps.isEmpty())
        return nullptr;
    // Dump names are dates (yyyy_MM_dd_hh_mm_ss): the last by name is the newest.
    const QString newest = dumps.last();
    const QString toldKey = QStringLiteral("CrashReport/lastToldDump");
    if (m_settings->value(toldKey).toString() >= newest)
        return nullptr;
    // Told once: when the settings cannot keep that, it is told again next time.
    SettingsFile::setValues(m_settingsPath, {{toldKey, newest}});
    auto *box = new QMessageBox(QMessageBox::Warning, m_title, QString(), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("crashNotice"));
    // A path, never markup.
    box->setTextFormat(Qt::PlainText);
    ThemedDialog::apply(box);  // in the theme of the window it opens over, as the other notices
    // A message box wraps its text on lines of about half the screen's width, at most
    // 500 pixels, its icon and margins included; a name of the path wider than two
    // thirds of that is let break anywhere, since one line could not hold it whole.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int lineWidth = screen ? qMin(screen->availableGeometry().width() / 2, 500) : 500;
    box->ensurePolished();
    box->setText(tr("The program ended unexpectedly last time. A report was saved in %1")
                     .arg(pathForWrappedText(QDir::toNativeSeparators(folder.absoluteFilePath(newest)),
                                             box->fontMetrics(), lineWidth * 2 / 3)));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

void DMainWidget::shutDown()
{
    if (m_shutDown)
        return;
    // The event loop may have been ended without the quit path (a session ending,
    // say): a long device operation still gets to its end before the devices close.
    if (DeviceOperations::instance()->isBusy()) {
        m_quitting = true;
        hideWhileQuitting();
        DeviceOperations::instance()->waitUntilIdle();
    }
    m_shutDown = true;
    if (m_trayCheck)
        m_trayCheck->stop();
    if (m_devicePage) {
        m_devicePage->stopLightEngineOnClose();
        m_devicePage->shutDownDevices();
    }
    waitForBootloaderWorker();
    if (m_trayIcon)
        m_trayIcon->hide();
}

void DMainWidget::retranslateTray()
{
    m_actionMinimize->setText(QObject::tr("Minimize(&N)"));
    m_actionMaximize->setText(QObject::tr("Maximize(&X)"));
    m_actionRevert->setText(QObject::tr("Revert(&R)"));
    m_actionQuit->setText(QObject::tr("Quit(&Q)"));
}

// The window buttons are pictures without text; tips and accessible names tell
// users and screen readers what they do.
void DMainWidget::retranslateTitleBar()
{
    const struct
    {
        QPushButton *button;
        QString text;
    } buttons[] = {
        {ui->pushButton_Setting, tr("Settings")},
        {ui->pushButton_Min, tr("Minimize")},
        {ui->pushButton_Max, tr("Maximize")},
        {ui->pushButton_Close, tr("Close")},
    };
    for (const auto &b : buttons) {
        b.button->setToolTip(b.text);
        b.button->setAccessibleName(b.text);
    }
    m_listToggle->setAccessibleName(m_deviceListVisible ? tr("Hide device list") : tr("Show device list"));
}

// The title bar's buttons and the device-list toggle are reachable from the keyboard,
// in reading order before the page: Settings, Minimize, Maximize, Close, then the
// toggle beside the list. Their pictures draw no focus, so a ring shows it.
void DMainWidget::setUpKeyboardOrder()
{
    QWidget *const order[]
        = {ui->pushButton_Setting, ui->pushButton_Min, ui->pushButton_Max, ui->pushButton_Close, m_listToggle};
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        w->setFocusPolicy(Qt::StrongFocus);
        FocusRing::attach(w, 0);
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void DMainWidget::createDevicePage()
{
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_Device->layout()->addWidget(m_devicePage);
    connect(m_devicePage, SIGNAL(sigShowMacroPage()), this, SLOT(onShowMacroPage()));
    connect(m_devicePage, SIGNAL(sigReturnHidLikeName(QString, QString)), this,
            SLOT(onReturnHidLikeName(QString, QString)));
    connect(m_devicePage, SIGNAL(sigHaveCheckUpgradeFirmwareNUC()), this, SLOT(onHaveCheckUpgradeFirmwareNUC()));
    connect(m_devicePage, SIGNAL(sigIntoOrRemoveHidOver()), this, SLOT(onIntoOrRemoveHidOver()));
    connect(m_devicePage, SIGNAL(sigShowSeniorKeysPage()), this, SLOT(onShowSeniorKeysPage()));
    connect(m_devicePage, &DDevicePage::sigKeyboardsChanged, this, &DMainWidget::followRecordedKeyboards);
}

// ---------------------------------------------------------------------------
// Edge resize and move

DMainWidget::ResizeEdge DMainWidget::edgeAt(const QPoint &tl, const QPoint &br, const QPoint &p)
{
    const bool left = tl.x() <= p.x() && p.x() <= tl.x() + kEdgeMargin;
    const bool right = br.x() - kEdgeMargin <= p.x() && p.x() <= br.x();
    const bool top = tl.y() <= p.y() && p.y() <= tl.y() + kEdgeMargin;
    const bool bottom = br.y() - kEdgeMargin <= p.y() && p.y() <= br.y();
    if (left && top)
        return LEFTTOP;
    if (right && bottom)
        return RIGHTBOTTOM;
    if (left && bottom)
        return LEFTBOTTOM;
    if (right && top)
        return RIGHTTOP;
    if (left)
        return LEFT;
    if (right)
        return RIGHT;
    if (top)
        return UP;
    if (bottom)
        return DOWN;
    return NONE;
}

namespace {

Qt::CursorShape cursorFor(DMainWidget::ResizeEdge edge)
{
    switch (edge) {
    case DMainWidget::LEFTTOP:
    case DMainWidget::RIGHTBOTTOM: return Qt::SizeFDiagCursor;
    case DMainWidget::LEFTBOTTOM:
    case DMainWidget::RIGHTTOP: return Qt::SizeBDiagCursor;
    case DMainWidget::LEFT:
    case DMainWidget::RIGHT: return Qt::SizeHorCursor;
    case DMainWidget::UP:
    case DMainWidget::DOWN: return Qt::SizeVerCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

QRect DMainWidget::resizedRect(const QRect &start, const QPoint &moved, ResizeEdge edge, const QSize &minimum)
{
    QRect rect = start;
    auto moveTop = [&] { rect.setTop(qMin(start.top() + moved.y(), start.bottom() + 1 - minimum.height())); };
    auto moveLeft = [&] { rect.setLeft(qMin(start.left() + moved.x(), start.right() + 1 - minimum.width())); };
    auto moveBottom = [&] { rect.setHeight(qMax(start.height() + moved.y(), minimum.height())); };
    auto moveRight = [&] { rect.setWidth(qMax(start.width() + moved.x(), minimum.width())); };
    switch (edge) {
    case UP: moveTop(); break;
    case DOWN: moveBottom(); break;
    case LEFT: moveLeft(); break;
    case RIGHT: moveRight(); break;
    case LEFTTOP:
        moveLeft();
        moveTop();
        break;
    case LEFTBOTTOM:
        moveBottom();
        moveLeft();
        break;
    case RIGHTBOTTOM:
        moveRight();
        moveBottom();
        break;
    case RIGHTTOP:
        moveRight();
        moveTop();
        break;
    case NONE: break;
    }
    return rect;
}

void DMainWidget::checkResizeEdge(const QPoint &global, Qt::MouseButtons buttons)
{
    // While the window's own drag runs the cursor keeps the shape it started with; a
    // press whose release never came here does not freeze it.
    if (m_pressed && (buttons & Qt::LeftButton))
        return;
    showEdgeCursor(mapFromGlobal(global));
}

DMainWidget::ResizeEdge DMainWidget::edgeUnder(const QPoint &pos) const
{
    // Maximised or full screen the window has no edge to drag.
    if (isMaximized() || isFullScreen())
        return NONE;
    return edgeAt(rect().topLeft(), rect().bottomRight(), pos);
}

bool DMainWidget::popupOpen()
{
    // Qt's own pop-ups (menus, a drop-down's list) and the pop-up windows that take
    // input (the key pickers, the profile menu), which are no Qt::Popup under X.
    return QApplication::activePopupWidget() || ArrowWidget::anyPopupOpen();
}

void DMainWidget::showEdgeCursor(const QPoint &pos)
{
    // The cursor says what a press there does: where it resizes nothing (maximised, or
    // a pop-up open that the press closes) it is no resize cursor.
    setCursor(cursorFor(popupOpen() ? NONE : edgeUnder(pos)));
}

static Qt::Edges edgesOf(DMainWidget::ResizeEdge edge)
{
    switch (edge) {
    case DMainWidget::UP: return Qt::TopEdge;
    case DMainWidget::DOWN: return Qt::BottomEdge;
    case DMainWidget::LEFT: return Qt::LeftEdge;
    case DMainWidget::RIGHT: return Qt::RightEdge;
    case DMainWidget::LEFTTOP: return Qt::LeftEdge | Qt::TopEdge;
    case DMainWidget::LEFTBOTTOM: return Qt::LeftEdge | Qt::BottomEdge;
    case DMainWidget::RIGHTBOTTOM: return Qt::RightEdge | Qt::BottomEdge;
    case DMainWidget::RIGHTTOP: return Qt::RightEdge | Qt::TopEdge;
    default: return Qt::Edges();
    }
}

bool DMainWidget::beginEdgeDrag(const QPoint &pos, const QPoint &global)
{
    // The edge is the one this press is on, not one the pointer passed earlier: a
    // press that reached the window from a child in its middle (a gap in the key
    // picture) resizes nothing.
    m_resizeEdge = edgeUnder(pos);
    if (m_resizeEdge == NONE)
        return false;
    // The resize starts with the drag (followEdgeDrag), while the button is held: a
    // window manager handed a resize after the release has already gone would follow
    // the pointer until the next click.
    m_pressed = true;
    m_pressPointer = global;
    m_pressGeometry = geometry();
    return true;
}

void DMainWidget::followEdgeDrag(const QPoint &global)
{
    // The edge follows the pointer from the press, as a window manager's own frame
    // does: the window is the one the press found, changed by the pointer's way
    // since. The dragged edge stops at the screen's available area.
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    const QPoint to = area.isValid()
        ? QPoint(qBound(area.left(), global.x(), area.right()), qBound(area.top(), global.y(), area.bottom()))
        : global;
    setGeometry(resizedRect(m_pressGeometry, to - m_pressPointer, m_resizeEdge, minimumSize()));
    // Under X the window keeps the whole drag, up to the release: the press's
    // implicit grab brings every move here, even outside the window. A window
    // manager handed the drag would count from the pointer and the size at the hand-
    // over, and the edge would trail by the moves before it. Where the window cannot
    // place itself (Wayland), the window system takes the rest of the drag from
    // the geometry just set.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QWindow *native = windowHandle();
        if (native && native->startSystemResize(edgesOf(m_resizeEdge)))
            endPress();  // the window system has the drag and its release now
    }
}

bool DMainWidget::takeEdgeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        // Qt's own pop-up open over the window takes every press while it shows and
        // closes on this one; it gets it.
        if (QApplication::activePopupWidget())
            return false;
        endPress();
        if (edgeUnder(mouse->pos()) == NONE)
            return false;
        // A press outside a pop-up window that takes input closes it and does nothing
        // more: only a later press drags the edge. No widget sees this press, so it is
        // closed here.
        if (ArrowWidget::closeOpenPopups()) {
            m_spentPress = true;
            return true;
        }
        return beginEdgeDrag(mouse->pos(), mouse->globalPos());
    }
    case QEvent::MouseMove: {
        if (m_resizeEdge == NONE && !m_spentPress)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release that never came here ends the drag: a move without the button
        // resizes nothing and goes on to the widget under the pointer.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            endPress();
            return false;
        }
        // The rest of a press that closed a pop-up goes nowhere.
        if (m_resizeEdge != NONE)
            followEdgeDrag(mouse->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if ((m_resizeEdge == NONE && !m_spentPress) || mouse->button() != Qt::LeftButton)
            return false;
        endPress();
        showEdgeCursor(mouse->pos());
        return true;
    }
    default: return false;
    }
}

void DMainWidget::mousePressEvent(QMouseEvent *event)
{
    endPress();
    if (event->button() == Qt::LeftButton) {
        if (beginEdgeDrag(event->pos(), event->globalPos())) {
            event->accept();
            return;
        }
        m_pressed = true;
        const QRect logoStrip(ui->frame_4->mapTo(this, QPoint(0, 0)), ui->frame_4->size());
        const bool normal = !isMaximized() && !isFullScreen();
        // The window system moves and resizes the window where it can: under Wayland
        // and tiling managers the window's own move() and setGeometry() do nothing.
        // Where it cannot (no such support), the window does it itself.
        QWindow *native = windowHandle();
        if (normal && native && logoStrip.contains(event->pos()) && native->startSystemMove()) {
            m_pressed = false;
            event->accept();
            return;
        }
        if (logoStrip.contains(event->pos())) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_moving = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A release that never reached the window (taken by a pop-up or the window
    // system) ends the press here: a move with no button held never moves or resizes.
    if (m_pressed && !(event->buttons() & Qt::LeftButton))
        endPress();
    const QPoint p = event->globalPos();
    if (!m_pressed) {
        showEdgeCursor(event->pos());
    } else if (m_moving || isMaximized() || isFullScreen()) {
        if (m_moving && !isMaximized() && !isFullScreen()) {
            move(p - m_dragOffset);
            event->accept();
        }
    } else if (m_resizeEdge != NONE) {
        followEdgeDrag(p);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        endPress();
        showEdgeCursor(event->pos());
    }
    QWidget::mouseReleaseEvent(event);
}

void DMainWidget::endPress()
{
    m_pressed = false;
    m_moving = false;
    m_resizeEdge = NONE;
    m_spentPress = false;
}

bool DMainWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own pointer events, before any widget of it sees them: a press on
    // an edge resizes whatever lies under it, a child that takes presses (the key
    // picture's selection band, a scroll area, a slider) as much as a bare margin.
    if (watched == windowHandle() && takeEdgeEvent(event))
        return true;
    if (watched == ui->frame_HidLikeName && event->type() == QEvent::Resize)
        fitDeviceName();
    if (watched == ui->frame_Main && event->type() == QEvent::Leave)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Painting and the device-list toggle

void DMainWidget::paintEvent(QPaintEvent *event)
{
    const ThemeColorInfo theme = DDataManager::getInstance()->getThemeColorInfo();
    const QColor left = themeColor(theme.DeviceLeftBgColor);
    const QColor right = themeColor(theme.DeviceRightBgColor);
    const QRect area = contentsRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The device list stands at the reading start: the right in a right-to-left language.
    const QRect list(0, kTitleHeight, kDeviceListWidth, area.height());
    const QRect rest(kDeviceListWidth, kTitleHeight, area.width(), area.height());
    painter.fillRect(QStyle::visualRect(layoutDirection(), rect(), list), m_deviceListVisible ? left : right);
    painter.fillRect(QStyle::visualRect(layoutDirection(), rect(), rest), right);
    painter.end();
    QWidget::paintEvent(event);
}

void DMainWidget::setListToggleStyle(bool listVisible)
{
    // The pictures' arrows point left to hide and right to show; mirrored with the list.
    const bool pointsLeft = listVisible != (layoutDirection() == Qt::RightToLeft);
    const QString state = pointsLeft ? QStringLiteral("Hide") : QStringLiteral("Show");
    m_listToggle->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/listCtrl%1Def.png").arg(state),
                                                   QStringLiteral(":/images/listCtrl%1Sel.png").arg(state)));
}

void DMainWidget::placeListToggle()
{
    const int x = m_deviceListVisible ? 233 : 5;
    const int y = (contentsRect().height() - 300) / 2 + 50 - 100 / 2;
    m_listToggle->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(x, y, 10, 100)));
    if (m_devicePage)
        m_devicePage->keepPictureClearOf(m_listToggle);
    update();
}

void DMainWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        setListToggleStyle(m_deviceListVisible);
        placeListToggle();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        QTimer::singleShot(0, this, &DMainWidget::passActivationToModal);
    // Maximised by whatever means (the window manager, the tray's menu) with the
    // pointer on an edge: that edge resizes nothing now.
    if (event->type() == QEvent::WindowStateChange && (isMaximized() || isFullScreen()))
        setCursor(Qt::ArrowCursor);
}

void DMainWidget::passActivationToModal()
{
    // With two dialogs open over this window (Settings, and the firmware dialog its
    // check opened), the toolkit hands the focus Settings loses to this window,
    // which the dialogs block: keys then went nowhere while the dialog on top showed
    // no focus. The dialog the user works in is the one shown last.
    if (!isActiveWindow())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == this || !modal->isVisible())
        return;
    // Only a dialog that blocks this window: one modal to another window leaves it free.
    bool blocksThis = modal->windowModality() == Qt::ApplicationModal;
    for (QWidget *up = modal->parentWidget(); up && !blocksThis; up = up->parentWidget())
        blocksThis = up == this;
    if (blocksThis)
        WindowActivation::activate(modal);
}

void DMainWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeListToggle();
}

void DMainWidget::onClickCtrlHidListStatusBut()
{
    m_deviceListVisible = !m_deviceListVisible;
    setListToggleStyle(m_deviceListVisible);
    m_listToggle->setAccessibleName(m_deviceListVisible ? tr("Hide device list") : tr("Show device list"));
    if (m_devicePage)
        m_devicePage->setHidListVisible(m_deviceListVisible);
    placeListToggle();
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName)
{
    m_productName = productName;
    m_deviceName = likeName;
    showDeviceNames();
    if (DDataManager::getInstance()->isDeviceListAutoHide()) {
        // Placeholder names mean no device: hide the list; a real device shows it.
        m_deviceListVisible = isPlaceholderName(productName, likeName);
        onClickCtrlHidListStatusBut();
    }
}

bool DMainWidget::isPlaceholderName(const QString &productName, const QString &likeName)
{
    return productName == QLatin1String("HID") && likeName == QLatin1String("RGB");
}

void DMainWidget::showDeviceNames()
{
    // The placeholder names only signal "no keyboard"; the page says so in words.
    const bool placeholder = isPlaceholderName(m_productName, m_deviceName);
    // The names come from the keyboard: shown as they are, never as markup.
    ui->label_ProductName->setTextFormat(Qt::PlainText);
    ui->label_DeviceName->setTextFormat(Qt::PlainText);
    ui->label_ProductName->setText(placeholder ? QString() : m_productName);
    fitDeviceName();
}

void DMainWidget::fitDeviceName()
{
    const bool placeholder = isPlaceholderName(m_productName, m_deviceName);
    const QString full = placeholder ? QString() : m_deviceName;
    // The name frame takes what the title bar's fixed sides leave; inside it the product
    // name keeps its width and the connection line has the rest.
    QHBoxLayout *row = ui->horizontalLayout_HidLikeName;
    const QMargins margins = row->contentsMargins();
    int room = ui->frame_HidLikeName->contentsRect().width() - margins.left() - margins.right();
    int items = 0;
    for (int i = 0; i < row->count(); ++i) {
        QWidget *item = row->itemAt(i)->widget();
        if (item && item->isHidden())
            continue;
        ++items;
        if (item && item != ui->label_DeviceName)
            room -= item->sizeHint().width();
    }
    room -= qMax(0, row->spacing()) * qMax(0, items - 1);
    const QFontMetrics metrics(ui->label_DeviceName->font());
    const bool fits = metrics.horizontalAdvance(full) <= room;
    const QString shown = fits ? full : metrics.elidedText(full, Qt::ElideRight, qMax(0, room));
    if (ui->label_DeviceName->text() != shown)
        ui->label_DeviceName->setText(shown);
    ui->label_DeviceName->setToolTip(fits ? QString() : TextFit::plainTip(full));
    // Read out whole either way.
    ui->label_DeviceName->setAccessibleName(full);
}

// ---------------------------------------------------------------------------
// Theme and language

void DMainWidget::onChangeAppTheme(int index)
{
    DDataManager *data = DDataManager::getInstance();
    QSettings *defaults = openDefaultSettings(nullptr);
    data->setUseLocalFont(defaults->value(QStringLiteral("UseLocalFont/useFontStatus"), false).toBool());
    delete defaults;

    const ThemeColorInfo theme = data->getThemeColorInfo();
    ThemeIcons::setBackgrounds(ThemeIcons::backgroundsOf(theme));
    ChosenMark::setTheme(theme);
    QFont bold = data->getFont(0);
    bold.setPointSize(16);
    ui->label_AppName->setFont(bold);
    ui->label_AppName->setStyleSheet(
        QStringLiteral("QLabel#label_AppName{color: rgb(%1);}").arg(theme.TextCheckedColor));

    const QString name = themeNameOf(index);
    ui->pushButton->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_%1.png);}").arg(name));

    if (data->isBgImageUsing()) {
        const QString dir = DDataManager::getAppDirPath();
        ui->frame_Title->setStyleSheet(QStringLiteral("QFrame#frame_Title{border-image:url(%1);}")
                                           .arg(dir + QStringLiteral("/images/bgImageTitle_%1.png").arg(name)));
        ui->frame_Main->setStyleSheet(QStringLiteral("QFrame#frame_Main{border-image:url(%1);}")
                                          .arg(dir + QStringLiteral("/images/bgImageMain_%1.png").arg(name)));
    } else {
        ui->frame_Title->setStyleSheet(
            QStringLiteral("QFrame#frame_Title{ background-color: rgb(%1);}").arg(theme.MainWidgetTitleColorStart));
        ui->frame_Bg->setStyleSheet(
            QStringLiteral("QFrame#frame_Bg{border: none; border:1px solid rgb(%1);background:transparent;}")
                .arg(theme.MainWidgetBorderColor));
        ui->frame_Main->setStyleSheet(
            QStringLiteral("QFrame#frame_Main{ border: none; border-top: 3px solid rgb(%1); }")
                .arg(theme.MainWidgetBorderColor));
        ui->label_ProductName->setStyleSheet(
            QStringLiteral("QLabel#label_ProductName{color: rgb(%1);}").arg(theme.TextCheckedColor));
        ui->label_DeviceName->setStyleSheet(
            QStringLiteral("QLabel#label_DeviceName{color: rgb(%1);}").arg(theme.TextDefaultColor));
        QFont nameFont = data->getFont(0);
        nameFont.setPointSize(14);
        ui->label_ProductName->setFont(nameFont);
        ui->label_DeviceName->setFont(nameFont);
        fitDeviceName();
    }
    if (m_devicePage)
        m_devicePage->applyTheme();
    update();
}

void DMainWidget::onUpdateAllUI()
{
    ui->retranslateUi(this);
    setWindowTitle(m_title);
    ui->label_AppName->setText(m_title);
    showDeviceNames();
    retranslateTitleBar();
    retranslateTray();
    if (m_devicePage)
        m_devicePage->retranslateTexts();
}

// ---------------------------------------------------------------------------
// Window buttons, tray and closing

void DMainWidget::onMinApp()
{
    hideToTray();
}

void DMainWidget::on_pushButton_Min_clicked()
{
    showMinimized();
}

void DMainWidget::on_pushButton_Max_clicked()
{
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/mainpage/maxWindowDef.png"),
                                                             QStringLiteral(":/images/mainpage/maxWindowSel.png")));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(pictureButtonStyle(QStringLiteral(":/images/mainpage/intoMaxWindowDef.png"),
                                                             QStringLiteral(":/images/mainpage/intoMaxWindowSel.png")));
        showMaximized();
    }
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showNormal();
}

void DMainWidget::on_pushButton_Close_clicked()
{
    // Closing to the tray needs a tray now: without one the program would run on
    // with nothing on the screen that leads back to it.
    const std::unique_ptr<QSettings> settings(SettingsFile::open(m_settingsPath));
    if (settings->value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool()
        && TrayAvailability::isAvailable()) {
        hideToTray();
        return;
    }
    qCDebug(lcApp) << "The program ends normally";
    quitApplication();
}

void DMainWidget::onQuitApp()
{
    quitApplication();
}

void DMainWidget::showEvent(QShowEvent *event)
{
    m_hiddenToTray = false;
    // The native window exists from here on (and anew after it was made again); a
    // second install of the same filter is one.
    if (QWindow *native = windowHandle())
        native->installEventFilter(this);
    QWidget::showEvent(event);
}

void DMainWidget::closeEvent(QCloseEvent *event)
{
    // A close the window system asks for (Alt+F4, the window menu, a task bar) ends
    // the program; only the title bar's own close button may hide it in the tray.
    // The quit runs outside this event, with the device work stopped in order.
    if (event->spontaneous() && !m_quitting) {
        event->ignore();
        QTimer::singleShot(0, this, &DMainWidget::quitApplication);
        return;
    }
    // The devices stay open while a long device operation runs: the quit waits for it.
    if (DeviceOperations::instance()->isBusy()) {
        event->ignore();
        if (!m_quitting)
            QTimer::singleShot(0, this, &DMainWidget::quitApplication);
        return;
    }
    // Devices are closed and their I/O threads joined before the process leaves its
    // event loop, so no thread still works on a device while the process ends.
    if (m_devicePage) {
        m_devicePage->stopLightEngineOnClose();
        m_devicePage->closeAllLinks();
    }
    if (m_trayIcon)
        m_trayIcon->hide();
    event->accept();
}

// ---------------------------------------------------------------------------
// Dialogs over the window

QWidget *DMainWidget::dimmingLayer() const
{
    return DialogsOverWindow::of(const_cast<DMainWidget *>(this))->dimmingLayer();
}

void DMainWidget::on_pushButton_Setting_clicked()
{
    auto *dialog = new DSettingsDia(this);
    connect(dialog, SIGNAL(sigUpdateAllUI()), this, SLOT(onUpdateAllUI()));
    connect(dialog, SIGNAL(sigUpdateApp()), this, SLOT(onUpdateApp()));
    connect(dialog, SIGNAL(sigChangeAppTheme(int)), this, SLOT(onChangeAppTheme(int)));
    connect(dialog, SIGNAL(sigFirmwareUpgradeCheck()), this, SLOT(onFirmwareUpgradeCheck()));
    showDialogOverWindow(dialog, this);
}

// The editors are windows of their own on every desktop; the window waits dimmed.
void DMainWidget::onShowMacroPage()
{
    auto *dialog = new DMacroPage(this);
    connect(dialog, SIGNAL(sigMacroListHaveChanged(QString, QString)), m_devicePage,
            SIGNAL(sigMacroListHaveChangedSendToDevice(QString, QString)));
    dialog->setMacroXmlPath(m_macroXmlPath);
    DialogsOverWindow::of(this)->showAsWindow(dialog);
}

void DMainWidget::onShowSeniorKeysPage()
{
    DialogsOverWindow::of(this)->showAsWindow(new DSeniorKeysPage(this));
}

void DMainWidget::onUpdateApp()
{ }

// ---------------------------------------------------------------------------
// Device-change notices

void DMainWidget::handleDeviceChange(const QString &path, bool arrival)
{
    if (DeviceChangeFilter::firstMatch(m_supportedDevices, path) >= 0) {
        // Give the system time to finish setting the device up before it is
        // enumerated. One plug brings several notices (the USB device and each of
        // its HID interfaces): the wait starts with the first and is not restarted,
        // so they all end in one enumeration, and the window never stops for it.
        m_settlePath = path;
        m_settleSawRemoval = m_settleSawRemoval || !arrival;
        if (!m_deviceSettle->isActive())
            m_deviceSettle->start();
    }
    if (arrival && DeviceChangeFilter::firstMatch(m_bootloaders, path) >= 0) {
        noteBootloaderArrival();
        m_bootloaderHandOff->start();
    }
    // A keyboard that left its update mode (unplugged there) no longer holds the
    // other rows of a failed update; the open dialog follows every arrival and
    // departure there once it has settled, and so does what the window told of them.
    const bool chipUpdateMode = DeviceChangeFilter::firstMatch(m_chipUpdateModes, path) >= 0;
    const bool updateMode = chipUpdateMode || DeviceChangeFilter::firstMatch(m_bootloaders, path) >= 0;
    if (!arrival && m_pUpdateFirmwareDia && updateMode)
        m_pUpdateFirmwareDia->followUpdateMode();
    if (updateMode)
        m_updateModeFollow->start();
    // One in the chip's update mode is offered as a bootloader is; so is the one left
    // when another in that mode was unplugged, which could not be told apart before.
    if (chipUpdateMode && (arrival || !m_pUpdateFirmwareDia))
        m_bootloaderHandOff->start();
}

void DMainWidget::onDeviceSettled()
{
    // Removals first: a keyboard unplugged and plugged again within the wait is
    // then taken off the page before it is opened anew.
    const QString path = m_settlePath;
    const bool removal = m_settleSawRemoval;
    m_settlePath.clear();
    m_settleSawRemoval = false;
    if (removal)
        Q_EMIT sigHidDeviceConnectChanging_Remove(path);
    else
        Q_EMIT sigHidDeviceConnectChanging_Into(path);
}

void DMainWidget::onDeviceArrived(const QString &path)
{
    handleDeviceChange(path, true);
}

void DMainWidget::onDeviceRemoved(const QString &path)
{
    handleDeviceChange(path, false);
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString)
{
    if (m_devicePage)
        m_devicePage->hidDeviceConnectChanging(kChangeArrival, QStringLiteral("hidPath"));
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString)
{
    if (m_devicePage)
        m_devicePage->hidDeviceConnectChanging(kChangeRemoval, QStringLiteral("hidPath"));
}

void DMainWidget::onIntoOrRemoveHidOver()
{ }
