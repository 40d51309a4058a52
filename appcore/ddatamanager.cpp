#include "appcore/ddatamanager.h"
#include "appcore/appversion.h"
#include "appcore/settingsfile.h"
#include "model/logcategories.h"
#include "sdk/xmlstore/savefile.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

DDataManager *DDataManager::m_pInstance = nullptr;

namespace {

const char *const kThemeNames[] = {"Black", "Light", "Blue", "Pink", "Other"};
constexpr int kThemeCount = 5;
constexpr int kUserThemeIndex = 4;
constexpr const char *kAppFontFamily = "Microsoft YaHei";

QVariant readOrWriteDefault(QSettings &settings, const QString &key, const QVariant &fallback)
{
    if (settings.contains(key))
        return settings.value(key);
    settings.setValue(key, fallback);
    return fallback;
}

// Whether family has a bold face of its own.
bool hasRealBold(const QFontDatabase &fonts, const QString &family)
{
    const QStringList styles = fonts.styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&](const QString &style) {
        return fonts.weight(family, style) >= QFont::DemiBold && !fonts.italic(family, style);
    });
}

// The families that stand in for the themes' Windows font on Linux. A family without
// a bold face of its own is drawn bold by smearing its regular glyphs, which at the
// interface's small sizes closes the dot of an i into its stem: the installed families
// with a real bold come first, the others after, for the glyphs the first lacks. Each
// group keeps the order of closeness to the named font: a CJK family with its own
// Latin, a Latin family of the same widths, then the rest.
QStringList standInFamilies()
{
    static const char *const kCandidates[]
        = {"Noto Sans CJK SC", "Liberation Sans", "WenQuanYi Micro Hei", "DejaVu Sans"};
    const QFontDatabase fonts;
    QStringList withBold, others;
    for (const char *candidate : kCandidates) {
        const QString family = QString::fromLatin1(candidate);
        (fonts.hasFamily(family) && hasRealBold(fonts, family) ? withBold : others) << family;
    }
    return withBold + others;
}

}  // namespace

DDataManager::DDataManager(const QString &appDataPath, const QString &defaultSettingsPath)
{
    m_keyFunctionDetail = QObject::tr("Unknow");

    m_appDataPath
        = appDataPath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : appDataPath;
    // Macros and Text-key texts hold what users type, passwords among them: the
    // data folder, the settings and every store file are for their owner only.
    xmlstore::makePrivateFolder(QFile::encodeName(m_appDataPath));
    m_userConfigDir = QStringLiteral("%1/UserConfig").arg(m_appDataPath);
    xmlstore::makePrivateFolder(QFile::encodeName(m_userConfigDir));
    // Before anything reads or writes it: a bad file is named to the user, never
    // read when it would block or overrun, never replaced unasked.
    SettingsFile::prepare(getSettingsFilePath());
    // The settings' writer replaces the file keeping its mode, and makes a new one
    // with the umask: made here first, it starts private.
    if (SettingsFile::isWritable(getSettingsFilePath()))
        xmlstore::makePrivateFile(QFile::encodeName(getSettingsFilePath()));

    const std::unique_ptr<QSettings> opened(SettingsFile::open(getSettingsFilePath()));
    QSettings &settings = *opened;
    int themeIndex = readOrWriteDefault(settings, "Theme/selectThemeIndex", 0).toInt();
    m_bgImageUsing = readOrWriteDefault(settings, "ThemeBgImage/BgImageIsUsing", false).toBool();

    QSettings defaults(defaultSettingsPath.isEmpty() ? QString(kDefaultSettingsResource) : defaultSettingsPath,
                       QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    m_userConfig = defaults.value("MyselfConfig/userConfig", false).toBool();

    if (!m_userConfig && themeIndex == kUserThemeIndex) {
        themeIndex = 0;
        settings.setValue("Theme/selectThemeIndex", 0);
    }

    // The themes' font name is kept; on Linux installed families stand in for it.
    QFont::removeSubstitutions(kAppFontFamily);
    QFont::insertSubstitutions(kAppFontFamily, standInFamilies());

    m_useLocalFont = true;
    setTheme(themeIndex);
    m_defaultFont.setFamily(kAppFontFamily);

    applyVersionRule(settings);
    m_lightSynchronize = defaults.value("LightSynchronize/isSynchronize", false).toBool();
    m_deviceListAutoHide = true;
    SettingsFile::save(getSettingsFilePath());
}

void DDataManager::applyVersionRule(QSettings &settings)
{
    m_appVersion = AppVersion::displayText();
    const QString recorded = settings.value("oldVersion/VersionInfo").toString();
    m_versionChanged = (m_appVersion != recorded);
    if (m_versionChanged)
        settings.setValue("oldVersion/VersionInfo", m_appVersion);
}

DDataManager *DDataManager::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new DDataManager();
    return m_pInstance;
}

void DDataManager::logAppRunning()
{
    qCDebug(lcApp) << "The program runs";
}

QString DDataManager::getSettingsFilePath() const
{
    return m_userConfigDir + '/' + kSettingsFileName;
}

QString DDataManager::getAppDirPath()
{
    return dataDirFor(QCoreApplication::applicationDirPath());
}

QString DDataManager::dataDirFor(const QString &exeDir)
{
    const QDir dir(exeDir);
    if (QFileInfo(dir.filePath(QStringLiteral("translation"))).isDir())
        return dir.absolutePath();
    // Relative to the executable, so a staged (DESTDIR) or moved installation finds
    // its own data rather than that of the configured prefix.
    const QString installed = QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../share/quorin-driver")));
    if (QFileInfo(installed).isDir())
        return installed;
    return dir.absolutePath();
}

QString DDataManager::themeName(int index)
{
    return (index >= 0 && index < kThemeCount) ? QString(kThemeNames[index]) : QString(kThemeNames[0]);
}

QString DDataManager::themeFilePath(int index) const
{
    if (index == kUserThemeIndex && m_userConfig)
        return getAppDirPath() + "/configDir/OtherThemeConfig.ini";
    return QStringLiteral(":/images/StyleQss/%1ThemeConfig.ini").arg(themeName(index));
}

bool DDataManager::loadThemeFile(const QString &path, ThemeColorInfo &info) const
{
    if (!QFileInfo(path).isFile())
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    if (file.status() != QSettings::NoError || file.childGroups().isEmpty())
        return false;

    info = ThemeColorInfo();
    for (int i = 0; i < ThemeColorInfo::kColorCount; ++i) {
        const QString key = QStringLiteral("ThemeColor/") + ThemeColorInfo::fields()[i].key;
        QString value = file.value(key).toString();
        value.replace('.', ',');
        info.at(i) = toThemeColorString(value);
    }
    info.TextFont = file.value("ThemeColor/TextFont").toString();
    return true;
}

void DDataManager::setTheme(int index)
{
    ThemeColorInfo info;
    // An unreadable theme would leave every page unstyled; the dark theme is always
    // built in, so fall back to it.
    if (!loadThemeFile(themeFilePath(index), info)) {
        qCWarning(lcApp) << "Theme file unreadable, using the Black theme:" << themeFilePath(index);
        loadThemeFile(themeFilePath(0), info);
    }
    m_themeColorInfo = info;
    buildBoldFont();
    buildNormalFont();
}

QString DDataManager::toThemeColorString(const QString &color) const
{
    if (m_bgImageUsing)
        return color;
    if (color.count(',') == 3)
        return color.left(color.lastIndexOf(','));
    return color;
}

QFont DDataManager::getFont(int style) const
{
    if (!m_useLocalFont)
        return m_defaultFont;
    switch (style) {
    case 0: return m_boldFont;
    case 1: return m_normalFont;
    default: return m_defaultFont;
    }
}

void DDataManager::buildBoldFont()
{
    m_boldFont = QFont(m_themeColorInfo.TextFont, 10, 75, false);
}

void DDataManager::buildNormalFont()
{
    m_normalFont = QFont(m_themeColorInfo.TextFont, 10, 50, false);
}

int DDataManager::getKeyboardLayoutCode(const QString &) const
{
    return 31;
}

QColor DDataManager::getKeyMarkColor()
{
    return QColor(30, 200, 35, 255);
}

void DDataManager::clearClickedKey()
{
    m_clickedKeyCode = -1;
    m_clickedKeyChar.clear();
}

void DDataManager::setClickedKey(int keyCode, const QString &strChar)
{
    m_clickedKeyCode = keyCode;
    m_clickedKeyChar = strChar;
    Q_EMIT sigKeyButtonClickedReturnKeyCodeAndKeyChar(keyCode, strChar);
}

bool DDataManager::setHookRunningMacroRecord(bool isStartHook)
{
    // The listener starts or stops the hook and stores its result through
    // setMacroHookRunning before the emit returns.
    Q_EMIT sigHookRunningStatusCtrl_MacroRecord(isStartHook);
    return m_macroHookRunning;
}

void DDataManager::relayMacroKeyboardStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_EMIT sigReceiveStreamEX_MacroKeyboard(keyCode, scCode, flag, hookFlag);
}

void DDataManager::relayMacroMouseStream(int nCode, quintptr wParam, qintptr lParam)
{
    Q_EMIT sigReceiveStreamEX_MacroMouse(nCode, wParam, lParam);
}

void DDataManager::relayBackDynamicDisplaySensitivityNum(int indexX, int indexY, int sensitivityNum)
{
    Q_EMIT sigBackDynamicDisplaySensitivityNum(indexX, indexY, sensitivityNum);
}

void DDataManager::queryDynamicDisplaySensitivityNum(int kind, int indexX, int indexY)
{
    // A query the keyboard never answered (it went away, no keyboard was current) must
    // not hold every later answer back for good: only the last few are waited for.
    constexpr int kMaxPendingQueries = 8;
    if (m_sensitivityQueryKinds.size() >= kMaxPendingQueries)
        m_sensitivityQueryKinds.removeFirst();
    m_sensitivityQueryKinds.append(kind);
    m_lastSensitivityQueryKind = kind;
    Q_EMIT sigQueryDynamicDisplaySensitivityNum(indexX, indexY);
}

void DDataManager::forgetLastSensitivityQuery()
{
    if (!m_sensitivityQueryKinds.isEmpty())
        m_sensitivityQueryKinds.removeLast();
}

void DDataManager::relaySensitivityBackInfo(int type, int pressNum, int releaseNum, int quickTriggerPressNum,
                                            int quickTriggerReleaseNum)
{
    // Each answer belongs to the oldest query still open; one more than was asked for goes
    // to whoever asked last. Kind 0 is a hover query; anything else (including no query
    // yet) is a click.
    const int kind
        = m_sensitivityQueryKinds.isEmpty() ? m_lastSensitivityQueryKind : m_sensitivityQueryKinds.takeFirst();
    if (kind == 0)
        Q_EMIT sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo(type, pressNum, releaseNum);
    else
        Q_EMIT sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo(type, pressNum, releaseNum,
                                                                          quickTriggerPressNum, quickTriggerReleaseNum);
}

void DDataManager::relayCalibrationPoint(int keyPointX, int keyPointY)
{
    Q_EMIT sigTheMagneticKeyboardCalibrationPoint(keyPointX, keyPointY);
}

void DDataManager::relayCalibrationStatus(int keyCalibrationStatus)
{
    Q_EMIT sigTheMagneticKeyboardCalibrationStatusBack(keyCalibrationStatus);
}

void DDataManager::notifySeniorKeysListChanged()
{
    Q_EMIT sigSeniorKeysListItemHaveChanged();
}

void DDataManager::notifyMacroListChanged()
{
    Q_EMIT sigMacroListItemHaveChanged();
}
